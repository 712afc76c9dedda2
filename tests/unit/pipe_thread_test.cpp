// Pipe and tubing thread windows: what case files cannot read (start pages, list entries and
// selections, the menu buttons that open them) and the relations that hold across the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/number_text.h"
#include "engineering/line_pipe_tables.h"
#include "engineering/npt_tables.h"
#include "engineering/pipe55_tables.h"
#include "engineering/tubing_tables.h"
#include "forms/window.h"

namespace qv {
namespace {

class PipeWindows : public ::testing::Test {
protected:
    void SetUp() override { ResetAllWindows(); }
    void TearDown() override { ResetAllWindows(); }

    // Presses a menu button and returns the window it opened.
    static Window& OpenFromMenu(const std::string& button, const std::string& className) {
        Window* menu = OpenWindow("frmMain");
        Control* control = menu->FindControl(button);
        EXPECT_NE(control, nullptr) << button;
        control->UserClick();
        Window* window = WindowInstance(className);
        EXPECT_TRUE(window && window->Loaded()) << className;
        return *window;
    }
    static Control& Named(Window& window, const std::string& name) {
        Control* control = window.FindControl(name);
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
};

TEST_F(PipeWindows, LinePipeOpensOnTheThreadFormWithItsSizes) {
    Window& window = OpenFromMenu("Command1(20)", "L22管线管螺纹");
    EXPECT_EQ(Named(window, "SSTab1").CurrentTab(), 0);
    Control& list = Named(window, "ListR");
    ASSERT_EQ(list.ListCount(), 22);
    EXPECT_EQ(list.ListItem(0), "1/8\"");
    EXPECT_EQ(list.ListItem(9), "2-1/2\"");
    EXPECT_EQ(list.ListItem(21), "20\"");
    EXPECT_EQ(list.ListIndex(), -1);
    // The full thread length and the API 6A frame lie inside the client area.
    Control& frame2 = Named(window, "Frame2");
    EXPECT_LE(frame2.Left() + frame2.Width(), window.ClientWidth());
    EXPECT_LE(Named(window, "Text1").Left() + Named(window, "Text1").Width(), window.ClientWidth());
}

TEST_F(PipeWindows, NptOpensOnTheExternalThreadAndItsListsAreIndependent) {
    Window& window = OpenFromMenu("Command1(26)", "美制一般密封管螺纹");
    EXPECT_EQ(Named(window, "SSTab1").CurrentTab(), 1);
    for (const char* name : {"ListN", "List1", "List2", "List4"}) {
        Control& list = Named(window, name);
        ASSERT_EQ(list.ListCount(), 19) << name;
        EXPECT_EQ(list.ListItem(0), "1/16\"") << name;
        EXPECT_EQ(list.ListItem(18), "12\"") << name;
    }
    EXPECT_EQ(Named(window, "ListN").ColumnCount(), 4);
    EXPECT_EQ(Named(window, "List1").ColumnCount(), 2);
    EXPECT_EQ(Named(window, "List2").ColumnCount(), 3);
    EXPECT_EQ(Named(window, "List4").ColumnCount(), 5);
    Named(window, "List2").UserSelect(10);
    EXPECT_EQ(Named(window, "List2").ListIndex(), 10);
    EXPECT_EQ(Named(window, "List1").ListIndex(), -1);
    EXPECT_EQ(Named(window, "ListN").ListIndex(), -1);
    EXPECT_EQ(Named(window, "List4").ListIndex(), -1);
}

TEST_F(PipeWindows, PipeThread55WindowsOpenFromTheMenuWithTheirSizes) {
    Window& parallel = OpenFromMenu("Command1(5)", "英制非密封管螺纹");
    Control& listG = Named(parallel, "ListG");
    ASSERT_EQ(listG.ListCount(), 24);
    EXPECT_EQ(listG.ListItem(0), "1/16\"");
    EXPECT_EQ(listG.ListItem(14), "2-1/4\"");
    EXPECT_EQ(listG.ListItem(23), "6\"");

    Window& sealing = OpenFromMenu("Command18", "英制密封管螺纹");
    EXPECT_EQ(Named(sealing, "SSTab1").CurrentTab(), 0);
    Control& listR = Named(sealing, "ListR");
    ASSERT_EQ(listR.ListCount(), 15);
    EXPECT_EQ(listR.ListItem(0), "1/16\"");
    EXPECT_EQ(listR.ListItem(10), "2-1/2\"");
    EXPECT_EQ(listR.ListItem(14), "6\"");
}

TEST_F(PipeWindows, TubingWindowsOpenOnTheThreadFormWithIndependentLists) {
    for (const auto& [button, className] : {std::pair<std::string, std::string>{"Command1(39)", "不加厚油管螺纹"},
                                            {"Command1(41)", "外加厚油管螺纹"}}) {
        Window& window = OpenFromMenu(button, className);
        EXPECT_EQ(Named(window, "SSTab1").CurrentTab(), 0) << className;
        for (const char* name : {"ListR", "List2", "List1", "List3"}) {
            Control& list = Named(window, name);
            ASSERT_EQ(list.ListCount(), 9) << name;
            EXPECT_EQ(list.ListItem(0), "1.05\"") << name;
            EXPECT_EQ(list.ListItem(4), "2.3/8\"") << name;
            EXPECT_EQ(list.ListItem(8), "4.1/2\"") << name;
        }
        Named(window, "List2").UserSelect(4);
        for (const char* name : {"ListR", "List1", "List3"}) EXPECT_EQ(Named(window, name).ListIndex(), -1) << name;
    }
    // EU: the table's DD and the summed complete thread length lie right of the client area.
    Window& eu = *WindowInstance("外加厚油管螺纹");
    EXPECT_GE(Named(eu, "DD").Left(), eu.ClientWidth());
    EXPECT_GE(Named(eu, "Text6").Left(), eu.ClientWidth());
    EXPECT_EQ(Named(eu, "DD").Container(), nullptr);
}

// The line-pipe thread form is tabled from P = 25.4 / n: H = 0.866P, h = 0.760P, f = 0.073P to
// three decimals; the internal-thread lengths keep the drawing's chains to within 0.01.
TEST(PipeTables, LinePipeRowsKeepTheirRelations) {
    for (const linepipe::ThreadForm& form : linepipe::ThreadForms) {
        double P = 25.4 / StrictNumber(form.threadsPerInch);
        EXPECT_EQ(Format(0.866 * P, "0.000"), Format(StrictNumber(form.H), "0.000")) << form.threadsPerInch;
        EXPECT_EQ(Format(0.760 * P, "0.000"), Format(StrictNumber(form.h), "0.000")) << form.threadsPerInch;
        EXPECT_EQ(Format(0.073 * P, "0.000"), form.f) << form.threadsPerInch;
    }
    for (const linepipe::LinePipeRow& row : linepipe::LinePipeSizeTable) {
        const linepipe::InternalThread& t = row.internal;
        bool drilled = !row.drilling.diameter.empty();
        EXPECT_EQ(t.C.empty(), drilled) << row.item;
        EXPECT_EQ(row.api.CC.empty(), drilled) << row.item;
        if (drilled) continue;
        double B = StrictNumber(t.B);
        EXPECT_NEAR(StrictNumber(t.H), StrictNumber(t.E) - B, 0.0101) << row.item;
        EXPECT_NEAR(StrictNumber(t.J), StrictNumber(t.F) - B, 0.0101) << row.item;
        EXPECT_NEAR(StrictNumber(t.L), StrictNumber(t.K) - B, 0.0101) << row.item;
        EXPECT_NEAR(StrictNumber(t.G), StrictNumber(t.C) - 0.0625 * B, 0.0101) << row.item;
    }
}

// NPT: major and minor diameters at the gauge plane lie h (as shown) above and below E1, which is
// the same on every page; the make-up allowance is three turns up to 2 inch, two from 2-1/2.
TEST(PipeTables, NptRowsAgreeAcrossPages) {
    for (int e = 0; e < 19; ++e) {
        const npt::PitchGroup& group = npt::PitchGroupOf(e);
        double h = StrictNumber(group.hShown), P = StrictNumber(group.P);
        const npt::FitRow& fit = npt::NptFitRows[e];
        double E1 = StrictNumber(fit.texts[1]);
        EXPECT_EQ(fit.texts[1], npt::NptExternalRows[e].E1) << e;
        EXPECT_EQ(fit.texts[1], npt::NptInternalRows[e].E1) << e;
        EXPECT_NEAR(StrictNumber(fit.texts[0]), E1 + h, 0.0015) << e;
        EXPECT_NEAR(StrictNumber(fit.texts[2]), E1 - h, 0.0015) << e;
        EXPECT_EQ(fit.texts[4], npt::NptInternalRows[e].L1) << e;
        EXPECT_EQ(StrictNumber(fit.texts[5]), e <= 9 ? 3 : 2) << e;
        EXPECT_NEAR(StrictNumber(fit.texts[6]), StrictNumber(fit.texts[5]) * P, 0.0015) << e;
        EXPECT_EQ(npt::NptExternalRows[e].L2.empty(), e >= 10) << e;
        EXPECT_EQ(npt::NptInternalRows[e].drill.empty(), e >= 7) << e;
        EXPECT_EQ(group.drillVanish.has_value(), e <= 9) << e;
    }
}

// 55° basic sizes: P = 25.4 / n to three decimals and the diameters step down by h; the sealing
// sizes all have basic sizes; useful length = basic distance + allowance; the ring gauge is as
// long as the internal effective thread; Td is twice TD2.
TEST(PipeTables, PipeThread55RowsKeepTheirRelations) {
    for (const pipe55::BasicSize& row : pipe55::PipeThread55BasicSizes) {
        EXPECT_EQ(Format(25.4 / row.n, "0.000"), Format(row.P, "0.000")) << row.designation;
        EXPECT_NEAR(row.d - row.d2, row.h, 1e-9) << row.designation;
        EXPECT_NEAR(row.d2 - row.d1, row.h, 1e-9) << row.designation;
    }
    for (std::size_t i = 0; i < pipe55::NonSealingSizeRows.size(); ++i)
        EXPECT_EQ(pipe55::NonSealingSizeRows[i].designation, pipe55::PipeThread55BasicSizes[i].designation);
    for (const pipe55::ToleranceBand& band : pipe55::NonSealingToleranceBands)
        EXPECT_NEAR(StrictNumber(band.Td), 2 * StrictNumber(band.TD2), 1e-9);
    for (std::size_t i = 0; i < pipe55::SealingSizeRows.size(); ++i) {
        const pipe55::SealingRow& row = pipe55::SealingSizeRows[i];
        EXPECT_NE(pipe55::FindBasicSize(row.designation), nullptr) << row.designation;
        EXPECT_NEAR(row.usefulLength, row.basicDistance + row.allowance, 1e-9) << row.designation;
        EXPECT_EQ(row.drill.empty(), i >= 10) << row.designation;
        if (i < pipe55::SealingTaperGaugeRows.size()) {
            EXPECT_EQ(StrictNumber(pipe55::SealingTaperGaugeRows[i].texts[8]), row.internalLength) << row.designation;
        }
    }
}

// Tubing: the coupling's bore at the face is E1 + 0.0625 M − H + 2 × crest truncation, its
// effective thread is the complete thread plus four pitches; the NU bore at the inner end is
// CC − 0.0625 KK, the EU one CC − 0.0625 EE to two decimals, and the EU summed length
// M + L1 + 2p + J is within 0.02 of KK. The standard's own figures stray from these relations by
// up to 0.04 (EU 4.1/2: EE 92.06 against KK + 4p = 92.02), so a wrong digit, not rounding, fails.
TEST(PipeTables, TubingRowsKeepTheirRelations) {
    for (const tubing::TubingTables* tables : {&tubing::NonUpset, &tubing::ExternalUpset}) {
        bool eu = tables == &tubing::ExternalUpset;
        for (int e = 0; e < 9; ++e) {
            const tubing::ThreadForm& form = tubing::FormOf(*tables, e);
            const tubing::FitRow& fit = tables->fit[e];
            const tubing::CouplingRow& c = tables->coupling[e];
            double CC = StrictNumber(c.CC), KK = StrictNumber(c.KK), EE = StrictNumber(c.EE);
            double E1 = StrictNumber(fit.E1), M = StrictNumber(fit.M);
            EXPECT_NEAR(CC, E1 + 0.0625 * M - StrictNumber(form.H) + form.twoCrestTruncation, 0.0015) << eu << e;
            EXPECT_NEAR(EE, KK + 4 * form.p, 0.045) << eu << e;
            EXPECT_NEAR(StrictNumber(c.DD), CC - 0.0625 * (eu ? EE : KK), eu ? 0.0051 : 0.0151) << eu << e;
            EXPECT_EQ(c.completeLength.empty(), !eu) << e;
            if (eu) {
                EXPECT_NEAR(StrictNumber(c.completeLength),
                            M + StrictNumber(fit.L1) + 2 * form.p + StrictNumber(fit.J), 0.0051) << e;
            }
            // The pin's small end lies 0.0625 L1 below the hand-tight major diameter.
            EXPECT_NEAR(StrictNumber(tables->pin[e].AFF),
                        (E1 + StrictNumber(form.H) - form.twoCrestTruncation) - 0.0625 * StrictNumber(fit.L1), 0.045)
                << eu << e;
        }
    }
}

}  // namespace
}  // namespace qv
