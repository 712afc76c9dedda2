#include "engineering/workshop_calculations.h"

#include <cmath>

#include "common/fault.h"
#include "common/number_text.h"

namespace qv::workshop {

namespace {

double Divide(double x, double y) {
    if (y == 0) throw InputFault("division by zero");
    return x / y;
}
double SquareRoot(double x) {
    if (x < 0) throw InputFault("root of a negative");
    return std::pow(x, 0.5);
}
constexpr double kSixty = 188.495556 / 180;  // 60° in radians

}  // namespace

double InchFraction(float W, float N, float D) {
    if (N != 0 && D == 0) throw InputFault("a fraction over 0");
    return static_cast<double>(W) + N / (D + 0.000001);
}

InchLimitsMm InchLimits(float Af, float Bf) {
    const double A = Af, B = Bf;
    InchLimitsMm r{};
    r.lower = ToSingle(A < B ? A * 25.4 : B * 25.4);
    r.upper = ToSingle(A < B ? B * 25.4 : A * 25.4);
    r.mean = ToSingle((A + B) / 2 * 25.4);
    r.tolerance = ToSingle(std::abs(A - B) * 25.4);
    r.half = ToSingle(std::abs(A * 25.4 - (A + B) / 2 * 25.4));
    return r;
}

double Power(double base, double exponent) {
    if (base < 0 && exponent != std::floor(exponent)) throw InputFault("negative base, fractional exponent");
    if (base == 0 && exponent < 0) throw InputFault("0 to a negative power");
    return std::pow(base, exponent);
}

double Root(double radicand, double index) {
    if (index == 0) throw InputFault("root of index 0");
    if (radicand < 0) throw InputFault("root of a negative");
    if (radicand == 0) {
        // A negative index divides by the root of 0, as 0 to a negative power does.
        if (index < 0) throw InputFault("root of 0 with a negative index");
        return 0;
    }
    return std::exp(std::log(radicand) / index);
}

double OppositeFromAdjacent(double b, double theta) { return b * std::tan(Radians(theta)); }
double HypotenuseFromAdjacent(double b, double theta) { return Divide(b, std::cos(Radians(theta))); }
double OppositeFromHypotenuse(double c, double theta) { return c * std::sin(Radians(theta)); }
double AdjacentFromHypotenuse(double c, double theta) { return c * std::cos(Radians(theta)); }
double LegFromHypotenuse(double c, double leg) { return SquareRoot(c * c - leg * leg); }
double HypotenuseFromOpposite(double a, double theta) { return Divide(a, std::sin(Radians(theta))); }
double AdjacentFromOpposite(double a, double theta) {
    return Divide(a * std::cos(Radians(theta)), std::sin(Radians(theta)));
}
double HypotenuseFromLegs(double a, double b) { return SquareRoot(b * b + a * a); }
double AngleFromLegs(double a, double b) { return Degrees(std::atan(Divide(a, b))); }

double HexagonFlatsFromSide(double a) { return 2 * a * std::sin(kSixty); }
double HexagonFlatsFromCorners(double e) { return e / 4 * std::tan(kSixty) * 2; }
double HexagonCornersFromFlats(double s) { return s / 2 / std::sin(kSixty) * 2; }

double Hypotenuse(double a, double b) { return std::sqrt(std::pow(b, 2) + std::pow(a, 2)); }

}  // namespace qv::workshop
