#pragma once
// Inch screw threads of the 55° (Whitworth) profile: basic sizes in millimetres from the nominal
// size in inches and the threads per inch, the tapping drills of the standard sizes, the best
// wire and the measurement over three wires.
#include <array>
#include <optional>

namespace qv::inch55 {

// Tapping drill of a standard size, keyed by the size exactly as typed: whole inches, numerator
// and denominator (the denominator held in single precision; 0 for a whole-inch size).
struct TappingDrillRow {
    double whole, numerator;
    float denominator;
    double drill;  // mm
};
// 55° inch threads, tapping drill diameter by nominal size, mm.
inline constexpr std::array<TappingDrillRow, 14> TappingDrillTable55{{
    {0, 3, 16, 3.9},   // 3/16
    {0, 1, 4, 5.2},    // 1/4
    {0, 5, 16, 6.7},   // 5/16
    {0, 3, 8, 8.1},    // 3/8
    {0, 1, 2, 10.7},   // 1/2
    {0, 5, 8, 13.8},   // 5/8
    {0, 3, 4, 16.8},   // 3/4
    {0, 7, 8, 19.7},   // 7/8
    {1, 0, 0, 22.5},   // 1
    {1, 1, 8, 25.2},   // 1-1/8
    {1, 1, 4, 28.4},   // 1-1/4
    {1, 1, 2, 34.2},   // 1-1/2
    {1, 3, 4, 39.7},   // 1-3/4
    {2, 0, 0, 45.6},   // 2
}};

// The first row whose whole, numerator and denominator all equal the typed ones; none for any
// other size or a size typed otherwise (2/4 is not 1/2).
std::optional<double> TappingDrill(double whole, double numerator, float denominator);

// The nominal size in inches, whole + numerator / (denominator + 0.000001): a whole-inch size
// with empty fraction boxes is the whole number; an exact fraction comes out a hair small
// (1/2 gives 0.49999975).
double NominalSize(double whole, double numerator, float denominator);

// Basic sizes of a 55° inch thread of nominal size D inches and n threads per inch, mm.
struct BasicSizes {
    double major;          // external major diameter, D − 0.075 P − 0.05
    double pitchDiameter;  // external and internal, D − 0.64033 P
    double minor;          // internal minor diameter, D − 1.13266 P
    double depth;          // thread depth 0.64033 P
    double tipWidth;       // tool-tip width 0.1667 P
    double bestWire;       // theoretical best wire 0.5637 P
};
BasicSizes Sizes(double D, double n);

// Measurement over three wires of diameter W: the pitch diameter + 3.1657 W − 0.9605 P.
double MeasurementOverWires(double D, double n, double W);

}  // namespace qv::inch55
