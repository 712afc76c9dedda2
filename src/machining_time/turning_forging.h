#pragma once
// The turning-time calculator of a forged or cast blank: the shared calculator with three frames
// that count the rough passes over the blank's outside, its face and its own bore from the
// blank's size, and a frame of facing notes. The free-forging and the casting windows are this
// calculator with their own pass counts, set-up and loading times.
#include "engineering/turning_time.h"
#include "machining_time/turning_time_calculator.h"

namespace qv {

class TurningForgingCalculator : public TurningTimeCalculator {
public:
    TurningForgingCalculator(std::string className, BlankType blank) : TurningTimeCalculator(std::move(className), blank) {}

    // ======================================================================== 车外圆
    Frame Frame4{this, "Frame4"};  // rough passes over the blank's outside
    TextBox D6{this, "D6"};
    TextBox L6{this, "L6"};
    TextBox N{this, "N"};
    TextBox Text5{this, "Text5"};
    CommandButton Command3{this, "Command3"};
    // ======================================================================== 车端面
    Frame Frame23{this, "Frame23"};  // rough passes over the blank's face
    TextBox D7{this, "D7"};
    TextBox L7{this, "L7"};
    TextBox NN{this, "NN"};
    TextBox Text16{this, "Text16"};
    CommandButton Command6{this, "Command6"};
    Frame Frame27{this, "Frame27"};  // facing notes
    ControlArray<Label> Label12{this, "Label12"};
    // ======================================================================== 车内孔
    Frame Frame24{this, "Frame24"};  // rough passes in the blank's own bore
    TextBox D8{this, "D8"};
    TextBox L8{this, "L8"};
    TextBox NNN{this, "NNN"};
    TextBox Text20{this, "Text20"};
    CommandButton Command7{this, "Command7"};

    void Command3_Click();  // rough passes over the outside
    void Command6_Click();  // rough passes over the face
    void Command7_Click();  // rough passes in the bore

protected:
    void DesignBlankType() override;

private:
    turning::PassCounts Counts() const;
    // Length added to the turned length of a pass: the approach of a free forging's rough skin.
    double Approach() const;
    // The pass count of a blank of diameter d and length l into the count box; a blank size of 0
    // or less has no count and refuses the operation.
    void WritePassCount(TextBox& count, double d, double l);
};

}  // namespace qv
