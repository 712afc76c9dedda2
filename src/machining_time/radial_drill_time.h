#pragma once
// 5. Radial drilling machine times: drilling, enlarging, straight and taper reaming, tapping, and
// the bolt holes of a flange drilled, chamfered and tapped.
#include "forms/window.h"

namespace qv {

class 摇臂钻床加工工时计算 : public Window {
public:
    摇臂钻床加工工时计算() : Window("摇臂钻床加工工时计算") {}

    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Line> Line1{this, "Line1"};   // rulings of the set-up table
    ControlArray<Shape> Shape3{this, "Shape3"};  // the flange sketch
    Frame Frame3{this, "Frame3"};  // drilling
    TextBox Text9{this, "Text9"};
    TextBox Text10{this, "Text10"};
    TextBox Text13{this, "Text13"};
    TextBox Text11{this, "Text11"};
    TextBox Text14{this, "Text14"};
    TextBox Text1{this, "Text1"};
    CommandButton Command3{this, "Command3"};
    Frame Frame2{this, "Frame2"};  // enlarging
    TextBox Text4{this, "Text4"};
    TextBox Text5{this, "Text5"};
    TextBox Text6{this, "Text6"};
    CommandButton Command2{this, "Command2"};
    Frame Frame4{this, "Frame4"};  // straight reaming
    TextBox Text17{this, "Text17"};
    TextBox Text16{this, "Text16"};
    TextBox Text2{this, "Text2"};
    CommandButton Command4{this, "Command4"};
    Frame Frame5{this, "Frame5"};  // taper reaming
    TextBox Text18{this, "Text18"};
    TextBox Text19{this, "Text19"};
    TextBox Text20{this, "Text20"};
    CommandButton Command5{this, "Command5"};
    Frame Frame1{this, "Frame1"};  // tapping
    TextBox Text15{this, "Text15"};
    TextBox Text12{this, "Text12"};
    TextBox Text7{this, "Text7"};
    TextBox Text8{this, "Text8"};
    TextBox Text3{this, "Text3"};
    TextBox Text21{this, "Text21"};
    CommandButton Command1{this, "Command1"};
    Frame Frame6{this, "Frame6"};  // flange bolt holes
    TextBox Text22{this, "Text22"};
    TextBox Text23{this, "Text23"};
    TextBox Text24{this, "Text24"};
    TextBox Text26{this, "Text26"};
    CommandButton Command6{this, "Command6"};
    Frame Frame7{this, "Frame7"};  // loading-time table
    Frame 准终时间{this, "准终时间"};  // set-up and finishing times

    void Command3_Click();
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();
    void Command1_Click();
    void Command6_Click();

protected:
    void Design() override;
};

}  // namespace qv
