#pragma once
// Archimedean worm of 20° axial profile angle: dimensions from the pitch diameter d1, the axial
// module m and the number of starts z1. Every result is formed in double precision from the
// single-precision inputs and held in single precision, as the worm table shows it.
#include <cstdint>

namespace qv::worm {

// Measuring-wire diameter d0 (mm) for the axial module m (mm); 0 for a module without a wire.
// A module matches only exactly, in single precision.
float WormWireDiameter(float m);

// Lead angle in whole degrees, whole minutes and seconds rounded half to even (not carried, so
// 59.5 seconds and more show 60).
struct LeadAngleDms {
    std::int16_t degrees, minutes, seconds;
};
LeadAngleDms WormLeadAngle(float d1, float m, float z1);

struct WormDimensions {
    float toothDepth;       // m × 2.2
    float normalPitch;      // m × π × cos γ
    float normalAngle;      // normal profile angle, degrees
    float overWires;        // measurement over wires M
    float normalThickness;  // normal chordal tooth thickness
    float chordalHeight;    // m
    float quotient;         // diameter quotient d1 / m
    float tipDiameter;
    float axialPitch;
    float rootDiameter;
    float tipWidth;
    float rootWidth;
    float axialThickness;
};
// d0 is the wire of WormWireDiameter (0 where none).
WormDimensions WormDimensionsOf(float d1, float m, float z1, float d0);

}  // namespace qv::worm
