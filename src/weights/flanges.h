#pragma once
// Weight of flat flanges from typed dimensions: a flange with a bore and bolt holes, a flange with
// tapped blind holes in both faces, a flange with a recess in one face, a disc with two holes.
#include "forms/window.h"

namespace qv {

class 法兰重量计算 : public Window {
public:
    法兰重量计算() : Window("法兰重量计算") {}

    TabControl SSTab1{this, "SSTab1"};
    // (4) bore and bolt holes, (1) tapped holes in both faces, (0) recess, (2) disc with two holes.
    ControlArray<Frame> Frame2{this, "Frame2"};
    ControlArray<Picture> Image1{this, "Image1"};
    ControlArray<Label> Label1{this, "Label1"};

    // Frame2(4): flange with bore and through bolt holes, several pieces.
    TextBox w90{this, "w90"};        // outside diameter D
    TextBox w91{this, "w91"};        // thickness T
    TextBox w92{this, "w92"};        // bore d
    TextBox Text14{this, "Text14"};  // bolt holes
    TextBox Text15{this, "Text15"};  // bolt-hole diameter
    TextBox w93{this, "w93"};        // specific gravity
    TextBox Text6{this, "Text6"};    // pieces
    TextBox w94{this, "w94"};        // weight, kg
    OptionButton Option29{this, "Option29"};
    OptionButton Option30{this, "Option30"};
    CommandButton Commandw90{this, "Commandw90"};
    CommandButton Command5{this, "Command5"};

    // Frame2(1): tapped blind holes in the top and the bottom face.
    TextBox Text9{this, "Text9"};    // outside diameter D
    TextBox Text8{this, "Text8"};    // thickness T
    TextBox Text2{this, "Text2"};    // bore d
    TextBox Text13{this, "Text13"};  // top face: holes
    TextBox Text12{this, "Text12"};  //   diameter
    TextBox Text16{this, "Text16"};  //   depth
    TextBox Text10{this, "Text10"};  // bottom face: holes
    TextBox Text11{this, "Text11"};  //   diameter
    TextBox Text1{this, "Text1"};    //   depth
    TextBox Text7{this, "Text7"};    // specific gravity
    TextBox Text5{this, "Text5"};    // weight, kg
    OptionButton Option2{this, "Option2"};
    OptionButton Option1{this, "Option1"};
    CommandButton Command2{this, "Command2"};
    CommandButton Command1{this, "Command1"};

    // Frame2(0): recess in the top face, bore through the rest, bolt holes, several pieces.
    TextBox Text33{this, "Text33"};  // outside diameter D
    TextBox Text32{this, "Text32"};  // thickness T
    TextBox Text29{this, "Text29"};  // recess diameter r
    TextBox Text4{this, "Text4"};    // recess depth e
    TextBox Text3{this, "Text3"};    // bore d
    TextBox Text35{this, "Text35"};  // bolt holes
    TextBox Text34{this, "Text34"};  // bolt-hole diameter
    TextBox Text31{this, "Text31"};  // specific gravity
    TextBox Text28{this, "Text28"};  // pieces
    TextBox Text30{this, "Text30"};  // weight, kg
    OptionButton Option5{this, "Option5"};
    OptionButton Option4{this, "Option4"};
    CommandButton Command7{this, "Command7"};
    CommandButton Command6{this, "Command6"};

    // Frame2(2): disc with two through holes.
    TextBox Text17{this, "Text17"};  // outside diameter D
    TextBox Text18{this, "Text18"};  // thickness T
    TextBox Text21{this, "Text21"};  // first hole p
    TextBox Text24{this, "Text24"};  // second hole q
    TextBox Text19{this, "Text19"};  // specific gravity
    TextBox Text20{this, "Text20"};  // weight, kg
    OptionButton Option3{this, "Option3"};
    OptionButton Option6{this, "Option6"};
    CommandButton Command3{this, "Command3"};
    CommandButton Command4{this, "Command4"};

    void Commandw90_Click();
    void Command2_Click();
    void Command7_Click();
    void Command3_Click();
    void Command5_Click();
    void Command1_Click();
    void Command6_Click();
    void Command4_Click();

protected:
    void Design() override;
};

}  // namespace qv
