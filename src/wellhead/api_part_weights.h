/*
 * Declares the window of part weight calculators. Each calculator has dimension boxes on a page of
 * SSTab1, a calculate button that writes one result box, and a clear button that resets its
 * inputs. Most calculators pair two option buttons that choose between two forms of the result;
 * when both are checked, the second button's value is written last and stays. The two Change
 * handlers keep the casing-head and weld-neck results at three decimals.
 */
#pragma once
// 17. Weights of valve and wellhead parts whose dimensions the user types on a sketch: tubing
// head, tubing hanger, valve stem, valve body, choke, casing head, weld-neck flange, combination
// valve and gate plate. Nine calculators on seven pages, each with its own calculate and clear
// buttons and one result box; none touches another's boxes.
#include "forms/window.h"

namespace qv {

// Every control is a member constructed with its own name, grouped by calculator in page order, so
// each handler reaches its boxes directly.
class API产品类重量计算I : public Window {
public:
    API产品类重量计算I() : Window("API产品类重量计算I") {}

    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Frame> Frame1{this, "Frame1"};  // 0 tubing head, 1 hanger, 5 stem; 2 valve body, 3 choke, 4 casing head, 6 combination valve
    Frame Frame2{this, "Frame2"};                // "焊颈法兰重量计算"
    Frame Frame3{this, "Frame3"};                // gate plate
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Line> Line1{this, "Line1"};

    // Tubing head (page "油管头").
    TextBox txtw70{this, "txtw70"}, txtw71{this, "txtw71"}, txtw72{this, "txtw72"}, txtw73{this, "txtw73"};
    // Commandw80 reads txtw70 to txtw81 leniently as single-precision values, and P5, Text18 to
    // Text22, Text32 to Text34, Text36 and Text37 through Number; txtw82 holds the result.
    TextBox txtw74{this, "txtw74"}, txtw75{this, "txtw75"}, txtw76{this, "txtw76"}, txtw77{this, "txtw77"};
    TextBox txtw78{this, "txtw78"}, txtw79{this, "txtw79"}, txtw80{this, "txtw80"}, txtw81{this, "txtw81"};
    TextBox txtw82{this, "txtw82"}, P5{this, "P5"};
    TextBox Text18{this, "Text18"}, Text19{this, "Text19"}, Text20{this, "Text20"}, Text21{this, "Text21"};
    TextBox Text22{this, "Text22"}, Text32{this, "Text32"}, Text33{this, "Text33"}, Text34{this, "Text34"};
    TextBox Text36{this, "Text36"}, Text37{this, "Text37"};
    // Option31 writes TubingHeadBody as computed and Option3 multiplies it by kCubicInchFactor;
    // with neither checked txtw82 shows 0.
    OptionButton Option31{this, "Option31"}, Option3{this, "Option3"};
    CommandButton Commandw80{this, "Commandw80"}, Commandw81{this, "Commandw81"};

    // Tubing hanger (page "油管挂").
    TextBox txtT1{this, "txtT1"}, txtT2{this, "txtT2"}, txtT3{this, "txtT3"}, txtt4{this, "txtt4"};
    TextBox txtt5{this, "txtt5"}, txtt6{this, "txtt6"}, txtt7{this, "txtt7"}, txtt8{this, "txtt8"};
    TextBox txtT9{this, "txtT9"};
    // Op105 and Op106 call HangerWeight with false and true; with neither checked txtT9 gets 0.
    OptionButton Op105{this, "Op105"}, Op106{this, "Op106"};
    CommandButton CommandA{this, "CommandA"}, Commandb{this, "Commandb"};

    // Valve stem (page "油管挂", frame "阀杆").
    TextBox Text24{this, "Text24"}, Text25{this, "Text25"}, Text26{this, "Text26"}, Text27{this, "Text27"};
    TextBox Text28{this, "Text28"}, Text230{this, "Text230"}, Text38{this, "Text38"}, Text39{this, "Text39"};
    // Option1 and Option2 call StemWeight with false and true; with neither checked Text39 keeps
    // its old text, only reformatted.
    OptionButton Option1{this, "Option1"}, Option2{this, "Option2"};
    CommandButton Command2{this, "Command2"}, Command30{this, "Command30"};

    // Valve body (page "阀体").
    TextBox t80{this, "t80"}, t81{this, "t81"}, t82{this, "t82"}, t83{this, "t83"}, t84{this, "t84"};
    TextBox t85{this, "t85"}, t86{this, "t86"}, t87{this, "t87"}, t88{this, "t88"}, t89{this, "t89"};
    TextBox t90{this, "t90"}, Text48{this, "Text48"}, Text49{this, "Text49"};
    // Op1 keeps ValveBodyWeight as computed and Op2 multiplies it by kCubicInchFactor, writing
    // t90.
    OptionButton Op1{this, "Op1"}, Op2{this, "Op2"};
    CommandButton Command10{this, "Command10"}, Command11{this, "Command11"};

