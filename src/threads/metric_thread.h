#pragma once
// The metric 60° thread calculator (ISO metric threads, GB/T 197): one window with three pages,
// the external thread with its ring gauges (page 0), the internal thread with its plug gauges
// (page 1) and the check plugs of the ring gauges (page 2).
//
// Files: metric_thread.cpp holds the design of the window and what belongs to it as a whole
// (start values, the clear and print buttons, the best-wire boxes); each page's calculation has a
// file of its own: metric_thread_external.cpp (page 0), metric_thread_internal.cpp (page 1) and
// metric_thread_checkplug.cpp (page 2).
#include <string_view>

#include "engineering/metric_checkplug_tables.h"
#include "engineering/metric_thread_tables.h"
#include "forms/window.h"

namespace qv {

class 米制普通螺纹 : public Window {
public:
    米制普通螺纹() : Window("米制普通螺纹") {}

    // ======================================================================== the window
    TabControl SSTab1{this, "SSTab1"};
    // Control arrays whose elements stand on several pages.
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Label> lblMD{this, "lblMD"};
    ControlArray<Frame> Frame3{this, "Frame3"};  // (0), (1), (2): inputs; (3), (4), (5): "命令"

    // ======================================================================== page 0
    // "外螺纹参数(米制普通螺纹)": external thread, GO and NOT-GO ring gauges, ring blanks.
    Frame Frame1{this, "Frame1"};  // "可输入任意参数计算"
    Frame Frame2{this, "Frame2"};  // "三针直径计算"
    TextBox Text4{this, "Text4"};  // pitch for the best wire
    TextBox Text3{this, "Text3"};  // best wire
    TextBox txtd{this, "txtd"};    // nominal diameter d
    TextBox txte{this, "txte"};    // pitch P
    ComboBox txtd01{this, "txtd01"};  // measuring wire W
    Frame Frame4{this, "Frame4"};  // "选择公差及偏差"
    ComboBox Combo1{this, "Combo1"};  // tolerance grade
    ComboBox Combo2{this, "Combo2"};  // fundamental-deviation position
    Frame Frame5{this, "Frame5"};  // "外螺纹参数"
    TextBox mm3{this, "mm3"};      // major diameter, basic
    TextBox mm4{this, "mm4"};      // its upper deviation es
    TextBox mm5{this, "mm5"};      // its lower deviation
    TextBox mm6{this, "mm6"};      // pitch diameter, basic
    TextBox mm7{this, "mm7"};
    TextBox mm8{this, "mm8"};
    TextBox mm9{this, "mm9"};      // largest minor diameter
    TextBox Text24{this, "Text24"};  // smallest minor diameter
    Frame Frame6{this, "Frame6"};  // "外螺纹三针测量M值"
    TextBox mm10{this, "mm10"};    // three-wire value M
    TextBox mm11{this, "mm11"};
    TextBox mm12{this, "mm12"};
    TextBox Text120{this, "Text120"};  // lead angle, degrees
    CommandButton Command4{this, "Command4"};  // "先清除"
    CommandButton Command3{this, "Command3"};  // "后计算"
    CommandButton Command8{this, "Command8"};  // "再打印"
    // GO ring gauge frame
    Frame Frame7{this, "Frame7"};
    Picture Image2{this, "Image2"};   // section of the ring
    TextBox Text17{this, "Text17"};   // blank outer diameter
    TextBox Text6{this, "Text6"};     // GO blank width
    ControlArray<Label> lblGo{this, "lblGo"};
    ControlArray<Line> lnGo{this, "lnGo"};
    TextBox Text1{this, "Text1"};     // minimum major diameter
    TextBox Text7{this, "Text7"};
    TextBox Text2{this, "Text2"};     // pitch diameter
    TextBox Text8{this, "Text8"};
    TextBox Text5{this, "Text5"};     // minor diameter
    TextBox Text9{this, "Text9"};     // pitch-diameter wear deviation
    TextBox Text25{this, "Text25"}, Text26{this, "Text26"}, Text27{this, "Text27"};
    TextBox Text28{this, "Text28"}, Text29{this, "Text29"}, Text30{this, "Text30"}, Text33{this, "Text33"};
    TextBox Text34{this, "Text34"}, Text35{this, "Text35"}, Text36{this, "Text36"};
    TextBox Text37{this, "Text37"}, Text38{this, "Text38"};
    // NOT-GO ring gauge frame
    Frame Frame8{this, "Frame8"};
    Picture Image3{this, "Image3"};
    TextBox Text18{this, "Text18"};   // blank outer diameter (as Text17)
    TextBox Text13{this, "Text13"};   // NOT-GO blank width
    ControlArray<Label> lblNotGo{this, "lblNotGo"};
    ControlArray<Line> lnNotGo{this, "lnNotGo"};
    TextBox Text16{this, "Text16"};   // minimum major diameter
    TextBox Text12{this, "Text12"};
    TextBox Text15{this, "Text15"};   // pitch diameter
    TextBox Text11{this, "Text11"};
    TextBox Text14{this, "Text14"};   // minor diameter
    TextBox Text10{this, "Text10"};   // pitch-diameter wear deviation
    TextBox Text40{this, "Text40"}, Text41{this, "Text41"}, Text42{this, "Text42"};
    TextBox cc{this, "cc"};           // reduction of the minimum major diameter
    TextBox Text44{this, "Text44"}, Text45{this, "Text45"}, Text46{this, "Text46"}, Text47{this, "Text47"};
    TextBox Text48{this, "Text48"}, Text49{this, "Text49"}, Text50{this, "Text50"};
    TextBox Text51{this, "Text51"}, Text69{this, "Text69"};

