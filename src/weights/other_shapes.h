#pragma once
// 55. Weights of other shapes: specific gravities of common materials; a ring of round section; hollow
// cone frustums and a trapezoid prism; a plate of circular-segment outline; equal-angle and channel
// bars, a round bar with two flats; round, square and hexagon bar, tube and plate of four materials.
#include "engineering/shape_weights.h"
#include "forms/window.h"

namespace qv {

class 其它类重量计算 : public Window {
public:
    其它类重量计算() : Window("其它类重量计算") {}

    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Line> Line1{this, "Line1"};
    ControlArray<Frame> Frame1{this, "Frame1"};
    ControlArray<Frame> Frame2{this, "Frame2"};

    // ---- 比重
    ListBox List3{this, "List3"};

    // ---- 圆环重量
    Frame Frame3{this, "Frame3"};
    Picture Image7{this, "Image7"};
    TextBox A1{this, "A1"};        // centre-line diameter D
    TextBox A2{this, "A2"};        // section diameter d
    TextBox A0{this, "A0"};        // specific gravity
    TextBox Text1{this, "Text1"};  // pieces
    TextBox AA{this, "AA"};        // weight, g
    CommandButton CommandA{this, "CommandA"};

    // ---- 圆维重量: cone by two diameters (left), by half-angle (right), trapezoid prism
    Picture Image4{this, "Image4"};
    TextBox txtU1{this, "txtU1"};    // small diameter D1
    TextBox txtU3{this, "txtU3"};    // large diameter D2
    TextBox txtU2{this, "txtU2"};    // bore d
    TextBox txtU4{this, "txtU4"};    // height H
    TextBox txtU01{this, "txtU01"};  // specific gravity
    CheckBox CheckU{this, "CheckU"};
    CheckBox CheckUU{this, "CheckUU"};
    TextBox txtUU1{this, "txtUU1"};  // weight, kg
    CommandButton CommandU{this, "CommandU"};
    CommandButton CommandUU{this, "CommandUU"};
    Picture Image3{this, "Image3"};
    TextBox txtb1{this, "txtb1"};    // half-angle, degrees
    TextBox txtB4{this, "txtB4"};    // large diameter D2
    TextBox txtB3{this, "txtB3"};    // height H
    TextBox txtB2{this, "txtB2"};    // bore d
    TextBox txtb01{this, "txtb01"};  // specific gravity
    OptionButton Optionb{this, "Optionb"};
    OptionButton Optionbb{this, "Optionbb"};
    TextBox txtbb1{this, "txtbb1"};  // weight, kg
    CommandButton Commandb{this, "Commandb"};
    CommandButton Commandbb{this, "Commandbb"};
    TextBox txtw50{this, "txtw50"};  // top width a
    TextBox txtw53{this, "txtw53"};  // bottom width b
    TextBox txtw51{this, "txtw51"};  // height h
    TextBox txtw52{this, "txtw52"};  // thickness t
    TextBox txtw54{this, "txtw54"};  // specific gravity
    TextBox txtw55{this, "txtw55"};  // weight, kg
    CommandButton Commandw10{this, "Commandw10"};

    // ---- 弓形重量
    Picture Image8{this, "Image8"};
    TextBox P5{this, "P5"};      // distance of the chord from the centre d
    TextBox P9{this, "P9"};      // radius R
    TextBox P2{this, "P2"};      // thickness t
    TextBox P01{this, "P01"};    // specific gravity
    TextBox Text2{this, "Text2"};  // central angle, degrees
    TextBox P05{this, "P05"};    // arc length
    TextBox P06{this, "P06"};    // chord length
    TextBox PP{this, "PP"};      // weight, kg
    CommandButton CommandPP{this, "CommandPP"};
    CommandButton CommandP0{this, "CommandP0"};

