#pragma once
// API 6A flanges as the flange-dimension page of the reference window shows them (GB/T 22513 /
// API 6A, millimetres): for each of the 71 flange keys the texts of its 19 dimension boxes,
// tolerances and signs included, exactly as they are shown. Look a row up with FlangeRow
// (engineering/api_flange.h).
//
// A column a row does not hold is nullptr: its box keeps what it showed. A text of blanks only
// (" ", "  ") is a text like any other and blanks its box.
#include <array>

#include "engineering/api_flange.h"

namespace qv::api {

struct FlangeDimensionRow {
    const char* Text1;   // maximum bore
    const char* Text2;   // total thickness, raised face included
    const char* Text3;   // outside diameter with tolerance
    const char* Text4;   // bolt circle with tolerance
    const char* Text5;   // raised-face diameter
    const char* Text6;   // hub diameter
    const char* Text7;   // flange thickness without the raised face (R rings)
    const char* Text16;  // ring gasket
    const char* Text17;  // chamfer of the outside edges
    const char* Text18;  // fillet between hub and back face
    const char* Text19;  // radius where the flange face meets the raised face
    const char* Text20;  // bolt holes for inch studs
    const char* Text21;  // bore and end-to-end length of the full-bore gate valve
    const char* Text22;  // ring-groove pitch diameter (R rings)
    const char* Text23;  // bolt holes for metric studs
    const char* Text26;  // ring-groove width
    const char* Text27;  // ring-groove depth
    const char* Text28;  // outside diameter of a BX ring groove
    const char* Text29;  // hand-wheel diameter of that gate valve
};

// In the order of ApiFlangeKeys.
extern const std::array<FlangeDimensionRow, kFlangeRowCount> FlangeDimensionTable;

}  // namespace qv::api
