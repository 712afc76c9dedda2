// 55° inch threads: the nominal size from its fraction and the tapping drills keyed by the size
// exactly as typed.
#include "engineering/inch55_tables.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/number_text.h"

namespace qv {
namespace {

TEST(Inch55Tables, NominalSizeAddsAMillionthToTheDenominator) {
    EXPECT_EQ(Format(inch55::NominalSize(0, 1, 2), "0.00000000"), "0.49999975");
    EXPECT_EQ(inch55::NominalSize(1, 0, 0), 1.0);
    EXPECT_EQ(inch55::NominalSize(2, 0, 0), 2.0);
    // the denominator is single precision before the millionth is added
    EXPECT_EQ(inch55::NominalSize(0, 1, 2.1f), 1 / (static_cast<double>(2.1f) + 0.000001));
}

TEST(Inch55Tables, TappingDrillOnlyForTheSizeAsTyped) {
    const struct {
        double whole, numerator;
        float denominator;
        std::optional<double> drill;
    } cases[] = {
        {0, 3, 16, 3.9},  {0, 1, 2, 10.7}, {1, 0, 0, 22.5}, {1, 3, 4, 39.7}, {2, 0, 0, 45.6},
        {0, 2, 4, std::nullopt},   // 1/2 typed otherwise
        {0, 9, 16, std::nullopt},  // no standard drill
        {1, 0, 1, std::nullopt},   // 1 typed as 1-0/1
        {0, 1, 2.0000001f, 10.7},  // the same single-precision denominator
        {3, 0, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inch55::TappingDrill(c.whole, c.numerator, c.denominator), c.drill)
            << c.whole << "-" << c.numerator << "/" << c.denominator;
}

}  // namespace
}  // namespace qv
