#pragma once
// 20. The unified inch 60° thread calculator (ASME B1.1 threads, gauges to JB/T 10865 or ASME
// B1.2): one window with four pages, the external thread of classes 1A, 2A, 3A with its ring
// gauges (page 0), the internal thread of classes 1B, 2B, 3B with its plug gauges and tapping
// data (page 1), the thread series of the common sizes (page 2) and the check plugs of the ring
// gauges (page 3).
//
// Files: unified_thread.cpp holds the design of the window and what belongs to it as a whole
// (start values, the best-wire boxes); each page has a file of its own:
// unified_thread_external.cpp (page 0), unified_thread_internal.cpp (page 1),
// unified_thread_series.cpp (page 2) and unified_thread_checkplug.cpp (page 3).
//
// Positions in the design are window twips: the tab control stands at the window's top-left, and
// each control is placed by its position in the window, converted to its container's.
#include <optional>

#include "engineering/unified_thread_tables.h"
#include "forms/window.h"

namespace qv {

class 美制统一螺纹 : public Window {
public:
    美制统一螺纹() : Window("美制统一螺纹") {}

    // ======================================================================== the window
    TabControl SSTab1{this, "SSTab1"};

    // ======================================================================== page 0
    // "外螺纹(牙形角60°)": external thread of class 1A, 2A or 3A, GO and NOT-GO ring gauges.
    Frame fraExternal{this, "fraExternal"};  // the page frame, no caption
    ControlArray<Label> lblExt{this, "lblExt"};
    ControlArray<Line> lnExt{this, "lnExt"};
    CommandButton Command9{this, "Command9"};  // "有关资料"
    Frame fraWire0{this, "fraWire0"};          // "理论三针直径计算"
    TextBox txtsz10{this, "txtsz10"};          // threads per inch for the best wire
    TextBox txtsz30{this, "txtsz30"};          // best wire, mm
    Frame fraClass0{this, "fraClass0"};        // "公差"
    OptionButton Op1{this, "Op1"};             // 1A
    OptionButton Op2{this, "Op2"};             // 2A
    OptionButton Op3{this, "Op3"};             // 3A
    Frame fraInput0{this, "fraInput0"};        // "输入螺纹尺寸(牙形角60°)"
    TextBox txtText24{this, "txtText24"};      // whole inches of the size
    TextBox txtText55{this, "txtText55"};      // numerator
    TextBox txtText23{this, "txtText23"};      // denominator
    TextBox w4{this, "w4"};                    // threads per inch
    ComboBox txtd01{this, "txtd01"};           // measuring wire W, mm
    Frame fraLimits0{this, "fraLimits0"};      // "螺纹参数"
    TextBox w5{this, "w5"}, w6{this, "w6"};    // major diameter, max and min, inch
    TextBox w7{this, "w7"};                    // major diameter, max, mm
    TextBox w8{this, "w8"};                    // its tolerance, mm
    TextBox w9{this, "w9"}, w10{this, "w10"};  // pitch diameter, max and min, inch
    TextBox w11{this, "w11"};                  // pitch diameter, max, mm
    TextBox w12{this, "w12"};                  // its tolerance, mm
    TextBox Text5{this, "Text5"};              // minor diameter, max, inch
    TextBox w34{this, "w34"};                  // the same in mm
    TextBox w13{this, "w13"};                  // thread depth, mm
    TextBox w14{this, "w14"};                  // tool-tip width, mm
    TextBox Text2{this, "Text2"};              // three-wire value M, max, mm
    TextBox Text4{this, "Text4"};              // its tolerance, mm
    TextBox Text13{this, "Text13"};            // lead angle, degrees
    Frame fraCommand0{this, "fraCommand0"};    // "命令"
    CommandButton Command4{this, "Command4"};  // "先清除"
    CommandButton Command1{this, "Command1"};  // "后计算"
    CommandButton Command6{this, "Command6"};  // "再打印"
    // GO ring gauge: sizes on the left, the terms of the pitch and minor diameters on the right
    Frame fraGo{this, "fraGo"};
    Picture imgGo{this, "imgGo"};
    TextBox Text300{this, "Text300"};    // major diameter, lower limit
    TextBox Text600{this, "Text600"};    // pitch diameter
    TextBox Text1200{this, "Text1200"};  // its tolerance TR
    TextBox Text700{this, "Text700"};    // minor diameter
    TextBox Text1400{this, "Text1400"};  // its tolerance Ta
    TextBox Text22{this, "Text22"};      // pitch-diameter wear deviation 2c
    TextBox Text28{this, "Text28"}, Text29{this, "Text29"}, Text30{this, "Text30"}, Text33{this, "Text33"};
    TextBox Text34{this, "Text34"}, Text36{this, "Text36"}, Text11{this, "Text11"}, Text12{this, "Text12"};
    // NOT-GO ring gauge
    Frame fraNotGo{this, "fraNotGo"};
    Picture imgNotGo{this, "imgNotGo"};
    TextBox Text800{this, "Text800"};    // major diameter, lower limit
    TextBox Text900{this, "Text900"};    // pitch diameter
    TextBox Text100{this, "Text100"};    // its tolerance TR
    TextBox Text1000{this, "Text1000"};  // minor diameter
    TextBox Text400{this, "Text400"};    // its tolerance Ta
    TextBox Text44{this, "Text44"}, Text45{this, "Text45"}, Text46{this, "Text46"}, Text47{this, "Text47"};
    TextBox Text40{this, "Text40"}, Text41{this, "Text41"}, Text42{this, "Text42"}, Text48{this, "Text48"};

