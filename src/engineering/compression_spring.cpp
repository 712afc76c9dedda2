#include "engineering/compression_spring.h"

#include <array>
#include <cmath>

#include "common/number_text.h"

namespace qv::spring {

namespace {

// Active coil counts of compression springs (GB/T 1358), ascending.
constexpr std::array<float, 36> kActiveCoils{
    2, 2.25, 2.5, 2.75, 3, 3.25, 3.5, 3.75, 4, 4.25, 4.5, 4.75, 5, 5.5, 6, 6.5, 7, 7.5,
    8, 8.5, 9, 9.5, 10, 10.5, 11.5, 12.5, 13.5, 14.5, 15, 16, 18, 20, 22, 25, 28, 30,
};

}  // namespace

float SpringActiveCoilSeries(float n) {
    float below = 0;
    for (float value : kActiveCoils) {
        if (n > below && n < value) n = value;
        below = value;
    }
    return n;
}

SpringDesign SpringDesignOf(float d, float D2, float G, float H1, float F1, float F2, float h) {
    SpringDesign s{};
    s.index = ToSingle(static_cast<double>(D2) / d);
    // Rate (N/mm) and deflection at the largest load from the free height (mm), never stored.
    const double k = (static_cast<double>(F2) - F1) / h;
    const double f2 = F2 / k;
    // 8 F2 is formed in single precision (exact, as 8 is a power of two, unless it overflows).
    const float eightF2 = ToSingle(static_cast<double>(F2) * 8);
    float n = ToSingle((f2 * 0.001) * ((D2 * 0.001) * (G * 1000000000.0)) /
                       (std::pow(static_cast<double>(D2) / d, 4) * static_cast<double>(eightF2)));
    n = SpringActiveCoilSeries(n);
    s.activeCoils = n;
    s.totalCoils = n + 2.0f;
    s.freeHeight = ToSingle(f2 - h + H1);
    s.pitch = ToSingle((s.freeHeight - d * 1.5) / n);
    const double turn = s.pitch / (D2 * 3.14);  // pitch over the coil circumference
    s.helixAngle = ToSingle(turn * (180 / 3.1415));
    s.wireLength = ToSingle((D2 * 3.14 * s.totalCoils) / std::cos(turn));
    s.slenderness = ToSingle(static_cast<double>(s.freeHeight) / D2);
    s.outerDiameter = ToSingle(static_cast<double>(D2) + d);
    s.workingHeight = ToSingle(static_cast<double>(H1) - h);
    s.solidHeight = ToSingle((s.totalCoils - 0.5) * d);
    s.solidLoad = ToSingle(((static_cast<double>(s.freeHeight) - s.solidHeight) / f2) * F2);
    return s;
}

}  // namespace qv::spring
