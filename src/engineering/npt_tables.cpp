/*
 * NPT helpers: the pitch group of a size index and the thread formulas with fixed factors, in
 * millimetres.
 */
#include "engineering/npt_tables.h"

namespace qv::npt {

// Index thresholds 1, 3, 5 and 9; a negative entry takes the first group and any entry above 9 the
// last.
const PitchGroup& PitchGroupOf(int entry) {
    if (entry <= 1) return NptPitchGroups[0];
    if (entry <= 3) return NptPitchGroups[1];
    if (entry <= 5) return NptPitchGroups[2];
    if (entry <= 9) return NptPitchGroups[3];
    return NptPitchGroups[4];
}

double EffectiveLength8(double L1) { return L1 + 6.35 + 3.175; }
double WithVanish(double length, double P) { return length + 3.47 * P; }
double CrestTruncation(double P) { return P * 0.033; }
double TriangleHeight(double P) { return P * 0.866025; }
double TaperPerTurn(double P) { return P * 0.0625; }
double AlongTaper(double d, double length) { return d + 0.0625 * length; }

}  // namespace qv::npt
