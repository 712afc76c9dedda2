#pragma once
// 6. Common calculations: inch sizes and limits to millimetres, powers and roots, a surface-finish
// chart; angles in degrees, minutes, seconds and radians; right triangles, hexagons and the
// hypotenuse; chord, arc and central angle of a circle segment. Every frame is a calculator of its own.
#include "forms/window.h"

namespace qv {

class 常用计算 : public Window {
public:
    常用计算() : Window("常用计算") {}

    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Line> Line1{this, "Line1"};
    ControlArray<Frame> Frame1{this, "Frame1"};
    ControlArray<Frame> Frame2{this, "Frame2"};

    // ---- 公英制尺寸转换
    Frame Frame400{this, "Frame400"};
    TextBox txtText1000{this, "txtText1000"};  // whole inches
    TextBox txttext3000{this, "txttext3000"};  // numerator
    TextBox txttext4000{this, "txttext4000"};  // denominator
    TextBox txtText2000{this, "txtText2000"};  // millimetres
    TextBox txtText1100{this, "txtText1100"};  // decimal inches
    CommandButton Command1000{this, "Command1000"};
    TextBox txtzul1{this, "txtzul1"};  // inch limits
    TextBox txtzul2{this, "txtzul2"};
    TextBox txtzul3{this, "txtzul3"};  // smaller limit, mm
    TextBox txtzul6{this, "txtzul6"};  // tolerance above it
    TextBox txtzul4{this, "txtzul4"};  // mean size
    TextBox txtzul7{this, "txtzul7"};  // half tolerance either way
    TextBox txtzul5{this, "txtzul5"};  // larger limit
    TextBox txtzul8{this, "txtzul8"};  // tolerance below it
    CommandButton Command4{this, "Command4"};
    TextBox Text001{this, "Text001"};  // base
    TextBox Text002{this, "Text002"};  // exponent
    TextBox Text003{this, "Text003"};  // power
    CommandButton Command12{this, "Command12"};
    TextBox Text03{this, "Text03"};    // root index
    TextBox Text02{this, "Text02"};    // radicand
    TextBox Text01{this, "Text01"};    // root
    CommandButton Command13{this, "Command13"};
    Frame Frame5{this, "Frame5"};
    OleObject OLE1{this, "OLE1"};      // the surface-finish chart

    // ---- 角度转换
    TextBox c1{this, "c1"};
    TextBox c2{this, "c2"};
    TextBox c3{this, "c3"};
    TextBox c44{this, "c44"};
    CommandButton Command101{this, "Command101"};
    CommandButton Command201{this, "Command201"};
    TextBox c440{this, "c440"};
    TextBox c10{this, "c10"};
    TextBox c20{this, "c20"};
    TextBox c30{this, "c30"};
    CommandButton Command121{this, "Command121"};
    CommandButton Command20{this, "Command20"};
    TextBox zul55{this, "zul55"};
    TextBox zul66{this, "zul66"};
    CommandButton Command789{this, "Command789"};
    Frame Frame3{this, "Frame3"};
    TextBox X1{this, "X1"};
    TextBox X2{this, "X2"};
    CommandButton Command1{this, "Command1"};

    // ---- 参数计算
    TextBox Text11{this, "Text11"};  // leg a, opposite the angle
    TextBox Text21{this, "Text21"};  // hypotenuse c
    TextBox Text31{this, "Text31"};  // leg b, next to the angle
    TextBox Text41{this, "Text41"};  // angle θ, degrees
    CommandButton Command11{this, "Command11"};
    CommandButton Command21{this, "Command21"};
    TextBox Text210{this, "Text210"};  // across corners e
    TextBox Text110{this, "Text110"};  // across flats s
    TextBox Text310{this, "Text310"};  // side a
    CommandButton CommandL{this, "CommandL"};
    CommandButton CommandM{this, "CommandM"};
    Frame Frame6{this, "Frame6"};
    TextBox Text2{this, "Text2"};
    TextBox Text3{this, "Text3"};
    TextBox Text4{this, "Text4"};
    CommandButton Command2{this, "Command2"};

    // ---- 弦弧计算
    Picture Image8{this, "Image8"};
    TextBox P9{this, "P9"};    // radius
    TextBox P5{this, "P5"};    // distance of the chord from the centre
    TextBox P09{this, "P09"};  // central angle
    TextBox P05{this, "P05"};  // arc
    TextBox P06{this, "P06"};  // chord
    CommandButton CommandPP{this, "CommandPP"};
    CommandButton CommandP0{this, "CommandP0"};

    void Command1000_Click();
    void Command4_Click();
    void Command12_Click();
    void Command13_Click();
    void Command101_Click();
    void Command201_Click();
    void Command121_Click();
    void Command20_Click();
    void Command789_Click();
    void Command1_Click();
    void Command11_Click();
    void Command21_Click();
    void CommandL_Click();
    void CommandM_Click();
    void Command2_Click();
    void CommandPP_Click();
    void CommandP0_Click();

protected:
    void Design() override;

private:
    void DesignSizePage();
    void DesignAnglePage();
    void DesignGeometryPage();
    void DesignChordPage();
    int label_ = 0;
    int line_ = 0;
};

}  // namespace qv
