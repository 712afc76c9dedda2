#pragma once
// Weight of square and rectangular tubes from the outer sides, the wall, the length, the specific
// gravity and the number of pieces, typed in millimetres or inches.
#include "forms/window.h"

namespace qv {

class 方管重量计算 : public Window {
public:
    方管重量计算() : Window("方管重量计算") {}

    ControlArray<Frame> Frame2{this, "Frame2"};  // (4) square tube, (3) rectangular tube
    ControlArray<Picture> Image1{this, "Image1"};
    ControlArray<Label> Label1{this, "Label1"};

    // Square tube.
    TextBox w90{this, "w90"};    // outer side A
    TextBox w91{this, "w91"};    // wall thickness t
    TextBox w92{this, "w92"};    // length L
    TextBox w93{this, "w93"};    // specific gravity
    TextBox Text1{this, "Text1"};  // pieces
    TextBox w94{this, "w94"};    // weight, kg
    OptionButton Option29{this, "Option29"};  // "mm"
    OptionButton Option30{this, "Option30"};  // "英寸"
    CommandButton Command1{this, "Command1"};

    // Rectangular tube.
    TextBox Text26{this, "Text26"};  // outer side A
    TextBox Text28{this, "Text28"};  // outer side B
    TextBox Text25{this, "Text25"};  // wall thickness t
    TextBox Text27{this, "Text27"};  // length L
    TextBox Text24{this, "Text24"};  // specific gravity
    TextBox Text2{this, "Text2"};    // pieces
    TextBox Text23{this, "Text23"};  // weight, kg
    OptionButton Option24{this, "Option24"};  // "mm"
    OptionButton Option23{this, "Option23"};  // "英寸"
    CommandButton Command4{this, "Command4"};

    void Command1_Click();
    void Command4_Click();
    void w94_Change();
    void Text23_Change();

protected:
    void Design() override;
};

}  // namespace qv
