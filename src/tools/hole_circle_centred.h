#pragma once
// 28. Hole circle with holes on the centre lines: the X and Y distances from the centre of 3, 6, 8,
// 12, 16, 20 or 24 holes spaced equally on a pitch circle, one hole on the positive X axis.
#include <array>

#include "forms/window.h"
#include "tools/hole_circle_tab.h"

namespace qv {

class 孔中心距计算1 : public Window {
public:
    孔中心距计算1() : Window("孔中心距计算1") {}

    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Frame> Frame1{this, "Frame1"};     // one frame per page, filling it
    ControlArray<Shape> Shape1{this, "Shape1"};     // pitch circles
    ControlArray<Line> Line1{this, "Line1"};        // lines through the centres, leader lines
    ControlArray<Label> Label1{this, "Label1"};     // sign labels, "输入孔中心距(直径)"
    // "3只孔": diameter box, then the result boxes
    TextBox T99{this, "T99"};
    TextBox T97{this, "T97"}, T98{this, "T98"}, T95{this, "T95"}, T96{this, "T96"}, Text1{this, "Text1"};
    // "6只孔": diameter box, then the result boxes
    TextBox T1{this, "T1"};
    TextBox T40{this, "T40"}, T41{this, "T41"}, T7{this, "T7"}, T14{this, "T14"}, T30{this, "T30"};
    TextBox T31{this, "T31"}, T33{this, "T33"}, T34{this, "T34"}, T37{this, "T37"}, T27{this, "T27"};
    // "8只孔": diameter box, then the result boxes
    TextBox X15{this, "X15"};
    TextBox X2{this, "X2"}, X3{this, "X3"}, X12{this, "X12"}, X13{this, "X13"}, X9{this, "X9"};
    TextBox X10{this, "X10"}, X5{this, "X5"}, X6{this, "X6"}, X4{this, "X4"}, X1{this, "X1"};
    TextBox X11{this, "X11"}, X8{this, "X8"};
    // "12只孔": diameter box, then the result boxes
    TextBox T25{this, "T25"};
    TextBox T6{this, "T6"}, T5{this, "T5"}, T22{this, "T22"}, T21{this, "T21"}, T18{this, "T18"};
    TextBox T17{this, "T17"}, T10{this, "T10"}, T9{this, "T9"}, T4{this, "T4"}, T3{this, "T3"};
    TextBox T24{this, "T24"}, T23{this, "T23"}, T16{this, "T16"}, T15{this, "T15"}, T12{this, "T12"};
    TextBox T11{this, "T11"}, T8{this, "T8"}, T2{this, "T2"}, T20{this, "T20"}, T13{this, "T13"};
    // "16只孔": diameter box, then the result boxes
    TextBox A0{this, "A0"};
    TextBox A6{this, "A6"}, A7{this, "A7"}, A23{this, "A23"}, A24{this, "A24"}, A20{this, "A20"};
    TextBox A21{this, "A21"}, A9{this, "A9"}, A10{this, "A10"}, A4{this, "A4"}, A5{this, "A5"};
    TextBox A25{this, "A25"}, A26{this, "A26"}, A18{this, "A18"}, A19{this, "A19"}, A11{this, "A11"};
    TextBox A12{this, "A12"}, A2{this, "A2"}, A3{this, "A3"}, A27{this, "A27"}, A28{this, "A28"};
    TextBox A16{this, "A16"}, A17{this, "A17"}, A13{this, "A13"}, A14{this, "A14"}, A8{this, "A8"};
    TextBox A1{this, "A1"}, A22{this, "A22"}, A15{this, "A15"};
    // "20只孔": diameter box, then the result boxes
    TextBox B40{this, "B40"};
    TextBox B8{this, "B8"}, B9{this, "B9"}, B29{this, "B29"}, B30{this, "B30"}, B26{this, "B26"};
    TextBox B27{this, "B27"}, B11{this, "B11"}, B12{this, "B12"}, B6{this, "B6"}, B7{this, "B7"};
    TextBox B31{this, "B31"}, B32{this, "B32"}, B24{this, "B24"}, B25{this, "B25"}, B13{this, "B13"};
    TextBox B14{this, "B14"}, B4{this, "B4"}, B5{this, "B5"}, B33{this, "B33"}, B34{this, "B34"};
    TextBox B22{this, "B22"}, B23{this, "B23"}, B15{this, "B15"}, B16{this, "B16"}, B2{this, "B2"};
    TextBox B3{this, "B3"}, B35{this, "B35"}, B36{this, "B36"}, B20{this, "B20"}, B21{this, "B21"};
    TextBox B17{this, "B17"}, B18{this, "B18"}, B10{this, "B10"}, B1{this, "B1"}, B28{this, "B28"};
    TextBox B19{this, "B19"};
    // "24只孔": diameter box, then the result boxes
    TextBox T94{this, "T94"};
    TextBox T59{this, "T59"}, T60{this, "T60"}, T84{this, "T84"}, T85{this, "T85"}, T81{this, "T81"};
    TextBox T82{this, "T82"}, T62{this, "T62"}, T63{this, "T63"}, T57{this, "T57"}, T58{this, "T58"};
    TextBox T86{this, "T86"}, T87{this, "T87"}, T79{this, "T79"}, T80{this, "T80"}, T64{this, "T64"};
    TextBox T65{this, "T65"}, T55{this, "T55"}, T56{this, "T56"}, T88{this, "T88"}, T89{this, "T89"};
    TextBox T77{this, "T77"}, T78{this, "T78"}, T66{this, "T66"}, T67{this, "T67"}, T53{this, "T53"};
    TextBox T54{this, "T54"}, T90{this, "T90"}, T91{this, "T91"}, T75{this, "T75"}, T76{this, "T76"};
    TextBox T68{this, "T68"}, T69{this, "T69"}, T51{this, "T51"}, T52{this, "T52"}, T92{this, "T92"};
    TextBox T93{this, "T93"}, T73{this, "T73"}, T74{this, "T74"}, T70{this, "T70"}, T71{this, "T71"};
    TextBox T61{this, "T61"}, Text2{this, "Text2"}, T83{this, "T83"}, T72{this, "T72"};
    CommandButton Command7{this, "Command7"}, Command8{this, "Command8"}, Command4{this, "Command4"};
    CommandButton Command3{this, "Command3"}, Command10{this, "Command10"}, Command9{this, "Command9"};
    CommandButton Command1{this, "Command1"}, Command2{this, "Command2"}, Command11{this, "Command11"};
    CommandButton Command12{this, "Command12"}, Command14{this, "Command14"}, Command13{this, "Command13"};
    CommandButton Command5{this, "Command5"}, Command6{this, "Command6"};

    void Command7_Click();
    void Command8_Click();
    void Command4_Click();
    void Command3_Click();
    void Command10_Click();
    void Command9_Click();
    void Command1_Click();
    void Command2_Click();
    void Command11_Click();
    void Command12_Click();
    void Command14_Click();
    void Command13_Click();
    void Command5_Click();
    void Command6_Click();

protected:
    void Design() override;

private:
    std::array<HoleCircleTab, 7> pages_;
};

}  // namespace qv
