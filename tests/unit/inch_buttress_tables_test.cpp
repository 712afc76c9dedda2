#include "engineering/inch_buttress_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "common/number_text.h"

namespace qv::inch_buttress {
namespace {

// The first row is closed at both ends, every later row open below; nothing below 0.5 or above 24.
TEST(InchButtressTables, AmericanRowsByDiameter) {
    struct Case {
        double d;
        std::optional<double> k;
    };
    const Case cases[] = {
        {0.49, {}},      {0.5, 0.00169},   {0.7, 0.00169},  {std::nextafter(0.7, 1.0), 0.00189},
        {1, 0.00189},    {1.5, 0.00215},   {2.5, 0.00252},  {4, 0.00296},   {6, 0.00342},
        {10, 0.004},     {16, 0.0047},     {24, 0.00543},   {std::nextafter(24.0, 25.0), {}},
        {0, {}},         {-1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(AmericanDiameterTerm(c.d), c.k) << "d " << c.d;
    // T = 0.0173 √P + k: 1 inch, 8 threads per inch.
    EXPECT_DOUBLE_EQ(*AmericanTolerance(1, 0.125), 0.0173 * std::sqrt(0.125) + 0.00189);
    EXPECT_EQ(AmericanTolerance(30, 0.125), std::nullopt);
}

TEST(InchButtressTables, BritishCellsByThreadsAndDiameter) {
    int cells = 0;
    for (const BritishToleranceRow& row : BritishButtressToleranceTable)
        for (const std::optional<float>& F : row.F) cells += F.has_value();
    EXPECT_EQ(cells, 44);

    struct Case {
        double d, n;
        float F;
    };
    const Case cases[] = {
        {1, 20, 0.1524f},     {1.5, 20, 0.1524f},   {1.51, 20, 0.16256f}, {6, 20, 0.18542f},
        {6.01, 20, 0},        {0.99, 20, 0},        {16, 1.5, 0.47752f},  {10, 1.5, 0},
        {16, 20, 0},          {16.01, 1.5, 0},      {2.5, 4, 0},          {2.51, 4, 0.29464f},
        {2, 12, 0.1905f},     {2, 12.5, 0},         {2, 0, 0},            {5, 3, 0.34036f},
    };
    for (const Case& c : cases) EXPECT_EQ(BritishTolerance(c.d, c.n), c.F) << "d " << c.d << " n " << c.n;
    // F is held in single precision: its own text is the table's.
    EXPECT_EQ(SingleText(BritishTolerance(2, 12)), "0.1905");
    EXPECT_EQ(SingleText(BritishTolerance(16, 16)), "0.2286");
    // Each value is a whole number of ten-thousandths of an inch.
    for (const BritishToleranceRow& row : BritishButtressToleranceTable)
        for (const std::optional<float>& F : row.F)
            if (F) {
                double tenThousandths = static_cast<double>(*F) / 25.4 * 10000;
                EXPECT_NEAR(tenThousandths, std::round(tenThousandths), 1e-3) << "n " << row.threadsPerInch;
            }
}

}  // namespace
}  // namespace qv::inch_buttress
