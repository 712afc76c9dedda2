#pragma once
// 46. and 47. Weights of API 6A studded tees and crosses made from a steel block: the user picks
// the rated pressure, the main bore and the branch bore; "计 算" writes the block's dimensions and
// both bores onto the sketch, the body weight and the weight with the tap-end studs and nuts.
// The two windows share their layout and actions; they differ in caption, a few places, the
// sketch, the branch bore (a tee's enters from one side, a cross's runs through) and the stud set.
#include <string>
#include <vector>

#include "forms/window.h"
#include "wellhead/flange_selector.h"

namespace qv {

class TeeCrossWeightWindow : public Window {
public:
    Frame Frame3{this, "Frame3"};           // holds everything
    ControlArray<Frame> Frame2{this, "Frame2"};  // 0: "选择额定压力"
    ControlArray<Frame> Frame1{this, "Frame1"};  // 0: main bore, 6: "计算"
    Frame Frame12{this, "Frame12"};         // branch bore
    PressureOptions pressures{this, selector_names::kOptionPressures};
    BoreOptions mains{this, {"Op046", "Op052", "Op065", "Op078", "Op0103", "Op0130", "Op0180"}, "Label4"};
    BoreOptions branches{this, {"Op46", "Op52", "Op65", "Op78", "Op103", "Op130", "Op180"}, "Label10"};

    TextBox w600{this, "w600"};  // body width, along the branch axis
    TextBox Tt1{this, "Tt1"};    // main bore
    TextBox w610{this, "w610"};  // body height, along the main bore
    TextBox Tt2{this, "Tt2"};    // branch bore
    TextBox w62{this, "w62"};    // body thickness, equal to the width
    TextBox Tt8{this, "Tt8"};    // body weight, kg
    TextBox w640{this, "w640"};  // with the studs and nuts, kg
    ControlArray<Label> Label1{this, "Label1"};
    ControlArray<Line> Line1{this, "Line1"};
    CommandButton Commandw60{this, "Commandw60"};  // "计 算"
    CommandButton Command4{this, "Command4"};      // "清 除"

    void Commandw60_Click();
    void Command4_Click();
    void Tt8_Change();

protected:
    explicit TeeCrossWeightWindow(std::string className) : Window(std::move(className)) {}
    void Design() override;
    void Form_Load() override;

    virtual bool IsCross() const = 0;

private:
    void DesignSketch();
    int nextLine_ = 0;
};

class API三通重量计算 : public TeeCrossWeightWindow {
public:
    API三通重量计算() : TeeCrossWeightWindow("API三通重量计算") {}

protected:
    bool IsCross() const override { return false; }
};

class API四通重量计算 : public TeeCrossWeightWindow {
public:
    API四通重量计算() : TeeCrossWeightWindow("API四通重量计算") {}

protected:
    bool IsCross() const override { return true; }
};

}  // namespace qv
