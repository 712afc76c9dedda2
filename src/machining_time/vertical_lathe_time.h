#pragma once
// 12. Vertical lathe times: boring, outside diameters and faces, grooves; the finer roughness
// classes as multiples of the class 12.5 time as shown.
#include "forms/window.h"

namespace qv {

class 立车加工工时计算 : public Window {
public:
    立车加工工时计算() : Window("立车加工工时计算") {}

    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Frame> Frame2{this, "Frame2"};  // the result frames "显示工时"
    Frame Frame6{this, "Frame6"};   // loading-time table
    Frame Frame10{this, "Frame10"}; // chamfering and centre-drilling times
    Frame Frame1{this, "Frame1"};   // boring
    TextBox Text1{this, "Text1"};
    TextBox Text2{this, "Text2"};
    CommandButton Command1{this, "Command1"};
    TextBox Text3{this, "Text3"};
    TextBox Text8{this, "Text8"};
    TextBox Text7{this, "Text7"};
    TextBox Text6{this, "Text6"};
    Frame Frame4{this, "Frame4"};   // outside diameters and faces
    TextBox Text16{this, "Text16"};
    TextBox Text15{this, "Text15"};
    CommandButton Command2{this, "Command2"};
    TextBox Text14{this, "Text14"};
    TextBox Text9{this, "Text9"};
    TextBox Text10{this, "Text10"};
    TextBox Text11{this, "Text11"};
    Frame Frame3{this, "Frame3"};
    Label Label2{this, "Label2"};
    Frame Frame5{this, "Frame5"};   // grooves
    TextBox Text17{this, "Text17"};
    TextBox Text18{this, "Text18"};
    TextBox Text32{this, "Text32"};
    CommandButton Command3{this, "Command3"};
    TextBox Text19{this, "Text19"};
    TextBox Text24{this, "Text24"};
    TextBox Text23{this, "Text23"};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void Design() override;
};

}  // namespace qv
