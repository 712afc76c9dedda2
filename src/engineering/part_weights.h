#pragma once
// Weights of plain workshop parts from their typed dimensions: tubes, studs with nuts, flanges,
// spools, bosses, blocks, covers and shafts. Lengths in millimetres (or all in inches, where the
// caller multiplies by kCubicInchFactor), specific gravity as typed, weights in kilograms. Every
// formula keeps its own constants and its own order of operations: the figures are quoted from
// them digit for digit.
#include <string_view>

#include "engineering/wellhead_bodies.h"  // kCubicInchFactor

namespace qv {

// ---- tubes, one piece

// A square tube: outer side A, wall t, length L, specific gravity G.
double SquareTubeWeight(double A, double t, double L, double G);
// A rectangular tube: outer sides A and B, wall t.
double RectangularTubeWeight(double A, double B, double t, double L, double G);


// ---- stud bolts with nuts

// Nut weight by metric stud diameter (GB/T 22513 studs M16 to M76), kg.
struct MetricNut {
    double d;    // stud diameter, mm
    double nut;  // one nut, kg
};
inline constexpr MetricNut NutWeightTable[] = {
    {16, 0.031}, {20, 0.084}, {22, 0.138}, {24, 0.142}, {27, 0.196}, {30, 0.288},
    {33, 0.368}, {36, 0.485}, {39, 0.59},  {42, 0.76},  {45, 0.95},  {48, 1.15},
    {50, 1.2},   {52, 1.38},  {58, 1.88},  {64, 2.2},   {70, 2.6},   {76, 3.25},
};
// The row whose diameter equals d exactly, or nullptr.
const MetricNut* FindMetricNut(double d);

// Inch studs (ANSI B18.2.2): the size as the list writes it, the diameter the weight is taken
// from in mm, and one nut in kg. "1/2″" is not offered by the list but may be typed.
struct InchStud {
    std::string_view size;
    double d;    // mm
    double nut;  // kg
};
inline constexpr InchStud InchStudSizeTable[] = {
    {"1/2″", 12.7, 0.04},     {"5/8″", 13.856, 0.06},   {"3/4″", 17.017, 0.08},   {"7/8″", 20.182, 0.125},
    {"1", 23.338, 0.2},        {"1-1/8″", 26.507, 0.27}, {"1-1/4″", 29.689, 0.35}, {"1-3/8″", 32.847, 0.47},
    {"1-1/2″", 36.018, 0.59}, {"1-5/8″", 39.19, 0.75},  {"1-3/4″", 42.362, 0.94}, {"1-7/8″", 45.535, 1.1},
    {"2″", 48.708, 1.3},      {"2-1/4″", 57, 1.885},    {"2-1/2″", 63.5, 2.6},    {"2-3/4″", 70, 3.4},
    {"3″", 76, 4.4},
};
// The first row whose size text is exactly `size`, or nullptr.
const InchStud* FindInchStud(std::string_view size);

// n metric studs of diameter d and length L (mm), steel 7.7, without nuts.
double MetricStudWeight(double d, double L, double n);
// n inch studs: d in mm (from the table), L in inches.
double InchStudWeight(double d, double L, double n);
// The studs with one nut each and with two nuts each.
double StudsWithOneNut(double studs, double n, double nut);
double StudsWithTwoNuts(double studs, double n, double nut);

// ---- flat flanges: volumes as sums of diameter² × length, without π/4

// A flange of outside diameter D and thickness T with a bore d and m bolt holes of diameter h.
double FlangeVolume(double D, double T, double d, double m, double h);
// The same with tapped blind holes in both faces (count, diameter, depth of each face) in place of
// through holes.
double TappedFlangeVolume(double D, double T, double d, double topHoles, double topDiameter, double topDepth,
                          double bottomHoles, double bottomDiameter, double bottomDepth);
// A flange with a recess r deep e in its top face, the bore d through the rest, m holes h.
double RecessedFlangeVolume(double D, double T, double r, double e, double d, double m, double h);
// A disc with two through holes p and q.
double TwoHoleDiscVolume(double D, double T, double p, double q);
// n flanges of specific gravity G from such a volume (π/4 × 1E-06 as 7.85375E-07); from inch
// dimensions the weight is multiplied by kCubicInchFactor before the factor.
double FlangeWeight(double G, double n, double V, bool inches);

// ---- blocks machined into a tee or a cross

// n tees of a block A × B × T with a run bore D2 along A and a branch bore D1 from the top face
// down to the run bore, (B − 0.85 × D2) / 2 long; millimetres or inches alike, kg before any
// inch factor.
double BlockTeeWeight(double A, double B, double T, double D1, double D2, double n, double rho);
// n crosses: a bore Dv through the height B, crossed by a bore Dh along A − 0.85 × Dv.
double BlockCrossWeight(double A, double B, double T, double Dv, double Dh, double n, double rho);

// ---- covers, caps and sleeves

// A cup: outside D over L, a blind bore d h deep from the open end; kg from millimetres (π as
// 3.1415); from inches the caller multiplies by 25.4 three times.
double CupWeight(double L, double D, double d, double h, double rho);
// A cover: outside D over L, a cavity d1 h deep from the open end, a hole d2 through the end wall.
// Volume without π/4.
double CoverVolume(double L, double D, double d1, double h, double d2);
// A sleeve with a three-step through bore: d1 over l1 from the left face, d2 up to l2, d3 to the
// right face. Volume without π/4.
double SteppedSleeveVolume(double L, double D, double d1, double l1, double d2, double l2, double d3);
// A sleeve counterbored from both ends: d1 l1 deep at the left, d3 l3 deep at the right, d2 between.
// Volume of the radii squared, without π.
double CounterboredSleeveVolume(double D, double L, double d1, double l1, double d3, double l3, double d2);

// ---- long shafts (π/4 × 1E-06 as 7.85E-07)

// A round bar D over L.
double RoundBarWeight(double D, double L, double rho);
// A shaft of two diameters: D1 over L1 from the left end, D2 over the rest of L. Volume without π/4.
double TwoDiameterShaftVolume(double L, double L1, double D1, double D2);
// A shaft of three diameters: D1 over L1, D2 over L2, D3 over the rest of L. Volume without π/4.
double ThreeDiameterShaftVolume(double L, double L1, double D1, double L2, double D2, double D3);

// ---- spools with two flanges of their own sizes, typed by the user

// A spool: left flange A × a, right flange B × b, neck N between them, bore d over the whole
// length L; kg from millimetres (π as 3.1415) before the pieces and the 1E-06, less the bolt holes
// of each flange (count, diameter).
double SpoolWithHolesWeight(double a, double b, double A, double d, double N, double B, double L, double G,
                            double leftHoles, double leftHole, double rightHoles, double rightHole);
// A spool with a hub step H × h next to the left flange. Volume without π/4.
double HubbedSpoolVolume(double A, double H, double N, double d, double B, double a, double h, double b, double L,
                         double leftHoles, double leftHole, double rightHoles, double rightHole);
// A spool with a recess r × e in its right end, the bore d over the rest. Volume without π/4.
double RecessedSpoolVolume(double a, double A, double b, double B, double N, double L, double d, double r, double e,
                           double leftHoles, double leftHole, double rightHoles, double rightHole);

// ---- bosses: a flange disc with a hub

// A flange D1 × L1 with a hub D2 over the rest of L, a bore d through, n bolt holes dh through the
// flange; mm³ times π (3.1415) and the specific gravity, before the 1E-06.
double BossThroughBore(double L, double L1, double D1, double D2, double d, double n, double dh, double rho);
// The same with a counterbore dc c deep at the flange face and the bore d over the rest, no holes.
double BossCounterbored(double L, double L1, double D1, double D2, double dc, double c, double d, double rho);
// A flange D1 × L1, a collar D2 × L2, a hub D3 over the rest of L, a counterbore dc × c, the bore d
// over the rest, n bolt holes dh through the flange. Volume without π/4.
double CollaredBossVolume(double L, double L1, double L2, double D1, double D2, double D3, double dc, double c, double d,
                          double n, double dh);

}  // namespace qv
