#pragma once
// Bodies whose outside and bore change diameter through 45° cones: a reducing spool or flange
// with a top and a bottom flange of different size. Millimetres, kilograms.

namespace qv {

// Volume of a 45° cone frustum between the end diameters A and B, mm³: its height is the radial
// step (A − B)/2, so a smaller A gives a negative height and a negative volume.
double ConeFrustum45(double A, double B);

// The dimensions of a reducing body, each named after the box that holds it.
struct ConeSpoolDimensions {
    double T1;   // overall height, top flange face to bottom flange face
    double T3;   // top flange outside diameter
    double T4;   // top flange thickness
    double T6;   // bottom flange thickness
    double T7;   // bottom bore, the wide end of the bore cone
    double T8;   // bottom hub diameter, the wide end of the hub cone
    double T9;   // bottom flange outside diameter
    double T10;  // top bore
    double T11;  // top hub (neck) diameter
    double T14;  // top bolt-hole diameter
    double T15;  // top bolt holes
    double T19;  // bottom bolt-hole diameter
    double T20;  // bottom bolt holes
    double T21;  // specific gravity
};

// Body weight, kg, unrounded: both flange discs and the neck, the hub cone added, the bore and
// the bore cone taken out, less both flanges' bolt holes.
double ConeSpoolBody(const ConeSpoolDimensions& s);

}  // namespace qv
