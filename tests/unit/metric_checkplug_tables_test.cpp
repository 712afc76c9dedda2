#include "engineering/metric_checkplug_tables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv::metric {
namespace {

TEST(CheckPlugTables, Grade9HasTheKeysOfGrade8) {
    // Grade 9 of the pitch-diameter tolerance is given on exactly the keys of grade 8, in order.
    std::size_t next = 0;
    for (const PitchDiameterToleranceRow& row : PitchDiameterToleranceTable) {
        if (!row.grades[5]) continue;
        ASSERT_LT(next, Grade9PitchDiameterToleranceTable.size());
        const Grade9PitchDiameterToleranceRow& grade9 = Grade9PitchDiameterToleranceTable[next++];
        EXPECT_EQ(grade9.step.over, row.step.over) << "row " << next;
        EXPECT_EQ(grade9.step.upTo, row.step.upTo) << "row " << next;
        EXPECT_EQ(grade9.pitch, row.pitch) << "row " << next;
        EXPECT_LT(grade9.Td2, *row.grades[5]) << "grade 9 is wider than grade 8, row " << next;
    }
    EXPECT_EQ(next, Grade9PitchDiameterToleranceTable.size());
}

TEST(CheckPlugTables, ReductionRowsAreDistinctStandardKeys) {
    for (std::size_t i = 0; i < CheckPlugReductionTable.size(); ++i) {
        const CheckPlugReductionRow& row = CheckPlugReductionTable[i];
        EXPECT_NE(std::find(StandardPitchList.begin(), StandardPitchList.end(), row.pitch), StandardPitchList.end());
        EXPECT_LE(row.pitch, 1.5);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(CheckPlugReductionTable[j].step.upTo == row.step.upTo && CheckPlugReductionTable[j].pitch == row.pitch)
                << "rows " << j << " and " << i;
        // Grade 8 reduces ZT only.
        if (const std::optional<CheckPlugReductions>& grade8 = row.grades[5]) {
            EXPECT_EQ(grade8->redZZ, 0);
            EXPECT_EQ(grade8->redZS, 0);
            EXPECT_EQ(grade8->redTT, 0);
        }
    }
}

TEST(CheckPlugTables, ReductionBlocksByPositionAndGrade) {
    // d 4, P 0.5: h reduces ZT in grades 3 to 7; g shares grades 5 to 7, e and f grade 6 only.
    struct Case {
        Position position;
        int grade;
        double redZT;
    };
    const Case cases[] = {
        {Position::h, 3, 0.022}, {Position::h, 4, 0.032}, {Position::h, 7, 0.091}, {Position::h, 8, 0},
        {Position::h, 9, 0},     {Position::g, 4, 0},     {Position::g, 5, 0.049}, {Position::g, 7, 0.091},
        {Position::f, 6, 0.064}, {Position::f, 7, 0},     {Position::e, 6, 0.064}, {Position::e, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPlugReductionFor(c.position, c.grade, 4, 0.5).redZT, c.redZT)
            << "position " << static_cast<int>(c.position) << " grade " << c.grade;
    // f begins at P 0.35 and e at 0.5, where the h rows of grade 6 still hold values.
    EXPECT_EQ(CheckPlugReductionFor(Position::f, 6, 2, 0.25).redZT, 0);
    EXPECT_EQ(CheckPlugReductionFor(Position::h, 6, 2, 0.25).redZT, 0.073);
    EXPECT_EQ(CheckPlugReductionFor(Position::e, 6, 2, 0.45).redZT, 0);
    EXPECT_EQ(CheckPlugReductionFor(Position::f, 6, 2, 0.45).redZT, 0.070);
}

}  // namespace
}  // namespace qv::metric
