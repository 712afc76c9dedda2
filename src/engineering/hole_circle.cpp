#include "engineering/hole_circle.h"

#include <cmath>
#include <stdexcept>

namespace qv::hole_circle {

double AngleConstantOf(double theta) {
    // The angle is compared exactly, so 60.0 matches but 59.9999 does not.
    for (const AngleConstant& row : kAngleConstants)
        if (row.theta == theta) return row.k;
    throw std::out_of_range("no angle constant for this reference angle");
}

// K / 180 is θ in radians with π = 3.1415926: θ = 60 gives 1.0471975, whose cosine is about 0.5.
double CosineDistance(double d, double k) { return (d / 2) * std::cos(k / 180); }

double SineDistance(double d, double k) { return (d / 2) * std::sin(k / 180); }

double Radius(double d) { return d / 2; }

}  // namespace qv::hole_circle