    void Command1_Click();
    void Command4_Click();
    void Command6_Click();
    void Command9_Click();
    void txtsz10_Change();
    void txtsz30_Change();

    // ======================================================================== page 1
    // "内螺纹(牙形角60°)": internal thread of class 1B, 2B or 3B, plug gauges, tapping.
    Frame fraInternal{this, "fraInternal"};  // the page frame
    ControlArray<Label> lblInt{this, "lblInt"};
    ControlArray<Line> lnInt{this, "lnInt"};
    Frame fraWire1{this, "fraWire1"};        // "理论三针直径计算"
    TextBox txtT1{this, "txtT1"};            // threads per inch for the best wire
    TextBox txtT2{this, "txtT2"};            // best wire, mm
    Frame fraClass1{this, "fraClass1"};      // "公差"
    OptionButton Op10{this, "Op10"};         // 1B
    OptionButton Op20{this, "Op20"};         // 2B
    OptionButton Op30{this, "Op30"};         // 3B
    Frame fraInput1{this, "fraInput1"};      // "输入螺纹尺寸(牙形角60°美制统一螺纹)"
    TextBox txtText52{this, "txtText52"};    // whole inches of the size
    TextBox txtText53{this, "txtText53"};    // numerator
    TextBox txtText54{this, "txtText54"};    // denominator
    TextBox txtw400{this, "txtw400"};        // threads per inch
    ComboBox txtd02{this, "txtd02"};         // measuring wire W, mm
    Frame fraStandard{this, "fraStandard"};  // "螺纹规标准"
    OptionButton Op6{this, "Op6"};           // JB/T 10865-2008
    OptionButton Op7{this, "Op7"};           // ASME B1.2-1983
    Frame fraLimits1{this, "fraLimits1"};    // "内螺纹参数"
    TextBox Text1{this, "Text1"};            // major diameter, min, inch
    TextBox w15{this, "w15"};                // the same in mm
    TextBox w16{this, "w16"}, w17{this, "w17"};  // pitch diameter, max and min (basic), inch
    TextBox w18{this, "w18"}, w19{this, "w19"};  // pitch diameter, min, mm, and its tolerance
    TextBox k{this, "k"}, Text8{this, "Text8"};  // minor diameter, max and min, inch
    TextBox Text6{this, "Text6"}, w23{this, "w23"};  // minor diameter, min, mm, and its tolerance
    TextBox w24{this, "w24"};                // thread depth, mm
    TextBox w25{this, "w25"};                // tool-tip width, mm
    Frame fraGauge1{this, "fraGauge1"};      // "螺纹规参数"
    TextBox A1{this, "A1"}, A4{this, "A4"};      // GO plug: major diameter and its tolerance
    TextBox A7{this, "A7"}, A10{this, "A10"};    // GO plug: pitch diameter and its tolerance
    TextBox A11{this, "A11"};                    // GO plug: largest minor diameter (JB/T)
    TextBox w32{this, "w32"}, Text3{this, "Text3"};  // GO plug: M value and its tolerance
    TextBox Text10{this, "Text10"};              // GO plug: wear deviation (JB/T)
    TextBox A5{this, "A5"}, A13{this, "A13"};    // NOT-GO plug: major diameter and its tolerance
    TextBox A3{this, "A3"}, A12{this, "A12"};    // NOT-GO plug: pitch diameter and its tolerance
    TextBox A8{this, "A8"};                      // NOT-GO plug: largest minor diameter (JB/T)
    TextBox w33{this, "w33"}, Text7{this, "Text7"};  // NOT-GO plug: M value and its tolerance
    TextBox Text18{this, "Text18"}, Text140{this, "Text140"};  // ASME plain GO minor gauge
    TextBox Text19{this, "Text19"}, Text21{this, "Text21"};    // ASME plain NOT-GO minor gauge
    TextBox Text65{this, "Text65"}, Text67{this, "Text67"}, Text68{this, "Text68"};  // GO pitch line
    TextBox Text63{this, "Text63"}, Text61{this, "Text61"};  // NOT-GO pitch line
    TextBox Text64{this, "Text64"}, Text58{this, "Text58"};  // minor-diameter line
    Frame fraTapping{this, "fraTapping"};    // "攻丝"
    TextBox w29{this, "w29"};                // tap drill diameter, mm
    TextBox w30{this, "w30"};                // depth of the drilled hole, mm
    TextBox w31{this, "w31"};                // depth of the thread, mm
    Frame fraCommand1{this, "fraCommand1"};  // "命令"
    CommandButton Command3{this, "Command3"};    // "先清除"
    CommandButton Command10{this, "Command10"};  // "后计算"
    CommandButton Command2{this, "Command2"};    // "再打印"

