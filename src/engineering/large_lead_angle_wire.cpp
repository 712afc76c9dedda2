/*
 * Measurement over wires for threads with a large lead angle. The half flank angle is rounded to
 * six decimals along with its cosine, sine and tangent. One correction step then moves the wire
 * contact radius from rho0 to rho1 before M is taken.
 */
#include "engineering/large_lead_angle_wire.h"

#include <cmath>

#include "common/number_text.h"

namespace qv {

namespace {
// Rounds by formatting to six decimals and parsing the text back.
double SixDecimals(double value) { return StrictNumber(Format(value, "0.000000")); }
}  // namespace

HalfFlankAngle RoundedHalfFlankAngle(double flankAngleDegrees, double pi) {
    // The angle is rounded before its functions are taken, so cos, sin and tan all come from the
    // rounded value.
    double a = SixDecimals(flankAngleDegrees / 2 / 180 * pi);
    return {a, SixDecimals(std::cos(a)), SixDecimals(std::sin(a)), SixDecimals(std::tan(a))};
}

LargeLeadAngleWireSteps LargeLeadAngleWireMethod(double d2, double P, double n, double W, const HalfFlankAngle& alpha,
                                                 double pi, WireAxialPrecision y1Precision) {
    const double ca = alpha.cos, sa = alpha.sin, ta = alpha.tan;
    const double lead = n * P;
    const double twoPi = 2 * pi;
    // Length of one turn of the helix of radius r.
    auto helix = [&](double r) { return std::sqrt(4 * (pi * pi) * (r * r) + lead * lead); };
    LargeLeadAngleWireSteps s{};
    s.rho0 = 0.5 * ((d2 / ca - P / (2 * sa)) + W * (1 / ta));
    s.S0 = helix(s.rho0);
    s.X0 = s.rho0 * ca + (pi * W * s.rho0 * sa) / s.S0;
    s.Y0 = -(lead * W) / (s.S0 + s.S0);
    s.F = (pi / lead) * ((P / 2 - d2 * ta) - (twoPi * W * s.rho0 * ca) / s.S0);
    s.G = -(s.Y0 / s.X0) - (twoPi * s.rho0 * sa) / lead;
    s.H = s.F - s.G;
    // delta is the single correction, taken from H; X and Y are recomputed at rho1, and M uses
    // only that pair.
    s.delta = -(lead * s.H) / (twoPi * sa);
    s.rho1 = s.rho0 + s.delta;
    s.S1 = helix(s.rho1);
    s.X1 = s.rho1 * ca + (pi * W * s.rho1 * sa) / s.S1;
    s.Y1 = -(lead * W) / (s.S1 + s.S1);
    if (y1Precision == WireAxialPrecision::Single) s.Y1 = static_cast<double>(ToSingle(s.Y1));
    s.M = W + 2 * std::sqrt(s.X1 * s.X1 + s.Y1 * s.Y1);
    return s;
}

}  // namespace qv
