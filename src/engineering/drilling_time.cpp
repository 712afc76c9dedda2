/*
 * Three fitted drilling times in minutes; the radial drill and the boring machine share one sum,
 * divided by 1000 and by 800.
 */
#include "engineering/drilling_time.h"

#include <cmath>

namespace qv::DrillingTimeFormula {

double Lathe(double d, double L) {
    double base = 0.01 * d * d * L + 24.4 * L + 0.335 * d * d;
    double E = 0;
    // At a depth of 25 mm or less, E stays 0.
    if (L > 25) E = 40 * std::pow((L - 25) / std::sqrt(d), 1.45);
    return (base + E) / 1000;
}

double RadialDrill(double d, double L) { return (0.335 * (d * d) + 24.4 * L + 0.016 * (d * d) * L + 520) / 1000; }

double BoringMachine(double d, double L) { return (0.335 * (d * d) + 24.4 * L + 0.016 * (d * d) * L + 520) / 800; }

}  // namespace qv::DrillingTimeFormula
