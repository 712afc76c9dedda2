/*
 * Single-flange body weights: each V is a sum of diameter²·length terms, turned into kilograms by
 * kWeightFactor times the specific gravity.
 */
#include "engineering/flange_bodies.h"

#include <cmath>

#include "engineering/cone_spool_body.h"

namespace qv {

namespace {
// π/4 × 1E-06 with π = 3.1415: diameter² × length in mm³ and a specific gravity to kilograms.
constexpr double kWeightFactor = 7.85375E-07;
}  // namespace

double StuddedFlangeBody(const StuddedFlangeDimensions& s) {
    double Wc = (s.rho * ConeFrustum45(s.T7, s.T10)) * 1E-06;
    // The straight bore stops where the bore cone begins, and the cone is subtracted separately as
    // Wc; stud holes are cut only to their depth, not through.
    double V = s.T1 * std::pow(s.D, 2) - (s.T1 - (s.T7 - s.T10) / 2) * std::pow(s.T10, 2) -
               s.T15 * (s.Text2 * std::pow(s.T14, 2)) - s.T20 * (s.Text3 * std::pow(s.T19, 2));
    return (s.rho * kWeightFactor) * V - Wc;
}

double BlindFlangeBody(double rho, double D, double T, double d, double n) {
    double V = T * std::pow(D, 2) - n * (T * std::pow(d, 2));
    return (kWeightFactor * rho) * V;
}

double InstrumentFlangeBody(double rho, double D, double T, double d, double n, double B) {
    // The bolt holes and the bore both run through the full thickness T.
    double V = (T * std::pow(D, 2) - n * (T * std::pow(d, 2))) - T * std::pow(B, 2);
    return (kWeightFactor * rho) * V;
}

}  // namespace qv
