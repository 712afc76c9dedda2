/*
 * Segment geometry of a chord at distance d in a circle of radius R. SegmentAngle and ChordLength
 * check the input first, and SegmentPlateWeight checks it through ChordLength.
 */
#include "engineering/chord_arc.h"

#include <cmath>

#include "common/fault.h"

namespace qv::chord_arc {

namespace {
void CheckSegment(double d, double R) {
    if (R <= 0 || std::abs(d) >= R) throw InputFault("no segment: the chord misses the circle");
}
}  // namespace

double SegmentAngle(double d, double R) {
    CheckSegment(d, R);
    double x = d / R;
    // 2·atan(1) is π/2 and atan(−x/√(1−x²)) is −asin x, so the bracket is acos(d/R); doubling and
    // scaling turns it into degrees, so d = 0 gives about 180.
    return (2 * std::atan(1.0) + std::atan(-x / std::sqrt(-x * x + 1))) * 2 * (180 / 3.1415926);
}

double ArcLength(double angleShown, double R) { return angleShown * 0.017453 * R; }

double ChordLength(double d, double R) {
    CheckSegment(d, R);
    return 2 * std::sqrt(std::pow(R, 2) - std::pow(d, 2));
}

double SegmentPlateWeight(double angleShown, double d, double R, double p, double t) {
    double sector = angleShown * (R * R * 3.1415926 / 360);
    double triangle = d * ChordLength(d, R) / 2;
    return (sector - triangle) * p * t * (1 / 1000000.0);
}

}  // namespace qv::chord_arc
