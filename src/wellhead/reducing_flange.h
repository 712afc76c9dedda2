#pragma once
// 61. Weight of a reducing flange: a top and a bottom API 6A flange connection of different size
// joined by a body whose outside and bore widen through 45° cones. The user picks both
// connections, types the overall height (millimetres or inches) and presses "显 示": both
// connections' data fill the drawing, and body, bolting and total weight appear.
#include "forms/window.h"
#include "wellhead/flange_selector.h"
#include "wellhead/written_texts.h"

namespace qv {

class 变径法兰重量计算 : public Window {
public:
    变径法兰重量计算() : Window("变径法兰重量计算") {}

    ControlArray<Frame> Frame2{this, "Frame2"};  // (1) top selector, (0) its pressures, (2) bottom, (3) its pressures
    ControlArray<Frame> Frame1{this, "Frame1"};  // (1), (2) the bores; (0) the drawing, boxes and buttons
    FlangeSelector top{this, selector_names::kOptionPressures, selector_names::kOpBores, "Label3"};
    FlangeSelector bottom{this, selector_names::kOpPressures, selector_names::kOBores, "Label4"};
    OptionButton Option1{this, "Option1"};  // "输入公制尺寸"
    OptionButton Option2{this, "Option2"};  // "输入英制尺寸"
    Picture Image3{this, "Image3"};
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Label> Label2{this, "Label2"};
    ControlArray<Line> Line1{this, "Line1"};  // the dashes of the bolt-hole callouts

    TextBox T1{this, "T1"};          // overall height, mm or in
    TextBox T3{this, "T3"};          // top flange outside diameter
    TextBox T4{this, "T4"};          // top flange thickness
    TextBox T11{this, "T11"};        // top hub diameter
    TextBox T10{this, "T10"};        // top bore
    TextBox T14{this, "T14"};        // top bolt-hole diameter
    TextBox T15{this, "T15"};        // top bolt holes
    TextBox Text11{this, "Text11"};  // top bolts and nuts, kg
    TextBox T9{this, "T9"};          // bottom flange outside diameter
    TextBox T6{this, "T6"};          // bottom flange thickness
    TextBox T8{this, "T8"};          // bottom hub diameter
    TextBox T7{this, "T7"};          // bottom bore
    TextBox T19{this, "T19"};        // bottom bolt-hole diameter
    TextBox T20{this, "T20"};        // bottom bolt holes
    TextBox Text12{this, "Text12"};  // bottom bolts and nuts, kg
    TextBox T21{this, "T21"};        // specific gravity
    TextBox T22{this, "T22"};        // body weight, kg
    TextBox Text1{this, "Text1"};    // total weight, kg
    CommandButton Command2{this, "Command2"};  // "显 示"
    CommandButton Command1{this, "Command1"};  // "清 除"

    void Command2_Click();
    void Command1_Click();

protected:
    void Design() override;
    void Form_Load() override;

private:
    WrittenTexts written_;
};

}  // namespace qv
