#pragma once
// 48. Weight of a spacer spool with two equal API 6A end flanges: the user picks the flange by
// rated pressure and nominal bore, types the length face to face, the number of pieces and the
// specific gravity; "显 示" fills the flange data into the sketch and shows the bolting, body and
// total weight.
#include <string>

#include "forms/window.h"
#include "wellhead/flange_selector.h"

namespace qv {

class 同规格升高短节重量计算 : public Window {
public:
    同规格升高短节重量计算() : Window("同规格升高短节重量计算") {}

    Frame Frame1{this, "Frame1"};  // fills the window
    Frame Frame2{this, "Frame2"};  // "输入公称通径"
    Frame Frame3{this, "Frame3"};  // "选择额定压力"
    Frame Frame4{this, "Frame4"};  // the sketch, the boxes and the buttons
    FlangeSelector flange{this, selector_names::kOptionPressures, selector_names::kOpBores, "Label3"};

    TextBox W19{this, "W19"};        // specific gravity
    TextBox w11{this, "w11"};        // flange thickness, mm
    TextBox w12{this, "w12"};        // thickness of the right flange (a copy)
    TextBox w13{this, "w13"};        // flange outside diameter, mm
    TextBox w14{this, "w14"};        // bore, mm
    TextBox W15{this, "W15"};        // hub (neck) diameter, mm
    TextBox w16{this, "w16"};        // outside diameter of the right flange (a copy)
    TextBox W17{this, "W17"};        // overall length face to face, mm
    TextBox T17{this, "T17"};        // bolt holes of one flange
    TextBox T18{this, "T18"};        // bolt-hole diameter, mm
    TextBox T12{this, "T12"};        // number of pieces
    TextBox Text11{this, "Text11"};  // studs and nuts of both flanges, kg
    TextBox WW{this, "WW"};          // body weight, kg
    TextBox Text1{this, "Text1"};    // total weight, kg
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Line> Line1{this, "Line1"};
    CommandButton Commandwg2{this, "Commandwg2"};  // "显 示"
    CommandButton Commandwg3{this, "Commandwg3"};  // "清 除"

    void Commandwg2_Click();
    void Commandwg3_Click();

protected:
    void Design() override;
    void Form_Load() override;

private:
    void DesignSketch();
    // The bolting weight this window last wrote into Text11 itself. While Text11 still shows it, a
    // flange without a row would count a stale weight, so the show is refused; a weight the user
    // typed there is the user's own and counts.
    std::string writtenText11_;
};

}  // namespace qv
