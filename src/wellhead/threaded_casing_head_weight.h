#pragma once
// Weight of a casing head with threaded side outlets, or of a threaded flange: one API 6A flange
// from the table, a hub and a stepped bore; body, studs and nuts, and the total.
#include "forms/window.h"
#include "wellhead/flange_memory.h"
#include "wellhead/flange_selector.h"

namespace qv {

class 套管头重量计算1 : public Window {
public:
    套管头重量计算1() : Window("套管头重量计算1") {}

    Frame Frame3{this, "Frame3"};                // fills the window
    ControlArray<Frame> Frame1{this, "Frame1"};  // 1: "输入公称通径"; 0: the sketch and the weights
    Frame Frame2{this, "Frame2"};                // "选择额定压力"
    FlangeSelector flange{this, selector_names::kOptionPressures, selector_names::kOpBores, "Label3"};

    TextBox Text8{this, "Text8"};    // overall length L, typed
    TextBox Text4{this, "Text4"};    // flange thickness T
    TextBox Text1{this, "Text1"};    // bolt holes
    TextBox Text2{this, "Text2"};    // bolt-hole diameter
    TextBox Text7{this, "Text7"};    // flange outside diameter
    TextBox Text6{this, "Text6"};    // wider (flange) bore
    TextBox Text5{this, "Text5"};    // narrower bore, typed
    TextBox Text10{this, "Text10"};  // hub diameter
    TextBox Text9{this, "Text9"};    // depth of the wider bore, typed
    TextBox Text3{this, "Text3"};    // specific gravity
    TextBox Text12{this, "Text12"};  // body weight, kg
    TextBox Text11{this, "Text11"};  // studs and nuts of the flange, kg
    TextBox Text13{this, "Text13"};  // total weight, kg
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Line> Line1{this, "Line1"};
    CommandButton Command2{this, "Command2"};    // "清 除"
    CommandButton Command19{this, "Command19"};  // "显 示"

    void Command19_Click();
    void Command2_Click();

protected:
    void Design() override;
    void Form_Load() override;

private:
    void DesignSketch();
    int nextLine_ = 0;
    FlangeMemory written_{{&Text7, &Text4, &Text10, &Text6, &Text2, &Text1, &Text11}};
};

}  // namespace qv
