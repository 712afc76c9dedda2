#pragma once
// 16. API 6A flanges and their bolting, for reference: on the page "法兰规范" the stored dimension
// texts of the flange picked by rated pressure and nominal bore, written onto a sectional sketch;
// on the page "螺栓尺寸" its stud sets with their weights, the RX-joint stud sizes and the stud
// depths. Nothing is computed and nothing typed is read. The pages share nothing but the window.
#include "forms/window.h"
#include "wellhead/flange_selector.h"

namespace qv {

class API井口装置 : public Window {
public:
    API井口装置() : Window("API井口装置") {}

    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Label> Label2{this, "Label2"};  // (0)-(4) on the sketch, (5) the units note

    // ======================================================================== page 0, "法兰规范"
    Frame Frame14{this, "Frame14"};
    Frame Frame12{this, "Frame12"};  // "输入公称通径"
    Frame Fra22{this, "Fra22"};      // "输入额定压力"
    FlangeSelector flange{this, selector_names::kOpPressures,
                          {"Option0", "Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7",
                           "Option8", "Option9", "Option10", "Option11", "Option12", "Option13", "Option14", "Option15"},
                          "Label10"};
    ControlArray<Line> Line1{this, "Line1"};
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Label> Label9{this, "Label9"};
    ControlArray<Label> Label11{this, "Label11"};
    TextBox Text1{this, "Text1"};    // maximum bore
    TextBox Text2{this, "Text2"};    // total thickness
    TextBox Text3{this, "Text3"};    // outside diameter
    TextBox Text4{this, "Text4"};    // bolt circle
    TextBox Text5{this, "Text5"};    // raised face
    TextBox Text6{this, "Text6"};    // hub
    TextBox Text7{this, "Text7"};    // thickness without the raised face
    TextBox Text16{this, "Text16"};  // ring gasket
    TextBox Text17{this, "Text17"};  // edge chamfer
    TextBox Text18{this, "Text18"};  // hub fillet
    TextBox Text19{this, "Text19"};  // raised-face corner radius
    TextBox Text20{this, "Text20"};  // holes for inch studs
    TextBox Text21{this, "Text21"};  // gate valve bore and length
    TextBox Text22{this, "Text22"};  // ring-groove pitch diameter
    TextBox Text23{this, "Text23"};  // holes for metric studs
    TextBox Text26{this, "Text26"};  // ring-groove width
    TextBox Text27{this, "Text27"};  // ring-groove depth
    TextBox Text28{this, "Text28"};  // BX groove outside diameter
    TextBox Text29{this, "Text29"};  // gate valve hand wheel
    Frame Fra6{this, "Fra6"};        // "命令"
    CommandButton Command3{this, "Command3"};    // "先清除"
    CommandButton Command11{this, "Command11"};  // "再显示"
    CommandButton Command6{this, "Command6"};    // "打印"

    void Command11_Click();
    void Command3_Click();
    void Command6_Click();

    // ======================================================================== page 1, "螺栓尺寸"
    Frame Frame15{this, "Frame15"};
    Frame Frame1{this, "Frame1"};  // "输入公称通径"
    Frame Frame2{this, "Frame2"};  // "输入额定压力"
    FlangeSelector studs{this, selector_names::kOptionPressures,
                         {"Option00", "Option01", "Option02", "Option03", "Option04", "Option05", "Option06",
                          "Option07", "Option08", "Option09", "Option010", "Option011", "Option012", "Option013",
                          "Option16", "Option17"},
                         "Label4"};
    Frame Frame6{this, "Frame6"};  // "R、BX垫环连接"
    Frame Frame4{this, "Frame4"};  // metric
    Frame Frame5{this, "Frame5"};  // inch
    Frame Frame7{this, "Frame7"};  // "RX垫环连接"
    Frame Frame8{this, "Frame8"};  // metric
    Frame Frame9{this, "Frame9"};  // inch
    Frame Frame13{this, "Frame13"};  // "栽丝尺寸"
    Frame Frame3{this, "Frame3"};    // "命令"
    ControlArray<Label> Label3{this, "Label3"};
    ControlArray<Label> Label5{this, "Label5"};
    ControlArray<Label> Label12{this, "Label12"};
    TextBox Text8{this, "Text8"};    // metric tap-end studs and nuts
    TextBox Text9{this, "Text9"};    // metric connecting studs and nuts
    TextBox Text10{this, "Text10"};  // inch tap-end studs and nuts
    TextBox Text11{this, "Text11"};  // inch connecting studs and nuts
    TextBox Text12{this, "Text12"};  // RX: metric tap-end studs
    TextBox Text13{this, "Text13"};  // RX: metric connecting studs
    TextBox Text14{this, "Text14"};  // RX: inch tap-end studs
    TextBox Text15{this, "Text15"};  // RX: inch connecting studs
    TextBox Text30{this, "Text30"};  // stud depth
    TextBox Text31{this, "Text31"};  // drilled hole depth
    CommandButton Command1{this, "Command1"};  // "先清除"
    CommandButton Command2{this, "Command2"};  // "再显示"
    CommandButton Command7{this, "Command7"};  // "后打印"

    void Command2_Click();
    void Command1_Click();
    void Command7_Click();

protected:
    void Design() override;

private:
    void DesignFlangePage();
    void DesignSketch();
    void DesignBoltPage();
};

}  // namespace qv
