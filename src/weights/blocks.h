#pragma once
// Weight of a tee and of a cross machined from a rectangular block, with their bores.
#include "forms/window.h"

namespace qv {

class 矩形类重量计算 : public Window {
public:
    矩形类重量计算() : Window("矩形类重量计算") {}

    ControlArray<Frame> Frame1{this, "Frame1"};  // (6) tee, (0) cross
    ControlArray<Picture> Image1{this, "Image1"};
    ControlArray<Label> Label1{this, "Label1"};

    // Tee.
    TextBox txtw60{this, "txtw60"};      // length A
    TextBox txtw61{this, "txtw61"};      // height B
    TextBox txtw62{this, "txtw62"};      // thickness T
    TextBox txtText2{this, "txtText2"};  // run bore D2
    TextBox txtText1{this, "txtText1"};  // branch bore D1
    TextBox txtText5{this, "txtText5"};  // pieces
    TextBox txtw63{this, "txtw63"};      // specific gravity
    TextBox txtw64{this, "txtw64"};      // weight, kg
    OptionButton Option34{this, "Option34"};
    OptionButton Option33{this, "Option33"};
    CommandButton Commandw60{this, "Commandw60"};
    CommandButton Command4{this, "Command4"};

    // Cross.
    TextBox txtText28{this, "txtText28"};  // length A
    TextBox txtText27{this, "txtText27"};  // height B
    TextBox txtText26{this, "txtText26"};  // thickness T
    TextBox txtText29{this, "txtText29"};  // through bore Dv
    TextBox txtText30{this, "txtText30"};  // cross bore Dh
    TextBox txtText23{this, "txtText23"};  // pieces
    TextBox txtText25{this, "txtText25"};  // specific gravity
    TextBox txtText24{this, "txtText24"};  // weight, kg
    OptionButton Option2{this, "Option2"};
    OptionButton Option1{this, "Option1"};
    CommandButton Command1{this, "Command1"};
    CommandButton Command2{this, "Command2"};

    void Commandw60_Click();
    void Command1_Click();
    void Command4_Click();
    void Command2_Click();

protected:
    void Design() override;
};

}  // namespace qv
