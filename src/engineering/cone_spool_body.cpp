/*
 * Reducing-body weights built from ConeFrustum45 volumes plus π/4·d²·L cylinders; ConeSpoolBody
 * adds the hub cone and subtracts the bore cone around those cylinders.
 */
#include "engineering/cone_spool_body.h"

#include <cmath>

namespace qv {

namespace {
// π/4 × 1E-06 with π = 3.1415: diameter² × length in mm³ and a specific gravity to kilograms.
constexpr double kWeightFactor = 7.85375E-07;
}  // namespace

double ConeFrustum45(double A, double B) {
    double a = A / 2;
    double b = B / 2;
    double h = (A - B) / 2;
    // S is a² + ab + b² for the end radii, so the result is πh/3 times it.
    double S = a * b + (std::pow(a, 2) + std::pow(b, 2));
    return ((h * 3.1415) * S) / 3;
}

double ConeSpoolBody(const ConeSpoolDimensions& s) {
    double rho = s.T21;
    double Wh = (rho * ConeFrustum45(s.T8, s.T11)) * 1E-06;
    double Wc = (rho * ConeFrustum45(s.T7, s.T10)) * 1E-06;
    // The neck and bore lengths stop where their 45° cones begin, each cone's height being half
    // its diameter step.
    double L1 = ((s.T1 - s.T4) - s.T6) - (s.T8 - s.T11) / 2;
    double L2 = s.T1 - (s.T7 - s.T10) / 2;
    double V = s.T6 * std::pow(s.T9, 2) + s.T4 * std::pow(s.T3, 2) + L1 * std::pow(s.T11, 2) -
               L2 * std::pow(s.T10, 2) - s.T15 * (s.T4 * std::pow(s.T14, 2)) - s.T20 * (s.T6 * std::pow(s.T19, 2));
    return ((rho * kWeightFactor) * V + Wh) - Wc;
}

}  // namespace qv
