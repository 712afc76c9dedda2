#pragma once
// The metric buttress thread calculator (GB/T 13576, load flank 3°, trailing flank 30°): one
// window with three pages, the external thread with its GO and NOT-GO thread ring gauges (page 0),
// the internal thread with its GO and NOT-GO thread plug gauges (page 1) and pictures of the
// standard (page 2).
//
// Files: buttress_thread.cpp holds the design of the window and what belongs to it as a whole
// (start values, best-wire boxes, the self-formatting minor diameter, the print buttons);
// buttress_thread_external.cpp the calculation of page 0, buttress_thread_internal.cpp that of
// page 1.
#include "engineering/buttress_tables.h"
#include "forms/window.h"

namespace qv {

class 米制锯齿形螺纹 : public Window {
public:
    米制锯齿形螺纹() : Window("米制锯齿形螺纹") {}

    // ======================================================================== the window
    TabControl SSTab1{this, "SSTab1"};
    // (0) thread size, (1) commands, (2) external results, (4) three-wire value on page 0;
    // (5) best wire, (3) internal results, (6) plug gauges on page 1.
    ControlArray<Frame> Frame3{this, "Frame3"};

    // ======================================================================== page 0
    // "外螺纹参数": external thread, GO and NOT-GO ring gauges.
    Frame Frame1{this, "Frame1"};    // "三针直径计算"
    TextBox Text15{this, "Text15"};  // pitch for the best wire
    TextBox Text16{this, "Text16"};  // best wire
    CommandButton Command2{this, "Command2"};  // "计算"
    CommandButton Command4{this, "Command4"};  // "打印"
    TextBox t1{this, "t1"};          // nominal diameter d
    TextBox t2{this, "t2"};          // pitch P
    ComboBox txtd01{this, "txtd01"};  // measuring wire W
    OptionButton Op7e{this, "Op7e"};
    OptionButton Op8e{this, "Op8e"};
    OptionButton Op8c{this, "Op8c"};
    OptionButton Op9c{this, "Op9c"};
    TextBox t3{this, "t3"};    // major diameter, as typed
    TextBox t5{this, "t5"};    // its lower deviation
    TextBox t6{this, "t6"};    // pitch diameter d2
    TextBox t7{this, "t7"};    // its upper deviation es
    TextBox t8{this, "t8"};    // its lower deviation es − Td2
    TextBox t9{this, "t9"};    // minor diameter d3, shows three decimals
    TextBox t34{this, "t34"};  // its lower deviation
    TextBox t16{this, "t16"};  // three-wire value M
    TextBox t17{this, "t17"};
    TextBox t18{this, "t18"};
    Frame Frame2{this, "Frame2"};  // "螺纹牙形": the profile sketch
    TextBox Text10{this, "Text10"};
    TextBox Text1{this, "Text1"};
    ControlArray<Label> lblExt{this, "lblExt"};
    ControlArray<Line> lnProfile{this, "lnProfile"};
    // GO thread ring gauge
    Frame Frame7{this, "Frame7"};
    ControlArray<Line> lnGo{this, "lnGo"};
    ControlArray<Label> lblGo{this, "lblGo"};
    TextBox Te70{this, "Te70"};  // minimum major diameter
    TextBox Te39{this, "Te39"};  // pitch diameter
    TextBox Te24{this, "Te24"};
    TextBox Te32{this, "Te32"};  // minor diameter
    TextBox Te23{this, "Te23"};
    TextBox Te22{this, "Te22"};  // pitch-diameter wear deviation
    TextBox Te25{this, "Te25"}, Te26{this, "Te26"};
    TextBox Te28{this, "Te28"}, Te29{this, "Te29"}, Te30{this, "Te30"}, Te33{this, "Te33"};
    TextBox Te34{this, "Te34"}, Te36{this, "Te36"};
    // NOT-GO thread ring gauge
    Frame Frame8{this, "Frame8"};
    ControlArray<Line> lnNotGo{this, "lnNotGo"};
    ControlArray<Label> lblNotGo{this, "lblNotGo"};
    TextBox Te14{this, "Te14"};    // minimum major diameter
    TextBox Te110{this, "Te110"};  // pitch diameter
    TextBox Te120{this, "Te120"};
    TextBox Te140{this, "Te140"};  // minor diameter
    TextBox Te19{this, "Te19"};
    TextBox Te20{this, "Te20"};    // pitch-diameter wear deviation
    TextBox Te27{this, "Te27"}, Te35{this, "Te35"};
    TextBox Te44{this, "Te44"}, Te45{this, "Te45"}, Te46{this, "Te46"}, Te47{this, "Te47"};
    TextBox Te40{this, "Te40"}, Te41{this, "Te41"}, Te42{this, "Te42"}, Te43{this, "Te43"};
    TextBox Te48{this, "Te48"};