    void Command10_Click();
    void Command3_Click();
    void Command2_Click();
    void txtT1_Change();
    void txtT2_Change();

    // ======================================================================== page 2
    // "螺纹知识": the thread series of the common sizes.
    Frame fraSeries{this, "fraSeries"};      // "标准系列"
    ListBox L1{this, "L1"};                  // the sizes
    TextBox T1{this, "T1"};                  // the series of the picked size
    ControlArray<Label> lblSeries{this, "lblSeries"};
    OleObject OLE1{this, "OLE1"};            // "中径公差带位置图.gif"

    void L1_Click();

    // ======================================================================== page 3
    // "校对螺纹塞规": check plugs of the ring gauges.
    Frame fraCheckPlug{this, "fraCheckPlug"};  // the page frame
    ControlArray<Label> lblPlug{this, "lblPlug"};
    ControlArray<Line> lnPlug{this, "lnPlug"};
    Frame fraWire3{this, "fraWire3"};          // "理论三针直径计算"
    TextBox Text120{this, "Text120"};          // threads per inch for the best wire
    TextBox Text1010{this, "Text1010"};        // best wire, mm
    Frame fraClass3{this, "fraClass3"};        // "选择螺纹公差级别"
    OptionButton Option1{this, "Option1"};     // 1A
    OptionButton Option2{this, "Option2"};     // 2A
    OptionButton Option3{this, "Option3"};     // 3A
    Frame fraInput3{this, "fraInput3"};        // "输入螺纹尺寸(牙形角60°)"
    TextBox txtText43{this, "txtText43"};      // whole inches of the size
    TextBox txtText42{this, "txtText42"};      // numerator
    TextBox txtText41{this, "txtText41"};      // denominator
    TextBox txtText40{this, "txtText40"};      // threads per inch
    ComboBox txtd03{this, "txtd03"};           // measuring wire W, mm
    Frame fraCommand3{this, "fraCommand3"};    // "命令"
    CommandButton Command5{this, "Command5"};  // "先清除"
    CommandButton Command8{this, "Command8"};  // "后计算"
    CommandButton Command7{this, "Command7"};  // "再打印"
    Frame fraTable3{this, "fraTable3"};        // the check-plug table
    TextBox Text31{this, "Text31"};            // tolerance of the major column
    TextBox Text32{this, "Text32"};            // tolerance of the pitch column
    TextBox Text39{this, "Text39"};            // tolerance of the M column
    // rows TT, TZ, TS, ZT, ZZ, ZS: major, pitch, M over the wire, minor
    TextBox tt1{this, "tt1"}, tt2{this, "tt2"}, tt22{this, "tt22"}, tt3{this, "tt3"};
    TextBox tz1{this, "tz1"}, tz2{this, "tz2"}, tz22{this, "tz22"}, tz3{this, "tz3"};
    TextBox ts1{this, "ts1"}, ts2{this, "ts2"}, ts22{this, "ts22"}, ts3{this, "ts3"};
    TextBox zt1{this, "zt1"}, zt2{this, "zt2"}, zt22{this, "zt22"}, zt3{this, "zt3"};
    TextBox zz1{this, "zz1"}, zz2{this, "zz2"}, zz22{this, "zz22"}, zz3{this, "zz3"};
    TextBox zs1{this, "zs1"}, zs2{this, "zs2"}, zs22{this, "zs22"}, zs3{this, "zs3"};

