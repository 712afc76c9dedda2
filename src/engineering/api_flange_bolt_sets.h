#pragma once
// Stud bolting of the API 6A flanges as the bolt size page shows it: for each of the 71 flange
// keys the metric and inch stud sets with nuts and their weight (R and BX ring joints), the stud
// sizes for an RX ring joint (flanges with R ring grooves only), and the depth of the tap-end stud
// and of its drilled hole, mm. Texts exactly as shown, trailing blanks and inch marks included.
// Look a row up with FlangeRow (engineering/api_flange.h); a column a row does not hold is nullptr.
#include <array>

#include "engineering/api_flange.h"

namespace qv::api {

struct FlangeBoltSetRow {
    const char* Text8;   // metric tap-end studs and nuts: count-thread×length-weight
    const char* Text9;   // metric connecting studs and nuts
    const char* Text10;  // inch tap-end studs and nuts
    const char* Text11;  // inch connecting studs and nuts
    const char* Text12;  // RX joint: metric tap-end studs
    const char* Text13;  // RX joint: metric connecting studs
    const char* Text14;  // RX joint: inch tap-end studs
    const char* Text15;  // RX joint: inch connecting studs
    const char* Text30;  // depth the tap-end stud is screwed in
    const char* Text31;  // depth of its drilled hole
};

// In the order of ApiFlangeKeys.
extern const std::array<FlangeBoltSetRow, kFlangeRowCount> FlangeBoltSetTable;

}  // namespace qv::api
