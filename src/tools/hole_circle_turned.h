#pragma once
// 33. Hole circle turned half a pitch: the X and Y distances from the centre of 8, 12 or 16 holes
// spaced equally on a pitch circle, the first hole half a pitch above the positive X axis.
#include <array>

#include "forms/window.h"
#include "tools/hole_circle_tab.h"

namespace qv {

class 孔中心距计算2 : public Window {
public:
    孔中心距计算2() : Window("孔中心距计算2") {}

    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Frame> Frame1{this, "Frame1"};     // one frame per page, filling it
    ControlArray<Shape> Shape1{this, "Shape1"};     // pitch circles and hole marks
    ControlArray<Line> Line1{this, "Line1"};        // lines through the centres
    ControlArray<Label> Label1{this, "Label1"};     // sign labels, "输入孔中心距(直径)", angles
    // "8只孔": diameter box, then the result boxes
    TextBox X15{this, "X15"};
    TextBox X2{this, "X2"}, X3{this, "X3"}, X11{this, "X11"}, Text4{this, "Text4"}, X9{this, "X9"};
    TextBox X10{this, "X10"}, X4{this, "X4"}, Text3{this, "Text3"}, Text5{this, "Text5"}, X1{this, "X1"};
    TextBox X12{this, "X12"}, X13{this, "X13"}, Text6{this, "Text6"}, X8{this, "X8"}, X5{this, "X5"};
    TextBox X6{this, "X6"};
    // "12只孔": diameter box, then the result boxes
    TextBox T25{this, "T25"};
    TextBox T8{this, "T8"}, Text7{this, "Text7"}, T22{this, "T22"}, T21{this, "T21"}, Text9{this, "Text9"};
    TextBox T20{this, "T20"}, T10{this, "T10"}, T9{this, "T9"}, T6{this, "T6"}, T5{this, "T5"};
    TextBox T24{this, "T24"}, T23{this, "T23"}, T18{this, "T18"}, T17{this, "T17"}, T12{this, "T12"};
    TextBox T11{this, "T11"}, T4{this, "T4"}, T3{this, "T3"}, Text8{this, "Text8"}, T2{this, "T2"};
    TextBox T16{this, "T16"}, T15{this, "T15"}, Text10{this, "Text10"}, T13{this, "T13"};
    // "16只孔": diameter box, then the result boxes
    TextBox A0{this, "A0"};
    TextBox A8{this, "A8"}, Text1{this, "Text1"}, A23{this, "A23"}, A24{this, "A24"}, Text2{this, "Text2"};
    TextBox A22{this, "A22"}, A9{this, "A9"}, A10{this, "A10"}, A6{this, "A6"}, A7{this, "A7"};
    TextBox A25{this, "A25"}, A26{this, "A26"}, A20{this, "A20"}, A21{this, "A21"}, A11{this, "A11"};
    TextBox A12{this, "A12"}, A4{this, "A4"}, A5{this, "A5"}, A27{this, "A27"}, A28{this, "A28"};
    TextBox A18{this, "A18"}, A19{this, "A19"}, A13{this, "A13"}, A14{this, "A14"}, A2{this, "A2"};
    TextBox A3{this, "A3"}, Text11{this, "Text11"}, A1{this, "A1"}, A16{this, "A16"}, A17{this, "A17"};
    TextBox Text12{this, "Text12"}, A15{this, "A15"};
    CommandButton Command10{this, "Command10"}, Command9{this, "Command9"}, Command4{this, "Command4"};
    CommandButton Command1{this, "Command1"}, Command2{this, "Command2"}, Command5{this, "Command5"};
    CommandButton Command11{this, "Command11"}, Command12{this, "Command12"}, Command3{this, "Command3"};

    void Command10_Click();
    void Command9_Click();
    void Command4_Click();
    void Command1_Click();
    void Command2_Click();
    void Command5_Click();
    void Command11_Click();
    void Command12_Click();
    void Command3_Click();

protected:
    void Design() override;

private:
    std::array<HoleCircleTab, 3> pages_;
};

}  // namespace qv
