#pragma once
// Weight of solid round bars and stepped shafts: a round bar, a stem of three diameters, a shaft of
// two diameters and a shaft of three diameters.
#include "forms/window.h"

namespace qv {

class 长轴类重量计算 : public Window {
public:
    长轴类重量计算() : Window("长轴类重量计算") {}

    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Frame> Frame1{this, "Frame1"};  // (6) round bar, (5) stem
    Frame Frame5{this, "Frame5"};                // two diameters
    Frame Frame2{this, "Frame2"};                // three diameters
    Picture Image10{this, "Image10"};
    ControlArray<Picture> Image1{this, "Image1"};
    ControlArray<Label> Label1{this, "Label1"};

    // "Tab 0", round bar (millimetres).
    TextBox Text36{this, "Text36"};  // length L
    TextBox Text37{this, "Text37"};  // diameter D
    TextBox Text38{this, "Text38"};  // specific gravity
    TextBox Text39{this, "Text39"};  // weight, kg
    CommandButton Command4{this, "Command4"};

    // "Tab 1", stem of three diameters.
    TextBox Text24{this, "Text24"};    // total length
    TextBox Text230{this, "Text230"};  // collar length
    TextBox Text28{this, "Text28"};    // collar diameter
    TextBox Text25{this, "Text25"};    // end-section length
    TextBox Text26{this, "Text26"};    // end-section diameter
    TextBox Text27{this, "Text27"};    // shank diameter
    TextBox Text1{this, "Text1"};      // specific gravity
    TextBox Text2{this, "Text2"};      // weight, kg
    OptionButton Option1{this, "Option1"};
    OptionButton Option2{this, "Option2"};
    CommandButton Command2{this, "Command2"};
    CommandButton Command30{this, "Command30"};

    // "Tab 2", two diameters.
    TextBox wg07{this, "wg07"};  // total length L
    TextBox wg01{this, "wg01"};  // length L1 of the larger section
    TextBox wg02{this, "wg02"};  // larger diameter D1
    TextBox wg05{this, "wg05"};  // smaller diameter D2
    TextBox wg03{this, "wg03"};  // specific gravity
    TextBox wg08{this, "wg08"};  // weight, kg
    OptionButton Option26{this, "Option26"};
    OptionButton Option25{this, "Option25"};
    CommandButton Commandwg0{this, "Commandwg0"};
    CommandButton Command3{this, "Command3"};

    // "Tab 3", three diameters.
    TextBox Text6{this, "Text6"};    // total length L
    TextBox Text4{this, "Text4"};    // left length L1
    TextBox Text5{this, "Text5"};    // left diameter D1
    TextBox Text10{this, "Text10"};  // middle length L2
    TextBox Text9{this, "Text9"};    // middle diameter D2
    TextBox Text7{this, "Text7"};    // right diameter D3
    TextBox Text3{this, "Text3"};    // specific gravity
    TextBox Text8{this, "Text8"};    // weight, kg
    OptionButton Option3{this, "Option3"};
    OptionButton Option4{this, "Option4"};
    CommandButton Command1{this, "Command1"};
    CommandButton Command5{this, "Command5"};

    void Command4_Click();
    void Command2_Click();
    void Commandwg0_Click();
    void Command1_Click();
    void Command30_Click();
    void Command3_Click();
    void Command5_Click();

protected:
    void Design() override;
};

}  // namespace qv