    // Choke (page "节流阀").
    TextBox txtP1{this, "txtP1"}, txtP2{this, "txtP2"}, txtP3{this, "txtP3"}, txtP4{this, "txtP4"};
    TextBox txtP5{this, "txtP5"}, txtP6{this, "txtP6"}, txtP7{this, "txtP7"}, txtP8{this, "txtP8"};
    TextBox txtP9{this, "txtP9"}, txtP10{this, "txtP10"}, txtP11{this, "txtP11"}, txtP12{this, "txtP12"};
    // txtP01 carries rho and txtPP1 receives the weight; the choke has no option buttons.
    TextBox txtP13{this, "txtP13"}, txtp14{this, "txtp14"}, txtP01{this, "txtP01"}, txtPP1{this, "txtPP1"};
    Picture Image1{this, "Image1"};
    CommandButton Command101{this, "Command101"}, Command1{this, "Command1"};

    // Casing head (page "套管头").
    TextBox Text1{this, "Text1"}, Text2{this, "Text2"}, Text3{this, "Text3"}, Text4{this, "Text4"};
    TextBox Text5{this, "Text5"}, Text6{this, "Text6"}, Text7{this, "Text7"}, Text8{this, "Text8"};
    TextBox Text9{this, "Text9"}, Text10{this, "Text10"}, Text11{this, "Text11"}, Text12{this, "Text12"};
    TextBox Text13{this, "Text13"}, Text14{this, "Text14"}, Text15{this, "Text15"}, Text16{this, "Text16"};
    TextBox Text17{this, "Text17"}, Text31{this, "Text31"};
    // Op26 writes CasingHeadBody as computed and Op27 multiplies it by kCubicInchFactor; Text11 is
    // the result, not an input.
    OptionButton Op26{this, "Op26"}, Op27{this, "Op27"};
    CommandButton Command12{this, "Command12"}, Command13{this, "Command13"};

    // Weld-neck flange (page "套管头", frame "焊颈法兰重量计算").
    TextBox Text29{this, "Text29"}, Text30{this, "Text30"}, Text60{this, "Text60"}, Text61{this, "Text61"};
    TextBox Text62{this, "Text62"}, Text63{this, "Text63"}, Text64{this, "Text64"}, Text65{this, "Text65"};
    TextBox Text66{this, "Text66"}, Text67{this, "Text67"};
    // Op98 and Op99 choose between WeldNeckWeight and that value times kCubicInchFactor, written
    // to Text67.
    OptionButton Op98{this, "Op98"}, Op99{this, "Op99"};
    CommandButton Command85{this, "Command85"}, Command86{this, "Command86"};

    // Combination valve (page "组合阀").
    TextBox z{this, "z"}, x{this, "x"}, v{this, "v"}, a{this, "a"}, s{this, "s"}, b{this, "b"};
    // m receives the weight at one decimal; the clear button leaves Text58 and Text23 as they are.
    TextBox n{this, "n"}, c{this, "c"}, m{this, "m"}, Text58{this, "Text58"}, Text23{this, "Text23"};
    CommandButton Command2q{this, "Command2q"}, Command1q{this, "Command1q"};

    // Gate plate (page "阀板").
    TextBox Text2300{this, "Text2300"}, Text40{this, "Text40"}, Text35{this, "Text35"}, Text41{this, "Text41"};
    TextBox Text42{this, "Text42"}, Text45{this, "Text45"}, Text43{this, "Text43"}, Text44{this, "Text44"};
    // Text46 supplies rho and Text47 the result; there are no option buttons here.
    TextBox Text46{this, "Text46"}, Text47{this, "Text47"};
    Picture Image2{this, "Image2"};
    CommandButton Command3{this, "Command3"}, Command4{this, "Command4"};

    void Commandw80_Click();
    void Commandw81_Click();
    void CommandA_Click();
    void Commandb_Click();
    void Command2_Click();
    void Command30_Click();
    void Command3_Click();
    void Command4_Click();
    void Command12_Click();
    void Command13_Click();
    void Command85_Click();
    void Command86_Click();
    void Command10_Click();
    void Command11_Click();
    void Command101_Click();
    void Command1_Click();
    void Command2q_Click();
    void Command1q_Click();
    // These reformat Text11 and Text67 to three decimals when their text changes.
    void Text11_Change();
    void Text67_Change();

protected:
    void Design() override;

private:
    void DesignTubingHead();
    void DesignHanger();
    void DesignStem();
    void DesignValveBody();
    void DesignChoke();
    void DesignCasingHead();
    void DesignWeldNeck();
    void DesignCombinationValve();
    void DesignGatePlate();
    int nextLabel_ = 0;
    int nextLine_ = 0;
};

}  // namespace qv
