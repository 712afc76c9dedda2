#pragma once
// 26. Grinding machine times: cylindrical grinding with its loading time, end faces, surface
// grinding for roughness 1.6 and 0.8, internal grinding.
#include "forms/window.h"

namespace qv {

class 磨床加工工时计算 : public Window {
public:
    磨床加工工时计算() : Window("磨床加工工时计算") {}

    TabControl SSTab1{this, "SSTab1"};
    Label Label11{this, "Label11"};  // loading time may be left out
    ControlArray<Label> Label1{this, "Label1"};
    Line Line1{this, "Line1"};
    // cylindrical grinding
    Frame Frame3{this, "Frame3"};
    TextBox Text14{this, "Text14"};  // largest total length Lt of the workpiece or fixture
    TextBox Text13{this, "Text13"};  // smallest diameter Dm of the workpiece or fixture
    TextBox L{this, "L"};            // ground length
    TextBox D{this, "D"};            // ground diameter
    TextBox h{this, "h"};            // rough allowance per side
    TextBox T0{this, "T0"};          // rough time, roughness 1.6
    TextBox Text5{this, "Text5"};    // finish time, roughness 0.8
    TextBox E{this, "E"};            // loading time
    CommandButton Command3{this, "Command3"};
    // end face
    Frame Frame5{this, "Frame5"};
    TextBox Text16{this, "Text16"};  // outer diameter of the face
    TextBox Text17{this, "Text17"};  // ring height per side
    TextBox Text18{this, "Text18"};
    CommandButton Command4{this, "Command4"};
    Frame Frame4{this, "Frame4"};
    Label Label3{this, "Label3"};
    // surface grinding
    Frame Frame1{this, "Frame1"};
    TextBox Text1{this, "Text1"};
    TextBox Text2{this, "Text2"};
    TextBox Text3{this, "Text3"};
    TextBox Text4{this, "Text4"};
    CommandButton Command1{this, "Command1"};
    Frame Frame2{this, "Frame2"};
    TextBox Text6{this, "Text6"};
    TextBox Text7{this, "Text7"};
    TextBox Text8{this, "Text8"};
    TextBox Text9{this, "Text9"};
    CommandButton Command2{this, "Command2"};
    // internal grinding
    Frame Frame7{this, "Frame7"};
    TextBox Text19{this, "Text19"};
    TextBox Text22{this, "Text22"};
    TextBox Text20{this, "Text20"};
    TextBox Text23{this, "Text23"};
    CommandButton Command5{this, "Command5"};

    void Command3_Click();
    void Command4_Click();
    void Command1_Click();
    void Command2_Click();
    void Command5_Click();

protected:
    void Design() override;
};

}  // namespace qv
