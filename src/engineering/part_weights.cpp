/*
 * Weight and volume formulas for tubes, studs with nuts, flanges, block fittings, cups, sleeves,
 * shafts, spools and bosses. Functions named Weight return a mass directly. Most functions named
 * Volume return a sum of diameter² (or side²) × length terms with no π/4 factor, which
 * FlangeWeight turns into a mass through kQuarterPi6. CounterboredSleeveVolume squares radii
 * instead, so it is a quarter of that form. Nut and inch-stud rows are found by exact match.
 */
#include "engineering/part_weights.h"

namespace qv {

// e.g. A 50, t 5, L 1000, G 7.85: 19.625 − 12.56 = 7.065.
double SquareTubeWeight(double A, double t, double L, double G) {
    // Outer square less inner square, times length and specific gravity.
    return L * G * (A * A) / 1000000 - L * G * ((A - 2 * t) * (A - 2 * t)) / 1000000;
}

// Outer rectangle A × B less inner (A − 2t) × (B − 2t); e.g. A 60, B 40, t 5, L 1000, G 7.85:
// (2400 − 1500) × 7.85 / 1000 = 7.065.
double RectangularTubeWeight(double A, double B, double t, double L, double G) {
    return G * L * A * B / 1000000 - G * L * (A - 2 * t) * (B - 2 * t) / 1000000;
}


// Exact floating-point equality on d, so 12.0 finds a row of 12 but 12.01 finds none; the first
// matching row wins, null when none.
const MetricNut* FindMetricNut(double d) {
    for (const MetricNut& row : NutWeightTable)
        if (row.d == d) return &row;
    return nullptr;
}

// The size must equal a row's text character for character; null otherwise.
const InchStud* FindInchStud(std::string_view size) {
    for (const InchStud& row : InchStudSizeTable)
        if (row.size == size) return &row;
    return nullptr;
}

// Cylinder π r² L with π = 3.1415, times n studs and density 7.7, scaled by 1E-06; e.g. d 16, L
// 100, n 4: 3.1415 × 64 × 100 × 4 × 7.7 / 1E+06 ≈ 0.619.
double MetricStudWeight(double d, double L, double n) {
    return 3.1415 * (d / 2) * (d / 2) * L * n * 7.7 / 1000000;
}

// Like the metric stud but with π = 3.14 and L multiplied by 25.4; d enters unconverted.
double InchStudWeight(double d, double L, double n) {
    return 3.14 * (d / 2) * (d / 2) * L * 25.4 * n * 7.7 / 1000000;
}

double StudsWithOneNut(double studs, double n, double nut) { return studs + n * nut; }

// Two nuts per stud, so the n nuts are counted twice.
double StudsWithTwoNuts(double studs, double n, double nut) { return studs + 2 * (n * nut); }

namespace {
// π/4 × 1E-06 with π = 3.1415: diameter² × length in mm³ and a specific gravity to kilograms.
constexpr double kQuarterPi6 = 7.85375E-07;
}  // namespace

// Disc D less bore d less m bolt holes h, each over thickness T.
double FlangeVolume(double D, double T, double d, double m, double h) {
    return T * (D * D) - T * (d * d) - m * T * (h * h);
}

// Top and bottom holes remove only their own depth, not T.
double TappedFlangeVolume(double D, double T, double d, double topHoles, double topDiameter, double topDepth,
                          double bottomHoles, double bottomDiameter, double bottomDepth) {
    return T * (D * D) - T * (d * d) - topHoles * topDepth * (topDiameter * topDiameter) -
           bottomDepth * bottomHoles * (bottomDiameter * bottomDiameter);
}

// Recess r over depth e, bore d over the remaining T − e.
double RecessedFlangeVolume(double D, double T, double r, double e, double d, double m, double h) {
    return T * (D * D) - e * (r * r) - m * T * (h * h) - (T - e) * (d * d);
}

double TwoHoleDiscVolume(double D, double T, double p, double q) {
    return T * (D * D) - T * (p * p) - T * (q * q);
}

// Mass = G × n × π/4 × 1E-06 × V, with V also scaled by kCubicInchFactor for inches; e.g.
// FlangeVolume(200, 20, 100, 8, 18) = 548160, G 7.85, n 1: ≈ 3.38.
double FlangeWeight(double G, double n, double V, bool inches) {
    if (inches) return G * n * kCubicInchFactor * kQuarterPi6 * V;
    return G * n * kQuarterPi6 * V;
}

// The branch bore D1 runs over (B − 0.85 D2)/2 and the run bore D2 over the full A; the total is
// multiplied by n and divided by 1E+06.
double BlockTeeWeight(double A, double B, double T, double D1, double D2, double n, double rho) {
    double block = A * B * T * rho;
    double branch = (D1 / 2) * (D1 / 2) * 3.1415 * rho * (B - 0.85 * D2) / 2;
    double run = (D2 / 2) * (D2 / 2) * 3.1415 * rho * A;
    return n * (block - branch - run) / 1000000;
}

// Vertical bore Dv through B, horizontal bore Dh through A less 0.85 Dv.
double BlockCrossWeight(double A, double B, double T, double Dv, double Dh, double n, double rho) {
    double V = A * B * T - (Dv / 2) * (Dv / 2) * 3.1415 * B - (Dh / 2) * (Dh / 2) * 3.1415 * (A - 0.85 * Dv);
    return rho * n * V / 1000000;
}

// Solid cylinder D over L less cavity d over depth h.
double CupWeight(double L, double D, double d, double h, double rho) {
    return ((D / 2) * (D / 2) * 3.1415 * rho * L - (d / 2) * (d / 2) * 3.1415 * rho * h) * 1E-06;
}

// Bore d1 to depth h, d2 over the remaining L − h.
double CoverVolume(double L, double D, double d1, double h, double d2) {
    return D * D * L - d1 * d1 * h - d2 * d2 * (L - h);
}

// Bores d1 over l1, d2 from l1 to l2 and d3 from l2 to L; needs l1 ≤ l2 ≤ L.
double SteppedSleeveVolume(double L, double D, double d1, double l1, double d2, double l2, double d3) {
    return D * D * L - d3 * d3 * (L - l2) - d2 * d2 * (l2 - l1) - d1 * d1 * l1;
}

// Bores d1 over l1 and d3 over l3, with d2 through the middle L − l1 − l3.
double CounterboredSleeveVolume(double D, double L, double d1, double l1, double d3, double l3, double d2) {
    return (D / 2) * (D / 2) * L - (d1 / 2) * (d1 / 2) * l1 - (d3 / 2) * (d3 / 2) * l3 - (d2 / 2) * (d2 / 2) * (L - l1 - l3);
}

// 7.85E-07 is π/4 × 1E-06 rounded; e.g. D 20, L 1000, rho 7.85: 7.85E-07 × 400 × 1000 × 7.85 ≈
// 2.465.
double RoundBarWeight(double D, double L, double rho) { return 7.85E-07 * (D * D) * L * rho; }

double TwoDiameterShaftVolume(double L, double L1, double D1, double D2) {
    return L1 * (D1 * D1) + (L - L1) * (D2 * D2);
}

double ThreeDiameterShaftVolume(double L, double L1, double D1, double L2, double D2, double D3) {
    return L2 * (D2 * D2) + L1 * (D1 * D1) + (L - L1 - L2) * (D3 * D3);
}

// Flanges B over b and A over a, neck N between them, bore d through all of L; each flange's holes
// pass through that flange's thickness only.
double SpoolWithHolesWeight(double a, double b, double A, double d, double N, double B, double L, double G,
                            double leftHoles, double leftHole, double rightHoles, double rightHole) {
    double S = 3.1415 * G * ((B / 2) * (B / 2) * b + (A / 2) * (A / 2) * a + (N / 2) * (N / 2) * (L - a - b) - (d / 2) * (d / 2) * L);
    return S - leftHoles * G * ((leftHole / 2) * (leftHole / 2)) * 3.1415 * a -
           rightHoles * G * ((rightHole / 2) * (rightHole / 2)) * 3.1415 * b;
}

// Hub H over h, with the neck N over the remaining L − a − h − b.
double HubbedSpoolVolume(double A, double H, double N, double d, double B, double a, double h, double b, double L,
                         double leftHoles, double leftHole, double rightHoles, double rightHole) {
    return A * A * a + H * H * h + (L - a - h - b) * (N * N) + B * B * b - d * d * L - leftHoles * (leftHole * leftHole) * a -
           rightHoles * (rightHole * rightHole) * b;
}

// Recess r to depth e, with bore d over L − e.
double RecessedSpoolVolume(double a, double A, double b, double B, double N, double L, double d, double r, double e,
                           double leftHoles, double leftHole, double rightHoles, double rightHole) {
    return b * (B * B) + a * (A * A) + (L - a - b) * (N * N) - (L - e) * (d * d) - r * r * e -
           leftHoles * (leftHole * leftHole) * a - rightHoles * (rightHole * rightHole) * b;
}

// The n holes dh pass only through the D1 section of length L1.
double BossThroughBore(double L, double L1, double D1, double D2, double d, double n, double dh, double rho) {
    return 3.1415 * rho * ((D2 / 2) * (D2 / 2) * (L - L1) + (D1 / 2) * (D1 / 2) * L1 - (d / 2) * (d / 2) * L) -
           n * (dh / 2) * (dh / 2) * L1 * 3.1415 * rho;
}

// Counterbore dc to depth c, with bore d over L − c.
double BossCounterbored(double L, double L1, double D1, double D2, double dc, double c, double d, double rho) {
    return 3.1415 * rho *
           ((D2 / 2) * (D2 / 2) * (L - L1) + (D1 / 2) * (D1 / 2) * L1 - (dc / 2) * (dc / 2) * c - (d / 2) * (d / 2) * (L - c));
}

// Diameters D1 over L1, D2 over L2 and D3 over the rest; the holes dh go through the L1 section.
double CollaredBossVolume(double L, double L1, double L2, double D1, double D2, double D3, double dc, double c, double d,
                          double n, double dh) {
    return D1 * D1 * L1 + D2 * D2 * L2 + D3 * D3 * (L - L1 - L2) - dc * dc * c - d * d * (L - c) - n * (dh * dh) * L1;
}

}  // namespace qv