    void Command2_Click();  // buttress_thread_external.cpp
    void Command4_Click();
    void Text15_Change();
    void T9_Change();

    // ======================================================================== page 1
    // "内螺纹参数": internal thread, GO and NOT-GO plug gauges.
    TextBox Te17{this, "Te17"};       // pitch for the best wire
    TextBox Te18{this, "Te18"};       // best wire
    ComboBox txtd02{this, "txtd02"};  // measuring wire W
    Frame Frame4{this, "Frame4"};     // "三针直径计算"
    TextBox Te3{this, "Te3"};         // nominal diameter D
    TextBox Te4{this, "Te4"};         // pitch P
    CommandButton Command1{this, "Command1"};  // "计算"
    CommandButton Command3{this, "Command3"};  // "打印"
    OptionButton Op7H{this, "Op7H"};
    OptionButton Op8H{this, "Op8H"};
    OptionButton Op9H{this, "Op9H"};
    TextBox Te5{this, "Te5"};  // major diameter, as typed
    TextBox T11{this, "T11"};  // its tolerance
    TextBox Te6{this, "Te6"};  // pitch diameter D2
    TextBox Te2{this, "Te2"};  // its tolerance TD2
    TextBox Te7{this, "Te7"};  // minor diameter D1
    TextBox Te8{this, "Te8"};  // its tolerance TD1
    ControlArray<Label> lblInt{this, "lblInt"};
    // plug gauges: GO left, NOT-GO right
    ControlArray<Line> lnPlug{this, "lnPlug"};
    ControlArray<Label> lblPlug{this, "lblPlug"};
    TextBox T23{this, "T23"}, T24{this, "T24"}, T25{this, "T25"}, T26{this, "T26"};
    TextBox Te9{this, "Te9"}, T28{this, "T28"}, Te11{this, "Te11"}, T31{this, "T31"};
    TextBox T27{this, "T27"}, T30{this, "T30"};
    TextBox Te12{this, "Te12"}, Te13{this, "Te13"};
    TextBox T40{this, "T40"}, T41{this, "T41"};
    TextBox Te65{this, "Te65"}, Te67{this, "Te67"}, Te68{this, "Te68"};
    TextBox Te64{this, "Te64"}, Te57{this, "Te57"}, Te56{this, "Te56"};
    TextBox Te63{this, "Te63"}, Te61{this, "Te61"}, Te60{this, "Te60"}, Te59{this, "Te59"};
    TextBox Te52{this, "Te52"}, Te54{this, "Te54"}, Te55{this, "Te55"};
    Picture Image1{this, "Image1"};  // the parts of the buttress thread standard

    void Command1_Click();  // buttress_thread_internal.cpp
    void Command3_Click();
    void Te17_Change();

    // ======================================================================== page 2
    // "有关资料": pictures only.
    Picture Image2{this, "Image2"};  // basic profile
    Picture Image3{this, "Image3"};  // thread designation
    Picture Image4{this, "Image4"};  // preferred tolerance classes

protected:
    void Design() override;
    void Form_Load() override;

private:
    void DesignExternalPage();
    void DesignRingGaugeFrames();
    void DesignInternalPage();
    void DesignPlugGaugeFrame();
    void DesignReferencePage();

    // ---- page 0 (buttress_thread_external.cpp)
    void RunExternalClassBlock(buttress::ExternalClass cls);
    void WriteRingGauges();

    // ---- page 1 (buttress_thread_internal.cpp)
    void WritePlugGauges();
};

}  // namespace qv
