#pragma once
// Weight of a casing head whose side outlets are flanged: the flange picked by rated pressure and
// nominal bore from the API 6A table, the hub, the body with its two flats, the lower section and
// the bores typed on a sketch; millimetres.
#include "forms/window.h"
#include "wellhead/flange_memory.h"
#include "wellhead/flange_selector.h"

namespace qv {

class 套管头重量计算 : public Window {
public:
    套管头重量计算() : Window("套管头重量计算") {}

    Frame Frame1{this, "Frame1"};  // fills the window
    Frame Frame2{this, "Frame2"};  // "输入公称通径"
    Frame Frame3{this, "Frame3"};  // "选择额定压力"
    Frame Frame4{this, "Frame4"};  // the sketch, the boxes and the buttons
    FlangeSelector flange{this, selector_names::kOptionPressures, selector_names::kOpBores, "Label3"};

    // The flange, from the table.
    TextBox Text4{this, "Text4"}, Text8{this, "Text8"}, Text14{this, "Text14"}, Text15{this, "Text15"};
    TextBox Text3{this, "Text3"}, Text16{this, "Text16"};
    // Typed.
    TextBox Text17{this, "Text17"}, Text2{this, "Text2"}, Text6{this, "Text6"}, Text31{this, "Text31"};
    TextBox Text9{this, "Text9"}, Text5{this, "Text5"}, Text7{this, "Text7"}, Text12{this, "Text12"};
    TextBox Text13{this, "Text13"}, Text1{this, "Text1"}, Text10{this, "Text10"};
    TextBox Text11{this, "Text11"};  // weight, kg
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Line> Line1{this, "Line1"};
    CommandButton Command12{this, "Command12"};  // "计 算"
    CommandButton Command13{this, "Command13"};  // "清 除"

    void Command12_Click();
    void Command13_Click();

protected:
    void Design() override;
    void Form_Load() override;

private:
    int nextLine_ = 0;
    FlangeMemory written_{{&Text4, &Text8, &Text3, &Text16, &Text15, &Text14}};
};

}  // namespace qv
