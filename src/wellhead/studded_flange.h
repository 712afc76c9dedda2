#pragma once
// Weight of a double-studded flange: a disc whose two faces carry the tapped stud holes of an API
// 6A flange connection each, top and bottom chosen apart. The body is a cylinder of the larger
// flange diameter and the typed total thickness, with the top bore widening through a 45° cone to
// the bottom bore and the stud holes of both faces taken out.
#include "forms/window.h"
#include "wellhead/flange_selector.h"
#include "wellhead/written_texts.h"

namespace qv {

class 栽丝法兰重量计算 : public Window {
public:
    栽丝法兰重量计算() : Window("栽丝法兰重量计算") {}

    ControlArray<Frame> Frame2{this, "Frame2"};  // (1) top selector, (0) its pressures, (2) bottom, (3) its pressures
    ControlArray<Frame> Frame1{this, "Frame1"};  // (1), (2) the bores; (0) the sketch, boxes and buttons
    FlangeSelector top{this, selector_names::kOptionPressures, selector_names::kOpBores, "Label3"};
    FlangeSelector bottom{this, selector_names::kOpPressures, selector_names::kOBores, "Label4"};
    ControlArray<Picture> Image3{this, "Image3"};
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Label> Label2{this, "Label2"};
    Line Line2{this, "Line2"};  // dash of the top hole callout
    Line Line1{this, "Line1"};  // dash of the bottom hole callout

    TextBox Text2{this, "Text2"};    // top stud-hole depth
    TextBox T15{this, "T15"};        // top stud holes
    TextBox T14{this, "T14"};        // top tap drill
    TextBox T10{this, "T10"};        // top bore
    TextBox Text3{this, "Text3"};    // bottom stud-hole depth
    TextBox T20{this, "T20"};        // bottom stud holes
    TextBox T19{this, "T19"};        // bottom tap drill
    TextBox T7{this, "T7"};          // bottom bore
    TextBox txtT00{this, "txtT00"};  // body diameter
    TextBox txtT3{this, "txtT3"};    // top flange diameter
    TextBox txtT9{this, "txtT9"};    // bottom flange diameter
    TextBox T1{this, "T1"};          // total thickness
    TextBox T4{this, "T4"};          // top flange thickness, the least total thickness
    TextBox T6{this, "T6"};          // bottom flange thickness
    TextBox T21{this, "T21"};        // specific gravity
    TextBox Text11{this, "Text11"};  // top studs with one nut each, kg
    TextBox Text12{this, "Text12"};  // bottom studs with one nut each, kg
    TextBox T22{this, "T22"};        // body weight, kg
    TextBox Text1{this, "Text1"};    // total weight, kg
    TextBox T11{this, "T11"};        // top hub diameter (beside the client area, never read)
    TextBox T8{this, "T8"};          // bottom hub diameter (beside the client area, never read)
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