    // ---- 型钢重I
    Frame Frame108{this, "Frame108"};
    ListBox List101{this, "List101"};
    TextBox txte1{this, "txte1"};
    TextBox Text47{this, "Text47"};
    TextBox txte2{this, "txte2"};
    CommandButton Command106{this, "Command106"};
    Frame Frame109{this, "Frame109"};
    ListBox List103{this, "List103"};
    TextBox txte3{this, "txte3"};
    TextBox Text54{this, "Text54"};
    TextBox txte4{this, "txte4"};
    CommandButton Command202{this, "Command202"};
    Frame Frame5{this, "Frame5"};
    TextBox txtt52{this, "txtt52"};  // diameter D
    TextBox txtt51{this, "txtt51"};  // width across the flats W
    TextBox txtt50{this, "txtt50"};  // thickness T
    TextBox txtt53{this, "txtt53"};  // specific gravity
    OptionButton OpL{this, "OpL"};
    OptionButton OpK{this, "OpK"};
    TextBox txtt54{this, "txtt54"};  // weight, kg
    CommandButton Command8{this, "Command8"};

    // ---- 型钢重II
    // Materials of the five stock frames, four each: 碳素钢, 紫铜, 黄铜, 铝.
    OptionButton Option1{this, "Option1"};
    OptionButton Option2{this, "Option2"};
    OptionButton Option3{this, "Option3"};
    OptionButton Option4{this, "Option4"};
    OptionButton Option5{this, "Option5"};
    OptionButton Option6{this, "Option6"};
    OptionButton Option7{this, "Option7"};
    OptionButton Option8{this, "Option8"};
    OptionButton Option9{this, "Option9"};
    OptionButton Option10{this, "Option10"};
    OptionButton Option11{this, "Option11"};
    OptionButton Option12{this, "Option12"};
    OptionButton Option13{this, "Option13"};
    OptionButton Option14{this, "Option14"};
    OptionButton Option15{this, "Option15"};
    OptionButton Option16{this, "Option16"};
    OptionButton Option17{this, "Option17"};
    OptionButton Option18{this, "Option18"};
    OptionButton Option19{this, "Option19"};
    OptionButton Option20{this, "Option20"};
    TextBox txtq1{this, "txtq1"};
    TextBox txtq2{this, "txtq2"};
    TextBox Text18{this, "Text18"};
    TextBox txtq3{this, "txtq3"};
    CommandButton Command001{this, "Command001"};
    TextBox txtq4{this, "txtq4"};
    TextBox txtq5{this, "txtq5"};
    TextBox Text19{this, "Text19"};
    TextBox txtq6{this, "txtq6"};
    CommandButton Command002{this, "Command002"};
    TextBox txtq7{this, "txtq7"};
    TextBox txtq8{this, "txtq8"};
    TextBox Text20{this, "Text20"};
    TextBox txtq9{this, "txtq9"};
    CommandButton Command3{this, "Command3"};
    TextBox txtzul11{this, "txtzul11"};
    TextBox txtzul21{this, "txtzul21"};
    TextBox txtzul31{this, "txtzul31"};
    TextBox Text21{this, "Text21"};
    TextBox txtzul41{this, "txtzul41"};
    CommandButton Command123{this, "Command123"};
    CommandButton Command456{this, "Command456"};
    TextBox txtq10{this, "txtq10"};
    TextBox txtq11{this, "txtq11"};
    TextBox txtq12{this, "txtq12"};
    TextBox Text22{this, "Text22"};
    TextBox txtq13{this, "txtq13"};
    CommandButton Command2{this, "Command2"};

    void CommandA_Click();
    void CommandU_Click();
    void CommandUU_Click();
    void Commandb_Click();
    void Commandbb_Click();
    void Commandw10_Click();
    void CommandPP_Click();
    void CommandP0_Click();
    void Command106_Click();
    void Command202_Click();
    void Command8_Click();
    void Command001_Click();
    void Command002_Click();
    void Command3_Click();
    void Command123_Click();
    void Command2_Click();
    void Command456_Click();

protected:
    void Design() override;

private:
    void DesignRingPage();
    void DesignConePage();
    void DesignSegmentPage();
    void DesignSectionPage();
    void DesignStockPage();
    // The material chosen among a stock frame's four options, in the order of its option blocks.
    static bool StockMaterialOf(const OptionButton* const (&options)[4], shapes::StockMaterial& material);
    int label_ = 0;
    int line_ = 0;
};

}  // namespace qv
