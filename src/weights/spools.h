#pragma once
// Weight of spacer spools and of a flanged adapter whose every flange, neck, bore and bolt-hole
// size the user types: a plain spool, a spool with a hub step, a spool with a recess in one end,
// and an adapter whose hub and bore widen by 45° cones to a wider bottom flange.
#include "forms/window.h"

namespace qv {

class 升高短节重量计算 : public Window {
public:
    升高短节重量计算() : Window("升高短节重量计算") {}

    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Frame> Frame2{this, "Frame2"};  // (3) "Tab 0", (5) "Tab 1", (0) "Tab 2"
    Frame Frame1{this, "Frame1"};                // "Tab 3"
    ControlArray<Picture> Image1{this, "Image1"};
    Picture Image3{this, "Image3"};
    ControlArray<Label> Label1{this, "Label1"};

    // "Tab 0": plain spool, several pieces; dimensions and gravity single precision.
    TextBox txtwg11{this, "txtwg11"};  // left flange thickness a
    TextBox txtwg12{this, "txtwg12"};  // right flange thickness b
    TextBox txtwg13{this, "txtwg13"};  // left flange diameter A
    TextBox txtwg14{this, "txtwg14"};  // bore d
    TextBox txtwg15{this, "txtwg15"};  // neck N
    TextBox txtwg16{this, "txtwg16"};  // right flange diameter B
    TextBox txtwg17{this, "txtwg17"};  // length L
    TextBox Text17{this, "Text17"};    // left flange holes
    TextBox Text18{this, "Text18"};    //   diameter
    TextBox Text13{this, "Text13"};    // right flange holes
    TextBox Text16{this, "Text16"};    //   diameter
    TextBox txtwg19{this, "txtwg19"};  // specific gravity
    TextBox Text12{this, "Text12"};    // pieces
    TextBox txtwg18{this, "txtwg18"};  // weight, kg
    OptionButton Option23{this, "Option23"};
    OptionButton Option24{this, "Option24"};
    CommandButton Commandwg2{this, "Commandwg2"};
    CommandButton Commandwg3{this, "Commandwg3"};

    // "Tab 1": spool with a hub step.
    TextBox txtt11{this, "txtt11"};  // left flange diameter A
    TextBox txtt12{this, "txtt12"};  // hub H
    TextBox txtt13{this, "txtt13"};  // neck N
    TextBox txtt14{this, "txtt14"};  // bore d
    TextBox txtt15{this, "txtt15"};  // right flange diameter B
    TextBox txtt16{this, "txtt16"};  // left flange thickness a
    TextBox txtt17{this, "txtt17"};  // hub length h
    TextBox txtt18{this, "txtt18"};  // right flange thickness b
    TextBox txtt19{this, "txtt19"};  // length L
    TextBox Text2{this, "Text2"};    // left flange holes
    TextBox Text1{this, "Text1"};    //   diameter
    TextBox Text23{this, "Text23"};  // right flange holes
    TextBox Text5{this, "Text5"};    //   diameter
    TextBox txtt20{this, "txtt20"};  // specific gravity
    TextBox txtt21{this, "txtt21"};  // weight, kg
    OptionButton Op107{this, "Op107"};
    OptionButton Op108{this, "Op108"};
    CommandButton Commandd{this, "Commandd"};
    CommandButton Commandc{this, "Commandc"};

    // "Tab 2": spool with a recess in its right end.
    TextBox Text20M{this, "Text20M"};  // left flange thickness a
    TextBox Text6M{this, "Text6M"};    // left flange diameter A
    TextBox Text15M{this, "Text15M"};  // right flange thickness b
    TextBox Text9M{this, "Text9M"};    // right flange diameter B
    TextBox Text7M{this, "Text7M"};    // neck N
    TextBox Text10M{this, "Text10M"};  // length L
    TextBox Text19M{this, "Text19M"};  // bore d
    TextBox Text8M{this, "Text8M"};    // recess r
    TextBox Text3M{this, "Text3M"};    // recess depth e
    TextBox Text2M{this, "Text2M"};    // left flange holes
    TextBox Text1M{this, "Text1M"};    //   diameter
    TextBox Text5M{this, "Text5M"};    // right flange holes
    TextBox Text4M{this, "Text4M"};    //   diameter
    TextBox Text11M{this, "Text11M"};  // specific gravity
    TextBox Text14M{this, "Text14M"};  // weight, kg
    OptionButton Option1{this, "Option1"};
    OptionButton Option2{this, "Option2"};
    CommandButton Command20M{this, "Command20M"};
    CommandButton Command1M{this, "Command1M"};

    // "Tab 3": adapter, millimetres.
    TextBox T1{this, "T1"};    // overall height L
    TextBox T3{this, "T3"};    // top flange diameter A
    TextBox T4{this, "T4"};    // top flange thickness a
    TextBox T15{this, "T15"};  // top flange holes
    TextBox T14{this, "T14"};  //   diameter
    TextBox T9{this, "T9"};    // bottom flange diameter B
    TextBox T6{this, "T6"};    // bottom flange thickness b
    TextBox T20{this, "T20"};  // bottom flange holes
    TextBox T19{this, "T19"};  //   diameter
    TextBox T11{this, "T11"};  // hub H
    TextBox T8{this, "T8"};    // hub at the bottom flange P
    TextBox T10{this, "T10"};  // bore d
    TextBox T7{this, "T7"};    // bore at the bottom face Q
    TextBox T21{this, "T21"};  // specific gravity
    TextBox T22{this, "T22"};  // weight, kg
    CommandButton Command2{this, "Command2"};
    CommandButton Command1{this, "Command1"};

    void Commandwg2_Click();
    void Commandd_Click();
    void Command20M_Click();
    void Command2_Click();
    void Commandwg3_Click();
    void Commandc_Click();
    void Command1M_Click();
    void Command1_Click();

protected:
    void Design() override;
};

}  // namespace qv
