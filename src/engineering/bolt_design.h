#pragma once
// Bolts holding a cylinder cover under internal pressure: the smallest bolt minor diameter d1 (mm)
// from the working pressure p (MPa), the cylinder bore D (mm) and the number of bolts z, with π
// taken as 3.14.
#include <cmath>

namespace qv::bolt_design {

// Working load per bolt, N.
inline double BoltWorkingLoad(double D, double p, double z) { return ((D * 3.14) * D) * p / (z * 4); }

// Static load: relative stiffness Kc, preload coefficient Ko, yield strength σs (MPa), safety
// factor 3 on the yield strength.
inline double StaticMinorDiameter(double D, double p, double z, double Kc, double Ko, double sigmaS) {
    double K = Kc + Ko;
    double F = BoltWorkingLoad(D, p, z);
    return std::sqrt(((F * K) * 1.66) / (sigmaS / 3));
}

// Pulsating load: stress-concentration factor Kσ, relative stiffness Kc, size factor ε and
// tension-compression fatigue strength σ-1t (MPa), safety factor 3 on the stress amplitude.
inline double FatigueMinorDiameter(double D, double p, double z, double Ksigma, double Kc, double epsilon,
                                   double sigmaFatigue) {
    double F = BoltWorkingLoad(D, p, z);
    double A = ((F * 3) * Ksigma) * Kc;
    double B = (sigmaFatigue * epsilon) * 1.57;
    return std::sqrt(A / B);
}

}  // namespace qv::bolt_design
