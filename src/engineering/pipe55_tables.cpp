/*
 * Finds a basic-size row by exact designation text, scanning in table order, and evaluates the
 * profile and taper formulas as one multiply-and-add each.
 */
#include "engineering/pipe55_tables.h"

namespace qv::pipe55 {

const BasicSize* FindBasicSize(std::string_view designation) {
    for (const BasicSize& row : PipeThread55BasicSizes)
        if (row.designation == designation) return &row;
    return nullptr;
}

double ProfileHeight(double P) { return P * 0.96; }
double ProfileRadius(double P) { return P * 0.137; }
// 0.0625 is the 1:16 taper on diameter: size 1, with L1 = 10.4, takes 33.249 down by 0.65 to
// 32.599.
double AtSmallEnd(double d, double basicDistance) { return d - 0.0625 * basicDistance; }
double VanishLength(double P, double usefulLength) { return P * 3.47 + usefulLength; }
double LargeEndDiameter(double vanishLength, double smallEndMajor) { return vanishLength * 0.0625 + smallEndMajor; }

}  // namespace qv::pipe55
