#pragma once
// The Stub ACME thread calculator (29°, thread height 0.3P, class 2G, ASME B1.8): page 0 computes
// any size with its plug gauges and three-wire values, page 1 shows the 23 standard sizes from the
// standard's table when one is picked.
//
// Files: stub_acme.cpp holds the design and what belongs to the window as a whole (start values,
// best wire, clear, prints, the standard-size list); stub_acme_calculator.cpp computes page 0.
#include "forms/window.h"

namespace qv {

class STUB : public Window {
public:
    STUB() : Window("STUB") {}

    // ======================================================================== the window
    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Frame> Fra32{this, "Fra32"};    // (0), (1): page 0's limits; (3), (2): page 1's
    ControlArray<Frame> Frame3{this, "Frame3"};  // (0) "命令", (11) plug gauges, (1) "有关知识"
    // Label groups shared by the frames of both pages.
    ControlArray<Label> lblMadt{this, "lblMadt"};  // "大径"
    ControlArray<Label> lblPat1{this, "lblPat1"};  // "中径"
    ControlArray<Label> lblins1{this, "lblins1"};  // "小径"
    ControlArray<Label> Label15{this, "Label15"};  // "-"
    ControlArray<Label> Label25{this, "Label25"};  // "英寸"
    ControlArray<Label> Label12{this, "Label12"};  // "mm"
    ControlArray<Label> Label5n{this, "Label5n"};  // deviation signs
    ControlArray<Label> Label1{this, "Label1"};    // other captions
    ControlArray<Line> Line1{this, "Line1"};       // the fraction bar, rules, the plug-gauge outlines

    // ======================================================================== page 0
    // "非标系列--STUB ACME螺纹参数": any size.
    Frame Frame9{this, "Frame9"};      // "三针直径计算"
    TextBox txtT1{this, "txtT1"};      // threads per inch for the best wire
    TextBox txtT2{this, "txtT2"};      // best wire, mm
    TextBox Text101{this, "Text101"};  // lead angle, degrees
    Frame Fra12{this, "Fra12"};        // the size
    TextBox txtText52{this, "txtText52"};  // whole inches
    TextBox txtText53{this, "txtText53"};  // numerator
    TextBox txtText54{this, "txtText54"};  // denominator
    TextBox txts4{this, "txts4"};          // threads per inch
    ComboBox txtd01{this, "txtd01"};       // measuring wire W, mm
    // external limits: major, pitch, minor — inch max, inch min, mm max, mm tolerance
    TextBox s5{this, "s5"}, s6{this, "s6"}, s7{this, "s7"}, s8{this, "s8"};
    TextBox s9{this, "s9"}, s10{this, "s10"}, s11{this, "s11"}, s12{this, "s12"};
    TextBox s13{this, "s13"}, s14{this, "s14"}, s15{this, "s15"}, s16{this, "s16"};
    TextBox w50{this, "w50"};  // three-wire value of the external thread
    OptionButton Option1{this, "Option1"};  // plain three-wire values
    OptionButton Option2{this, "Option2"};  // large-lead-angle method above 3°
    // internal limits: major, pitch, minor — inch min, inch max, mm min, mm tolerance
    TextBox s17{this, "s17"}, s18{this, "s18"}, s19{this, "s19"}, s20{this, "s20"};
    TextBox s21{this, "s21"}, s22{this, "s22"}, s23{this, "s23"}, s24{this, "s24"};
    TextBox s25{this, "s25"}, s26{this, "s26"}, s27{this, "s27"}, s28{this, "s28"};
    CommandButton Command2{this, "Command2"};        // "清 除"
    CommandButton Command5{this, "Command5"};        // "计 算"
    CommandButton Commandacme{this, "Commandacme"};  // "打 印"
    // plug gauges: GO (A1 A4 A2 A11 A7 A10 w32 Text3), NOT-GO (A5 A13 A8 A6 A3 A12 w33 Text7)
    TextBox A1{this, "A1"}, A2{this, "A2"}, A3{this, "A3"}, A4{this, "A4"}, A5{this, "A5"};
    TextBox A6{this, "A6"}, A7{this, "A7"}, A8{this, "A8"}, A10{this, "A10"}, A11{this, "A11"};
    TextBox A12{this, "A12"}, A13{this, "A13"};
    TextBox w32{this, "w32"}, w33{this, "w33"}, Text3{this, "Text3"}, Text7{this, "Text7"};

    void Command5_Click();  // stub_acme_calculator.cpp
    void Command2_Click();
    void Commandacme_Click();
    void txtT1_Change();

    // ======================================================================== page 1
    // "标准系列--STUB ACME螺纹参数": the standard sizes.
    ControlArray<Frame> Frame1{this, "Frame1"};  // (1) "选择尺寸代号"
    ListBox ListN{this, "ListN"};
    CommandButton Command1{this, "Command1"};  // "打  印"
    Frame Frame2{this, "Frame2"};              // "螺距"
    TextBox N1{this, "N1"};
    Label lblPD01{this, "lblPD01"};
    TextBox N2{this, "N2"}, N3{this, "N3"}, N4{this, "N4"}, N5{this, "N5"}, N6{this, "N6"};
    TextBox N7{this, "N7"}, N8{this, "N8"}, N9{this, "N9"}, N10{this, "N10"}, N11{this, "N11"};
    TextBox N12{this, "N12"}, N13{this, "N13"}, N14{this, "N14"}, N15{this, "N15"}, N16{this, "N16"};
    TextBox N17{this, "N17"}, N18{this, "N18"}, N19{this, "N19"}, N20{this, "N20"}, N21{this, "N21"};
    TextBox N22{this, "N22"}, N23{this, "N23"}, N24{this, "N24"}, N25{this, "N25"};
    ControlArray<Label> lblNote{this, "lblNote"};  // the five notes of "有关知识"

    void ListN_Click();
    void Command1_Click();

protected:
    void Design() override;
    void Form_Load() override;

private:
    void DesignCalculatorPage();
    void DesignPlugGauges();
    void DesignStandardPage();
    // page 0 (stub_acme_calculator.cpp)
    void WriteThreeWireValue(Control& box, double D, double r, double d, double A, double W, double Pmm);
    void FormatCalculatorResults();
};

}  // namespace qv
