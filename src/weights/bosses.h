#pragma once
// Weight of boss-type parts: a flange disc with a hub, bored through or counterbored, with or
// without bolt holes through the flange, one with a collar between flange and hub.
#include "forms/window.h"

namespace qv {

class 凸台类重量计算 : public Window {
public:
    凸台类重量计算() : Window("凸台类重量计算") {}

    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Frame> Frame5{this, "Frame5"};  // (1) frame "1", (0) frame "4"
    Frame 复杂件重量计算{this, "复杂件重量计算"};   // frame "2"
    Frame Frame1{this, "Frame1"};                // frame "3"
    ControlArray<Picture> Image1{this, "Image1"};
    ControlArray<Label> Label1{this, "Label1"};

    // Frame "1": flange and hub, through bore, bolt holes.
    TextBox txtwg07{this, "txtwg07"};  // length L
    TextBox txtwg01{this, "txtwg01"};  // flange length L1
    TextBox txtwg02{this, "txtwg02"};  // flange diameter D1
    TextBox txtwg05{this, "txtwg05"};  // hub diameter D2
    TextBox txtwg04{this, "txtwg04"};  // bore d
    TextBox Text25{this, "Text25"};    // bolt holes
    TextBox Text24{this, "Text24"};    //   diameter
    TextBox txtwg03{this, "txtwg03"};  // specific gravity
    TextBox txtwg08{this, "txtwg08"};  // weight, kg
    OptionButton Option26{this, "Option26"};
    OptionButton Option25{this, "Option25"};
    CommandButton Commandwg0{this, "Commandwg0"};
    CommandButton Command3{this, "Command3"};

    // Frame "2": flange and hub, counterbored, several pieces.
    TextBox txtwg7{this, "txtwg7"};  // length L
    TextBox txtwg1{this, "txtwg1"};  // flange length L1
    TextBox txtwg2{this, "txtwg2"};  // flange diameter D1
    TextBox txtwg5{this, "txtwg5"};  // hub diameter D2
    TextBox txtwg3{this, "txtwg3"};  // counterbore dc
    TextBox txtwg6{this, "txtwg6"};  // counterbore depth c
    TextBox txtwg4{this, "txtwg4"};  // bore d
    TextBox Text11{this, "Text11"};  // pieces
    TextBox txtwg9{this, "txtwg9"};  // specific gravity
    TextBox txtwg8{this, "txtwg8"};  // weight, kg
    OptionButton Option21{this, "Option21"};
    OptionButton Option22{this, "Option22"};
    CommandButton Commandwg22{this, "Commandwg22"};
    CommandButton Commandwg1{this, "Commandwg1"};

    // Frame "3": flange and hub, counterbored, bolt holes.
    TextBox Text8{this, "Text8"};    // length
    TextBox Text4{this, "Text4"};    // flange thickness
    TextBox Text7{this, "Text7"};    // flange diameter
    TextBox Text10{this, "Text10"};  // hub diameter
    TextBox Text5{this, "Text5"};    // bore
    TextBox Text6{this, "Text6"};    // counterbore
    TextBox Text9{this, "Text9"};    // counterbore depth
    TextBox Text1{this, "Text1"};    // bolt holes
    TextBox Text2{this, "Text2"};    //   diameter
    TextBox Text3{this, "Text3"};    // specific gravity
    TextBox Text12{this, "Text12"};  // weight, kg
    OptionButton Option1{this, "Option1"};
    OptionButton Option2{this, "Option2"};
    CommandButton Command19{this, "Command19"};
    CommandButton Command2{this, "Command2"};

    // Frame "4": flange, collar and hub, counterbored, bolt holes.
    TextBox txtt69{this, "txtt69"};  // length L
    TextBox txtt67{this, "txtt67"};  // flange thickness L1
    TextBox txtt68{this, "txtt68"};  // collar length L2
    TextBox txtt60{this, "txtt60"};  // flange diameter D1
    TextBox txtt62{this, "txtt62"};  // collar diameter D2
    TextBox txtt65{this, "txtt65"};  // hub diameter D3
    TextBox txtt61{this, "txtt61"};  // counterbore dc
    TextBox txtt66{this, "txtt66"};  // counterbore depth c
    TextBox txtt64{this, "txtt64"};  // bore d
    TextBox Text32{this, "Text32"};  // bolt holes
    TextBox Text33{this, "Text33"};  //   diameter
    TextBox txtt70{this, "txtt70"};  // specific gravity
    TextBox txtt71{this, "txtt71"};  // weight, kg
    OptionButton Op303{this, "Op303"};
    OptionButton Op304{this, "Op304"};
    CommandButton Command9{this, "Command9"};
    CommandButton Command8{this, "Command8"};

    void Commandwg0_Click();
    void Commandwg22_Click();
    void Command19_Click();
    void Command9_Click();
    void Command3_Click();
    void Commandwg1_Click();
    void Command2_Click();
    void Command8_Click();

protected:
    void Design() override;
};

}  // namespace qv