    void Command3_Click();
    void Command4_Click();
    void Command8_Click();
    void Text4_Change();

    // ======================================================================== page 1
    // "内螺纹参数(米制普通螺纹)": internal thread, tapping data, plug gauges.
    Frame Frame13{this, "Frame13"};  // "可输入任意参数计算"
    Frame Frame14{this, "Frame14"};  // "三针直径计算"
    TextBox m1{this, "m1"};          // pitch for the best wire
    TextBox m2{this, "m2"};          // best wire
    TextBox txta{this, "txta"};      // nominal diameter D
    TextBox txtb{this, "txtb"};      // pitch P
    ComboBox txtd02{this, "txtd02"};  // measuring wire W
    Frame Frame15{this, "Frame15"};  // "选择公差级别"
    ComboBox Combo4{this, "Combo4"};  // tolerance grade
    OptionButton OpH{this, "OpH"};
    OptionButton OpG{this, "OpG"};
    TextBox Text71{this, "Text71"};  // lead angle, degrees
    Frame Frame16{this, "Frame16"};  // "内螺纹参数"
    TextBox m6{this, "m6"}, m7{this, "m7"}, m9{this, "m9"};
    TextBox m30{this, "m30"}, m10{this, "m10"}, EI00{this, "EI00"}, EI1{this, "EI1"};
    CommandButton Command5{this, "Command5"};  // "先清除"
    CommandButton Command1{this, "Command1"};  // "后计算"
    CommandButton Command2{this, "Command2"};  // "再打印"
    Frame Frame17{this, "Frame17"};  // "攻丝要素"
    TextBox m11{this, "m11"}, m12{this, "m12"}, m13{this, "m13"}, m14{this, "m14"}, m15{this, "m15"};
    Frame Frame18{this, "Frame18"};  // "螺纹规参数"
    TextBox l{this, "l"}, dd1{this, "dd1"};
    TextBox tl2{this, "tl2"}, zl2{this, "zl2"};  // thread lengths of the GO and NOT-GO ends
    TextBox m16{this, "m16"}, m17{this, "m17"}, m18{this, "m18"}, m19{this, "m19"}, m20{this, "m20"};
    TextBox m21{this, "m21"}, m22{this, "m22"};
    TextBox m23{this, "m23"}, m24{this, "m24"}, m25{this, "m25"}, m26{this, "m26"}, m27{this, "m27"};
    TextBox m28{this, "m28"}, m29{this, "m29"};
    TextBox Text65{this, "Text65"}, Text66{this, "Text66"}, Text67{this, "Text67"}, Text68{this, "Text68"};
    TextBox Text64{this, "Text64"}, Text58{this, "Text58"}, Text57{this, "Text57"}, Text56{this, "Text56"};
    TextBox Text63{this, "Text63"}, Text62{this, "Text62"}, Text61{this, "Text61"}, Text60{this, "Text60"};
    TextBox Text59{this, "Text59"};
    TextBox Text52{this, "Text52"}, Text53{this, "Text53"}, Text54{this, "Text54"}, Text55{this, "Text55"};
    Picture imgPlugGauge{this, "imgPlugGauge"};  // sketch of the double-ended plug gauge
    ControlArray<Label> lblInt{this, "lblInt"};  // captions of the page's results and gauge frame
    ControlArray<Line> lnInt{this, "lnInt"};     // rules between the rows of the gauge frame

