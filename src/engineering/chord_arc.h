#pragma once
// A circular segment: a circle of radius R cut by a chord at the distance d from the centre (d may
// be negative: the chord lies beyond the centre and the segment is the larger one). The central
// angle by the arctangent construction of the arc cosine, the arc from the angle as shown (two
// decimals), the chord, and the weight of a plate of that outline. A radius of 0 or below, and
// |d| >= R, have no segment (InputFault).
namespace qv::chord_arc {

// Central angle in degrees, with 3.1415926 in the degree factor.
double SegmentAngle(double d, double R);
// Arc length from the angle as shown, in degrees, with 0.017453 per degree.
double ArcLength(double angleShown, double R);
// Chord length 2 √(R² − d²).
double ChordLength(double d, double R);
// Weight in kg of a plate of segment outline and thickness t, of specific gravity p, from the angle
// as shown: the sector less the triangle under the chord.
double SegmentPlateWeight(double angleShown, double d, double R, double p, double t);

}  // namespace qv::chord_arc
