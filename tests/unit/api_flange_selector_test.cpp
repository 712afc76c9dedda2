// The flange selector part: groups under a window's own names, laid out on a grid or one by one,
// answering the set pressure and bore.
#include <gtest/gtest.h>

#include "forms/window.h"
#include "wellhead/flange_selector.h"

namespace qv {
namespace {

using api::NominalBore;
using api::RatedPressure;

// A tee-like window: one pressure group and two seven-bore groups, one of them with the label.
class SelectorProbe : public Window {
public:
    // Three frames each hold one group. Design places the groups in three different ways: a grid
    // with columns, one column with a label row, and single options.
    SelectorProbe() : Window("SelectorProbe") {}
    Frame Frame1{this, "Frame1"}, Frame2{this, "Frame2"}, Frame3{this, "Frame3"};
    PressureOptions pressure{this, selector_names::kOptionPressures};
    // The main bore group gets seven control names and the label name Label7. The branch group has
    // no label, so its BoreLabel is nullptr.
    BoreOptions main{this, {"Op046", "Op052", "Op065", "Op078", "Op0103", "Op0130", "Op0180"}, "Label7"};
    BoreOptions branch{this, {"Op46", "Op52", "Op65", "Op78", "Op103", "Op130", "Op180"}};

protected:
    void Design() override {
        Form("SelectorProbe", 6000, 4000);
        Frame1.At(0, 0, 2000, 3000);
        Frame2.At(2000, 0, 2000, 3000);
        Frame3.At(4000, 0, 2000, 3000);
        // Three rows with a column step of 900 fill down, then across. psi5000, the third
        // pressure, lands on row 2 at top 200 + 2 × 300 = 800, and psi10000 starts the second
        // column at left 100 + 900 = 1000.
        pressure.Place(Frame1, {.left = 100, .top = 200, .width = 1800, .height = 250, .rows = 3, .rowStep = 300,
                                .columnStep = 900},
                       RatedPressure::psi10000);
        // The last argument, 255, is the label's left offset from the group's left of 100. The
        // label takes row 4, so options from the fifth on move down one row, and eight rows hold
        // seven options plus the label.
        main.Place(Frame2, {.left = 100, .top = 200, .width = 1800, .height = 250, .rows = 8, .rowStep = 300},
                   NominalBore::b2_1_16, 255);
        // Only two branch options are placed, each at its own position. Checked on the second
        // makes b2_1_16 the branch group's starting selection.
        branch.PlaceOption(NominalBore::b1_13_16, Frame3, 100, 200, 1800, 250);
        branch.PlaceOption(NominalBore::b2_1_16, Frame3, 100, 500, 1800, 250).Checked();
    }
};

TEST(FlangeSelector, LayoutCaptionsAndLabelRow) {
    SelectorProbe w;
    // Positions, captions and the label are read only after Load.
    w.Load();
    Control& p5000 = w.pressure[RatedPressure::psi5000];
    EXPECT_EQ(p5000.CaptionText(), "5000PSI(34.5MPa)");
    EXPECT_EQ(p5000.Left(), 100);
    EXPECT_EQ(p5000.Top(), 800);
    EXPECT_EQ(w.pressure[RatedPressure::psi10000].Left(), 1000);  // second column
    EXPECT_EQ(w.pressure[RatedPressure::psi15000].CaptionText(), "15000PSI(103.5MPa");
    // The label takes the row under option 4; option 5 moves one row down.
    Label* label = w.main.BoreLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "3.1/16\"(78)");
    // Row 4 at a row step of 300 puts the label at top 200 + 1200 = 1400, in the slot b4_1_16
    // would otherwise take.
    EXPECT_EQ(label->Top(), 200 + 4 * 300);
    EXPECT_EQ(label->Left(), 100 + 255);
    EXPECT_EQ(w.main[NominalBore::b3_1_8].Top(), 200 + 3 * 300);
    EXPECT_EQ(w.main[NominalBore::b4_1_16].Top(), 200 + 5 * 300);
    EXPECT_EQ(w.main[NominalBore::b7_1_16].CaptionText(), "7.1/16\"(179)");
    EXPECT_EQ(w.branch.BoreLabel(), nullptr);
    // FindControl by name returns the first main option, so control names map onto bores in the
    // order given.
    EXPECT_EQ(w.FindControl("Op046"), &w.main[NominalBore::b1_13_16]);
}

TEST(FlangeSelector, AnswersTheSetOptionsGroupByGroup) {
    SelectorProbe w;
    w.Load();
    EXPECT_EQ(w.pressure.Selected(), RatedPressure::psi10000);
    EXPECT_EQ(w.main.Selected(), NominalBore::b2_1_16);
    // A click moves the selection only inside its own group; the branch group in another frame
    // keeps b2_1_16.
    w.main[NominalBore::b3_1_8].UserClick();
    EXPECT_EQ(w.main.Selected(), NominalBore::b3_1_8);
    EXPECT_EQ(w.branch.Selected(), NominalBore::b2_1_16);  // another frame, another group
    // Clicking a pressure leaves the bore selection of the main group untouched.
    w.pressure[RatedPressure::psi2000].UserClick();
    EXPECT_EQ(w.pressure.Selected(), RatedPressure::psi2000);
    EXPECT_EQ(w.main.Selected(), NominalBore::b3_1_8);
}

// FlangeSelector pairs a pressure group and a bore group and answers them together as one
// FlangeKey.
TEST(FlangeSelector, PairOfOneFlange) {
    class One : public Window {
    public:
        One() : Window("One") {}
        Frame Frame1{this, "Frame1"}, Frame2{this, "Frame2"};
        FlangeSelector flange{this, selector_names::kOpPressures, selector_names::kOBores, "Label4"};

    protected:
        void Design() override {
            Form("One", 4000, 6000);
            Frame1.At(0, 0, 2000, 6000);
            Frame2.At(2000, 0, 2000, 2000);
            // Seventeen rows leave room for the label row. b30, the sixteenth bore, is expected on
            // row 16, one below its index.
            flange.bores.Place(Frame1, {.left = 100, .top = 200, .width = 1800, .height = 250, .rows = 17, .rowStep = 300},
                               NominalBore::b2_1_16);
            flange.pressures.Place(Frame2, {.left = 100, .top = 200, .width = 1800, .height = 250, .rows = 6,
                                            .rowStep = 300},
                                   RatedPressure::psi5000);
        }
    } w;
    w.Load();
    EXPECT_EQ(w.flange.Selected(), (api::FlangeKey{RatedPressure::psi5000, NominalBore::b2_1_16}));
    // Clicking one option in each half changes both parts of the answered key.
    w.FindControl("O80")->UserClick();
    w.FindControl("Op20000")->UserClick();
    EXPECT_EQ(w.flange.Selected(), (api::FlangeKey{RatedPressure::psi20000, NominalBore::b3_1_8}));
    EXPECT_EQ(w.flange.bores[NominalBore::b30].Top(), 200 + 16 * 300);
}

}  // namespace
}  // namespace qv
