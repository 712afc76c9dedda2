#pragma once
// The body of a spacer spool: a straight neck between two equal API 6A end flanges, with the bore
// through its whole length and the bolt holes through both flanges. Millimetres, kilograms.

namespace qv {

struct SpoolDimensions {
    double T;  // flange thickness
    double D;  // flange outside diameter
    double H;  // hub (neck) diameter
    double B;  // bore
    double n;  // bolt holes of one flange
    double d;  // bolt-hole diameter
    double L;  // overall length, face to face
};

// Volume of one spool without the factor π, mm³: two flange discs, the neck between them (a
// length below two flange thicknesses counts negative), less the bore and the bolt holes.
double SpoolBodyVolume(const SpoolDimensions& s);

// Weight of N spools of specific gravity rho, kg, from that volume.
double SpoolBodyWeight(double V, double N, double rho);

}  // namespace qv
