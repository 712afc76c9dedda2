#pragma once
// General-purpose ACME threads (29°, ASME B1.5) of classes 2G, 3G and 4G: the pitch-diameter
// allowance and tolerance, the three-wire value with and without the large-lead-angle method, and
// the tolerances of the thread ring and plug gauges, as the ACME thread window uses them.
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

}  // namespace qv::acme
