#include "engineering/worm.h"

#include <array>
#include <cmath>
#include <utility>

#include "common/number_text.h"

namespace qv::worm {

namespace {

// Measuring wires for Archimedean worms, by axial module, mm.
constexpr std::array<std::pair<float, float>, 12> kWormWires{{
    {0.3f, 0.511f}, {0.4f, 0.724f}, {0.5f, 0.866f}, {0.6f, 1.008f}, {0.7f, 1.441f}, {0.8f, 1.441f},
    {1.0f, 1.732f}, {1.25f, 2.311f}, {1.5f, 2.595f}, {2.0f, 3.468f}, {2.5f, 4.211f}, {3.0f, 5.176f},
}};

constexpr double kTan20 = 0.3639;

}  // namespace

float WormWireDiameter(float m) {
    for (const auto& [module, wire] : kWormWires)
        if (m == module) return wire;
    return 0.0f;
}

LeadAngleDms WormLeadAngle(float d1, float m, float z1) {
    double gamma = std::atan(static_cast<double>(z1) / (static_cast<double>(d1) / m)) * 180 / 3.1415926;
    double degrees = std::floor(gamma);
    double minutes = std::floor((gamma - degrees) * 60);
    double seconds = std::nearbyint(((gamma - degrees) * 60 - minutes) * 60);  // halves to even
    return {static_cast<std::int16_t>(degrees), static_cast<std::int16_t>(minutes),
            static_cast<std::int16_t>(seconds)};
}

WormDimensions WormDimensionsOf(float d1f, float mf, float z1f, float d0f) {
    const double d1 = d1f, m = mf, z1 = z1f, d0 = d0f;
    const double t = m * z1 / d1;         // tangent of the lead angle
    const double c = std::cos(std::atan(t));  // its cosine
    const double an = std::atan(c * kTan20);  // normal profile angle, radians
    WormDimensions w{};
    w.toothDepth = ToSingle(m * 2.2);
    w.normalPitch = ToSingle(m * 3.1415 * c);
    w.normalAngle = ToSingle(an / 0.01745);
    w.overWires = ToSingle((1 / std::sin(an) + 1) * d0 + d1 - (1 / (c * kTan20)) * (m * 3.1415 * c / 2));
    w.normalThickness = ToSingle(c * 3.1415 * m / 2);
    w.chordalHeight = ToSingle(m);
    w.quotient = ToSingle(d1 / m);
    w.tipDiameter = ToSingle((m + m) + d1);
    w.axialPitch = ToSingle(m * 3.1415);
    w.rootDiameter = ToSingle(d1 - m * 2.4);
    w.tipWidth = ToSingle(m * 0.843);
    w.rootWidth = ToSingle(m * 0.697);
    w.axialThickness = ToSingle(m * 3.1415 / 2);
    return w;
}

}  // namespace qv::worm
