#pragma once
// Weight of hollow round parts: a cup with a blind bore, a cover with a hole in its end wall, a
// sleeve with a three-step bore and a sleeve counterbored from both ends.
#include "forms/window.h"

namespace qv {

class 罩类重量计算 : public Window {
public:
    罩类重量计算() : Window("罩类重量计算") {}

    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Frame> Frame1{this, "Frame1"};  // (3) cup, (1) sleeve counterbored from both ends
    Frame Frame3{this, "Frame3"};                // cover
    Frame Frame7{this, "Frame7"};                // sleeve with three bores
    ControlArray<Picture> Image1{this, "Image1"};
    Picture Image2{this, "Image2"};
    ControlArray<Label> Label1{this, "Label1"};

    // Frame "1", cup.
    TextBox txtwg21{this, "txtwg21"};  // length L
    TextBox txtwg22{this, "txtwg22"};  // outside diameter D
    TextBox txtwg24{this, "txtwg24"};  // bore d
    TextBox txtwg23{this, "txtwg23"};  // bore depth h
    TextBox txtwg26{this, "txtwg26"};  // specific gravity
    TextBox txtwg25{this, "txtwg25"};  // weight, kg
    OptionButton Option27{this, "Option27"};
    OptionButton Option28{this, "Option28"};
    CommandButton Commandwg5{this, "Commandwg5"};
    CommandButton Commandwg6{this, "Commandwg6"};

    // Frame "2", cover.
    TextBox txtt36{this, "txtt36"};  // length L
    TextBox txtt30{this, "txtt30"};  // outside diameter D
    TextBox txtt31{this, "txtt31"};  // cavity d1
    TextBox txtt35{this, "txtt35"};  // cavity depth h
    TextBox txtt32{this, "txtt32"};  // end-wall hole d2
    TextBox txtt34{this, "txtt34"};  // specific gravity
    TextBox txtt37{this, "txtt37"};  // weight, kg
    OptionButton Op202{this, "Op202"};
    OptionButton Op203{this, "Op203"};
    CommandButton CommandM{this, "CommandM"};
    CommandButton Command6{this, "Command6"};

    // Frame "3", sleeve with a three-step bore.
    TextBox txtText31{this, "txtText31"};  // length L
    TextBox txtText33{this, "txtText33"};  // outside diameter D
    TextBox txtText32{this, "txtText32"};  // first bore d1
    TextBox txtText35{this, "txtText35"};  // its length l1
    TextBox txtText36{this, "txtText36"};  // second bore d2
    TextBox txtText37{this, "txtText37"};  // end of the second bore l2
    TextBox txtText34{this, "txtText34"};  // third bore d3
    TextBox txtText30{this, "txtText30"};  // specific gravity
    TextBox txtText29{this, "txtText29"};  // weight, kg
    OptionButton Option25{this, "Option25"};
    OptionButton Option26{this, "Option26"};
    CommandButton Command15{this, "Command15"};
    CommandButton Command14{this, "Command14"};

    // Frame "4", sleeve counterbored from both ends.
    TextBox txtI4{this, "txtI4"};    // outside diameter D
    TextBox txtI7{this, "txtI7"};    // length L
    TextBox txtI1{this, "txtI1"};    // left counterbore d1
    TextBox txtI5{this, "txtI5"};    // its length l1
    TextBox txtI3{this, "txtI3"};    // right counterbore d3
    TextBox txtI6{this, "txtI6"};    // its length l3
    TextBox txtI2{this, "txtI2"};    // middle bore d2
    TextBox txtI01{this, "txtI01"};  // specific gravity
    TextBox txtII1{this, "txtII1"};  // weight, kg
    OptionButton OptionI{this, "OptionI"};
    OptionButton OptionII{this, "OptionII"};
    CommandButton Commandi{this, "Commandi"};
    CommandButton Commandi1{this, "Commandi1"};

    void Commandwg5_Click();
    void CommandM_Click();
    void Command15_Click();
    void Commandi_Click();
    void Commandwg6_Click();
    void Command6_Click();
    void Command14_Click();
    void Commandi1_Click();

protected:
    void Design() override;
};

}  // namespace qv
