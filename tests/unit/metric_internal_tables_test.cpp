#include "engineering/metric_internal_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace qv::metric {
namespace {

// A cell without a standard value is exactly a pitch the grade does not cover; a cell lost or
// shifted in the transcription breaks that.
TEST(MetricInternalTables, EmptyCellsAreThePitchesTheGradeRejects) {
    for (const InternalMinorToleranceRow& row : InternalMinorToleranceTable)
        for (int grade = 4; grade <= 8; ++grade)
            EXPECT_EQ(!row.grades[grade - 4].has_value(), InternalGradeRejects(grade, row.pitch))
                << "TD1 grade " << grade << " pitch " << row.pitch;

    for (const InternalPitchToleranceRow& row : InternalPitchToleranceTable) {
        for (int grade = 4; grade <= 8; ++grade) {
            double D = row.step.upTo;
            // Grade 8 at 22.4 < D <= 45 x 1 is rejected; grades 5 to 8 at 180 < D <= 355 x 2 take
            // the formula.
            bool noValue = InternalGradeRejects(grade, row.pitch) ||
                           InternalPitchToleranceRejects(grade, D, row.pitch) ||
                           (grade >= 5 && row.step.over == 180 && row.pitch == 2);
            EXPECT_EQ(!row.grades[grade - 4].has_value(), noValue)
                << "TD2 grade " << grade << " D " << D << " pitch " << row.pitch;
        }
    }
}

TEST(MetricInternalTables, GaugeToleranceBandEdges) {
    struct Case {
        double TD2;
        std::optional<double> TPL, WGO;
    };
    const Case cases[] = {
        {0, 0.006, {}},
        {0.024, 0.006, {}},
        {std::nextafter(0.024, 1.0), 0.006, 0.008},
        {0.05, 0.006, 0.008},
        {std::nextafter(0.05, 1.0), 0.007, 0.0095},
        {0.08, 0.007, 0.0095},
        {0.5, 0.018, 0.027},
        {0.8, 0.022, 0.033},
        {std::nextafter(0.8, 1.0), {}, {}},
        {0.81, {}, {}},
    };
    for (const Case& c : cases) {
        PlugGaugeTolerances t = PlugGaugeTolerancesFor(c.TD2);
        EXPECT_EQ(t.TPL, c.TPL) << "TD2 " << c.TD2;
        EXPECT_EQ(t.ZPL.has_value(), c.TPL.has_value()) << "TD2 " << c.TD2;
        EXPECT_EQ(t.WGO, c.WGO) << "TD2 " << c.TD2;
        EXPECT_EQ(t.WNG.has_value(), c.WGO.has_value()) << "TD2 " << c.TD2;
    }
    EXPECT_EQ(PlugGaugeTolerancesFor(0.05).ZPL, 0.0);
}

// No two blank rows hold the same diameter and pitch: probe every bound, just below and above it.
TEST(MetricInternalTables, BlankRowsDoNotOverlap) {
    std::vector<double> diameters, pitches;
    for (const PlugGaugeBlankRow& row : PlugGaugeBlankTable) {
        for (double d : {row.diameter.low, row.diameter.high})
            for (double v : {d - 0.001, d, d + 0.001}) diameters.push_back(v);
        for (double p : {row.pitch.low, row.pitch.high})
            if (std::isfinite(p))
                for (double v : {p - 0.001, p, p + 0.001}) pitches.push_back(v);
    }
    for (double D : diameters) {
        for (double P : pitches) {
            int rows = 0;
            for (const PlugGaugeBlankRow& row : PlugGaugeBlankTable)
                rows += row.diameter.Contains(D) && row.pitch.Contains(P);
            EXPECT_LE(rows, 1) << "D " << D << " P " << P;
        }
    }
}

TEST(MetricInternalTables, Reduction) {
    EXPECT_EQ(PlugGaugeReduction(InternalPosition::H, 4, 2, 0.25), 0.032);
    EXPECT_EQ(PlugGaugeReduction(InternalPosition::G, 4, 2, 0.25), 0);
    EXPECT_EQ(PlugGaugeReduction(InternalPosition::G, 5, 2, 0.25), 0.045);
    EXPECT_EQ(PlugGaugeReduction(InternalPosition::H, 7, 22.4, 0.5), 0.031);
    EXPECT_EQ(PlugGaugeReduction(InternalPosition::H, 7, 22.5, 0.5), 0);
    EXPECT_EQ(PlugGaugeReduction(InternalPosition::H, 8, 4, 0.8), 0);
}

}  // namespace
}  // namespace qv::metric
