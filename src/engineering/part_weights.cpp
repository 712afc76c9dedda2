#include "engineering/part_weights.h"

namespace qv {

double SquareTubeWeight(double A, double t, double L, double G) {
    // Outer square less inner square, times length and specific gravity.
    return L * G * (A * A) / 1000000 - L * G * ((A - 2 * t) * (A - 2 * t)) / 1000000;
}

double RectangularTubeWeight(double A, double B, double t, double L, double G) {
    return G * L * A * B / 1000000 - G * L * (A - 2 * t) * (B - 2 * t) / 1000000;
}


const MetricNut* FindMetricNut(double d) {
    for (const MetricNut& row : NutWeightTable)
        if (row.d == d) return &row;
    return nullptr;
}

const InchStud* FindInchStud(std::string_view size) {
    for (const InchStud& row : InchStudSizeTable)
        if (row.size == size) return &row;
    return nullptr;
}

double MetricStudWeight(double d, double L, double n) {
    return 3.1415 * (d / 2) * (d / 2) * L * n * 7.7 / 1000000;
}

double InchStudWeight(double d, double L, double n) {
    return 3.14 * (d / 2) * (d / 2) * L * 25.4 * n * 7.7 / 1000000;
}

double StudsWithOneNut(double studs, double n, double nut) { return studs + n * nut; }

double StudsWithTwoNuts(double studs, double n, double nut) { return studs + 2 * (n * nut); }

}  // namespace qv
