#pragma once
// Weights of plain workshop parts from their typed dimensions: tubes, studs with nuts, flanges,
// spools, bosses, blocks, covers and shafts. Lengths in millimetres (or all in inches, where the
// caller multiplies by kCubicInchFactor), specific gravity as typed, weights in kilograms. Every
// formula keeps its own constants and its own order of operations: the figures are quoted from
// them digit for digit.
#include <string_view>

namespace qv {

// Cubic inches to cubic millimetres: a weight computed from inch dimensions is multiplied by it.
inline constexpr double kInchCube = 16387.064;

// ---- tubes, one piece

// A square tube: outer side A, wall t, length L, specific gravity G.
double SquareTubeWeight(double A, double t, double L, double G);
// A rectangular tube: outer sides A and B, wall t.
double RectangularTubeWeight(double A, double B, double t, double L, double G);

}  // namespace qv
