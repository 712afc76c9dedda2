#pragma once
// Small workshop calculations: inch sizes and limits to millimetres, powers and roots, angles in
// degrees, minutes, seconds and radians, right triangles, regular hexagons and the hypotenuse.
// Values that have no result raise InputFault.

namespace qv::workshop {

// An inch size typed as whole inches W, numerator N and denominator D: W + N / (D + 0.000001), so
// that an empty denominator counts as 1 millionth; a numerator over a denominator of 0 is refused.
double InchFraction(float W, float N, float D);

// Two inch limits A and B, in either order, as millimetre limits, mean and deviations, each held in
// single precision.
struct InchLimitsMm {
    float lower, upper, mean, tolerance, half;
};
InchLimitsMm InchLimits(float A, float B);

// base^exponent; a negative base with a fractional exponent and 0 to a negative power are refused.
double Power(double base, double exponent);
// The index-th root by exp(ln(radicand) / index); the root of 0 is 0 for a positive index; a
// negative radicand, an index of 0 and the root of 0 with a negative index are refused.
double Root(double radicand, double index);

// Degrees, minutes, seconds to decimal degrees: m / 60 + d + s / 3600.
inline double DmsToDegrees(double d, double m, double s) { return m / 60 + d + s / 3600; }

// Degrees and radians with π as 3.1415926.
inline double Radians(double degrees) { return degrees * 3.1415926 / 180; }
inline double Degrees(double radians) { return radians * 180 / 3.1415926; }

// Right triangle: legs a (opposite the angle) and b, hypotenuse c, angle θ in degrees. Each refuses
// a division by zero and the root of a negative.
double OppositeFromAdjacent(double b, double theta);       // b tan θ
double HypotenuseFromAdjacent(double b, double theta);     // b / cos θ
double OppositeFromHypotenuse(double c, double theta);     // c sin θ
double AdjacentFromHypotenuse(double c, double theta);     // c cos θ
double LegFromHypotenuse(double c, double leg);            // (c² − leg²)^½
double HypotenuseFromOpposite(double a, double theta);     // a / sin θ
double AdjacentFromOpposite(double a, double theta);       // a cos θ / sin θ
double HypotenuseFromLegs(double a, double b);             // (b² + a²)^½
double AngleFromLegs(double a, double b);                  // arctan(a / b) in degrees

// Regular hexagon, with 60° as 188.495556 / 180 radians: width across flats s, across corners e,
// side a.
double HexagonFlatsFromSide(double a);
double HexagonFlatsFromCorners(double e);
double HexagonCornersFromFlats(double s);

// The hypotenuse √(b² + a²) of two legs.
double Hypotenuse(double a, double b);

}  // namespace qv::workshop
