#pragma once
// The American buttress thread calculator (ANSI B1.9, load flank 7°, trailing flank 45°): limits of
// size in millimetres from a diameter in inches and a number of threads per inch, the external
// thread of class 2A or 3A with its three-wire value (page 0), the internal thread of class 2B or
// 3B (page 1).
#include "forms/window.h"

namespace qv {

class 美制锯齿形螺纹 : public Window {
public:
    美制锯齿形螺纹() : Window("美制锯齿形螺纹") {}

    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Frame> Frame3{this, "Frame3"};  // (1) commands, (0) size, (2) limits, (4) M; (5), (3) page 1

    // ======================================================================== page 0
    Frame Frame1{this, "Frame1"};    // "三针直径计算"
    TextBox Text15{this, "Text15"};  // threads per inch for the best wire
    TextBox Text16{this, "Text16"};  // best wire, mm
    CommandButton Command2{this, "Command2"};  // "计算"
    CommandButton Command4{this, "Command4"};  // "打印"
    TextBox t1{this, "t1"};          // nominal diameter d, inches
    TextBox t2{this, "t2"};          // threads per inch n
    ComboBox txtd01{this, "txtd01"};  // measuring wire W, mm
    OptionButton Op2A{this, "Op2A"};
    OptionButton Op3A{this, "Op3A"};
    TextBox t3{this, "t3"};          // major diameter
    TextBox Text2{this, "Text2"};    // upper deviation, as a magnitude below the size
    TextBox t5{this, "t5"};          // lower deviation
    TextBox t6{this, "t6"};          // pitch diameter
    TextBox t7{this, "t7"}, t8{this, "t8"};
    TextBox t9{this, "t9"};          // smallest minor diameter
    TextBox t16{this, "t16"};        // three-wire value M
    TextBox t17{this, "t17"}, t18{this, "t18"};
    Frame Frame2{this, "Frame2"};    // "螺纹牙形"
    TextBox Text10{this, "Text10"};  // half the flank depth on the pitch line, mm
    TextBox Text1{this, "Text1"};    // root flat, mm
    ControlArray<Label> lblExt{this, "lblExt"};
    ControlArray<Line> lnExt{this, "lnExt"};

    void Command2_Click();
    void Command4_Click();
    void Text15_Change();
    void T9_Change();
    void Text1_Change();
    void Text10_Change();
    void Text16_Change();

    // ======================================================================== page 1
    TextBox Text3{this, "Text3"};  // nominal diameter D, inches
    TextBox Text4{this, "Text4"};  // threads per inch n
    CommandButton Command1{this, "Command1"};  // "计 算", the default button
    CommandButton Command3{this, "Command3"};  // "打 印"
    OptionButton Op2B{this, "Op2B"};
    OptionButton Op3B{this, "Op3B"};
    TextBox Text5{this, "Text5"};  // smallest major diameter
    TextBox Text6{this, "Text6"};  // pitch diameter
    TextBox Text9{this, "Text9"};  // its tolerance
    TextBox Text7{this, "Text7"};  // minor diameter
    TextBox Text8{this, "Text8"};  // its tolerance
    ControlArray<Label> lblInt{this, "lblInt"};
    ControlArray<Line> lnInt{this, "lnInt"};

    void Command1_Click();
    void Command3_Click();

protected:
    void Design() override;
    void Form_Load() override;

private:
    void DesignExternalPage();
    void DesignInternalPage();
};

}  // namespace qv
