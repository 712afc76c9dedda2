/*
 * Evaluates the time standard's fitted formulas, most of them dividing a fitted sum by 1000 or
 * another constant. The rough cylindrical grinding time is built from the helpers above it:
 * diameter-band constants, size and slenderness factors, and a factor for the workpiece or fixture
 * length. Counted holes go through EqualHoles, and the flange bolt holes reuse the radial tapping
 * fit. The shaper chamfer time rounds its cut count by formatting it as text and reading it back.
 */
#include "engineering/machine_tool_times.h"

#include <cmath>

#include "common/fault.h"
#include "common/number_text.h"
#include "engineering/drilling_time.h"

namespace qv::machine_time {

// ---------------------------------------------------------------------------- grinding machines

GrindingConstants CylindricalGrindingConstants(double D) {
    // Each band excludes its upper bound, so D = 25 already takes {16000, 0.0096}, and every D
    // from 250 up takes the last pair.
    if (D < 25) return {17000, 0.009};
    if (D < 40) return {16000, 0.0096};
    if (D < 65) return {18000, 0.0099};
    if (D < 100) return {20000, 0.0103};
    if (D < 160) return {21000, 0.011};
    if (D < 250) return {22500, 0.0122};
    return {25000, 0.0121};
}

double GrindingSlendernessFactor(double r) {
    if (r >= 10) return 1.5;
    if (r >= 8) return 1.4;
    if (r >= 6) return 1.3;
    if (r >= 4) return 1.2;
    if (r >= 2) return 1.1;
    // A ratio above 0.001 and below 2 gives 1. A ratio of 0.001 or less, including a zero or
    // negative L, gives 0, and that makes the whole rough grinding time 0.
    if (r > 0.001) return 1;
    return 0;
}

double GrindingSizeFactor(double D, double L) {
    // For example, D = 35 and L = 60 each fall in the 1.2 band, so the factor is 1.44.
    double kD = D >= 50 ? 1 : D >= 40 ? 1.1 : D >= 30 ? 1.2 : D >= 20 ? 1.3 : 1.4;
    double kL = L >= 100 ? 1 : L >= 75 ? 1.1 : L >= 50 ? 1.2 : L >= 25 ? 1.3 : 1.4;
    return kD * kL;
}

// The volume in mm³ times the steel density of 7.85 g/cm³, divided by 10^6, gives kg: Lt = 100 and
// D = 20 give 100 × 100 × 3.1415 × 7.85 / 10^6 ≈ 0.247.
double GrindingPartWeight(double Lt, double D) { return Lt * std::pow(D / 2, 2) * 3.1415 * 7.85 / 1000000; }

// The factor doubles at 20 kg, so the time jumps there: just below 20 kg it is about √20 × 0.6 ≈
// 2.68, and at 20 kg it is √20 × 1.2 ≈ 5.37.
double GrindingLoadingTime(double W) { return W < 20 ? std::sqrt(W) * 0.6 : std::sqrt(W) * 1.2; }

double CylindricalRoughGrindingTime(double Lt, double Dm, double L, double D, double h) {
    GrindingConstants K = CylindricalGrindingConstants(D);
    double k = GrindingSizeFactor(D, L);
    double ks = GrindingSlendernessFactor(L / D);
    double kt = Lt * 0.01 / Dm + 1;
    double p = h / K.K2;                // passes
    double c = (D + 15) * 3.1415;
    // For example, D = 30 and L = 100 give c ≈ 141.37 and q = 115 / 1131.8 ≈ 0.1016, and h = 0.3
    // with K2 = 0.0096 gives 31.25 passes.
    double q = (L + 15) / (K.K1 / c * 10);  // time per pass
    return kt * (ks * (k * (q * p)));
}

double EndFaceGrindingTime(double D, double H) {
    double A = (D * 0.3248 + (H * 13.04 + H * (D * 0.040365)) + 346.7) / 1000;
    double B = (H * (D * 0.02806) + 1540) / 1000;
    return B * A + 0.15;
}

double SurfaceGrindingTime16(double L, double B, double a) { return a / 0.2 * (0.075732 * L * B + 1181.4) / 1000; }

double SurfaceGrindingTime08(double L, double B, double a) {
    // The divisor reaches 0 at L = 92 / 0.0866 ≈ 1062.4, so any surface that long or longer throws
    // before the division.
    double divisor = 92 - 0.0866 * L;
    if (divisor <= 0) throw InputFault("the surface is too long for the 0.8 grinding fit");
    return a / 0.3 * (0.075732 * L * B + 1181.4) / 1000 + (2 * B + 60) / divisor;
}

double InternalGrindingTime(double d, double L, double a) {
    double G = (L * (d * 0.411878) + 4809.66) / 1000;
    return a / 0.2 * ((L * 0.04 / d + 1) * G);
}

// ---------------------------------------------------------------------------- vertical milling

double CarbideFaceMilling(double L, double B) { return (8 * B + 2.75 * L + 0.029 * L * B + 323) / 1000; }
double CarbideFaceMillingAccurate(double L, double B) { return (22.3 * B + 7.7 * L + 0.063 * L * B + 1360) / 3000; }
double EndMillFaceMilling(double L, double B) { return (1.05 * B + 2.84 * L + 0.1 * L * B + 627) / 1000; }
double EndMillFaceMillingAccurate(double L, double B) { return (3.8 * B + 8.1 * L + 0.27 * L * B + 3190) / 3500; }
double GeneralKeywayMilling(double L, double B, double H) {
    return (0.037 * L + 0.0028 * B * B + 1.124) * std::pow(H, 0.2857);
}
double StandardKeywayMilling(double L, double B) { return L * (0.0012 * B + 0.045) + 2.7; }
double StandardKeywayMillingAccurate(double L, double B) { return L * (0.0019 * B + 0.077) + 2.9; }
double MillingMachineDrilling(double d, double L) { return (12.88 * d + 10.8 * L + 0.6 * L * d + 1328) / 1000; }
double SquareMilling(double D, double L) { return (72 * D + 42.57 * L + 0.19 * D * L + 1030) / 1000; }
double HexagonMilling(double D, double L) { return (21 * D + 3.4 * L * D - 7.4 * L + 2017) / 1000; }

// ---------------------------------------------------------------------------- radial drill

double RadialTappingTime(double d, double L) {
    return (4.8 * L * std::sqrt(d) - 6 * L + 77.98 * std::sqrt(d) + 202) / 1000;
}
double RadialEnlargingTime(double d, double L) {
    return (0.3514 * (d * d) + 11.8 * L + 0.0172 * (d * d) * L + 388) / 1000;
}
double RadialStraightReamingTime(double d, double L) { return (0.0105 * (d * d) * L + 30.6 * L + 15.3 * d + 621) / 1000; }
// 2.2 times the straight fit, term by term.
double RadialTaperReamingTime(double d, double L) { return (0.023 * (d * d) * L + 67.3 * L + 33.62 * d + 1366) / 1000; }

double FlangeBoltHolesTime(double D, double n) {
    // Tap hole D − 2 drilled 1.5 D deep, chamfered, tapped D deep.
    double Tdr = (0.335 * ((D - 2) * (D - 2)) + 24.4 * D * 1.5 + 0.016 * ((D - 2) * (D - 2)) * D * 1.5 + 520) / 1000;
    // The first hole counts in full and each further hole at 0.75, so n = 4 gives 3.25 × Tdr.
    double drilling = EqualHoles(Tdr, n);
    double Ttp = RadialTappingTime(D, D);
    // Chamfering adds 0.1 minute per hole, and tapping uses the radial fit with a depth equal to
    // D.
    return drilling + 0.1 * n + EqualHoles(Ttp, n);
}

// ---------------------------------------------------------------------------- vertical lathe

double VerticalLatheBoringTime(double D, double L) { return (0.34 * D * L + 2880) / 1000; }
double VerticalLatheTurningTime(double D, double L) { return (0.24 * L * D + 2040) / 1000; }
double VerticalLatheGrooveTime(double D, double B, double T) { return (0.062 * D * B * T + 10320) / 1000; }

// ---------------------------------------------------------------------------- shaping machine

double ShaperPlaneCut(double a, double b) { return (0.49 * a * b + 1100) / 1000; }
double ShaperVerticalCut(double a, double b) { return (0.62 * a * b + 1600) / 1000; }
double ShaperRoughCuts(double T, double n) { return T * 0.73 * 0.85 * n + T * 0.73 * 0.15; }
double ShaperSlotTime(double B, double L, double H) { return (0.14 * B * L * H + 2700) / 1000; }

double ShaperChamferTime(double h, double L) {
    // The cut count is rounded to one decimal by way of text, so h = 10 gives 1.76 and then 1.8
    // cuts.
    double cuts = StrictNumber(Format(h * 0.176, "0.0"));
    double cut = (0.2598225 * h * L + 1100) / 1000;  // one finishing cut along the chamfer
    return cut * 0.73 * cuts + cut;
}

double ShaperBlockFaces(double H, double W, double L) {
    // Each pair of faces costs one cut at 0.73 of its finishing time: W × L and H × L are cut as
    // planes, H × W as a vertical face.
    double a = ShaperPlaneCut(W, L) * 0.73;
    double b = ShaperPlaneCut(H, L) * 0.73;
    double c = ShaperVerticalCut(H, W) * 0.73;
    return a + b + c;
}

// ---------------------------------------------------------------------------- boring machine

double SinglePointBoringTime(double D, double L) {
    // Below 80, D is reflected to 160 − D, so D = 60 is timed as 100.
    double Dm = D < 80 ? 160 - D : D;
    return (9.26 * Dm + L * (0.494 * Dm - 12.53) + 2700) / 1000;
}
double FacingHeadBoringTime(double D, double L) { return (5.26 * D + L * (0.438 * D - 12.28) + 2600) / 1000; }
double BoringMachineFaceMillingPass(double B, double L) { return (0.028 * B * L + 2.87 * L + 7.62 * B + 320) / 1000; }
double BoringOuterCircleTime(double D, double L) { return (5.5 * D + L * (0.16 * D + 8.38) + 300) / 1000; }

// ---------------------------------------------------------------------------- double-housing planer

double PlanerFaceTime(double L, double B) { return (0.07 * L * B + 4000) / 1000; }
double PlanerInclinedTime(double B, double L) { return (0.3 * B * L + 1120) / 1000; }
double PlanerSlotTime(double L, double B, double T) { return ((0.008 * B + 0.65) * L * T + 6500) / 1000; }
double PlanerTSlotTime(double L, double B, double t, double b, double h) {
    // The neck and the head are separate fits, each converted to minutes before they are summed.
    double neck = (0.008 * B + 0.65) * L * t / 1000;
    double head = ((0.016 * b + 1.18) * L * h + 24800) / 1000;
    return neck + head;
}

}  // namespace qv::machine_time
