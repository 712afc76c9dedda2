#pragma once
// The metric trapezoidal thread calculator (30° profile, GB/T 5796), any diameter and pitch, one
// to five starts: one window with two pages, the external thread with its GO and NOT-GO ring
// gauges (page 0) and the internal thread with its GO and NOT-GO plug gauges (page 1), each with
// three-wire values, plain or by the large-lead-angle method, and the lead angle.
//
// Files: trapezoidal_thread.cpp holds the design of the window and what belongs to it as a whole
// (start values, the clear and print buttons, the best-wire boxes, the boxes that format
// themselves); trapezoidal_thread_external.cpp computes page 0, trapezoidal_thread_internal.cpp
// page 1.
#include "engineering/trapezoidal_tables.h"
#include "forms/window.h"

namespace qv {

class 米制梯形螺纹 : public Window {
public:
    米制梯形螺纹() : Window("米制梯形螺纹") {}

    // ======================================================================== the window
    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Frame> Frame3{this, "Frame3"};  // (0), (2), (4) on page 0; (3), (5), (6), (7) on page 1
    ControlArray<Label> Label1{this, "Label1"};  // captions of page 0
    ControlArray<Label> Label2{this, "Label2"};  // captions of page 1

    // ======================================================================== page 0
    // "外螺纹参数(梯形螺纹牙形角30°)": external thread, three-wire value, ring gauges.
    Frame Frame1{this, "Frame1"};
    TextBox t1{this, "t1"};            // nominal diameter d
    TextBox t2{this, "t2"};            // pitch P
    ComboBox Combo1{this, "Combo1"};   // number of starts
    ComboBox txtd01{this, "txtd01"};   // measuring wire W
    CommandButton Command5{this, "Command5"};  // "先清除"
    CommandButton Command2{this, "Command2"};  // "再计算"
    CommandButton Command4{this, "Command4"};  // "后打印"
    Frame Frame2{this, "Frame2"};      // "理论三针直径计算"
    TextBox Text15{this, "Text15"};    // pitch for the best wire
    TextBox Text16{this, "Text16"};    // best wire
    OptionButton Op7h{this, "Op7h"}, Op7e{this, "Op7e"}, Op8e{this, "Op8e"}, Op8c{this, "Op8c"};
    TextBox t3{this, "t3"};            // major diameter, basic
    TextBox t5{this, "t5"};            // its lower deviation
    TextBox t6{this, "t6"};            // pitch diameter, basic
    TextBox t7{this, "t7"};            // its upper deviation es
    TextBox t8{this, "t8"};            // its lower deviation es + Td2
    TextBox t9{this, "t9"};            // minor diameter, basic
    TextBox t34{this, "t34"};          // its lower deviation
    TextBox t16{this, "t16"};          // three-wire value M
    TextBox t17{this, "t17"}, t18{this, "t18"};  // its deviations
    // GO ring gauge
    Frame Frame7{this, "Frame7"};
    ControlArray<Line> lnGo{this, "lnGo"};
    TextBox Text70{this, "Text70"};    // major diameter, at least
    TextBox Text39{this, "Text39"}, Text24{this, "Text24"};  // pitch diameter and its tolerance
    TextBox Text32{this, "Text32"}, Text23{this, "Text23"};  // minor diameter and its tolerance
    TextBox Text22{this, "Text22"};    // pitch-diameter wear deviation
    TextBox Text25{this, "Text25"}, Text26{this, "Text26"};
    TextBox Text28{this, "Text28"}, Text29{this, "Text29"}, Text30{this, "Text30"}, Text33{this, "Text33"};
    TextBox Text34{this, "Text34"}, Text36{this, "Text36"};
    TextBox Text37{this, "Text37"}, Text38{this, "Text38"};
    // NOT-GO ring gauge
    Frame Frame8{this, "Frame8"};
    ControlArray<Line> lnNotGo{this, "lnNotGo"};
    TextBox Text5{this, "Text5"};
    TextBox Text110{this, "Text110"}, Text120{this, "Text120"};
    TextBox Text140{this, "Text140"}, Text19{this, "Text19"};
    TextBox Text20{this, "Text20"};
    TextBox Text27{this, "Text27"}, Text35{this, "Text35"};
    TextBox Text44{this, "Text44"}, Text45{this, "Text45"}, Text46{this, "Text46"}, Text47{this, "Text47"};
    TextBox Text40{this, "Text40"}, Text41{this, "Text41"}, Text42{this, "Text42"}, Text43{this, "Text43"};
    TextBox Text48{this, "Text48"};    // F1
    TextBox Text51{this, "Text51"}, Text69{this, "Text69"};
    // Profile sketch
    Frame Frame6{this, "Frame6"};      // "螺纹牙形"
    ControlArray<Line> lnTooth{this, "lnTooth"};
    TextBox Text10{this, "Text10"};    // thread height
    TextBox Text1{this, "Text1"};      // root flat width
    // Lead angle and the three-wire method
    Frame Frame12{this, "Frame12"};
    TextBox Text103{this, "Text103"};  // lead angle, degrees
    OptionButton Option3{this, "Option3"}, Option4{this, "Option4"};
    ListBox L1{this, "L1"};            // standard designations

