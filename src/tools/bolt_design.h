#pragma once
// 13. Bolt design: the smallest minor diameter of the bolts that hold a cylinder cover under
// internal pressure, for a static load and, by a fatigue check, for a pulsating load.
#include "forms/window.h"

namespace qv {

class 螺栓设计及计算 : public Window {
public:
    螺栓设计及计算() : Window("螺栓设计及计算") {}

    ControlArray<Frame> Frame1{this, "Frame1"};
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Line> Line1{this, "Line1"};  // the cylinder sketch
    TextBox m1{this, "m1"};    // working pressure p, MPa
    TextBox m2{this, "m2"};    // cylinder bore D, mm
    TextBox m3{this, "m3"};    // number of bolts z
    TextBox m4{this, "m4"};    // minor diameter, static load
    TextBox m5{this, "m5"};    // yield strength σs, MPa
    TextBox m6{this, "m6"};    // relative stiffness Kc
    TextBox m7{this, "m7"};    // preload coefficient Ko
    TextBox m8{this, "m8"};    // size factor ε
    TextBox m9{this, "m9"};    // stress-concentration factor Kσ
    TextBox m10{this, "m10"};  // minor diameter, pulsating load
    TextBox m11{this, "m11"};  // tension-compression fatigue strength σ-1t, MPa
    CommandButton Command1{this, "Command1"};  // static load
    CommandButton Command2{this, "Command2"};  // pulsating load

    void Command1_Click();
    void Command2_Click();
    void m4_Change();
    void m10_Change();

protected:
    void Design() override;

private:
    void DesignSketch();
};

}  // namespace qv
