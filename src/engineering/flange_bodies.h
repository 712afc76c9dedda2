#pragma once
// Bodies of single API 6A flange parts: the double-studded flange, the blind flange and the
// instrument flange. Millimetres, kilograms; each returns the unrounded body weight.

namespace qv {

// A double-studded flange: a cylinder of the larger flange diameter D and the total thickness T1,
// the top bore T10 through it widening by a 45° cone to the bottom bore T7, and the tapped stud
// holes of each face (count, tap drill, depth). rho: specific gravity.
struct StuddedFlangeDimensions {
    double T1;     // total thickness
    double D;      // body diameter
    double T10;    // top bore
    double T7;     // bottom bore
    double T14;    // top tap drill
    double T15;    // top stud holes
    double Text2;  // top stud-hole depth
    double T19;    // bottom tap drill
    double T20;    // bottom stud holes
    double Text3;  // bottom stud-hole depth
    double rho;
};
double StuddedFlangeBody(const StuddedFlangeDimensions& s);

// A blind flange: a disc of diameter D and thickness T less n bolt holes of diameter d.
double BlindFlangeBody(double rho, double D, double T, double d, double n);

// An instrument flange: the blind flange's disc with a bore B through it.
double InstrumentFlangeBody(double rho, double D, double T, double d, double n, double B);

}  // namespace qv
