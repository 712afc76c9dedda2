#pragma once
// Holes spaced equally on a pitch circle: the X and Y distances of a hole from the centre, from the
// pitch-circle diameter D and the hole's reference angle θ (the acute angle between the hole's
// direction and the horizontal centre line). Radians come from an angle constant K = 3.1415926 × θ
// written out as a decimal literal, so π here is 3.1415926: the drawings' tables were worked out so.

namespace qv::hole_circle {

// One reference angle of the hole patterns and its constant K (degrees; 3.1415926 × θ).
struct AngleConstant {
    double theta;
    double k;
};

// Reference angles of the 3- to 24-hole patterns, on the centre lines and turned half a pitch.
inline constexpr AngleConstant kAngleConstants[] = {
    {11.25, 35.34291675},   // 16 holes turned half a pitch
    {15, 47.123889},        // 24 holes; 12 turned
    {18, 56.5486668},       // 20 holes
    {22.5, 70.6858335},     // 16 holes; 8 turned
    {30, 94.247778},        // 12 and 24 holes
    {33.75, 106.02875025},  // 16 turned
    {36, 113.0973336},      // 20 holes
    {45, 141.371667},       // 8, 16 and 24 holes; 12 turned
    {54, 169.6460004},      // 20 holes
    {56.25, 176.71458375},  // 16 turned
    {60, 188.495556},       // 3, 6, 12 and 24 holes
    {67.5, 212.0575005},    // 16 holes; 8 turned
    {72, 226.1946672},      // 20 holes
    {75, 235.619445},       // 24 holes; 12 turned
    {78.75, 247.40041725},  // 16 turned
};

// The constant K of a reference angle in degrees; an angle without one is a fault (std::out_of_range).
double AngleConstantOf(double theta);

// (D / 2) × cos(K / 180): the distance along the centre line of the reference angle.
double CosineDistance(double d, double k);
// (D / 2) × sin(K / 180): the distance across it.
double SineDistance(double d, double k);
// D / 2: the distance of a hole on a centre line.
double Radius(double d);

}  // namespace qv::hole_circle
