#pragma once
// Three-wire measurement of a thread's pitch diameter: three hardened wires of one diameter W lie
// in the grooves and the distance M over them is measured with a micrometer.
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace qv {

// The stocked three-wire sets, wire diameter in mm, as the item texts of every wire drop-down.
// The drop-downs also take a typed diameter.
inline constexpr std::array<const char*, 51> MeasuringWireList{
    "0.118", "0.142", "0.17",  "0.185", "0.201", "0.232", "0.25",  "0.26",  "0.291", "0.343",
    "0.402", "0.433", "0.461", "0.511", "0.572", "0.724", "0.742", "0.796", "0.866", "1.008",
    "1.047", "1.157", "1.302", "1.441", "1.553", "1.591", "1.732", "1.833", "2.02",  "2.05",
    "2.071", "2.217", "2.311", "2.595", "2.886", "3.106", "3.177", "3.287", "3.31",  "3.468",
    "3.55",  "3.58",  "3.666", "4.091", "4.12",  "4.141", "4.211", "4.4",   "4.773", "5.15",
    "6.212"};

// The wire list as the items of a drop-down.
inline std::vector<std::string> MeasuringWireItems() {
    return std::vector<std::string>(MeasuringWireList.begin(), MeasuringWireList.end());
}

// The theoretical best wire of a symmetric thread profile: the wire that touches the flanks at
// the pitch diameter, P / (2 cos(α/2)), with the half angle turned into radians by the window's
// own π as ((α / 2) × π) / 180. The metric 60° windows use α 60 and π 3.1415, so the wire comes
// out a little below P / √3.
inline double BestWire(double pitch, double profileAngle = 60, double pi = 3.1415) {
    double c = std::cos(profileAngle / 2 * pi / 180);
    return pitch / (c + c);
}

// The three-wire value of a 60° thread over wires of diameter W: M = (d2 + 3 W) − 0.866 P, with
// the pitch diameter d2 and the pitch P, summed in that order.
inline double ThreeWireMValue(double d2, double W, double P) { return d2 + 3 * W - P * 0.866; }

// The lead angle in degrees: arctan(lead / (π1 × d2)) × (180 / π2), the quotient 180 / π2 formed
// first. Each window states its two values of π (the metric external thread uses 3.1415 for both).
inline double LeadAngle(double lead, double d2, double pi1, double pi2) {
    double x = lead / (pi1 * d2);
    double degreesPerRadian = 180 / pi2;
    return std::atan(x) * degreesPerRadian;
}

}  // namespace qv
