#pragma once
// 27. Weight of a tubing head between two API 6A flanges: the top and the bottom flange picked by
// rated pressure and nominal bore, the body typed in millimetres or inches on a sketch.
#include <optional>
#include <string>
#include <vector>

#include "forms/window.h"
#include "wellhead/flange_memory.h"
#include "wellhead/flange_selector.h"

namespace qv {

class 油管头重量计算 : public Window {
public:
    油管头重量计算() : Window("油管头重量计算") {}

    ControlArray<Frame> Frame2{this, "Frame2"};  // 1: "选择上法兰参数", 0 its pressures; 2: "选择下法兰参数", 3 its pressures
    ControlArray<Frame> Frame1{this, "Frame1"};  // 0: the sketch; 1, 2: the bores of the top and bottom flange
    FlangeSelector top{this, selector_names::kOptionPressures, selector_names::kOpBores, "Label3"};
    FlangeSelector bottom{this, selector_names::kOpPressures, selector_names::kOBores, "Label4"};
    OptionButton Option1{this, "Option1"};  // "输入公制尺寸"
    OptionButton Option2{this, "Option2"};  // "输入英制尺寸"

    // Top flange, from the table.
    TextBox w72{this, "w72"}, w70{this, "w70"}, w74{this, "w74"}, w71{this, "w71"};
    TextBox Text34{this, "Text34"}, Text33{this, "Text33"};
    // Bottom flange, from the table.
    TextBox w80{this, "w80"}, w79{this, "w79"}, w75{this, "w75"}, Text32{this, "Text32"}, Text18{this, "Text18"};
    // Typed.
    TextBox Text19{this, "Text19"}, Text20{this, "Text20"}, Text21{this, "Text21"}, Text22{this, "Text22"};
    TextBox w76{this, "w76"}, P5{this, "P5"}, w77{this, "w77"}, w81{this, "w81"}, w78{this, "w78"};
    TextBox Text37{this, "Text37"}, Text36{this, "Text36"}, w73{this, "w73"};
    TextBox w82{this, "w82"};  // weight, kg
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Line> Line1{this, "Line1"};
    CommandButton Commandw80{this, "Commandw80"};  // "计 算"
    CommandButton Commandw81{this, "Commandw81"};  // "清 除"

    void Commandw80_Click();
    void Commandw81_Click();

protected:
    void Design() override;
    void Form_Load() override;

private:
    void DesignSketch();
    int nextLine_ = 0;
    FlangeMemory topWritten_{{&w72, &w70, &w74, &w71, &Text34, &Text33}};
    FlangeMemory bottomWritten_{{&w80, &w79, &w75, &Text32, &Text18}};
};

}  // namespace qv
