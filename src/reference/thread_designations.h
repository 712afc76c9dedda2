#pragma once
// 4. Thread designation codes: pick a code in the list and read what thread it names (kind,
// flank angle, taper, marking example, standard); below, the abbreviations of standards bodies.
#include "forms/window.h"

namespace qv {

class 各种螺纹代号查询 : public Window {
public:
    各种螺纹代号查询() : Window("各种螺纹代号查询") {}

    ListBox List1{this, "List1"};  // designation codes, "index-code"
    TextBox Text1{this, "Text1"};  // description of the code picked
    ListBox List2{this, "List2"};  // standards bodies, for reference only

    void List1_Click();

protected:
    void Design() override;
};

}  // namespace qv
