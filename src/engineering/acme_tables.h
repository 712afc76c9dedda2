#pragma once
// General-purpose ACME threads (29°, ASME B1.5) of classes 2G, 3G and 4G: the pitch-diameter
// allowance and tolerance, the three-wire value with and without the large-lead-angle method, and
// the tolerances of the thread ring and plug gauges, as the ACME thread window uses them; the
// Stub ACME threads (ASME B1.8) with their own tolerance form, gauge tolerances and standard sizes.
//
// Conventions:
// - the thread's own sizes in inches, gauge tolerances and three-wire values in millimetres,
//   double precision;
// - a diameter range excludes its lower bound and includes its upper bound;
// - P is the pitch in inches as the windows form it: 1 ÷ threads per inch written with eight
//   decimals and read back.
#include <array>
#include <optional>

namespace qv::acme {

enum class AcmeClass { G2, G3, G4 };

// Factors of one class: the pitch-diameter tolerance k1 √P + k2 √d, and c, the allowance c √d
// above 5 1/2 inch.
struct ClassFactors {
    double k1, k2, c;
};
ClassFactors FactorsOf(AcmeClass cls);

// ---------------------------------------------------------------- allowance and tolerance

// ASME B1.5 pitch-diameter allowance of the external thread, inch, by nominal diameter d
// (lower < d ≤ upper) and class 2G, 3G, 4G.
struct AllowanceRow {
    double over, upTo;
    std::array<double, 3> allowance;  // 2G, 3G, 4G
};
inline constexpr std::array<AllowanceRow, 22> AcmeAllowanceTable{{
    {0, 0.1875, {0.0024, 0.0018, 0.0012}},        // up to 3/16
    {0.1875, 0.3125, {0.004, 0.003, 0.002}},      // 5/16
    {0.3125, 0.4375, {0.0049, 0.0037, 0.0024}},   // 7/16
    {0.4375, 0.5625, {0.0057, 0.0042, 0.0028}},   // 9/16
    {0.5625, 0.6875, {0.0063, 0.0047, 0.0032}},   // 11/16
    {0.6875, 0.8125, {0.0069, 0.0052, 0.0035}},   // 13/16
    {0.8125, 0.9375, {0.0075, 0.0056, 0.0037}},   // 15/16
    {0.9375, 1.0625, {0.008, 0.006, 0.004}},      // 1 1/16
    {1.0625, 1.1875, {0.0085, 0.0064, 0.0042}},   // 1 3/16
    {1.1875, 1.3125, {0.0089, 0.0067, 0.0045}},   // 1 5/16
    {1.3125, 1.4375, {0.0094, 0.007, 0.0047}},    // 1 7/16
    {1.4375, 1.5625, {0.0098, 0.0073, 0.0049}},   // 1 9/16
    {1.5625, 1.875, {0.0105, 0.0079, 0.0052}},    // 1 7/8
    {1.875, 2.125, {0.0113, 0.0085, 0.0057}},     // 2 1/8
    {2.125, 2.375, {0.012, 0.009, 0.006}},        // 2 3/8
    {2.375, 2.625, {0.0126, 0.0095, 0.0063}},     // 2 5/8
    {2.625, 2.875, {0.0133, 0.0099, 0.0066}},     // 2 7/8
    {2.875, 3.25, {0.014, 0.0105, 0.007}},        // 3 1/4
    {3.25, 3.75, {0.015, 0.0112, 0.0075}},        // 3 3/4
    {3.75, 4.25, {0.016, 0.012, 0.008}},          // 4 1/4
    {4.25, 4.75, {0.017, 0.0127, 0.0085}},        // 4 3/4
    {4.75, 5.5, {0.0181, 0.0136, 0.0091}},        // 5 1/2
}};

// The allowance A of d and the class, inch: the row that holds d; above 5 1/2 inch c √d,
// unrounded; 0 for a d of 0 or less.
double AcmeAllowance(double d, AcmeClass cls);

// The pitch-diameter tolerance Td2u = k1 √P + k2 √d, inch, unrounded.
double AcmePitchDiameterTolerance(double P, double d, AcmeClass cls);
// Its six-decimal form Td2, as the external thread's minimum pitch diameter takes it.
double AcmePitchDiameterTolerance6(double P, double d, AcmeClass cls);

// ---------------------------------------------------------------- three-wire value

// π of the three-wire value and the lead angle.
inline constexpr double kWirePi = 3.1415926;

// The plain three-wire value of a 29° thread, mm: M0 = d2 + 4.994 W − 1.933 Pmm.
double AcmeThreeWireM0(double d2, double W, double Pmm);

// The three-wire value by one correction step of the large-lead-angle method (half flank angle
// 14.5°, one start, so the lead is the pitch), mm; the half angle in radians and its cosine,
// sine and tangent are taken with six decimals (RoundedHalfFlankAngle). The ACME steps differ
// from LargeLeadAngleWireMethod in the wire term of the first estimate (W ÷ tan, not
// W × (1 ÷ tan)). A pitch of 0 fails as a division by zero.
double AcmeThreeWireM1(double d2, double W, double Pmm);

// The value the external thread shows: M0, or M1 when the lead angle is considered and, rounded
// to four decimals, exceeds 3 degrees (the lead angle of a single-start thread on d2, LeadAngle
// with π 3.1415926). `large` tells which was taken (the caller rounds M1).
struct ThreeWireResult {
    double M;
    bool large;
};
ThreeWireResult AcmeThreeWireM(double d2, double W, double Pmm, bool leadAngleConsidered);

// ---------------------------------------------------------------- gauges

// Tolerance TR of the thread ring gauges' pitch diameter, inch, by the thread's pitch-diameter
// tolerance Td2 in inch: up to 0.005, 0.008, 0.015 and above.
double AcmeRingGaugeTolerance(double Td2);

// Pitch-diameter tolerance of the thread plug gauges, mm, by class and threads per inch; a
// threads-per-inch value without a row (11, 9, 7, 2.5 … ; 20, 3.5 … in 3G and 4G; 0 or less)
// has none.
std::optional<double> AcmePlugGaugePitchTolerance(AcmeClass cls, double tpi);

// The plug gauges' pitch-diameter tolerance TPL and the GO plug's wear allowance WGO, mm, by the
// thread's pitch-diameter tolerance Td2 in mm (lower < Td2 ≤ upper; the last band has no upper
// bound in 2G and ends at 0.67 in 3G and 4G). Both 0 where no band holds Td2.
struct PlugGaugeWear {
    double TPL = 0, WGO = 0;
};
struct PlugGaugeWearBand {
    double over, upTo;
    double TPL, WGO;
};
inline constexpr std::array<PlugGaugeWearBand, 7> AcmePlugGaugeWearBands{{
    {0.024, 0.05, 0.006, 0.008},
    {0.05, 0.08, 0.007, 0.0095},
    {0.08, 0.125, 0.009, 0.0125},
    {0.125, 0.2, 0.011, 0.0175},
    {0.2, 0.315, 0.014, 0.021},
    {0.315, 0.5, 0.018, 0.027},
    {0.5, 0.67, 0.022, 0.033},  // 2G: no upper bound
}};
PlugGaugeWear AcmePlugGaugeWear(AcmeClass cls, double Td2mm);

// ================================================================ Stub ACME (ASME B1.8, class 2G)
// Stub ACME threads: 29°, thread height 0.3P, one class, 2G (the allowance is the 2G column of
// AcmeAllowanceTable).

// The Stub form of the pitch-diameter tolerance, inch: t1 = 0.03 √(1 ÷ n) with five decimals, held
// in single precision; t2 = 0.006 √d with five decimals; Td2 = t1 + t2 with four decimals. t2 is
// also the diameter term of the external thread's minor-diameter tolerance.
struct StubTolerance {
    double Td2;
    double t2;
};
StubTolerance StubAcmePitchDiameterTolerance(double tpi, double d);

// Pitch-diameter tolerance of the Stub ACME thread plug gauges, mm (0.0006 to 0.0021 inch), by
// threads per inch: each row over its lower bound up to its upper bound; every count has one.
struct StubPlugToleranceRow {
    double over, upTo;  // threads per inch
    double mm;
};
inline constexpr double kNoBound = 1e308;
inline constexpr std::array<StubPlugToleranceRow, 11> StubAcmePlugGaugeTolerance{{
    {11, kNoBound, 0.01524},
    {9.5, 11, 0.01778},
    {7.5, 9.5, 0.02032},
    {5.5, 7.5, 0.02286},
    {4.5, 5.5, 0.0254},
    {3.7, 4.5, 0.02794},
    {2.8, 3.7, 0.03302},
    {2.2, 2.8, 0.03556},
    {1.8, 2.2, 0.0381},
    {1.2, 1.8, 0.04572},
    {-kNoBound, 1.2, 0.05334},
}};
double StubAcmePlugTolerance(double tpi);

// The standard's own values of three sizes, which replace the computed text of a limit box of the
// any-size calculator, inch: 1/4-16, 5/16-14 and 5/8-8.
enum class StubBox { s10, s13, s14, s21, s22, s26 };
struct StubFixedText {
    double d, tpi;
    StubBox box;
    const char* text;
};
inline constexpr std::array<StubFixedText, 8> StubAcmeFixedTexts{{
    {0.25, 16, StubBox::s10, "0.2167"},
    {0.25, 16, StubBox::s13, "0.2024"},
    {0.3125, 14, StubBox::s13, "0.2597"},
    {0.25, 16, StubBox::s14, "0.1919"},
    {0.3125, 14, StubBox::s14, "0.2483"},
    {0.25, 16, StubBox::s21, "0.2312"},
    {0.25, 16, StubBox::s22, "0.2417"},
    {0.625, 8, StubBox::s26, "0.5562"},
}};
// The fixed text of a box for exactly this size and count; nullptr where the computed text stands.
const char* StubAcmeFixedText(StubBox box, double d, double tpi);

// NOT-GO plug gauge major diameter of six small sizes, mm, by the nominal size alone.
struct StubNotGoMajor {
    double d;
    const char* text;
};
inline constexpr std::array<StubNotGoMajor, 6> StubAcmeNotGoMajors{{
    {0.25, "6.19"}, {0.3125, "7.734"}, {0.375, "9.253"}, {0.4375, "10.848"}, {0.5, "12.388"}, {0.625, "15.4"},
}};
const char* StubAcmeNotGoMajor(double d);

// ASME B1.8 standard Stub ACME sizes, class 2G, inch: the list text with its inch mark, threads per
// inch, the external limits (major max, min; pitch max, min; minor max, min) and the internal
// limits (major min, max; pitch min, max; minor min, max). The standard's values, not computed.
struct StubStandardSize {
    const char* text;
    int tpi;
    std::array<double, 6> external;
    std::array<double, 6> internal;
};
inline constexpr std::array<StubStandardSize, 23> StubAcmeStandardSizes{{
    {"1/4\"", 16, {0.25, 0.2469, 0.2272, 0.2167, 0.2024, 0.1919}, {0.26, 0.2705, 0.2312, 0.2417, 0.2125, 0.2156}},
    {"5/16\"", 14, {0.3125, 0.3089, 0.2871, 0.2757, 0.2597, 0.2483}, {0.3225, 0.3339, 0.2911, 0.3025, 0.2696, 0.2732}},
    {"3/8\"", 12, {0.375, 0.3708, 0.3451, 0.3328, 0.315, 0.3027}, {0.385, 0.3973, 0.35, 0.3623, 0.325, 0.3292}},
    {"7/16\"", 12, {0.4375, 0.4333, 0.4076, 0.395, 0.3775, 0.3649}, {0.4475, 0.4601, 0.4125, 0.4251, 0.3875, 0.3917}},
    {"1/2\"", 10, {0.5, 0.495, 0.4643, 0.4506, 0.42, 0.4063}, {0.52, 0.5337, 0.47, 0.4837, 0.44, 0.445}},
    {"5/8\"", 8, {0.625, 0.6188, 0.5812, 0.5658, 0.53, 0.5146}, {0.645, 0.6604, 0.5875, 0.6029, 0.55, 0.5562}},
    {"3/4\"", 6, {0.75, 0.7417, 0.6931, 0.6757, 0.63, 0.6126}, {0.77, 0.7874, 0.7, 0.7174, 0.65, 0.6583}},
    {"7/8\"", 6, {0.875, 0.8667, 0.8175, 0.7996, 0.755, 0.7371}, {0.895, 0.9129, 0.825, 0.8429, 0.775, 0.7833}},
    {"1\"", 5, {1, 0.99, 0.932, 0.9126, 0.86, 0.8406}, {1.02, 1.0394, 0.94, 0.9594, 0.88, 0.89}},
    {"1-1/8\"", 5, {1.125, 1.115, 1.0565, 1.0367, 0.985, 0.9652}, {1.145, 1.1648, 1.065, 1.0848, 1.005, 1.015}},
    {"1-1/4\"", 5, {1.25, 1.24, 1.1811, 1.161, 1.11, 1.0899}, {1.27, 1.2901, 1.19, 1.2101, 1.13, 1.14}},
    {"1-3/8\"", 4, {1.375, 1.3625, 1.2906, 1.2686, 1.205, 1.183}, {1.395, 1.417, 1.3, 1.322, 1.225, 1.2375}},
    {"1-1/2\"", 4, {1.5, 1.4875, 1.4152, 1.3929, 1.33, 1.3077}, {1.52, 1.5423, 1.425, 1.4473, 1.35, 1.3625}},
    {"1-3/4\"", 4, {1.75, 1.7375, 1.6645, 1.6416, 1.58, 1.5571}, {1.77, 1.7929, 1.675, 1.6979, 1.6, 1.6125}},
    {"2\"", 4, {2, 1.9875, 1.9137, 1.8902, 1.83, 1.8065}, {2.02, 2.0435, 1.925, 1.9485, 1.85, 1.8625}},
    {"2-1/4\"", 3, {2.25, 2.2333, 2.138, 2.1117, 2.03, 2.0037}, {2.27, 2.2963, 2.15, 2.1763, 2.05, 2.0667}},
    {"2-1/2\"", 3, {2.5, 2.4833, 2.3874, 2.3606, 2.28, 2.2532}, {2.52, 2.5468, 2.4, 2.4268, 2.3, 2.3167}},
    {"2-3/4\"", 3, {2.75, 2.7333, 2.6367, 2.6094, 2.53, 2.5027}, {2.77, 2.7973, 2.65, 2.6773, 2.55, 2.5667}},
    {"3\"", 2, {3, 2.975, 2.836, 2.8044, 2.68, 2.6484}, {3.02, 3.0516, 2.85, 2.8816, 2.7, 2.725}},
    {"3-1/2\"", 2, {3.5, 3.475, 3.335, 3.3026, 3.18, 3.1476}, {3.52, 3.5524, 3.35, 3.3824, 3.2, 3.225}},
    {"4\"", 2, {4, 3.975, 3.834, 3.8008, 3.68, 3.6468}, {4.02, 4.0532, 3.85, 3.8832, 3.7, 3.725}},
    {"4-1/2\"", 2, {4.5, 4.475, 4.333, 4.2991, 4.18, 4.1461}, {4.52, 4.5539, 4.35, 4.3839, 4.2, 4.225}},
    {"5\"", 2, {5, 4.975, 4.8319, 4.7973, 4.68, 4.6454}, {5.02, 5.0546, 4.85, 4.8846, 4.7, 4.725}},
}};

}  // namespace qv::acme
