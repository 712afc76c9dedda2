#include "engineering/drilling_time.h"

#include <cmath>

namespace qv::DrillingTimeFormula {

double Lathe(double d, double L) {
    double base = 0.01 * d * d * L + 24.4 * L + 0.335 * d * d;
    double E = 0;
    if (L > 25) E = 40 * std::pow((L - 25) / std::sqrt(d), 1.45);
    return (base + E) / 1000;
}

}  // namespace qv::DrillingTimeFormula
