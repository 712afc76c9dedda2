#pragma once
// Standard times in minutes for work on machine tools other than the lathe: grinding machines,
// vertical milling machines, radial drills, vertical lathes, shaping machines, horizontal boring
// machines and double-housing planers. Each is a fitted formula of the workshop time standard in the
// sizes typed (mm); every formula keeps its written order of operations.

namespace qv::machine_time {

// ---------------------------------------------------------------------------- counts
// n equal holes or passes: the first in full, every further one at 0.75 (holes) of it.
inline double EqualHoles(double T, double n) { return T * 0.75 * n + T * 0.25; }

// ---------------------------------------------------------------------------- grinding machines
// Cylindrical grinding by the ground diameter D: K1 enters the time per pass, K2 is the depth
// ground per pass (mm).
struct GrindingConstants {
    double K1, K2;
};
GrindingConstants CylindricalGrindingConstants(double D);
// Slenderness of the ground part, r = L / D; 0 for a ratio of 0.001 or less.
double GrindingSlendernessFactor(double r);
// Size factor of the rough time: the diameter's factor times the length's.
double GrindingSizeFactor(double D, double L);
// Weight (kg) of the part as a steel bar of diameter D and length Lt.
double GrindingPartWeight(double Lt, double D);
// Loading time: parts of 20 kg and more are lifted by crane.
double GrindingLoadingTime(double W);
// Rough cylindrical grinding (roughness 1.6) of length L, diameter D, allowance h per side, on a
// workpiece or fixture of total length Lt and smallest diameter Dm.
double CylindricalRoughGrindingTime(double Lt, double Dm, double L, double D, double h);
// Grinding an end face of outer diameter D and ring height H per side.
double EndFaceGrindingTime(double D, double H);
// Surface grinding of length L, width B, allowance a: roughness 1.6 and 0.8. The 0.8 fit has no
// meaning where 92 − 0.0866 L is 0 or less (raises InputFault).
double SurfaceGrindingTime16(double L, double B, double a);
double SurfaceGrindingTime08(double L, double B, double a);
// Internal grinding, roughness 1.6, of bore d, length L, allowance a.
double InternalGrindingTime(double d, double L, double a);

// ---------------------------------------------------------------------------- vertical milling
// Face milling of length L and width B: carbide cutter head and high-speed-steel end mill, without
// and with an accuracy requirement.
double CarbideFaceMilling(double L, double B);
double CarbideFaceMillingAccurate(double L, double B);
double EndMillFaceMilling(double L, double B);
double EndMillFaceMillingAccurate(double L, double B);
// A general keyway of length L, width B, depth H (without accuracy requirement).
double GeneralKeywayMilling(double L, double B, double H);
// A standard keyway of length L and width B.
double StandardKeywayMilling(double L, double B);
double StandardKeywayMillingAccurate(double L, double B);
// Drilling on the milling machine, a square and a hexagon of outer diameter D and length L.
double MillingMachineDrilling(double d, double L);
double SquareMilling(double D, double L);
double HexagonMilling(double D, double L);

// ---------------------------------------------------------------------------- radial drill
// Tapping one thread of diameter d and depth L.
double RadialTappingTime(double d, double L);
double RadialEnlargingTime(double d, double L);
double RadialStraightReamingTime(double d, double L);
double RadialTaperReamingTime(double d, double L);
// Drilling, chamfering and tapping n bolt holes of nominal thread diameter D in a flange (Z50).
double FlangeBoltHolesTime(double D, double n);

// ---------------------------------------------------------------------------- vertical lathe
double VerticalLatheBoringTime(double D, double L);
double VerticalLatheTurningTime(double D, double L);
double VerticalLatheGrooveTime(double D, double B, double T);

// ---------------------------------------------------------------------------- shaping machine
// One finishing cut on a plane of length a and width b, and on a vertical face.
double ShaperPlaneCut(double a, double b);
double ShaperVerticalCut(double a, double b);
// Roughing a face of finishing time T in n cuts: each rough cut is 0.73 of T, every further cut
// 0.85 of the first.
double ShaperRoughCuts(double T, double n);
// One rough pass along a straight slot of width B, length L, depth H.
double ShaperSlotTime(double B, double L, double H);
// A chamfer of height h and length L: 0.176 h rough cuts (one decimal) and one finishing cut.
double ShaperChamferTime(double h, double L);
// The rough cuts of the six faces of a block H × W × L, one cut on each face of a pair.
double ShaperBlockFaces(double H, double W, double L);

// ---------------------------------------------------------------------------- boring machine
// Single-point boring: the fit is mirrored about a diameter of 80.
double SinglePointBoringTime(double D, double L);
double FacingHeadBoringTime(double D, double L);
double BoringMachineFaceMillingPass(double B, double L);
double BoringOuterCircleTime(double D, double L);

// ---------------------------------------------------------------------------- double-housing planer
double PlanerFaceTime(double L, double B);
double PlanerInclinedTime(double B, double L);
double PlanerSlotTime(double L, double B, double T);
// A T-slot of length L: neck width B and depth t, head height b and overhang h.
double PlanerTSlotTime(double L, double B, double t, double b, double h);

}  // namespace qv::machine_time
