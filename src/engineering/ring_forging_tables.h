#pragma once
// Machining allowances and tolerances of ring-shaped free forgings, forging accuracy class F
// (GB/T 15826.4): the coefficient k1 that scales the height and bore allowances by the ring's
// outside diameter and wall thickness, and the allowances and tolerances by outside diameter and
// height. Bands are (lower, upper]; diameters, heights and thicknesses are compared in single
// precision, as the calculation holds them.
#include <optional>

namespace qv::forging {

// One row of the allowance table, all in mm: allowances on the outside diameter (a), the height
// (x1) and the bore (x2); tolerances of the outside diameter (b), the height (y1) and the bore (y2).
struct RingAllowance {
    int a, x1, x2, b, y1, y2;
};

// k1 for outside diameter D and wall thickness t; 0 where no cell applies (D up to 63 with t up to
// 40, D above 1200 with t up to 25, t of 0 or less).
float RingForgingCoefficient(float D, float t);

// The allowances and tolerances for outside diameter D and height H; none where the table has no
// row (D up to 63, D above 500 with H up to 40, D in (1000, 1200] with H in (63, 100], D above 1200
// with H up to 500, H of 0 or less).
std::optional<RingAllowance> RingForgingAllowance(float D, float H);

// The tolerance factor k2 on the height and bore tolerances: 1.2 for walls thinner than 40 mm.
inline float RingToleranceFactor(float t) { return t < 40 ? 1.2f : 1.0f; }

// Weight in kg of a ring of outside diameter D, bore d and height H (mm) of specific gravity rho,
// with pi/4 taken as 0.785375: the outer cylinder less the bore, each weighed on its own.
double RingWeight(double rho, double D, double d, double H);

}  // namespace qv::forging
