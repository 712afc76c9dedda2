#pragma once
// Three-wire measurement of threads with a large lead angle (multi-start and coarse threads): the
// wires no longer sit in a plane through the axis, and the plain M = d2 + k1 W − k2 P reads too
// low. The method starts from the radius at which the wire touches the flanks, corrects it once
// for the helix, and gives the distance M over the wires.

namespace qv {

// The half flank angle of a profile and its cosine, sine and tangent, each rounded to six
// decimals as the workshop tables print them; the method computes with these rounded values.
struct HalfFlankAngle {
    double radians, cos, sin, tan;
};
// (flank angle / 2) / 180 × π, then cos, sin and tan of that rounded angle, all through "0.000000".
HalfFlankAngle RoundedHalfFlankAngle(double flankAngleDegrees, double pi);

// How the method holds the wire's axial component Y1 at the corrected radius: in double precision,
// or in single precision as the general three-wire calculator does (its square is then taken from
// the single value).
enum class WireAxialPrecision { Double, Single };

// The steps of one evaluation, for inspection: the starting radius ρ0 and its helix length S0,
// the components X0, Y0, the correction terms F, G, H and Δ, the corrected radius ρ1 with S1, X1,
// Y1, and the resulting M (unrounded).
struct LargeLeadAngleWireSteps {
    double rho0, S0, X0, Y0, F, G, H, delta, rho1, S1, X1, Y1, M;
};

// The three-wire value over wires of diameter W of a thread of pitch diameter d2, pitch P and n
// starts (lead n × P), half flank angle α as rounded above, with the window's π (3.1415926 in the
// trapezoidal and the three-wire windows). The lead must not be 0.
LargeLeadAngleWireSteps LargeLeadAngleWireMethod(double d2, double P, double n, double W, const HalfFlankAngle& alpha,
                                                 double pi,
                                                 WireAxialPrecision y1Precision = WireAxialPrecision::Double);

}  // namespace qv
