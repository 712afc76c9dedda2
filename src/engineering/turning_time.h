#pragma once
// Standard turning times on the lathe, in minutes, for parts made from round bar, free forgings,
// castings and die forgings: the factor sets of the shop's turning-time standard, the time of one
// pass, and the fitted base times of each turning element. Lengths and diameters in millimetres.
//
// Every formula is evaluated in the order it is written, with its own constants (π as 3.1415).
#include <optional>

namespace qv::turning {

// ---------------------------------------------------------------- the lathe and the shop's factors

// Lathe sizes by largest swing diameter, with their representative models.
enum class LatheSize {
    C6136,   // 250-380
    C6140,   // 380-550
    C630,    // 550-700
    C6180,   // 700-900
    C61100,  // 900-1100
};

// Lathe-size factor of the time chain: 1, 1, 1.3, 1.4, 1.6.
double LatheSizeFactor(LatheSize size);

// Depth of cut per side of outside rough turning, by column: the full depth of the lathe (3, 4, 5,
// 6, 10), about 2.5/3 of it for slender shafts, about 2/3 of it for the most slender ones.
enum class DepthColumn { Full, FiveSixths, TwoThirds };
double RoughDepthOfCut(LatheSize size, DepthColumn column);
// The column for a blank diameter D2 and the workpiece's length-to-diameter ratio r: the diameter
// rule first (D2 ≤ 20: two thirds; 20 < D2 < 30: five sixths), then the ratio (r < 5 full,
// 5 ≤ r ≤ 10 five sixths, above 10 two thirds).
DepthColumn RoughDepthColumn(double D2, double r);
// Depth of cut per side of rough boring: two thirds of the outside depth, stored rounded
// (2, 2.7, 3.3, 4, 6.67).
double BoringDepthOfCut(LatheSize size);

// Slenderness factor of outside turning by r = L / D: 1 below 2, then 1.1, 1.2, 1.3, 1.4 from
// 2, 4, 6, 8 and 1.5 from 10.
double TurningSlendernessFactor(double r);
// Slenderness factor of the set-up time and the thread times: 1 for 0.001 < r < 2, then 1.05, 1.1,
// 1.15, 1.2 from 2, 4, 6, 8 and 1.25 from 10; a ratio of 0.001 or less has no band and counts 0.
double SetUpSlendernessFactor(double r);

// ---------------------------------------------------------------- one pass

// Minutes of one turning pass of length l at diameter d: 80 m/min, 0.45 mm per revolution and the
// relax factor 1.2 (n = 80000 / (3.1415 d), t = l / (n × 0.45) × 1.2).
double TurningPassTime(double l, double d);

// ---------------------------------------------------------------- boring

// Boring factors of a hole of depth L and diameter D. Depth: bands open below and closed above
// (≤ 50 gives 1, then 1.1 ... 1.6 per 100 mm up to 600, above 600 1.7). Depth against diameter:
// L < 2D gives 1, then 1.1 ... 1.6 from 2D ... 7D, from 8D 1.7. Diameter: from 65 up 1, then
// 1.1 ... 1.8 per 5 mm down to 25, below 25 1.9.
double BoringDepthFactor(double L);
double BoringRatioFactor(double L, double D);
double BoringDiameterFactor(double D);
// One boring pass scaled by the three factors: t(L, D) × 1.3 × kL × kR × kD, without the allowance.
double BoringPassTime(double L, double D);

// ---------------------------------------------------------------- round bar: set-up and loading

// Set-up base minutes of round bar by lathe size: 15, 20, 30, 40, 50.
double RoundBarSetUpBase(LatheSize size);
// Set-up diameter factor, every blank: below 10 1, from 10 1.1, from 20 1.2, from 100 1.3.
double SetUpDiameterFactor(double D);

// Weight in kg of a steel bar (7.85) of diameter D and length L: L × (D / 2)² × 3.1415 × 7.85 ÷ 1e6.
double BarWeight(double D, double L);

// The chucking of a workpiece for loading: three-jaw chuck, chuck with tailstock centre, chuck
// with steady rest, between centres; the forging windows add the four-jaw chuck and its variants.
enum class Chucking {
    ThreeJaw,             // 三爪
    ThreeJawCentre,       // 三爪加顶尖
    ThreeJawSteadyRest,   // 三爪加中心架
    BetweenCentres,       // 两头顶尖
    FourJaw,              // 四爪
    FourJawCentre,        // 四爪加顶尖
    FourJawSteadyRest,    // 四爪加中心架
    FourJawClamps,        // 四爪加压板
};
// Round-bar chucking factor by the blank weight W: below 20 kg 0.6, 0.7, 0.8, 0.9 (three-jaw,
// with centre, between centres, with steady rest); from 20 kg (overhead crane) 1.2 ... 1.5.
// Only the four three-jaw and centre chuckings exist for round bar.
double RoundBarChuckingFactor(Chucking chucking, double W);
// Round-bar loading weight factor: below 1 kg 1.4, below 2 1.3, below 3 1.2, below 4 1.1, from 4 1.
double RoundBarLoadingWeightFactor(double W);

// Batch sizes: small (1-5 pieces), medium (5-20), large (above 20).
enum class Batch { Small, Medium, Large };
// The batch factor of the time chain: 1.1, 1, 0.9.
double BatchFactor(Batch batch);

// ---------------------------------------------------------------- forgings and castings

// Set-up base minutes of forged and cast blanks by lathe size: 20, 25, 35, 45, 55.
double ForgingSetUpBase(LatheSize size);
// Estimated blank weight in kg for the set-up time: half a steel cylinder of the part's largest
// diameter and length, L × (D / 2)² × 3.1415 × 7.85 ÷ 1e6 ÷ 2.
double ForgingSetUpWeight(double D, double L);
// Set-up weight factor: below 20 kg 1, from 20 1.1, from 50 1.2, from 200 1.3, from 1000 1.4.
double ForgingSetUpWeightFactor(double W);

// Loading base minutes of forged and cast blanks by the largest diameter D and length L; bands
// open below and closed above (0, 75], (75, 125], (125, 175], (175, 250], (250, 400], above 400
// for D and (0, 75], (75, 150], (150, 250], (250, 400], (400, 650], above 650 for L. A size of 0
// or less has no row: 0.
double ForgingLoadingTimeTable(double D, double L);
// Chucking factor of the forging windows' loading time: three-jaw 1, with centre 1.2, between
// centres 1.4, with steady rest 1.6; a four-jaw chucking takes its three-jaw counterpart's factor
// and then 2.
struct ChuckingFactor {
    double factor;
    bool fourJaw;
};
ChuckingFactor ForgingChuckingFactor(Chucking chucking);
// Batch factor of the free forging's loading time: 1, 0.9, 0.8.
double FreeForgingLoadingBatchFactor(Batch batch);

// Automatic rough-pass counts by blank diameter d and length l, per blank type; the bands of the
// loading table. A size of 0 or less has no row.
enum class PassCounts { FreeForging, CastingDieForging };
std::optional<int> PassCountTable(PassCounts blank, double d, double l);

// ---------------------------------------------------------------- drilling, chamfers, corners, tapers

// Chamfer fits for a diameter D and the chamfer's longest leg c (before any factor).
double OuterChamferTime(double D, double c);
double InnerChamferTime(double D, double c);
// Corner radius R on a diameter D: (D × (2R − 0.7) + 7R + 400) / 1000.
double CornerRadiusTime(double D, double R);
// Taper of large-end diameter D and length L: (12.36 D + L (0.426 D + 6.38) + 100) / 1000.
double TaperTime(double D, double L);
// The taper's own lathe-size factors: 1, 1, 1.3, 1.5, 2.
double TaperLatheFactor(LatheSize size);

// Centre drilling: the pair of minutes (without, with protective cone), single precision, by the
// centre-hole diameter (below 3, exactly 3, 4, 5, 6, 8, above 8) and lathe size. No row: {0, 0}.
struct CentreDrillTimes {
    float plain;
    float protectedCone;
};
CentreDrillTimes CentreDrillTimeTable(float d, LatheSize size);

// ---------------------------------------------------------------- parting and grooves

// Parting off a bar of diameter D with bore d (0 or less: solid): ((22 D + 63) − a) / 1000 with
// a = 18 d + 52 for a tube.
double PartingTime(double D, double d);
// Face grooves' lathe-size factor: 1.1 for the smallest lathe, else the lathe-size factor.
double FaceGrooveLatheFactor(LatheSize size);
// Straight groove in a face: √Dc ÷ 25 × ⁴√B × √H (mean diameter, width, depth).
double FaceStraightGrooveTime(double Dc, double B, double H);
// Gasket-ring groove in a face: the straight groove × 2.5.
double FaceRingGrooveTime(double Dc, double B, double H);
// Straight groove in an outside diameter D, width B, depth H: (H (0.256 D + 4.87) × 2.6 ⁴√B + 300) / 1000.
double OutsideGrooveTime(double D, double B, double H);

// ---------------------------------------------------------------- 55° and 60° threads

// Coefficients a, b of the thread base time by pitch band (a pitch of exactly 0.85 takes the band
// 0.85 ≤ P < 1.5).
struct ThreadCoefficients {
    double a;
    double b;
};
ThreadCoefficients ThreadPitchCoefficients(double P);
// Thread-diameter factor: from 60 1, from 40 1.05, from 30 1.1, from 20 1.15, below 20 1.2.
double ThreadDiameterFactor(double d);
// Base minutes of a thread of diameter d, coefficients a, b and length l:
// 2.1 × (1300 + l × ((0.09 + 0.076 a) d + 2.8 b − 6.9)) ÷ 1000.
double ThreadBaseTime(double d, ThreadCoefficients ab, double l);
// The lathe factors of the thread time: size 1, 1, 1.3, 1.4, 1.6 and type 1 for the ordinary
// lathe, 0.6 (two smallest sizes) or 0.5 for the numerically controlled one.
double ThreadLatheTypeFactor(LatheSize size, bool numericallyControlled);

// ---------------------------------------------------------------- trapezoidal threads

// Passes by pitch, exact pitches 3, 4, 5, 6, 8, 10, 12 only; any other pitch 0.
int TrapezoidalPassCount(double P);
// Thread-diameter factor of trapezoidal threads: from 50 1, from 40 1.05, from 30 1.1, from 20 1.15,
// below 20 1.2.
double TrapezoidalDiameterFactor(double d);
// ((t × N × 8) + 1.5 P) × kd × ks with t = 1.5 l ÷ (P × n) and n = 60000 ÷ (3.1415 d).
double TrapezoidalThreadTime(double d, double P, double l, double kd, double ks);

}  // namespace qv::turning
