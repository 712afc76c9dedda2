#pragma once
// 24. Vertical milling machine times: faces with a carbide cutter head or a high-speed-steel end
// mill, general and standard keyways, drilling, squares and hexagons.
#include "forms/window.h"

namespace qv {

class 立铣加工工时计算 : public Window {
public:
    立铣加工工时计算() : Window("立铣加工工时计算") {}

    ControlArray<Label> Label1{this, "Label1"};
    Frame Frame1{this, "Frame1"};  // faces, carbide cutter head
    TextBox Text1{this, "Text1"};
    TextBox Text2{this, "Text2"};
    TextBox Text3{this, "Text3"};
    TextBox Text4{this, "Text4"};
    Label Label2{this, "Label2"};
    CommandButton Command1{this, "Command1"};
    Frame Frame5{this, "Frame5"};  // faces, high-speed-steel end mill
    TextBox Text20{this, "Text20"};
    TextBox Text19{this, "Text19"};
    TextBox Text15{this, "Text15"};
    TextBox Text14{this, "Text14"};
    Label Label3{this, "Label3"};
    CommandButton Command5{this, "Command5"};
    Frame Frame3{this, "Frame3"};  // general keyway
    TextBox Text9{this, "Text9"};
    TextBox Text10{this, "Text10"};
    TextBox Text13{this, "Text13"};
    TextBox Text11{this, "Text11"};
    TextBox Text12{this, "Text12"};
    CommandButton Command3{this, "Command3"};
    Frame Frame2{this, "Frame2"};  // standard keyway
    TextBox Text5{this, "Text5"};
    TextBox Text6{this, "Text6"};
    TextBox Text7{this, "Text7"};
    TextBox Text8{this, "Text8"};
    CommandButton Command2{this, "Command2"};
    Frame Frame4{this, "Frame4"};  // drilling
    TextBox Text18{this, "Text18"};
    TextBox Text17{this, "Text17"};
    TextBox Text16{this, "Text16"};
    CommandButton Command4{this, "Command4"};
    Frame Frame6{this, "Frame6"};  // square
    TextBox Text21{this, "Text21"};
    TextBox Text22{this, "Text22"};
    TextBox Text23{this, "Text23"};
    CommandButton Command6{this, "Command6"};
    Frame Frame7{this, "Frame7"};  // hexagon
    TextBox Text26{this, "Text26"};
    TextBox Text25{this, "Text25"};
    TextBox Text24{this, "Text24"};
    CommandButton Command7{this, "Command7"};
    Frame Frame8{this, "Frame8"};  // loading-time table

    void Command1_Click();
    void Command5_Click();
    void Command3_Click();
    void Command2_Click();
    void Command4_Click();
    void Command6_Click();
    void Command7_Click();

protected:
    void Design() override;
};

}  // namespace qv
