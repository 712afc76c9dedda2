#pragma once
// 23. Shaping machine times: planes, vertical faces, straight slots, chamfers, and the rough cuts
// of the six faces of a rectangular block.
#include "forms/window.h"

namespace qv {

class 刨加工工时计算 : public Window {
public:
    刨加工工时计算() : Window("刨加工工时计算") {}

    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Line> Line1{this, "Line1"};  // rulings of the set-up table, the sketches
    Frame Frame1{this, "Frame1"};  // plane
    TextBox Text1{this, "Text1"};
    TextBox Text2{this, "Text2"};
    TextBox Text12{this, "Text12"};  // rough cuts
    TextBox Text3{this, "Text3"};
    TextBox Text4{this, "Text4"};
    CommandButton Command1{this, "Command1"};
    CommandButton Command51{this, "Command51"};
    Frame Frame5{this, "Frame5"};  // vertical face
    TextBox Text14{this, "Text14"};
    TextBox Text15{this, "Text15"};
    TextBox Text13{this, "Text13"};  // rough cuts
    TextBox Text16{this, "Text16"};
    TextBox Text17{this, "Text17"};
    CommandButton Command4{this, "Command4"};
    CommandButton Command52{this, "Command52"};
    Frame Frame6{this, "Frame6"};  // straight slot
    TextBox Text21{this, "Text21"};
    TextBox Text20{this, "Text20"};
    TextBox Text22{this, "Text22"};
    TextBox Text19{this, "Text19"};
    TextBox Text18{this, "Text18"};
    CommandButton Command5{this, "Command5"};
    CommandButton Command53{this, "Command53"};
    Frame Frame3{this, "Frame3"};  // chamfer
    TextBox Text10{this, "Text10"};
    TextBox Text9{this, "Text9"};
    TextBox Text11{this, "Text11"};
    CommandButton Command3{this, "Command3"};
    Frame Frame2{this, "Frame2"};  // block of six faces
    TextBox Text50{this, "Text50"};
    TextBox Text60{this, "Text60"};
    TextBox Text70{this, "Text70"};
    OptionButton Op1{this, "Op1"};
    OptionButton Op2{this, "Op2"};
    OptionButton Op3{this, "Op3"};
    TextBox Text80{this, "Text80"};
    CommandButton Command6{this, "Command6"};
    CommandButton Command20{this, "Command20"};
    Frame Frame4{this, "Frame4"};  // loading-time table
    Frame 准终时间{this, "准终时间"};

    void Command1_Click();
    void Command4_Click();
    void Command5_Click();
    void Command3_Click();
    void Command6_Click();
    void Command51_Click();
    void Command52_Click();
    void Command53_Click();
    void Command20_Click();

protected:
    void Design() override;
};

}  // namespace qv
