#pragma once
// Inch screw threads of the 55° profile: from the nominal size (whole inches and a fraction) and
// the threads per inch, the basic sizes of the external and the internal thread in millimetres,
// the thread depth, the tool-tip width, the tapping drill of the standard sizes, the best wire and
// the measurement over three wires for the wire typed. One press of "计 算" computes everything.
//
// No menu button opens this window; it is reached by its class name.
#include "forms/window.h"

namespace qv {

class 英制螺纹 : public Window {
public:
    英制螺纹() : Window("英制螺纹") {}

    Frame Frame1{this, "Frame1"};  // captionless, the whole window
    // "输入螺纹尺寸(牙形角55°英制螺纹)"
    Frame Frame2{this, "Frame2"};
    TextBox txtw1{this, "txtw1"};  // whole inches
    TextBox txtw2{this, "txtw2"};  // numerator
    TextBox txtw3{this, "txtw3"};  // denominator
    Line Line1{this, "Line1"};     // the fraction stroke
    TextBox txtw4{this, "txtw4"};  // threads per inch
    // "外螺纹参数"
    Frame Frame3{this, "Frame3"};
    TextBox w5{this, "w5"};  // major diameter
    TextBox w7{this, "w7"};  // pitch diameter
    TextBox w6{this, "w6"};  // thread depth
    TextBox w8{this, "w8"};  // tool-tip width
    // "命令"
    Frame Frame4{this, "Frame4"};
    CommandButton Command1{this, "Command1"};  // "计 算"
    // "内螺纹参数"
    Frame Frame5{this, "Frame5"};
    TextBox w9{this, "w9"};    // pitch diameter
    TextBox w11{this, "w11"};  // minor diameter
    TextBox w10{this, "w10"};  // thread depth
    TextBox w12{this, "w12"};  // tool-tip width
    TextBox w13{this, "w13"};  // tapping drill
    // "外螺纹三针测量M值"
    Frame Frame6{this, "Frame6"};
    TextBox w14{this, "w14"};        // theoretical best wire
    TextBox txtw18{this, "txtw18"};  // the wire chosen, mm
    TextBox w16{this, "w16"};        // M
    ControlArray<Label> Label1{this, "Label1"};

    void Command1_Click();
    // Self-formatting results: two decimals, the best wire three.
    void W5_Change();
    void W6_Change();
    void W7_Change();
    void W8_Change();
    void W9_Change();
    void W10_Change();
    void W11_Change();
    void W12_Change();
    void W13_Change();
    void W14_Change();
    void W16_Change();

protected:
    void Design() override;
};

}  // namespace qv