    void Command1_Click();  // metric_thread_internal.cpp
    void Command5_Click();
    void Command2_Click();
    void m1_Change();
    void tl2_Change();
    void zl2_Change();

    // ======================================================================== page 2
    // "校对螺纹塞规参数": check plugs of the ring gauges.
    Frame Frame9{this, "Frame9"};    // "可输入任意参数计算"
    Frame Frame10{this, "Frame10"};  // "三针直径计算"
    TextBox Text19{this, "Text19"};  // pitch for the best wire
    TextBox Text101{this, "Text101"};  // best wire
    TextBox txtZ{this, "txtZ"};      // nominal diameter d
    TextBox txtX{this, "txtX"};      // pitch P
    ComboBox txtd03{this, "txtd03"};  // measuring wire W
    Frame Frame12{this, "Frame12"};  // "选择公差级别"
    ComboBox Combo5{this, "Combo5"};  // tolerance grade
    ComboBox Combo3{this, "Combo3"};  // fundamental-deviation position
    CommandButton Command9{this, "Command9"};  // "先清除"
    CommandButton Command6{this, "Command6"};  // "后计算"
    CommandButton Command7{this, "Command7"};  // "再打印"
    Frame Frame11{this, "Frame11"};  // the check-plug table
    ControlArray<Line> lnPlug{this, "lnPlug"};
    ControlArray<Label> lblPlug{this, "lblPlug"};
    TextBox Text32{this, "Text32"}, Text39{this, "Text39"};  // deviations of the pitch and M columns
    // rows TT, TZ, TS, ZT, ZZ, ZS: major, its lower deviation, pitch, M, minor
    TextBox tt1{this, "tt1"}, Text20{this, "Text20"}, tt2{this, "tt2"}, tt22{this, "tt22"}, tt3{this, "tt3"};
    TextBox tz1{this, "tz1"}, Text31{this, "Text31"}, tz2{this, "tz2"}, tz22{this, "tz22"}, tz3{this, "tz3"};
    TextBox ts1{this, "ts1"}, Text43{this, "Text43"}, ts2{this, "ts2"}, ts22{this, "ts22"}, ts3{this, "ts3"};
    TextBox zt1{this, "zt1"}, Text21{this, "Text21"}, zt2{this, "zt2"}, zt22{this, "zt22"}, zt3{this, "zt3"};
    TextBox zz1{this, "zz1"}, Text22{this, "Text22"}, zz2{this, "zz2"}, zz22{this, "zz22"}, zz3{this, "zz3"};
    TextBox zs1{this, "zs1"}, Text23{this, "Text23"}, zs2{this, "zs2"}, zs22{this, "zs22"}, zs3{this, "zs3"};
    TextBox Text70{this, "Text70"};  // lead angle, degrees
    Picture Image5{this, "Image5"};  // the standard's formula of the pitch-diameter tolerance
    Picture Image1{this, "Image1"};  // the standard's words on the step mean d

    void Command6_Click();
    void Command9_Click();
    void Command7_Click();
    void Text19_Change();

protected:
    void Design() override;
    void Form_Load() override;

private:
    // ---- the window
    void DesignExternalPage();
    void DesignInternalPage();
    void DesignCheckPlugPage();
    // The theoretical best wire of the pitch typed into `pitchBox`, shown with `pattern`.
    static void ShowBestWire(const Control& pitchBox, Control& resultBox, std::string_view pattern);

    // ---- page 0 (metric_thread_external.cpp)
    // The ring-gauge values of one calculation, each 0 where Td2 lies in no band.
    struct RingGaugeValues {
        double TR = 0, ZR = 0, WGO = 0, WNG = 0;
        float TPL = 0;  // single precision, as the gauge sums add it
    };
    bool WriteUpperDeviation(metric::Position position, double P);
    void WriteRingGaugeResults(double d, double P, double Td2, const RingGaugeValues& gauge);
    void FormatExternalResults();
    void WriteRingGaugeTerms(double P, double Td2, const RingGaugeValues& gauge);
    void WriteRingBlanks(double d, double P);

    // ---- page 2 (metric_thread_checkplug.cpp)
    void WriteCheckPlugs(double d, double P, double es, double Td2, const metric::RingGaugeTolerances& gauge,
                         const metric::CheckPlugReductions& reduction);
    void FormatCheckPlugTable();
};

}  // namespace qv
