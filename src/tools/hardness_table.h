#pragma once
// 9. Hardness conversion: pick a Rockwell C hardness and read the Brinell, Rockwell A and Vickers
// hardness and the approximate tensile strength.
#include "forms/window.h"

namespace qv {

class 硬度换算表 : public Window {
public:
    硬度换算表() : Window("硬度换算表") {}

    Frame Frame1{this, "Frame1"};
    Label Label1{this, "Label1"};
    ListBox List1{this, "List1"};  // HRC 15.0 ... 70.0
    Label Label2{this, "Label2"};
    TextBox HB{this, "HB"};
    Label Label3{this, "Label3"};
    TextBox HRA{this, "HRA"};
    Label Label4{this, "Label4"};
    TextBox HV{this, "HV"};
    Label Label5{this, "Label5"};
    TextBox QD{this, "QD"};  // approximate tensile strength, MPa

    void List1_Click();

protected:
    void Design() override;
};

}  // namespace qv
