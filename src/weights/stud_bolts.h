#pragma once
// Weight of stud bolts for a number of bolt sets: the studs alone, with one nut each and with two
// nuts each; metric studs M16 to M76 on one page, inch studs on the other.
#include "forms/window.h"

namespace qv {

class 螺栓螺母重量计算 : public Window {
public:
    螺栓螺母重量计算() : Window("螺栓螺母重量计算") {}

    TabControl SSTab1{this, "SSTab1"};
    Frame Frame1{this, "Frame1"};  // metric inputs
    Frame Frame2{this, "Frame2"};  // metric weights
    Frame Frame3{this, "Frame3"};  // inch inputs
    Frame Frame4{this, "Frame4"};  // inch weights
    ControlArray<Label> Label1{this, "Label1"};

    ComboBox Combo1{this, "Combo1"};  // metric size
    TextBox Text1{this, "Text1"};     // length, mm
    TextBox Text2{this, "Text2"};     // sets
    TextBox Text5{this, "Text5"};     // studs alone, kg
    TextBox Text4{this, "Text4"};     // with one nut each
    TextBox Text3{this, "Text3"};     // with two nuts each
    CommandButton Command1{this, "Command1"};

    ComboBox Combo2{this, "Combo2"};  // inch size
    TextBox Text6{this, "Text6"};     // length, inches
    TextBox Text7{this, "Text7"};     // sets
    TextBox Text10{this, "Text10"};   // studs alone, kg
    TextBox Text9{this, "Text9"};     // with one nut each
    TextBox Text8{this, "Text8"};     // with two nuts each
    CommandButton Command4{this, "Command4"};

    void Command1_Click();
    void Command4_Click();

protected:
    void Design() override;
};

}  // namespace qv
