#pragma once
// Line-pipe double-male nipples (a short pipe threaded at both ends): steel weight per millimetre
// of length, kg, of the 2" nipple (ø60.3) and of the 3" nipple (ø88.9).

namespace qv {

inline constexpr double kNipple2LpWeightPerMm = 0.009863;
inline constexpr double kNipple3LpWeightPerMm = 0.025607;

}  // namespace qv
