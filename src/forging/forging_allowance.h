#pragma once
// 34. Forging allowances and tolerances, forging accuracy class F: from the finished outside
// diameter D, bore d and height H of a ring-shaped part, the forging's diameters and height with
// their machining allowances and tolerances, and the weights of the part and of the forging. Only
// the page of sleeves, discs and rings carries a calculator; the other pages are empty.
#include "forms/window.h"

namespace qv {

class 锻件余量与公差 : public Window {
public:
    锻件余量与公差() : Window("锻件余量与公差") {}

    TabControl SSTab1{this, "SSTab1"};
    ControlArray<Frame> Frame2{this, "Frame2"};  // (2): the ring calculator
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Line> Line1{this, "Line1"};      // the ring's axial section with its dimension lines
    ControlArray<Line> Line59{this, "Line59"};    // (4): separates the notes
    ControlArray<Picture> Image3{this, "Image3"};  // (0): the ring; (1): hatching and arrowheads of the section

    TextBox txtText49{this, "txtText49"};  // part's outside diameter D, mm
    TextBox txtText54{this, "txtText54"};  // part's height H, mm
    TextBox txtText57{this, "txtText57"};  // part's bore d, mm
    TextBox Text101{this, "Text101"};      // specific gravity
    TextBox Text50{this, "Text50"};        // forging's outside diameter
    TextBox Text51{this, "Text51"};        // its tolerance, ±
    TextBox Text55{this, "Text55"};        // forging's bore
    TextBox Text56{this, "Text56"};        // its tolerance, ±
    TextBox Text52{this, "Text52"};        // forging's height
    TextBox Text53{this, "Text53"};        // its tolerance, ±
    TextBox Text47{this, "Text47"};        // forging's weight, kg
    TextBox Text48{this, "Text48"};        // part's weight, kg
    CommandButton Command12{this, "Command12"};  // "计 算"
    CommandButton Command19{this, "Command19"};  // "打 印"
    CommandButton Command13{this, "Command13"};  // "清 除"

    void Command12_Click();
    void Command13_Click();
    void Command19_Click();

protected:
    void Design() override;

private:
    void DesignSection();
};

}  // namespace qv
