#pragma once
// The ACME 29° thread calculator (ASME B1.5, classes 2G, 3G and 4G): one window with two pages,
// the external thread with its three-wire value and ring gauges (page 0) and the internal thread
// with its plug gauges, their three-wire values and wear limits (page 1, in front at opening).
//
// Files: acme_thread.cpp holds the design of the window and what belongs to it as a whole (start
// values, the clear and print buttons, the best-wire boxes, the notes button);
// acme_thread_external.cpp computes page 0 and acme_thread_internal.cpp page 1.
#include "engineering/acme_tables.h"
#include "forms/window.h"

namespace qv {

class ACME螺纹 : public Window {
public:
    ACME螺纹() : Window("ACME螺纹") {}

    // ======================================================================== the window
    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Frame> Frame3{this, "Frame3"};  // (17), (18), (19): page 0; (11): page 1's gauges
    ControlArray<Frame> Frame8{this, "Frame8"};  // (0): NOT-GO ring gauge; (17): page 1's inputs
    ControlArray<Frame> Fra32{this, "Fra32"};    // (0): external limits; (1): internal limits
    ControlArray<Label> Label1{this, "Label1"};  // captions of the inputs and limits
    ControlArray<Line> Line1{this, "Line1"};     // fraction bars and rules of the gauge frames
    // Wear limits of the plug gauges, on the window below the tab control.
    ControlArray<Label> lblWear{this, "lblWear"};
    TextBox Text10{this, "Text10"};  // GO plug: −(WGO + TPL / 2)
    TextBox Text11{this, "Text11"};  // the same less the NOT-GO plug's pitch tolerance

    // ======================================================================== page 0
    // "外螺纹参数(ACME螺纹)": external thread, three-wire value, GO and NOT-GO ring gauges.
    Frame Frame4{this, "Frame4"};      // "三针直径计算"
    TextBox txtsz10{this, "txtsz10"};  // threads per inch for the best wire
    TextBox txtsz30{this, "txtsz30"};  // best wire, mm
    TextBox Text101{this, "Text101"};  // lead angle, degrees
    TextBox txtText24{this, "txtText24"};  // nominal size: whole inches
    TextBox txtText55{this, "txtText55"};  //   numerator
    TextBox txtText23{this, "txtText23"};  //   denominator
    TextBox txtw4{this, "txtw4"};          // threads per inch
    ComboBox txtd01{this, "txtd01"};       // measuring wire W, mm
    OptionButton Op1{this, "Op1"}, Op2{this, "Op2"}, Op3{this, "Op3"};  // 2G, 3G, 4G
    CommandButton Command5{this, "Command5"};      // "先清除"
    CommandButton Command101{this, "Command101"};  // "计算"
    CommandButton Command6{this, "Command6"};      // "打印"
    OptionButton Option3{this, "Option3"};  // plain three-wire value
    OptionButton Option4{this, "Option4"};  // large-lead-angle method above 3°
    Frame Frame2{this, "Frame2"};  // "螺纹牙形"
    Picture imgProfile{this, "imgProfile"};
    TextBox w17{this, "w17"};    // thread height, mm
    TextBox w18{this, "w18"};    // width of the root flat, mm
    TextBox Text1{this, "Text1"};  // width of the crest flat, mm
    // limits: major, pitch, minor — inch max, inch min, mm max, mm tolerance
    TextBox w5{this, "w5"}, w6{this, "w6"}, w7{this, "w7"}, w8{this, "w8"};
    TextBox w9{this, "w9"}, w10{this, "w10"}, w11{this, "w11"}, w12{this, "w12"};
    TextBox w13{this, "w13"}, w14{this, "w14"}, w15{this, "w15"}, w16{this, "w16"};
    TextBox w50{this, "w50"};  // three-wire value M, mm
    TextBox w51{this, "w51"};  // its lower deviation
    // GO ring gauge
    Frame Frame7{this, "Frame7"};
    Picture imgGoRing{this, "imgGoRing"};
    ControlArray<Label> lblGo{this, "lblGo"};
    TextBox Text70{this, "Text70"};  // major diameter, at least
    TextBox Text39{this, "Text39"}, Text24{this, "Text24"};  // pitch diameter and its tolerance TR
    TextBox Text28{this, "Text28"}, Text29{this, "Text29"}, Text33{this, "Text33"};
    TextBox Text32{this, "Text32"}, Text23{this, "Text23"};  // minor diameter and its tolerance tdr
    TextBox Text34{this, "Text34"}, Text36{this, "Text36"}, Text4{this, "Text4"};
    // NOT-GO ring gauge
    Picture imgNotGoRing{this, "imgNotGoRing"};
    ControlArray<Label> lblNotGo{this, "lblNotGo"};
    TextBox Text5{this, "Text5"};
    TextBox Text110{this, "Text110"}, Text120{this, "Text120"};
    TextBox Text44{this, "Text44"}, Text45{this, "Text45"}, Text46{this, "Text46"};
    TextBox Text140{this, "Text140"}, Text19{this, "Text19"};

