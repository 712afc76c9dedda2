#include "engineering/metric_thread_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engineering/measuring_wires.h"
#include "common/number_text.h"

namespace qv::metric {
namespace {

TEST(MetricTables, EveryStandardValueIsThere) {
    // How many values each column holds by the standard; a cell lost or shifted in the
    // transcription changes a count.
    int e = 0, f = 0, g = 0;
    for (const auto& row : FundamentalDeviationTable) {
        e += row.e.has_value();
        f += row.f.has_value();
        g += row.g.has_value();
    }
    EXPECT_EQ(e, 19);
    EXPECT_EQ(f, 22);
    EXPECT_EQ(g, 25);

    int grade8 = 0;
    for (const auto& row : MajorDiameterToleranceTable) grade8 += row.grade8.has_value();
    EXPECT_EQ(grade8, 15);

    const int pitchDiameterCounts[] = {47, 47, 47, 47, 42, 33};
    for (int grade = 3; grade <= 8; ++grade) {
        int count = 0;
        for (const auto& row : PitchDiameterToleranceTable) count += row.grades[grade - 3].has_value();
        EXPECT_EQ(count, pitchDiameterCounts[grade - 3]) << "grade " << grade;
    }

    for (const auto& row : RingGaugeBlankTable) EXPECT_GT(row.blank.outerDiameter, 0);
    EXPECT_EQ(RingGaugeBlankTable.back().blank.outerDiameter, 140);

    // Both lists keyed by pitch hold every standard pitch, in order.
    for (std::size_t i = 0; i < StandardPitchList.size(); ++i) {
        EXPECT_EQ(FundamentalDeviationTable[i].pitch, StandardPitchList[i]);
        EXPECT_EQ(MajorDiameterToleranceTable[i].pitch, StandardPitchList[i]);
    }
}

TEST(MetricTables, DiameterStepMean) {
    struct Case {
        double d, Dm;
    };
    const Case cases[] = {
        {-1, 1.177}, {0, 1.177},     {0.5, 1.177},   {1.4, 1.177},    {1.41, 1.98},   {2.8, 1.98},
        {5.6, 3.96}, {10, 7.92},     {11.2, 7.92},   {22.4, 15.839},  {45, 31.749},   {90, 63.64},
        {180, 127.279}, {180.1, 252.784}, {355, 252.784}, {355.5, 355.5}, {1000, 1000},
    };
    for (const Case& c : cases) EXPECT_EQ(DiameterStepMean(c.d), c.Dm) << "d " << c.d;
}

TEST(MetricTables, FundamentalDeviationAsANumber) {
    struct Case {
        Position position;
        double P, es;
    };
    const Case cases[] = {
        {Position::e, 0.5, -0.05}, {Position::e, 0.9, -0.06},  {Position::f, 0.35, -0.034},
        {Position::g, 0.9, -0.025}, {Position::g, 6.5, -0.087}, {Position::g, 1, -0.026},
        {Position::h, 0.2, 0},      {Position::h, 8, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FundamentalDeviation(c.position, c.P), c.es) << "P " << c.P;

    EXPECT_EQ(FundamentalDeviationReject(Position::e, 0.45), "螺距<0.5,基本偏差e级的螺纹无参数");
    EXPECT_EQ(FundamentalDeviationReject(Position::e, 0.5), std::nullopt);
    EXPECT_EQ(FundamentalDeviationReject(Position::f, 0.3), "螺距<0.35,基本偏差f级的螺纹无参数");
    EXPECT_EQ(FundamentalDeviationReject(Position::f, 0.35), std::nullopt);
    EXPECT_EQ(FundamentalDeviationReject(Position::g, 0), std::nullopt);
    EXPECT_EQ(FundamentalDeviationReject(Position::h, -1), std::nullopt);
}

TEST(MetricTables, MajorDiameterToleranceFormulaIsUnrounded) {
    struct Case {
        int grade;
        double P, Td;
    };
    const Case cases[] = {
        {6, 0.9, -0.164470}, {3, 0.9, -0.103616}, {8, 0.9, -0.263152}, {6, 1.5, -0.233295},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(MajorDiameterToleranceFormula(c.grade, c.P), c.Td, 5e-7) << "grade " << c.grade;
        // 0.9 is no standard pitch: the formula value stands, unrounded.
        if (c.P == 0.9) {
            EXPECT_EQ(MajorDiameterTolerance(c.grade, c.P), MajorDiameterToleranceFormula(c.grade, c.P));
        }
    }
    EXPECT_EQ(MajorDiameterTolerance(6, 1.5), -0.236);
    EXPECT_EQ(MajorDiameterTolerance(8, 0.75), std::nullopt);
    EXPECT_EQ(MajorDiameterTolerance(8, 0.8), -0.236);
}

TEST(MetricTables, PitchDiameterTolerance) {
    EXPECT_EQ(PitchDiameterTolerance(6, 16, 1.5, DiameterStepMean(16)), -0.14);
    EXPECT_EQ(PitchDiameterTolerance(6, 16, 0.9, DiameterStepMean(16)), -0.114);
    EXPECT_EQ(PitchDiameterTolerance(4, 0.99, 0.25, DiameterStepMean(0.99)), -0.033);
    // The check-plug page holds the step mean in single precision; the rounded result is the same.
    EXPECT_EQ(PitchDiameterToleranceFormula(8, 0.5, static_cast<float>(DiameterStepMean(16))), -0.144);

    struct Reject {
        int grade;
        double d, P;
        bool rejected;
    };
    const Reject rejects[] = {
        {7, 2.8, 0.25, true},  {7, 2.8, 0.3, false},   {7, 2.81, 0.2, false}, {8, 11.2, 0.775, true},
        {8, 11.2, 0.8, false}, {8, 11.21, 0.5, false}, {6, 1, 0.2, false},
    };
    for (const Reject& r : rejects) {
        EXPECT_EQ(PitchDiameterToleranceRejects(r.grade, r.d, r.P), r.rejected) << r.grade << " " << r.d << " " << r.P;
        EXPECT_EQ(PitchDiameterTolerance(r.grade, r.d, r.P, DiameterStepMean(r.d)).has_value(), !r.rejected);
    }
}

TEST(MetricTables, RingGaugeToleranceBands) {
    struct Case {
        double Td2;
        std::optional<double> TR;
    };
    const Case cases[] = {
        {-0.024, 0.008}, {-0.05, 0.008},  {-0.051, 0.010}, {-0.08, 0.010},  {-0.081, 0.014},
        {-0.125, 0.014}, {-0.126, 0.018}, {-0.2, 0.018},   {-0.315, 0.023}, {-0.5, 0.030},
        {-0.8, 0.038},   {-0.023, {}},    {-0.81, {}},     {0, {}},         {0.05, {}},
    };
    for (const Case& c : cases) {
        std::optional<RingGaugeTolerances> band = RingGaugeTolerancesFor(c.Td2);
        ASSERT_EQ(band.has_value(), c.TR.has_value()) << "Td2 " << c.Td2;
        if (band) {
            EXPECT_EQ(band->TR, *c.TR) << "Td2 " << c.Td2;
        }
    }
}

TEST(MetricTables, GaugeReduction) {
    EXPECT_EQ(GaugeReduction(Position::h, 5, 1.4, 0.2), 0.009);
    EXPECT_EQ(GaugeReduction(Position::g, 5, 1.4, 0.2), 0.009);
    EXPECT_EQ(GaugeReduction(Position::e, 5, 1.4, 0.2), std::nullopt);
    EXPECT_EQ(GaugeReduction(Position::h, 3, 1.4, 0.2), std::nullopt);
    EXPECT_EQ(GaugeReduction(Position::h, 5, 0.99, 0.2), std::nullopt);
    EXPECT_EQ(GaugeReduction(Position::g, 7, 2.8, 0.35), 0.021);
    EXPECT_EQ(GaugeReduction(Position::g, 7, 2.8, 0.36), std::nullopt);
    EXPECT_EQ(GaugeReduction(Position::h, 8, 90, 1), 0.044);
    EXPECT_EQ(GaugeReduction(Position::h, 8, 90.1, 1), std::nullopt);
}

TEST(MetricTables, RingGaugeBlankBounds) {
    struct Case {
        double d, P;
        std::optional<int> outer, go, notGo;
    };
    const Case cases[] = {
        {1, 0.45, 22, 4, 4},     {1, 0.46, {}, {}, {}},    {0.99, 0.2, {}, {}, {}},  {2.5, 0.45, 22, 4, 4},
        {5, 0.6, 22, 5, 5},      {5, 0.61, 22, 6, 5},      {10, 1.49, 32, 12, 8},    {10, 1.5, {}, {}, {}},
        {15, 1.5, 38, 16, 10},   {15, 1.4, 38, 12, 8},     {20, 2.01, 45, 20, 12},   {32, 3, 63, 24, 18},
        {32.1, 3.5, 71, 32, 18}, {40, 3.6, 71, 32, 24},    {40.1, 1, 85, 16, 10},    {60, 5.5, 100, 45, 32},
        {80, 4.5, 125, 50, 32},  {85, 2, 140, 16, 14},     {90.01, 2, {}, {}, {}},
    };
    for (const Case& c : cases) {
        std::optional<RingGaugeBlank> blank = RingGaugeBlankFor(c.d, c.P);
        ASSERT_EQ(blank.has_value(), c.outer.has_value()) << "d " << c.d << " P " << c.P;
        if (!blank) continue;
        EXPECT_EQ(blank->outerDiameter, *c.outer) << "d " << c.d << " P " << c.P;
        EXPECT_EQ(blank->goWidth, *c.go) << "d " << c.d << " P " << c.P;
        EXPECT_EQ(blank->notGoWidth, *c.notGo) << "d " << c.d << " P " << c.P;
    }
}

TEST(MetricTables, DropDownTextsMatchExactly) {
    EXPECT_EQ(PositionFromText("g"), Position::g);
    EXPECT_EQ(PositionFromText("G"), std::nullopt);
    EXPECT_EQ(PositionFromText(" g"), std::nullopt);
    EXPECT_EQ(GradeFromText("6", ToleranceClassLists::ExternalGrades), 6);
    EXPECT_EQ(GradeFromText("9", ToleranceClassLists::ExternalGrades), std::nullopt);
    EXPECT_EQ(GradeFromText("9", ToleranceClassLists::CheckPlugGrades), 9);
    EXPECT_EQ(GradeFromText("3", ToleranceClassLists::InternalGrades), std::nullopt);
    EXPECT_EQ(GradeFromText("6.0", ToleranceClassLists::ExternalGrades), std::nullopt);
    EXPECT_EQ(GradeFromText("", ToleranceClassLists::ExternalGrades), std::nullopt);
}

TEST(ThreeWire, LeadAngleOfEachPage) {
    // d 10, P 1.5: π 3.1415 in both places on the external page, 3.1415926 inside the
    // arctangent on the check-plug page.
    double d2 = 10 - 1.5 * 0.64952;
    EXPECT_EQ(Format(LeadAngle(1.5, d2, 3.1415, 3.1415), "0.000"), "3.028");
    EXPECT_EQ(Format(LeadAngle(1.5, d2, 3.1415926, 3.1415), "0.0000"), "3.0282");
    EXPECT_EQ(PlainText(std::cos(60.0 / 2 * 3.1415 / 180)), "0.866033124813663");
    EXPECT_EQ(Format(BestWire(1), "0.0000"), "0.5773");
    EXPECT_EQ(Format(ThreeWireMValue(9.026, 0.866, 1.5), "0.000"), "10.325");
    EXPECT_EQ(MeasuringWireList.size(), 51u);
}

}  // namespace
}  // namespace qv::metric
