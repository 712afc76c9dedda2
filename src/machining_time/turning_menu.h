#pragma once
// 1. The turning-time menu: the blank the part is turned from opens its turning-time calculator.
#include "forms/window.h"

namespace qv {

class 车工时 : public Window {
public:
    车工时() : Window("车工时") {}

    Frame Frame1{this, "Frame1"};
    CommandButton Command10{this, "Command10"};  // round bar
    CommandButton Command7{this, "Command7"};    // casting or die forging
    CommandButton Command8{this, "Command8"};    // free forging
    Frame Frame2{this, "Frame2"};
    ControlArray<Label> Label1{this, "Label1"};

    void Command10_Click();
    void Command7_Click();
    void Command8_Click();

protected:
    void Design() override;
};

}  // namespace qv
