#include "engineering/part_weights.h"

namespace qv {

double SquareTubeWeight(double A, double t, double L, double G) {
    // Outer square less inner square, times length and specific gravity.
    return L * G * (A * A) / 1000000 - L * G * ((A - 2 * t) * (A - 2 * t)) / 1000000;
}

double RectangularTubeWeight(double A, double B, double t, double L, double G) {
    return G * L * A * B / 1000000 - G * L * (A - 2 * t) * (B - 2 * t) / 1000000;
}

}  // namespace qv
