// Tables and formulas of the trapezoidal thread window, and the large-lead-angle wire method.
#include "engineering/trapezoidal_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "common/number_text.h"
#include "engineering/large_lead_angle_wire.h"
#include "forms/window.h"
#include "threads/trapezoidal_thread.h"

namespace qv {
namespace {

using trapezoidal::ExternalClass;

// 15 × 3.1415926 / 180 = 0.26179938, stored as 0.261799. Exact double equality passes only because
// each value is rounded to six decimals before it is stored.
TEST(LargeLeadAngleWire, HalfFlankAngleIsRoundedToSixDecimals) {
    HalfFlankAngle a = RoundedHalfFlankAngle(30, 3.1415926);
    EXPECT_EQ(a.radians, 0.261799);
    EXPECT_EQ(a.cos, 0.965926);
    EXPECT_EQ(a.sin, 0.258819);
    EXPECT_EQ(a.tan, 0.267949);
}

// Tr40 x 7, one start, wire 3.55 on the pitch diameter 36.5: one correction of the radius.
TEST(LargeLeadAngleWire, OneCorrectionOfTheRadius) {
    HalfFlankAngle a = RoundedHalfFlankAngle(30, 3.1415926);
    // Pitch diameter 36.5, pitch 7, one start and wire 3.55, with the rounded angle and the same
    // pi.
    LargeLeadAngleWireSteps s = LargeLeadAngleWireMethod(36.5, 7, 1, 3.55, a, 3.1415926);
    EXPECT_NEAR(s.rho0, 18.7567, 5e-5);
    EXPECT_NEAR(s.rho1, 18.7694, 5e-5);
    EXPECT_NEAR(s.X1, 18.5885, 5e-5);
    EXPECT_NEAR(s.Y1, -0.1052, 5e-5);
    EXPECT_EQ(Format(s.M, "0.000"), "40.728");
    // more starts, a steeper helix: the value rises further above the plain one (40.705)
    EXPECT_EQ(Format(LargeLeadAngleWireMethod(36.5, 7, 4, 3.55, a, 3.1415926).M, "0.000"), "41.077");
}

// The mean is a float compared with float literals. Every diameter up to 11.2, even a negative
// one, takes the first step, and 11.3 takes the next. 400.1, past the last step, comes back
// unchanged.
TEST(TrapezoidalTables, StepMeansAreSinglePrecision) {
    EXPECT_EQ(trapezoidal::DiameterStepMean(-3), 7.91959f);
    EXPECT_EQ(trapezoidal::DiameterStepMean(11.2), 7.91959f);
    EXPECT_EQ(trapezoidal::DiameterStepMean(11.3), 15.839f);
    EXPECT_EQ(trapezoidal::DiameterStepMean(45), 31.749f);
    EXPECT_EQ(trapezoidal::DiameterStepMean(355), 252.78448f);
    EXPECT_EQ(trapezoidal::DiameterStepMean(400.1), 400.1f);
}

// Only these exact texts map to a factor. Leading blanks, a decimal form, an empty text and a
// sixth start all give nullopt, so the text is matched, not parsed.
TEST(TrapezoidalTables, StartsByTheirExactText) {
    const struct {
        const char* text;
        std::optional<double> k;
    } cases[] = {{"1", 1.0}, {"2", 1.12}, {"3", 1.25}, {"4", 1.4}, {"5", 1.6},
                 {"6", std::nullopt}, {"", std::nullopt}, {" 1", std::nullopt}, {"1.0", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(trapezoidal::StartCountFactor(c.text), c.k) << c.text;
        // Both functions must accept and reject the same texts.
        EXPECT_EQ(trapezoidal::StartCount(c.text).has_value(), c.k.has_value()) << c.text;
    }
    EXPECT_EQ(trapezoidal::StartCount("5"), 5);
}

TEST(TrapezoidalTables, CrestClearanceBoundsBelongToTheHigherValue) {
    // 1.7 keeps the lower clearance, while 1.75 and 5.5 themselves already take the higher one.
    EXPECT_EQ(trapezoidal::CrestClearance(1.7), 0.15);
    EXPECT_EQ(trapezoidal::CrestClearance(1.75), 0.25);
    EXPECT_EQ(trapezoidal::CrestClearance(5.49), 0.25);
    EXPECT_EQ(trapezoidal::CrestClearance(5.5), 0.5);
    EXPECT_EQ(trapezoidal::CrestClearance(13), 1);
}

// Tr40 x 7: -90 x 7^0.4 x 31.749^0.1 µm.
TEST(TrapezoidalTables, ExternalBaseTolerance) {
    EXPECT_NEAR(trapezoidal::ExternalBaseTolerance(7, 31.749f, 1), -0.27698, 5e-6);
    // This holds bit for bit only if the start factor is the final multiplication.
    EXPECT_EQ(trapezoidal::ExternalBaseTolerance(7, 31.749f, 1.12),
              trapezoidal::ExternalBaseTolerance(7, 31.749f, 1) * 1.12);
}

// This window's own grade-4 rows: the metric table's row at 2.5 is not one of them.
TEST(TrapezoidalTables, MajorDiameterToleranceOfGrade4) {
    // There is no row at 2.5, so the value comes from the formula; pitches 7 and 44 have rows.
    EXPECT_EQ(trapezoidal::MajorToleranceRowValue(2.5), std::nullopt);
    EXPECT_EQ(Format(trapezoidal::MajorToleranceFormula(2.5), "-0.000"), "-0.208");
    EXPECT_EQ(trapezoidal::MajorToleranceRowValue(7), -0.425);
    EXPECT_EQ(trapezoidal::MajorToleranceRowValue(44), -1.4);
    EXPECT_EQ(Format(trapezoidal::MajorToleranceFormula(11), "-0.000"), "-0.560");
}

TEST(TrapezoidalTables, PitchToleranceRowsByStepAndExactPitch) {
    // Rows are found by diameter step and exact pitch: 11.2 belongs to the lower step (-0.19) and
    // 11.25 to the next (-0.2). A pitch missing from its step, or a diameter past 355, gives
    // nullptr.
    const trapezoidal::PitchToleranceRow* row = trapezoidal::PitchToleranceRowFor(11.2, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->grade7, -0.19);
    EXPECT_EQ(trapezoidal::PitchToleranceRowFor(11.25, 2)->grade7, -0.2);
    EXPECT_EQ(trapezoidal::PitchToleranceRowFor(5.6, 2), nullptr);
    EXPECT_EQ(trapezoidal::PitchToleranceRowFor(40, 9), nullptr);
    EXPECT_EQ(trapezoidal::PitchToleranceRowFor(355.1, 44), nullptr);
    EXPECT_EQ(trapezoidal::PitchToleranceRowFor(355, 44)->minorLower[3], -2.03);
}

// Bands include their lower bound and exclude their upper one, compared in single precision.
TEST(TrapezoidalTables, RingGaugeBands) {
    // -1 marks a miss, distinct from any tolerance.
    auto TR = [](float Td2) {
        std::optional<trapezoidal::RingGaugeTolerances> t = trapezoidal::RingGaugeTolerancesFor(Td2, ExternalClass::h7);
        return t ? t->TR : -1.0;
    };
    // Td2 is negative: -0.125 and -0.13 fall in different bands, -0.2 stays in the second and
    // -0.2001 moves to the third. Zero, positive values and -2.41 have no band.
    EXPECT_EQ(TR(-0.125f), 0.02);
    EXPECT_EQ(TR(-0.13f), 0.026);
    EXPECT_EQ(TR(-0.2f), 0.026);
    EXPECT_EQ(TR(-0.2001f), 0.033);
    EXPECT_EQ(TR(-2.4f), 0.096);
    EXPECT_EQ(TR(-2.41f), -1.0);
    EXPECT_EQ(TR(0), -1.0);
    EXPECT_EQ(TR(0.1f), -1.0);
    auto band = trapezoidal::RingGaugeTolerancesFor(-2.4f, ExternalClass::c8);
    EXPECT_EQ(band->WGO, 0.108);
    EXPECT_EQ(band->WNG, 0.081);
    EXPECT_EQ(band->ZR, 0.07);
    // The class changes the other sizes: at -0.1, h7 and e7 give different ZR.
    EXPECT_EQ(trapezoidal::RingGaugeTolerancesFor(-0.1f, ExternalClass::h7)->ZR, 0.038);
    EXPECT_EQ(trapezoidal::RingGaugeTolerancesFor(-0.1f, ExternalClass::e7)->ZR, 0.003);
}

TEST(TrapezoidalTables, DesignationList) {
    std::vector<std::string> items = trapezoidal::DesignationListItems();
    ASSERT_EQ(items.size(), 142u);
    EXPECT_EQ(items[0], "第一系列");
    EXPECT_EQ(items[1], "Tr8×1.5(优选螺距)");
    EXPECT_EQ(items[2], "Tr10×2(优选螺距)");
    EXPECT_EQ(items[3], "Tr10×1.5");
    EXPECT_EQ(items[64], "第二系列");
    EXPECT_EQ(items[65], "Tr9×2(优选螺距)");
    EXPECT_EQ(items[141], "Tr290×12");
}

TEST(TrapezoidalTables, InternalMinorToleranceOfGrade4) {
    // the formula for every pitch between the rows: this window has no row at 2.5
    EXPECT_EQ(Format(trapezoidal::InternalMinorTolerance(2.5), "0.000"), "0.275");
    // Pitches 2 and 22 return their rows exactly; 2.5 and 25 go through the formula.
    EXPECT_EQ(trapezoidal::InternalMinorTolerance(2), 0.236);
    EXPECT_EQ(trapezoidal::InternalMinorTolerance(22), 1.25);
    EXPECT_EQ(Format(trapezoidal::InternalMinorTolerance(25), "0.000"), "1.379");
}

// Tr30 x 6: 90 x 6^0.4 x 31.749^0.1 µm, the start factor as the last factor.
TEST(TrapezoidalTables, InternalBaseTolerance) {
    double one = trapezoidal::InternalBaseTolerance(6, 31.749f, 1);
    // 0.09 mm is the 90 µm coefficient.
    EXPECT_NEAR(one, 0.09 * std::pow(6, 0.4) * std::pow(31.749, 0.1), 1e-9);
    EXPECT_EQ(trapezoidal::InternalBaseTolerance(6, 31.749f, 1.12), one * 1.12);
    EXPECT_EQ(trapezoidal::InternalClassFactor(trapezoidal::InternalClass::H9), 2.65);
    EXPECT_EQ(trapezoidal::TrapezoidalPitchToleranceTable[0].internal[2], 0.355);
}

// Bands open below and closed above; the first and the last open-ended.
TEST(TrapezoidalTables, PlugGaugeBands) {
    // TD2 up to 0.125 inclusive, zero and negatives too, takes the first band, and 0.1251 starts
    // the second. 1.7001 and 50 both take the last band.
    auto TPL = [](double TD2) { return trapezoidal::PlugGaugeTolerancesFor(TD2).TPL; };
    EXPECT_EQ(TPL(-1), 0.013);
    EXPECT_EQ(TPL(0), 0.013);
    EXPECT_EQ(TPL(0.125), 0.013);
    EXPECT_EQ(TPL(0.1251), 0.016);
    EXPECT_EQ(TPL(0.2), 0.016);
    EXPECT_EQ(TPL(0.315), 0.02);
    EXPECT_EQ(TPL(0.8), 0.032);
    EXPECT_EQ(TPL(1.18), 0.038);
    EXPECT_EQ(TPL(1.7), 0.048);
    EXPECT_EQ(TPL(1.7001), 0.058);
    EXPECT_EQ(TPL(50), 0.058);
    trapezoidal::PlugGaugeTolerances widest = trapezoidal::PlugGaugeTolerancesFor(1.8);
    EXPECT_EQ(widest.ZPL, 0.076);
    EXPECT_EQ(widest.WGO, 0.087);
    EXPECT_EQ(widest.WNG, 0.06);
}

// A TD2 of 0.5 on Tr40 x 7 (ac 0.5) lies in the band up to 0.5: the plug sizes of that band.
TEST(TrapezoidalTables, PlugGaugesOfATolerance0_5) {
    // 0.5 is the closed top of its band, so it gets this band's sizes.
    trapezoidal::PlugGaugeTolerances t = trapezoidal::PlugGaugeTolerancesFor(0.5);
    EXPECT_EQ(t.TPL, 0.026);
    EXPECT_EQ(t.ZPL, 0.035);
    EXPECT_EQ(t.WGO, 0.039);
    EXPECT_EQ(t.WNG, 0.028);
    // D2 = 40 − 7 × 0.5 = 36.5.
    const double D = 40, P = 7, D2 = D - P * 0.5, TD2 = 0.5;
    // 40 + 0.035 + 0.026 = 40.061.
    EXPECT_EQ(Format(D + t.ZPL + t.TPL, "0.000"), "40.061");
    // 36.5 + 0.035 + 0.013 = 36.548.
    EXPECT_EQ(PlainText(D2 + t.ZPL + t.TPL / 2), "36.548");
    // 36.5 + 0.5 + 1.5 × 0.026 + 0.2 × 7 = 36.5 + 0.5 + 0.039 + 1.4 = 38.439.
    EXPECT_EQ(Format(D2 + TD2 + 1.5 * t.TPL + 0.2 * P, "0.000"), "38.439");
    EXPECT_EQ(Format(D2 + TD2 + t.TPL, "0.000"), "37.026");
    // −0.039 − 0.013 = −0.052, and on the next line −0.028 − 0.013 = −0.041.
    EXPECT_EQ(Format(-t.WGO - t.TPL / 2, "0.000"), "-0.052");
    EXPECT_EQ(Format(-t.WNG - t.TPL / 2, "0.000"), "-0.041");
}

// The window opens on its external page with the designations listed and nothing chosen.
TEST(TrapezoidalWindow, OpensOnTheExternalPage) {
    // With no fixture, the test resets windows itself on entry and again on exit.
    ResetAllWindows();
    auto* w = dynamic_cast<米制梯形螺纹*>(OpenWindow("米制梯形螺纹"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SSTab1.CurrentTab(), 0);
    // The list matches the table's items in order, with no row selected.
    EXPECT_EQ(w->L1.ListItems(), trapezoidal::DesignationListItems());
    EXPECT_EQ(w->L1.ListIndex(), -1);
    // The combo offers exactly the texts that StartCountFactor accepts.
    EXPECT_EQ(w->Combo1.ListItems(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(w->txtd02.ListCount(), 51);
    EXPECT_EQ(w->Option4.CaptionText(), "考虑螺纹升角的三针M值(在螺纹升角>3度时启用大螺旋角三针测量的方法)");
    ResetAllWindows();
}

}  // namespace
}  // namespace qv
