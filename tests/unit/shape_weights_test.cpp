// The density list as the window shows it, and the segment's refusals.
#include <gtest/gtest.h>

#include <string>

#include "common/fault.h"
#include "engineering/chord_arc.h"
#include "engineering/shape_weights.h"

namespace qv {
namespace {

bool StartsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
bool EndsWith(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

TEST(MaterialDensityList, ItemsInOrderWithValuesLinedUp) {
    ASSERT_EQ(shapes::MaterialDensityList.size(), 140u);
    std::string first = shapes::MaterialDensityItem(shapes::MaterialDensityList.front());
    std::string last = shapes::MaterialDensityItem(shapes::MaterialDensityList.back());
    EXPECT_TRUE(StartsWith(first, "灰口铸铁 ") && EndsWith(first, " 6.6~7.4")) << first;
    EXPECT_TRUE(StartsWith(last, "泡沫塑料 ") && EndsWith(last, " 0.200")) << last;
    // No trailing blanks, and the value begins in one column for materials of every width.
    for (const shapes::MaterialDensity& entry : shapes::MaterialDensityList) {
        std::string item = shapes::MaterialDensityItem(entry);
        EXPECT_NE(item.back(), ' ');
        EXPECT_TRUE(EndsWith(item, "  " + std::string(entry.gravity))) << item;
    }
    EXPECT_EQ(shapes::MaterialDensityList[75].material, "BA113-3\t白铜");
}

TEST(ChordArc, NoSegmentWhereTheChordMissesTheCircle) {
    EXPECT_THROW(chord_arc::SegmentAngle(50, 50), InputFault);
    EXPECT_THROW(chord_arc::SegmentAngle(-60, 50), InputFault);
    EXPECT_THROW(chord_arc::SegmentAngle(0, 0), InputFault);
    EXPECT_NEAR(chord_arc::SegmentAngle(0, 50), 180.0, 1e-4);
}

}  // namespace
}  // namespace qv
