#pragma once
// 55° parallel pipe thread G, for joints that do not seal on the thread: pick one of 24 sizes from
// 1/16 to 6 inch and the window shows the thread form, the limits of the internal thread and of
// the external thread (classes A and B), the GO and NOT-GO thread plug gauges with their wear
// limits, and the tap drill. Nothing is typed.
#include "engineering/pipe55_tables.h"
#include "forms/window.h"

namespace qv {

class 英制非密封管螺纹 : public Window {
public:
    英制非密封管螺纹() : Window("英制非密封管螺纹") {}

    ControlArray<Frame> Frame1{this, "Frame1"};
    ControlArray<Frame> Frame2{this, "Frame2"};
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Label> lblMD{this, "lblMD"};
    ControlArray<Line> Line5{this, "Line5"};  // the gauge sketch

    ListBox ListG{this, "ListG"};
    CommandButton Command3{this, "Command3"};  // "打 印"
    TextBox G1{this, "G1"};    // threads per inch
    TextBox G2{this, "G2"};    // pitch
    TextBox G3{this, "G3"};    // thread height
    TextBox G4{this, "G4"};    // internal major diameter
    TextBox G5{this, "G5"};    // internal pitch diameter with its limits
    TextBox G6{this, "G6"};    // internal minor diameter with its limits
    TextBox G7{this, "G7"};    // external major diameter with its limits
    TextBox G8{this, "G8"};    // external pitch diameter, class A
    TextBox G80{this, "G80"};  // external pitch diameter, class B
    TextBox G9{this, "G9"};    // external minor diameter
    Frame Frame3{this, "Frame3"};  // "螺纹规参数"
    TextBox G10{this, "G10"};  // GO plug: major diameter
    TextBox G11{this, "G11"};  // GO plug: thread length
    TextBox G12{this, "G12"};  // GO plug: pitch diameter
    TextBox G13{this, "G13"};  // GO plug: largest minor diameter
    TextBox Text1{this, "Text1"};  // GO wear limit
    TextBox G14{this, "G14"};  // NOT-GO plug: major diameter
    TextBox G15{this, "G15"};  // NOT-GO plug: thread length
    TextBox G16{this, "G16"};  // NOT-GO plug: pitch diameter
    TextBox G17{this, "G17"};  // NOT-GO plug: largest minor diameter
    TextBox Text2{this, "Text2"};  // NOT-GO wear limit
    Frame Frame4{this, "Frame4"};  // "钻头直径"
    TextBox Text3{this, "Text3"};  // tap drill

    void ListG_Click();

protected:
    void Design() override;

private:
    int label_ = 0;
    Control& NextLabel() { return Label1[label_++]; }
};

}  // namespace qv
