#pragma once
// Weights of 2" and 3" line-pipe double-male nipples, shown while the length is typed.
#include "forms/window.h"

namespace qv {

class 双公短节 : public Window {
public:
    双公短节() : Window("双公短节") {}

    Frame Frame2{this, "Frame2"};  // 2" nipple
    Picture Image2{this, "Image2"};
    Label Label6{this, "Label6"};
    TextBox Text4{this, "Text4"};  // 2" length, mm
    Label Label5{this, "Label5"};
    TextBox Text3{this, "Text3"};  // 2" weight, kg
    Frame Frame1{this, "Frame1"};  // 3" nipple
    Picture Image1{this, "Image1"};
    Label Label1{this, "Label1"};
    TextBox Text1{this, "Text1"};  // 3" length, mm
    Label Label2{this, "Label2"};
    TextBox Text2{this, "Text2"};  // 3" weight, kg

    void Text4_Change();
    void Text1_Change();

protected:
    void Design() override;
    void Form_Load() override;
};

}  // namespace qv