    void Command8_Click();
    void Command5_Click();
    void Command7_Click();
    void Text120_Change();

protected:
    void Design() override;
    void Form_Load() override;

private:
    void DesignExternalPage();
    void DesignInternalPage();
    void DesignSeriesPage();
    void DesignCheckPlugPage();

    // ---- page 0 (unified_thread_external.cpp)
    // What one press of "后计算" holds beside the boxes, inch unless told.
    struct ExternalThread {
        double D = 0;    // size, four decimals
        double n = 0;    // threads per inch
        double P = 0;    // pitch, eight decimals
        double W = 0;    // wire, mm
        double Td2 = 0;  // class 2A pitch-diameter tolerance
        double es = 0;   // allowance
        double c = 0, TR = 0, Ta = 0;  // ring-gauge tolerances, 0 where unset
        bool hasTR = false;
    };
    void WriteClass1A(const ExternalThread& t);
    void WriteClass2A(const ExternalThread& t);
    void WriteClass3A(const ExternalThread& t);
    void WriteRingGaugeLines(const ExternalThread& t, unified::ExternalClass cls);

    // ---- page 3 (unified_thread_checkplug.cpp)
    // What one press of "后计算" holds for the class block; mm unless told.
    struct CheckPlugThread {
        double D = 0, P = 0, n = 0, W = 0;  // inch, inch, per inch, mm
        double Td2 = 0, es = 0;             // inch
        float TR = 0;                       // ring-gauge pitch tolerance, single precision
        double ZR = 0, Q = 0;
        double POver1732 = 0;               // P / 1.732, inch
        double Tmaj = 0, Tpit = 0;          // check-plug tolerances, 0 where unset
        double Ogo = 0, Ong = 0;            // offsets of the GO and NOT-GO sides
    };
    void WriteCheckPlugs(const CheckPlugThread& t, unified::ExternalClass cls);

    // ---- page 1 (unified_thread_internal.cpp)
    // What one press of "后计算" holds beside the boxes.
    struct InternalThread {
        double whole = 0;  // the whole-number box as typed
        double D = 0, P = 0, n = 0;  // inch, inch, per inch
        double W = 0;      // wire, mm
        double Td2 = 0;    // class 2A pitch-diameter tolerance, inch
        std::optional<double> fV;  // plain-gauge tolerance, mm
    };
    void WriteInternalClass(const InternalThread& t, unified::InternalClass cls);
    void WritePlugGaugeLines(const InternalThread& t, unified::InternalClass cls);
};

}  // namespace qv
