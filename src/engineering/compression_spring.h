#pragma once
// Cylindrical helical compression spring of round wire: coils, heights, pitch, loads, wire length,
// helix angle and slenderness from the wire diameter d, the mean coil diameter D2 (mm), the
// installed height H1 with its load F1, the stroke h down to the working height where the load is
// F2 (N), and the shear modulus G (GPa). Each result is formed in double precision from
// single-precision values and held in single precision.
#include <optional>

namespace qv::spring {

// The active coil count rounded up into the standard series 2, 2.25 ... 30 (0 stands below 2);
// a count equal to a series value, of 30 and more, or of 0 and less stays as it is.
float SpringActiveCoilSeries(float n);

struct SpringDesign {
    float index;          // C = D2 / d
    float activeCoils;    // n, in the series
    float totalCoils;     // n1 = n + 2
    float freeHeight;     // H0
    float pitch;          // t
    float helixAngle;     // γ, degrees (pitch over circumference times degrees per radian)
    float wireLength;     // developed length L
    float slenderness;    // b = H0 / D2
    float outerDiameter;  // D2 + d
    float workingHeight;  // H2 = H1 - h
    float solidHeight;    // H3
    float solidLoad;      // F3, the load at the solid height
};

SpringDesign SpringDesignOf(float d, float D2, float G, float H1, float F1, float F2, float h);

}  // namespace qv::spring