    void Command101_Click();  // acme_thread_external.cpp
    void Command5_Click();
    void Command6_Click();
    void txtsz10_Change();

    // ======================================================================== page 1
    // "内螺纹参数(ACME螺纹)": internal thread, GO and NOT-GO plug gauges.
    Frame Frame9{this, "Frame9"};  // "三针直径计算"
    TextBox txtT1{this, "txtT1"};  // threads per inch for the best wire
    TextBox txtT2{this, "txtT2"};  // best wire, mm
    ControlArray<Frame> Frame10{this, "Frame10"};  // (19) "选择公差"
    OptionButton Op10{this, "Op10"}, Op20{this, "Op20"}, Op30{this, "Op30"};  // 2G, 3G, 4G
    ControlArray<Frame> Frame11{this, "Frame11"};  // (18) "命令"
    CommandButton Command4{this, "Command4"};    // "先清除"
    CommandButton Command10{this, "Command10"};  // "后计算"
    CommandButton Command2{this, "Command2"};    // "打 印"
    CommandButton Command1{this, "Command1"};    // "ACME螺纹有关资料"
    TextBox txtw100{this, "txtw100"};  // nominal size: whole inches
    TextBox txtw200{this, "txtw200"};  //   numerator
    TextBox txtw300{this, "txtw300"};  //   denominator
    TextBox txtw400{this, "txtw400"};  // threads per inch
    ComboBox txtd02{this, "txtd02"};   // measuring wire W, mm
    TextBox Text2{this, "Text2"};      // lead angle, degrees
    // limits: major, pitch, minor — inch min, inch max, mm min, mm tolerance
    TextBox w20{this, "w20"}, w21{this, "w21"}, w22{this, "w22"}, w23{this, "w23"};
    TextBox w24{this, "w24"}, w25{this, "w25"}, w26{this, "w26"}, w27{this, "w27"};
    TextBox w28{this, "w28"}, w29{this, "w29"}, w30{this, "w30"}, w31{this, "w31"};
    Frame Frame12{this, "Frame12"};
    OptionButton Option1{this, "Option1"};  // plain three-wire values
    OptionButton Option2{this, "Option2"};  // large-lead-angle method above 3°
    // plug gauges: GO (A1 A4 A2 A7 A10 w32 Text3 A11), NOT-GO (A5 A13 A6 A3 A12 w33 Text7 A8)
    Picture imgPlugGauges{this, "imgPlugGauges"};
    ControlArray<Label> lblPlug{this, "lblPlug"};
    TextBox A1{this, "A1"}, A2{this, "A2"}, A3{this, "A3"}, A4{this, "A4"}, A5{this, "A5"};
    TextBox A6{this, "A6"}, A7{this, "A7"}, A8{this, "A8"}, A10{this, "A10"}, A11{this, "A11"};
    TextBox A12{this, "A12"}, A13{this, "A13"};
    TextBox w32{this, "w32"}, w33{this, "w33"}, Text3{this, "Text3"}, Text7{this, "Text7"};
    Picture Image1{this, "Image1"};  // designation examples
    Picture Image2{this, "Image2"};  // the basic profile

    void Command10_Click();  // acme_thread_internal.cpp
    void Command4_Click();
    void Command2_Click();
    void Command1_Click();
    void txtT1_Change();

protected:
    void Design() override;
    void Form_Load() override;

private:
    void DesignExternalPage();
    void DesignInternalPage();
    void DesignPlugGauges();
    // page 0 (acme_thread_external.cpp)
    void WriteExternalLimits(double d, double P, double TPI, acme::AcmeClass cls);
    void WriteRingGauges(double d, double P, double TPI, double cl, acme::AcmeClass cls);
    void FormatExternalResults();
    // page 1 (acme_thread_internal.cpp)
    void WriteInternalLimits(double D, double P, double n, acme::AcmeClass cls);
    void FormatInternalResults();
};

}  // namespace qv