    void Command2_Click();  // trapezoidal_thread_external.cpp
    void Command5_Click();
    void Command4_Click();
    void Text15_Change();
    void Text10_Change();

    // ======================================================================== page 1
    // "内螺纹参数(梯形螺纹牙形角30°)": internal thread, plug gauges and their three-wire values.
    Frame Frame5{this, "Frame5"};
    Frame Frame4{this, "Frame4"};      // "三针直径计算"
    TextBox Text18{this, "Text18"};    // pitch for the best wire
    TextBox Text17{this, "Text17"};    // best wire
    CommandButton Command6{this, "Command6"};  // "先清除"
    CommandButton Command1{this, "Command1"};  // "再计算"
    CommandButton Command3{this, "Command3"};  // "后打印"
    TextBox Text3{this, "Text3"};      // nominal diameter D
    TextBox Text4{this, "Text4"};      // pitch P
    ComboBox Combo2{this, "Combo2"};   // number of starts
    ComboBox txtd02{this, "txtd02"};   // measuring wire W
    OptionButton Op7{this, "Op7"}, Op8{this, "Op8"}, Op9{this, "Op9"};
    TextBox txtT10{this, "txtT10"};    // major diameter D4, at least
    TextBox txtT11{this, "txtT11"}, txtTT12{this, "txtTT12"};  // pitch diameter D2 and TD2
    TextBox txtT13{this, "txtT13"}, txtT14{this, "txtT14"};    // minor diameter D1 and TD1
    // Plug gauges: GO on the left, NOT-GO on the right, the four sums below.
    ControlArray<Line> lnPlug{this, "lnPlug"};
    TextBox txtT23{this, "txtT23"}, txtT24{this, "txtT24"};  // GO major diameter, lower deviation
    TextBox Text6{this, "Text6"}, txtT28{this, "txtT28"};    // GO pitch diameter, lower deviation
    TextBox txtT27{this, "txtT27"};    // GO three-wire value
    TextBox Text8{this, "Text8"};      // GO wear deviation
    TextBox txtT40{this, "txtT40"};    // GO minor diameter, at most
    TextBox txtT25{this, "txtT25"}, txtT26{this, "txtT26"};  // NOT-GO major diameter, lower deviation
    TextBox Text7{this, "Text7"}, txtT31{this, "txtT31"};    // NOT-GO pitch diameter, lower deviation
    TextBox txtT30{this, "txtT30"};    // NOT-GO three-wire value
    TextBox Text9{this, "Text9"};      // NOT-GO wear deviation
    TextBox txtT41{this, "txtT41"};    // NOT-GO minor diameter, at most
    TextBox Text65{this, "Text65"}, Text66{this, "Text66"}, Text67{this, "Text67"}, Text68{this, "Text68"};
    TextBox Text64{this, "Text64"}, Text58{this, "Text58"}, Text57{this, "Text57"}, Text56{this, "Text56"};
    TextBox Text63{this, "Text63"}, Text62{this, "Text62"}, Text61{this, "Text61"}, Text60{this, "Text60"};
    TextBox Text59{this, "Text59"};
    TextBox Text52{this, "Text52"}, Text53{this, "Text53"}, Text54{this, "Text54"}, Text55{this, "Text55"};
    Frame Frame11{this, "Frame11"};
    TextBox Text101{this, "Text101"};  // lead angle, degrees
    OptionButton Option1{this, "Option1"}, Option2{this, "Option2"};
    Picture Image1{this, "Image1"};    // factors of the multi-start tolerance

    void Command1_Click();  // trapezoidal_thread_internal.cpp
    void Command6_Click();
    void Command3_Click();
    void Text18_Change();
    void txtT10_Change();
    void txtT40_Change();
    void txtT41_Change();

protected:
    void Design() override;
    void Form_Load() override;

private:
    void DesignExternalPage();
    void DesignInternalPage();

    // ---- page 0 (trapezoidal_thread_external.cpp)
    void WriteUpperDeviation(trapezoidal::ExternalClass c, double P);
    void WriteRingGauges(double ac, float Td2, const trapezoidal::RingGaugeTolerances& ring);
    void WriteThreeWireValue();
};

}  // namespace qv
