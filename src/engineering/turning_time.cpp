/*
 * Computes the turning-time standard's lookup tables, banded factors and fitted formulas,
 * returning minutes, factors or pass counts from a lathe size, sizes in millimetres, a chucking or
 * a batch. Every function is stateless and independent, so they can be called in any order. Some
 * are built from others: BoringPassTime scales TurningPassTime by the three boring factors,
 * BoringDepthOfCut reads one column of RoughDepthOfCut, and FaceGrooveLatheFactor falls back to
 * LatheSizeFactor. Enum-indexed arrays follow the enums' declaration order. In the banded factors,
 * the order and the `<` versus `<=` of the checks decide which band a boundary value falls in.
 */
#include "engineering/turning_time.h"

#include <array>
#include <cmath>

namespace qv::turning {

namespace {
// Enum ordinal used as an array index; every five-entry table indexed with it must keep
// LatheSize's order, C6136 first and C61100 last.
int Index(LatheSize size) { return static_cast<int>(size); }
}  // namespace

// ---------------------------------------------------------------- the lathe and the shop's factors

double LatheSizeFactor(LatheSize size) {
    // Turning-time standard, lathe-size factor by swing class (C6136 ... C61100).
    constexpr std::array<double, 5> kFactor{1, 1, 1.3, 1.4, 1.6};
    return kFactor[Index(size)];
}

double RoughDepthOfCut(LatheSize size, DepthColumn column) {
    // Depth of cut per side, mm: full, 2.5/3 and 2/3 of the lathe's depth (C6136 ... C61100).
    constexpr std::array<std::array<double, 3>, 5> kDepth{{
        {3, 2.5, 2},
        {4, 3.3, 2.7},
        {5, 4.2, 3.3},
        {6, 5, 4},
        {10, 8.33, 6.67},
    }};
    // The outer index is the lathe size and the inner one the column in DepthColumn order; for
    // example C630 with FiveSixths gives 4.2.
    return kDepth[Index(size)][static_cast<int>(column)];
}

// The diameter rule is checked before the ratio, so D2 = 25 with r = 3 gives FiveSixths even
// though r < 5 alone would give Full; from D2 = 30 up, only r decides.
DepthColumn RoughDepthColumn(double D2, double r) {
    if (D2 <= 20) return DepthColumn::TwoThirds;
    if (D2 < 30) return DepthColumn::FiveSixths;
    if (r < 5) return DepthColumn::Full;
    if (r <= 10) return DepthColumn::FiveSixths;
    return DepthColumn::TwoThirds;
}

// The boring depth is the TwoThirds column of the outside table rather than a separate table.
double BoringDepthOfCut(LatheSize size) { return RoughDepthOfCut(size, DepthColumn::TwoThirds); }

// Bands include their lower bound, so r = 4 already gives 1.2.
double TurningSlendernessFactor(double r) {
    if (r < 2) return 1;
    if (r < 4) return 1.1;
    if (r < 6) return 1.2;
    if (r < 8) return 1.3;
    if (r < 10) return 1.4;
    return 1.5;
}

double SetUpSlendernessFactor(double r) {
    // A ratio of zero, a negative one or a tiny one returns 0, which zeroes any product this
    // factor is multiplied into.
    if (r <= 0.001) return 0;
    if (r < 2) return 1;
    if (r < 4) return 1.05;
    if (r < 6) return 1.1;
    if (r < 8) return 1.15;
    if (r < 10) return 1.2;
    return 1.25;
}

// ---------------------------------------------------------------- one pass

double TurningPassTime(double l, double d) {
    // Worked example: d = 50 gives a = 157.075, n ≈ 509.3, feed ≈ 229.2 mm/min, so l = 100 takes
    // 100 / 229.2 × 1.2 ≈ 0.524 min.
    double a = 3.1415 * d;
    double n = 80000 / a;
    double f = n * 0.45;
    return l / f * 1.2;
}

// ---------------------------------------------------------------- boring

double BoringDepthFactor(double L) {
    // Bands include their upper bound, so L = 100 still gives 1.1.
    if (L <= 50) return 1;
    if (L <= 100) return 1.1;
    if (L <= 200) return 1.2;
    if (L <= 300) return 1.3;
    if (L <= 400) return 1.4;
    if (L <= 500) return 1.5;
    if (L <= 600) return 1.6;
    return 1.7;
}

double BoringRatioFactor(double L, double D) {
    // Ratios are compared by multiplying D rather than dividing L; L = 2D exactly already gives
    // 1.1.
    if (L < 2 * D) return 1;
    if (L < 3 * D) return 1.1;
    if (L < 4 * D) return 1.2;
    if (L < 5 * D) return 1.3;
    if (L < 6 * D) return 1.4;
    if (L < 7 * D) return 1.5;
    if (L < 8 * D) return 1.6;
    return 1.7;
}

double BoringDiameterFactor(double D) {
    // Checked from the largest diameter down, each band including its lower bound, so D = 50 gives
    // 1.3.
    if (D >= 65) return 1;
    if (D >= 60) return 1.1;
    if (D >= 55) return 1.2;
    if (D >= 50) return 1.3;
    if (D >= 45) return 1.4;
    if (D >= 40) return 1.5;
    if (D >= 35) return 1.6;
    if (D >= 30) return 1.7;
    if (D >= 25) return 1.8;
    return 1.9;
}

double BoringPassTime(double L, double D) {
    // For L = 100 and D = 50: 0.5236 × 1.3 = 0.681, then × 1.1 (depth) × 1.1 (L = 2D) × 1.3
    // (diameter) ≈ 1.071 min.
    double t = TurningPassTime(L, D) * 1.3;
    return t * BoringDepthFactor(L) * BoringRatioFactor(L, D) * BoringDiameterFactor(D);
}

// ---------------------------------------------------------------- round bar: set-up and loading

double RoundBarSetUpBase(LatheSize size) {
    // Set-up minutes per batch by lathe size, round bar.
    constexpr std::array<double, 5> kBase{15, 20, 30, 40, 50};
    return kBase[Index(size)];
}

double SetUpDiameterFactor(double D) {
    if (D < 10) return 1;
    if (D < 20) return 1.1;
    if (D < 100) return 1.2;
    return 1.3;
}

// Multiplying mm³ by 7.85 and dividing by 1e6 gives kg; for example D = 50 and L = 1000 give 625 ×
// 1000 × 3.1415 × 7.85 / 1e6 ≈ 15.41 kg.
double BarWeight(double D, double L) { return L * ((D / 2) * (D / 2)) * 3.1415 * 7.85 / 1000000; }

double RoundBarChuckingFactor(Chucking chucking, double W) {
    // Exactly 20 kg already selects the higher crane factors.
    bool crane = W >= 20;
    switch (chucking) {
        case Chucking::ThreeJaw: return crane ? 1.2 : 0.6;
        case Chucking::ThreeJawCentre: return crane ? 1.3 : 0.7;
        case Chucking::BetweenCentres: return crane ? 1.4 : 0.8;
        case Chucking::ThreeJawSteadyRest: return crane ? 1.5 : 0.9;
        // The four-jaw chuckings reach this branch and get a factor of 0.
        default: return 0;
    }
}

double RoundBarLoadingWeightFactor(double W) {
    if (W < 1) return 1.4;
    if (W < 2) return 1.3;
    if (W < 3) return 1.2;
    if (W < 4) return 1.1;
    return 1;
}

double BatchFactor(Batch batch) {
    // Indexed in Batch order: Small 1.1, Medium 1, Large 0.9.
    constexpr std::array<double, 3> kFactor{1.1, 1, 0.9};
    return kFactor[static_cast<int>(batch)];
}

// ---------------------------------------------------------------- forgings and castings

namespace {
// Band of a diameter and of a length in the forging tables; -1: no band (0 or less).
int DiameterBand(double d) {
    // The negated comparison also sends NaN to -1, because NaN > 0 is false.
    if (!(d > 0)) return -1;
    // Bands include their upper bound: d = 75 falls in band 0 and d = 75.1 in band 1.
    if (d <= 75) return 0;
    if (d <= 125) return 1;
    if (d <= 175) return 2;
    if (d <= 250) return 3;
    if (d <= 400) return 4;
    return 5;
}
int LengthBand(double l) {
    if (!(l > 0)) return -1;
    if (l <= 75) return 0;
    if (l <= 150) return 1;
    if (l <= 250) return 2;
    if (l <= 400) return 3;
    if (l <= 650) return 4;
    return 5;
}
}  // namespace

double ForgingSetUpBase(LatheSize size) {
    // Set-up minutes per batch by lathe size, forged and cast blanks.
    constexpr std::array<double, 5> kBase{20, 25, 35, 45, 55};
    return kBase[Index(size)];
}

// Exactly half of BarWeight for the same D and L.
double ForgingSetUpWeight(double D, double L) { return L * ((D / 2) * (D / 2)) * 3.1415 * 7.85 / 1000000 / 2; }

double ForgingSetUpWeightFactor(double W) {
    // Checked from the heaviest band down, each including its lower bound, so W = 200 gives 1.3.
    if (W >= 1000) return 1.4;
    if (W >= 200) return 1.3;
    if (W >= 50) return 1.2;
    if (W >= 20) return 1.1;
    return 1;
}

double ForgingLoadingTimeTable(double D, double L) {
    // Loading minutes by length band (rows) and diameter band (columns); a blank up to 75 long
    // takes 1.6 for any diameter above 175.
    constexpr std::array<std::array<double, 6>, 6> kMinutes{{
        {0.7, 0.9, 1.2, 1.6, 1.6, 1.6},
        {1, 1.2, 1.4, 2, 3.5, 5},
        {1.3, 2.5, 5, 6, 7, 8},
        {1.6, 2.8, 6, 7, 8, 9},
        {3.5, 7, 8, 9, 10, 11},
        {3.5, 8, 9, 10, 11, 12},
    }};
    // Rows are indexed by length band and columns by diameter band; D = 200 (band 3) with L = 100
    // (band 1) reads kMinutes[1][3] = 2.
    int d = DiameterBand(D), l = LengthBand(L);
    // A non-positive or NaN size gives 0 minutes rather than a table value.
    if (d < 0 || l < 0) return 0;
    return kMinutes[l][d];
}

ChuckingFactor ForgingChuckingFactor(Chucking chucking) {
    switch (chucking) {
        case Chucking::ThreeJaw: return {1, false};
        case Chucking::ThreeJawCentre: return {1.2, false};
        case Chucking::BetweenCentres: return {1.4, false};
        case Chucking::ThreeJawSteadyRest: return {1.6, false};
        case Chucking::FourJaw: return {1, true};
        case Chucking::FourJawCentre: return {1.2, true};
        case Chucking::FourJawSteadyRest: return {1.4, true};
        case Chucking::FourJawClamps: return {1.6, true};
    }
    // Reached only for a value outside the listed enumerators, giving a factor of 0.
    return {0, false};
}

double FreeForgingLoadingBatchFactor(Batch batch) {
    // Indexed in Batch order, but the values (1, 0.9, 0.8) differ from BatchFactor's.
    constexpr std::array<double, 3> kFactor{1, 0.9, 0.8};
    return kFactor[static_cast<int>(batch)];
}

std::optional<int> PassCountTable(PassCounts blank, double d, double l) {
    // Rough passes by length band (rows) and diameter band (columns).
    constexpr std::array<std::array<int, 6>, 6> kFreeForging{{
        {1, 1, 1, 2, 2, 2},
        {1, 1, 2, 2, 2, 3},
        {1, 1, 2, 2, 3, 3},
        {1, 1, 2, 2, 3, 3},
        {1, 2, 2, 3, 3, 4},
        {1, 2, 2, 3, 4, 4},
    }};
    constexpr std::array<std::array<int, 6>, 6> kCastingDieForging{{
        {1, 1, 1, 2, 2, 2},
        {1, 1, 1, 1, 1, 2},
        {1, 1, 1, 1, 2, 2},
        {1, 1, 1, 1, 2, 2},
        {1, 1, 1, 2, 2, 3},
        {1, 1, 1, 2, 3, 3},
    }};
    // These are the loading table's bands; for example d = 300 and l = 500 both fall in band 4,
    // giving 3 passes for a free forging and 2 for a casting or die forging.
    int db = DiameterBand(d), lb = LengthBand(l);
    if (db < 0 || lb < 0) return std::nullopt;
    // Any blank other than FreeForging reads the casting and die-forging table.
    return blank == PassCounts::FreeForging ? kFreeForging[lb][db] : kCastingDieForging[lb][db];
}

// ---------------------------------------------------------------- drilling, chamfers, corners, tapers

double OuterChamferTime(double D, double c) { return (D * (0.07 * c + 1.4) + 70 * c - 80) / 1000; }
// Differs from the outer chamfer only in 90c instead of 70c; with D = 40 and c = 2, the outer
// chamfer gives 0.1216 min and the inner one 0.1616 min.
double InnerChamferTime(double D, double c) { return (D * (0.07 * c + 1.4) + 90 * c - 80) / 1000; }

double CornerRadiusTime(double D, double R) {
    // s is 2R − 0.7; for example D = 60 and R = 2 give (14 + 198 + 400) / 1000 = 0.612 min.
    double s = R + R - 0.7;
    double p = D * s;
    return (R * 7 + p + 400) / 1000;
}

double TaperTime(double D, double L) { return (12.36 * D + L * (0.426 * D + 6.38) + 100) / 1000; }

double TaperLatheFactor(LatheSize size) {
    // The last two sizes differ from LatheSizeFactor (1.5 and 2 instead of 1.4 and 1.6).
    constexpr std::array<double, 5> kFactor{1, 1, 1.3, 1.5, 2};
    return kFactor[Index(size)];
}

CentreDrillTimes CentreDrillTimeTable(float d, LatheSize size) {
    // Centre-drilling minutes, without / with protective cone, by hole diameter row
    // (below 3, 3, 4, 5, 6, 8, above 8) and lathe size (C6136 and C6140 share a column).
    static constexpr std::array<std::array<CentreDrillTimes, 5>, 7> kTimes{{
        {{{0.3f, 0.5f}, {0.3f, 0.5f}, {0.39f, 0.65f}, {0.42f, 0.7f}, {0.45f, 0.8f}}},
        {{{0.4f, 0.6f}, {0.4f, 0.6f}, {0.52f, 0.78f}, {0.56f, 0.84f}, {0.6f, 0.96f}}},
        {{{0.47f, 0.65f}, {0.47f, 0.65f}, {0.611f, 0.845f}, {0.658f, 0.91f}, {0.705f, 1.04f}}},
        {{{0.56f, 0.72f}, {0.56f, 0.72f}, {0.728f, 0.936f}, {0.784f, 1.008f}, {0.84f, 1.152f}}},
        {{{0.65f, 0.8f}, {0.65f, 0.8f}, {0.845f, 1.04f}, {0.91f, 1.12f}, {0.975f, 1.28f}}},
        {{{0.7f, 0.9f}, {0.7f, 0.9f}, {0.91f, 1.17f}, {0.98f, 1.26f}, {1.05f, 1.44f}}},
        {{{0.9f, 1.0f}, {0.9f, 1.0f}, {1.17f, 1.3f}, {1.26f, 1.4f}, {1.35f, 1.6f}}},
    }};
    // Rows between 3 and 8 match only by exact float equality, so d = 3.5 or d = 7 leave row at -1
    // and return {0, 0}.
    int row = -1;
    if (d < 3.0f) row = 0;
    else if (d == 3.0f) row = 1;
    else if (d == 4.0f) row = 2;
    else if (d == 5.0f) row = 3;
    else if (d == 6.0f) row = 4;
    else if (d == 8.0f) row = 5;
    else if (d > 8.0f) row = 6;
    if (row < 0) return {0.0f, 0.0f};
    // The column is the lathe-size ordinal; the C6136 and C6140 columns hold the same values.
    return kTimes[row][Index(size)];
}

// ---------------------------------------------------------------- parting and grooves

double PartingTime(double D, double d) {
    // With D = 40, a 20 mm bore gives (943 − 412) / 1000 = 0.531 min; a solid bar subtracts
    // nothing and gives 0.943 min.
    double a = d > 0 ? 18 * d + 52 : 0;
    return ((D * 22 + 63) - a) / 1000;
}

double FaceGrooveLatheFactor(LatheSize size) {
    // Only C6136 differs from the lathe-size factor, taking 1.1 instead of 1.
    return size == LatheSize::C6136 ? 1.1 : LatheSizeFactor(size);
}

double FaceStraightGrooveTime(double Dc, double B, double H) {
    // The nested square roots give the fourth root of B; Dc = 100, B = 16 and H = 4 give 0.4 × 2 ×
    // 2 = 1.6 min.
    return std::sqrt(Dc) / 25 * std::sqrt(std::sqrt(B)) * std::sqrt(H);
}

double FaceRingGrooveTime(double Dc, double B, double H) { return FaceStraightGrooveTime(Dc, B, H) * 2.5; }

double OutsideGrooveTime(double D, double B, double H) {
    // With D = 50, B = 16 and H = 4: q = 2 and c = 17.67 × 2.6 = 45.942, so (367.5 + 300) / 1000 ≈
    // 0.668 min.
    double q = std::sqrt(std::sqrt(B));
    double c = (D * 0.256 + 4.87) * 2.6;
    return (H * c * q + 300) / 1000;
}

// ---------------------------------------------------------------- 55° and 60° threads

ThreadCoefficients ThreadPitchCoefficients(double P) {
    // Thread base-time coefficients a, b by pitch band, mm.
    if (P <= 0.6) return {6, 6};
    if (P < 0.85) return {3.9, 5.1};
    if (P < 1.5) return {2.7, 4.5};
    if (P < 1.75) return {2.4, 4.1};
    if (P < 2.5) return {2.1, 3.2};
    if (P < 3) return {1, 3.4};
    if (P < 3.5) return {2.7, 2.4};
    if (P < 4) return {2.4, 1.3};
    if (P < 5) return {2.5, 2.1};
    if (P < 5.5) return {4.7, 1.1};
    if (P < 6) return {4.2, 1};
    return {4.3, 1.1};
}

double ThreadDiameterFactor(double d) {
    if (d >= 60) return 1;
    if (d >= 40) return 1.05;
    if (d >= 30) return 1.1;
    if (d >= 20) return 1.15;
    return 1.2;
}

double ThreadBaseTime(double d, ThreadCoefficients ab, double l) {
    // With d = 20, P = 1.5 (coefficients 2.4 and 4.1) and l = 30: the inner term is 5.448 + 11.48
    // − 6.9 = 10.028, and 2.1 × (1300 + 300.84) / 1000 ≈ 3.362 min.
    return 2.1 * (1300 + l * ((0.09 + 0.076 * ab.a) * d + 2.8 * ab.b - 6.9)) / 1000;
}

double ThreadLatheTypeFactor(LatheSize size, bool numericallyControlled) {
    // An ordinary lathe gets 1 whatever its size; the size enters only for numerically controlled
    // lathes.
    if (!numericallyControlled) return 1;
    return size == LatheSize::C6136 || size == LatheSize::C6140 ? 0.6 : 0.5;
}

// ---------------------------------------------------------------- trapezoidal threads

int TrapezoidalPassCount(double P) {
    // Passes of a trapezoidal thread by pitch, mm.
    constexpr std::array<std::array<double, 2>, 7> kPasses{{
        {3, 9}, {4, 11}, {5, 12}, {6, 15}, {8, 17}, {10, 20}, {12, 23},
    }};
    // Pitches are matched by exact equality; any other pitch returns 0, which leaves
    // TrapezoidalThreadTime with only its 1.5 P term.
    for (const auto& row : kPasses)
        if (P == row[0]) return static_cast<int>(row[1]);
    return 0;
}

double TrapezoidalDiameterFactor(double d) {
    if (d >= 50) return 1;
    if (d >= 40) return 1.05;
    if (d >= 30) return 1.1;
    if (d >= 20) return 1.15;
    return 1.2;
}

double TrapezoidalThreadTime(double d, double P, double l, double kd, double ks) {
    // With d = 40, P = 6 and l = 60: n ≈ 477.5 and t ≈ 0.0314; with 15 passes that gives 3.77 + 9
    // = 12.77 min before the kd and ks factors.
    double n = 60000 / (d * 3.1415);
    double t = (l * 1.5) / (P * n);
    double N = TrapezoidalPassCount(P);
    return ((t * N * 8) + P * 1.5) * kd * ks;
}

}  // namespace qv::turning
