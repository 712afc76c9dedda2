#pragma once
// Tees and crosses of API 6A wellheads made from a rectangular steel block: the block's half
// dimensions, the bores as the windows show them and the weight of the tap-end studs with single
// nuts, by rated pressure, main bore and branch bore; and the block's weight less its bores.
#include <array>
#include <cstddef>

#include "engineering/api_flange.h"

namespace qv {

struct TeeCrossRow {
    api::RatedPressure pressure;
    api::NominalBore main;    // the 3-1/8 option is 3-1/16 from 10000 psi, as on the flanges
    api::NominalBore branch;
    double halfWidth;         // main-bore axis to a branch end face, mm
    double halfHeight;        // branch axis to a main end face, mm
    const char* mainBore;     // the main bore in whole millimetres, as shown
    const char* branchBore;   // the branch bore in whole millimetres, as shown
    double teeStudWeight;     // tap-end studs with single nuts of a tee, kg
    double crossStudWeight;   // the same for a cross, kg
};

inline constexpr std::size_t kTeeCrossRowCount = 105;
extern const std::array<TeeCrossRow, kTeeCrossRowCount> TeeCrossDimensionTable;

// The row of exactly this pressure, main bore and branch bore, or nullptr.
const TeeCrossRow* FindTeeCross(api::RatedPressure pressure, api::NominalBore main, api::NominalBore branch);

// Weight of the block, kg, at specific gravity 7.6: W wide along the branch axis, H high along
// the main bore, T thick; the main bore D over the whole height, the branch bore d over 0.85 of
// the width times branchFactor (a tee's branch enters from one side: 0.5; a cross's runs
// through: 1).
double TeeCrossBodyWeight(double W, double H, double T, double D, double d, double branchFactor);

}  // namespace qv
