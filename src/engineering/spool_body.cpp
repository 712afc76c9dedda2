/*
 * Builds a volume without π from the spool's dimensions; SpoolBodyWeight turns it into kilograms.
 */
#include "engineering/spool_body.h"

#include <cmath>

namespace qv {

double SpoolBodyVolume(const SpoolDimensions& s) {
    double a = std::pow(s.H / 2, 2);
    double b = (s.L - (s.T + s.T)) * a;
    double c = std::pow(s.D / 2, 2);
    double sum = (s.T * c + s.T * c) + b;
    double e = std::pow(s.B / 2, 2);
    double f = sum - s.L * e;
    double g = std::pow(s.d / 2, 2);
    double h = s.T * g;
    return f - (s.n * h + s.n * h);
}

double SpoolBodyWeight(double V, double N, double rho) { return (((V * 0.000001) * N) * rho) * 3.1415; }

}  // namespace qv
