#pragma once
// Weight of an API 6A blind flange: a disc without a bore, less its bolt holes, with the bolts and
// nuts of its connection. "显 示" fills the flange's data for the chosen pressure and bore.
#include "forms/window.h"
#include "wellhead/flange_selector.h"
#include "wellhead/written_texts.h"

namespace qv {

class 盲法兰重量计算 : public Window {
public:
    盲法兰重量计算() : Window("盲法兰重量计算") {}

    Frame Frame3{this, "Frame3"};
    ControlArray<Frame> Frame1{this, "Frame1"};  // (1) the bores, (0) sketch, boxes and buttons
    Frame Frame2{this, "Frame2"};                // "选择额定压力"
    FlangeSelector flange{this, selector_names::kOptionPressures, selector_names::kOpBores, "Label3"};
    ControlArray<Line> Line1{this, "Line1"};
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Label> Label2{this, "Label2"};
    TextBox Text7{this, "Text7"};    // outside diameter, mm
    TextBox Text4{this, "Text4"};    // thickness, mm
    TextBox Text1{this, "Text1"};    // bolt holes
    TextBox Text2{this, "Text2"};    // bolt-hole diameter, mm
    TextBox Text3{this, "Text3"};    // specific gravity
    CommandButton Command19{this, "Command19"};  // "显 示"
    CommandButton Command2{this, "Command2"};    // "清 除"
    TextBox Text12{this, "Text12"};  // body weight, kg
    TextBox Text11{this, "Text11"};  // bolts and nuts of the connection, kg
    TextBox Text13{this, "Text13"};  // total, kg

    void Command19_Click();
    void Command2_Click();

protected:
    void Design() override;

private:
    WrittenTexts written_;
};

}  // namespace qv
