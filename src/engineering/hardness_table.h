#pragma once
// Hardness conversion by Rockwell C hardness: Brinell (HB 30D²), Rockwell A, Vickers and the
// approximate tensile strength, as the texts the table shows ("--" where it has no value).
#include <array>
#include <string_view>

namespace qv::hardness {

struct HardnessRow {
    std::string_view hrc, hb, hra, hv, strength;
};
// HRC 15.0 to 70.0 in steps of 0.5.
extern const std::array<HardnessRow, 111> HardnessConversionTable;

}  // namespace qv::hardness
