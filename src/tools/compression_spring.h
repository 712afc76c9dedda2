#pragma once
// 14. Compression spring design: from wire diameter, mean coil diameter, installed height and load,
// stroke, largest load and shear modulus, the spring's coils, heights, pitch, loads, wire length,
// helix angle and slenderness. The window checks nothing and shows no message of its own.
#include "forms/window.h"

namespace qv {

class 压缩弹簧设计计算 : public Window {
public:
    压缩弹簧设计计算() : Window("压缩弹簧设计计算") {}

    ControlArray<Frame> Frame1{this, "Frame1"};
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Line> Line1{this, "Line1"};  // leaders from the load line to the load boxes
    Picture Image1{this, "Image1"};
    ComboBox txtCombo2{this, "txtCombo2"};  // wire diameter d, mm
    ComboBox txtCombo1{this, "txtCombo1"};  // mean coil diameter D2, mm
    TextBox txtA12{this, "txtA12"};  // installed height H1, mm
    TextBox txtA21{this, "txtA21"};  // stroke h = H1 - H2, mm
    TextBox txtA13{this, "txtA13"};  // smallest working load F1, N
    TextBox txtA14{this, "txtA14"};  // largest working load F2, N
    TextBox txtA18{this, "txtA18"};  // allowable shear stress, MPa (not computed with)
    TextBox txtA10{this, "txtA10"};  // shear modulus G, GPa
    TextBox txtA1{this, "txtA1"};    // load at the solid height F3
    TextBox txtA2{this, "txtA2"};    // F2
    TextBox txtA3{this, "txtA3"};    // F1
    TextBox txtA4{this, "txtA4"};    // solid height H3
    TextBox txtA5{this, "txtA5"};    // working height H2
    TextBox txtA6{this, "txtA6"};    // H1
    TextBox txtA7{this, "txtA7"};    // outer coil diameter
    TextBox txtA8{this, "txtA8"};    // pitch
    TextBox txtA9{this, "txtA9"};    // free height H0
    TextBox txtA15{this, "txtA15"};  // developed wire length L
    TextBox txtA16{this, "txtA16"};  // active coils n
    TextBox txtA170{this, "txtA170"};  // total coils n1
    TextBox txtA20{this, "txtA20"};  // spring index C
    TextBox txtA22{this, "txtA22"};  // slenderness b
    TextBox txtA25{this, "txtA25"};  // helix angle, degrees
    CommandButton Command1{this, "Command1"};  // "计  算"
    CommandButton Command2{this, "Command2"};  // "清  除"

    void Command1_Click();
    void Command2_Click();

protected:
    void Design() override;
};

}  // namespace qv
