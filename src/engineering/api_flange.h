#pragma once
// API 6A end flanges: the rated pressures and nominal bores a user picks a flange by, the 71
// pressure and bore pairs that exist as a flange, and the flange data the wellhead weight
// calculators build their bodies from. Every table keyed by these pairs lists its rows in the
// order of ApiFlangeKeys and is looked up through FlangeRow.
#include <array>
#include <cstddef>
#include <optional>

namespace qv::api {

// The six rated working pressures, in the order of their option buttons.
enum class RatedPressure { psi2000, psi3000, psi5000, psi10000, psi15000, psi20000 };

// Captions of the pressure options; the 15000 psi one has always lacked its closing bracket.
inline constexpr std::array<const char*, 6> RatedPressureOptions{
    "2000PSI(13.8MPa)", "3000PSI(20.7MPa)", "5000PSI(34.5MPa)",
    "10000PSI(69MPa)",  "15000PSI(103.5MPa", "20000PSI(138MPa)",
};

// The sixteen nominal bores, in the order of their option buttons, top to bottom. b3_1_8 is the
// 3-1/8 flange up to 5000 psi and the 3-1/16 flange from 10000 psi up: one option for both.
enum class NominalBore {
    b1_13_16, b2_1_16, b2_9_16, b3_1_8, b4_1_16, b5_1_8, b7_1_16, b9,
    b11, b13_5_8, b16_3_4, b18_3_4, b20_3_4, b21_1_4, b26_3_4, b30,
};

// Captions of the bore options: inches with a point before the fraction, the inch mark, millimetres.
inline constexpr std::array<const char*, 16> NominalBoreOptions{
    "1.13/16\"(46)", "2.1/16\"(52)", "2.9/16\"(65)", "3.1/8\"(80)",
    "4.1/16\"(103)", "5.1/8\"(130)", "7.1/16\"(179)", "9\"(228)",
    "11\"(279)",     "13.5/8\"(346)", "16.3/4\"(425)", "18.3/4\"(476)",
    "20.3/4\"(527)", "21.1/4\"(540)", "26.3/4\"(680)", "30\"(762)",
};
// The label under the fourth bore option: from 10000 psi that option is the 3-1/16 flange.
inline constexpr const char* kBore3_1_16Label = "3.1/16\"(78)";

struct FlangeKey {
    RatedPressure pressure;
    NominalBore bore;
    friend constexpr bool operator==(const FlangeKey&, const FlangeKey&) = default;
};

inline constexpr std::size_t kFlangeRowCount = 71;

// The pressure and bore pairs that exist as an API 6A flange, by pressure, then by bore.
inline constexpr std::array<FlangeKey, kFlangeRowCount> ApiFlangeKeys{{
    {RatedPressure::psi2000, NominalBore::b2_1_16},
    {RatedPressure::psi2000, NominalBore::b2_9_16},
    {RatedPressure::psi2000, NominalBore::b3_1_8},
    {RatedPressure::psi2000, NominalBore::b4_1_16},
    {RatedPressure::psi2000, NominalBore::b5_1_8},
    {RatedPressure::psi2000, NominalBore::b7_1_16},
    {RatedPressure::psi2000, NominalBore::b9},
    {RatedPressure::psi2000, NominalBore::b11},
    {RatedPressure::psi2000, NominalBore::b13_5_8},
    {RatedPressure::psi2000, NominalBore::b16_3_4},
    {RatedPressure::psi2000, NominalBore::b21_1_4},
    {RatedPressure::psi2000, NominalBore::b26_3_4},
    {RatedPressure::psi2000, NominalBore::b30},
    {RatedPressure::psi3000, NominalBore::b2_1_16},
    {RatedPressure::psi3000, NominalBore::b2_9_16},
    {RatedPressure::psi3000, NominalBore::b3_1_8},
    {RatedPressure::psi3000, NominalBore::b4_1_16},
    {RatedPressure::psi3000, NominalBore::b5_1_8},
    {RatedPressure::psi3000, NominalBore::b7_1_16},
    {RatedPressure::psi3000, NominalBore::b9},
    {RatedPressure::psi3000, NominalBore::b11},
    {RatedPressure::psi3000, NominalBore::b13_5_8},
    {RatedPressure::psi3000, NominalBore::b16_3_4},
    {RatedPressure::psi3000, NominalBore::b20_3_4},
    {RatedPressure::psi3000, NominalBore::b26_3_4},
    {RatedPressure::psi3000, NominalBore::b30},
    {RatedPressure::psi5000, NominalBore::b2_1_16},
    {RatedPressure::psi5000, NominalBore::b2_9_16},
    {RatedPressure::psi5000, NominalBore::b3_1_8},
    {RatedPressure::psi5000, NominalBore::b4_1_16},
    {RatedPressure::psi5000, NominalBore::b5_1_8},
    {RatedPressure::psi5000, NominalBore::b7_1_16},
    {RatedPressure::psi5000, NominalBore::b9},
    {RatedPressure::psi5000, NominalBore::b11},
    {RatedPressure::psi5000, NominalBore::b13_5_8},
    {RatedPressure::psi5000, NominalBore::b16_3_4},
    {RatedPressure::psi5000, NominalBore::b18_3_4},
    {RatedPressure::psi5000, NominalBore::b21_1_4},
    {RatedPressure::psi10000, NominalBore::b1_13_16},
    {RatedPressure::psi10000, NominalBore::b2_1_16},
    {RatedPressure::psi10000, NominalBore::b2_9_16},
    {RatedPressure::psi10000, NominalBore::b3_1_8},
    {RatedPressure::psi10000, NominalBore::b4_1_16},
    {RatedPressure::psi10000, NominalBore::b5_1_8},
    {RatedPressure::psi10000, NominalBore::b7_1_16},
    {RatedPressure::psi10000, NominalBore::b9},
    {RatedPressure::psi10000, NominalBore::b11},
    {RatedPressure::psi10000, NominalBore::b13_5_8},
    {RatedPressure::psi10000, NominalBore::b16_3_4},
    {RatedPressure::psi10000, NominalBore::b18_3_4},
    {RatedPressure::psi10000, NominalBore::b21_1_4},
    {RatedPressure::psi15000, NominalBore::b1_13_16},
    {RatedPressure::psi15000, NominalBore::b2_1_16},
    {RatedPressure::psi15000, NominalBore::b2_9_16},
    {RatedPressure::psi15000, NominalBore::b3_1_8},
    {RatedPressure::psi15000, NominalBore::b4_1_16},
    {RatedPressure::psi15000, NominalBore::b5_1_8},
    {RatedPressure::psi15000, NominalBore::b7_1_16},
    {RatedPressure::psi15000, NominalBore::b9},
    {RatedPressure::psi15000, NominalBore::b11},
    {RatedPressure::psi15000, NominalBore::b13_5_8},
    {RatedPressure::psi15000, NominalBore::b18_3_4},
    {RatedPressure::psi20000, NominalBore::b1_13_16},
    {RatedPressure::psi20000, NominalBore::b2_1_16},
    {RatedPressure::psi20000, NominalBore::b2_9_16},
    {RatedPressure::psi20000, NominalBore::b3_1_8},
    {RatedPressure::psi20000, NominalBore::b4_1_16},
    {RatedPressure::psi20000, NominalBore::b7_1_16},
    {RatedPressure::psi20000, NominalBore::b9},
    {RatedPressure::psi20000, NominalBore::b11},
    {RatedPressure::psi20000, NominalBore::b13_5_8},
}};

// Where a pair stands in ApiFlangeKeys, or none for the 25 pairs that are no flange.
std::optional<std::size_t> FlangeRowIndex(FlangeKey key);

// The row of a table on the flange keys (one row per key, in key order) for a pair, or nullptr.
template <class Row>
const Row* FlangeRow(const std::array<Row, kFlangeRowCount>& table, FlangeKey key) {
    std::optional<std::size_t> index = FlangeRowIndex(key);
    return index ? &table[*index] : nullptr;
}

// One API 6A end flange, millimetres, and the studs and nuts that bolt it, kilograms.
struct ApiFlange {
    double outsideDiameter;
    double thickness;
    double hubDiameter;   // the neck behind the flange disc
    double bore;
    double holeDiameter;  // bolt holes
    int holes;
    double setWeight;     // studs and nuts of one flange
};

// API 6A flange dimensions and bolting weight, mm and kg, in the order of ApiFlangeKeys.
// The 10000 psi 5-1/8 row counts 8 holes of 33 while its set weight is that of the 12-stud set:
// it stands as the weight calculators have always used it.
inline constexpr std::array<ApiFlange, kFlangeRowCount> ApiFlangeTable{{
    {165, 33.4, 84, 53.2, 20, 8, 2.1},  // 2000 psi 2-1/16
    {190, 36.6, 100, 65.9, 23, 8, 3.2},  // 2000 psi 2-9/16
    {210, 39.7, 117, 81.8, 23, 8, 4.3},  // 2000 psi 3-1/8
    {275, 46.1, 152, 108.7, 26, 8, 5.2},  // 2000 psi 4-1/16
    {330, 52.4, 189, 131, 30, 8, 8},  // 2000 psi 5-1/8
    {355, 55.6, 222, 181.8, 30, 12, 12.4},  // 2000 psi 7-1/16
    {420, 63.5, 273, 229.4, 33, 12, 17.3},  // 2000 psi 9
    {510, 71.5, 343, 280.2, 36, 16, 31},  // 2000 psi 11
    {560, 74.7, 400, 346.9, 36, 20, 40},  // 2000 psi 13-5/8
    {685, 84.2, 495, 426.2, 42, 20, 66},  // 2000 psi 16-3/4
    {815, 98.5, 610, 540.5, 45, 24, 104},  // 2000 psi 21-1/4
    {1040, 126.3, 835.8, 680.2, 48, 20, 116},  // 2000 psi 26-3/4
    {1120, 134.2, 931.9, 762.8, 45, 32, 159.4},  // 2000 psi 30
    {215, 46.1, 104.8, 53.2, 25, 8, 5.2},  // 3000 psi 2-1/16
    {245, 49.3, 123.8, 65.9, 30, 8, 7.8},  // 3000 psi 2-9/16
    {240, 46.1, 127, 81.8, 26, 8, 5.2},  // 3000 psi 3-1/8
    {290, 52.4, 158.8, 108.7, 33, 8, 10.8},  // 3000 psi 4-1/16
    {350, 58.8, 190.5, 131, 36, 8, 14.3},  // 3000 psi 5-1/8
    {380, 63.5, 235, 181.8, 33, 12, 17.2},  // 3000 psi 7-1/16
    {470, 71.5, 298.5, 229.4, 39, 12, 30.1},  // 3000 psi 9
    {545, 77.8, 368.3, 280.2, 39, 16, 41.1},  // 3000 psi 11
    {610, 87.4, 419.1, 346.9, 39, 20, 54},  // 3000 psi 13-5/8
    {705, 100.1, 508, 426.2, 45, 20, 87.5},  // 3000 psi 16-3/4
    {855, 120.7, 622.3, 527.8, 56, 20, 158},  // 3000 psi 20-3/4
    {1100, 161.2, 870, 680.2, 56, 24, 215.5},  // 3000 psi 26-3/4
    {1185, 167.1, 970, 762.8, 52, 32, 252.8},  // 3000 psi 30
    {215, 46.1, 104.8, 53.2, 25, 8, 5.2},  // 5000 psi 2-1/16
    {245, 49.3, 123.8, 65.9, 30, 8, 7.8},  // 5000 psi 2-9/16
    {265, 55.6, 133.3, 81.8, 33, 8, 10.8},  // 5000 psi 3-1/8
    {310, 62, 161.9, 108.7, 36, 8, 14.8},  // 5000 psi 4-1/16
    {375, 81, 196.8, 131, 42, 8, 26.1},  // 5000 psi 5-1/8
    {395, 92.1, 228.6, 181.8, 39, 12, 33.2},  // 5000 psi 7-1/16
    {485, 103.2, 292.1, 229.4, 45, 12, 53.1},  // 5000 psi 9
    {585, 119.1, 368.3, 280.2, 52, 12, 80.5},  // 5000 psi 11
    {675, 112.8, 481, 346.9, 45, 16, 73},  // 5000 psi 13-5/8
    {770, 130.2, 555.6, 426.2, 52, 16, 110.4},  // 5000 psi 16-3/4
    {905, 165.9, 674.7, 477, 56, 20, 182.5},  // 5000 psi 18-3/4
    {990, 181, 758.8, 540.5, 56, 24, 229.3},  // 5000 psi 21-1/4
    {185, 42.1, 88.9, 46.8, 23, 8, 3.2},  // 10000 psi 1-13/16
    {200, 44.1, 100, 53.2, 23, 8, 3.3},  // 10000 psi 2-1/16
    {230, 51.2, 120.7, 65.9, 26, 8, 5.3},  // 10000 psi 2-9/16
    {270, 58.4, 142.1, 78.6, 30, 8, 8.1},  // 10000 psi 3-1/16
    {315, 70.3, 182.6, 104, 33, 8, 11.8},  // 10000 psi 4-1/16
    {360, 79.4, 223.8, 131, 33, 8, 18.4},  // 10000 psi 5-1/8
    {480, 103.2, 301.6, 180.2, 42, 12, 42.4},  // 10000 psi 7-1/16
    {550, 123.9, 374.7, 229.4, 42, 16, 62.2},  // 10000 psi 9
    {655, 141.3, 450.9, 280.2, 48, 16, 98.6},  // 10000 psi 11
    {770, 168.3, 552.5, 346.9, 52, 20, 158},  // 10000 psi 13-5/8
    {870, 168.3, 655.6, 426.2, 52, 24, 189.6},  // 10000 psi 16-3/4
    {1040, 223.1, 752.5, 477, 62, 24, 363.8},  // 10000 psi 18-3/4
    {1145, 241.3, 847.7, 540.5, 68, 24, 490.5},  // 10000 psi 21-1/4
    {210, 45.3, 97.6, 46.8, 26, 8, 5.1},  // 15000 psi 1-13/16
    {220, 50.8, 111.1, 53.2, 26, 8, 5.3},  // 15000 psi 2-1/16
    {255, 57.2, 128.6, 65.9, 30, 8, 8.1},  // 15000 psi 2-9/16
    {290, 64.3, 154, 78.6, 33, 8, 11.3},  // 15000 psi 3-1/16
    {360, 78.6, 195.3, 104, 39, 8, 20.3},  // 15000 psi 4-1/16
    {420, 98.5, 244.5, 131, 42, 12, 41.9},  // 15000 psi 5-1/8
    {505, 119.1, 325.4, 180.2, 42, 16, 60.9},  // 15000 psi 7-1/16
    {650, 146.1, 431.8, 229.4, 52, 16, 117.4},  // 15000 psi 9
    {815, 187.4, 584.2, 280.2, 56, 20, 194},  // 15000 psi 11
    {885, 204.8, 595.3, 346.9, 62, 20, 290},  // 15000 psi 13-5/8
    {1160, 255.6, 812.8, 477, 80, 20, 654.3},  // 15000 psi 18-3/4
    {255, 63.5, 133.4, 46.8, 30, 8, 8.5},  // 20000 psi 1-13/16
    {285, 71.5, 154, 53.2, 33, 8, 11.8},  // 20000 psi 2-1/16
    {325, 79.4, 173, 65.9, 36, 8, 16},  // 20000 psi 2-9/16
    {355, 85.8, 192.1, 78.6, 39, 8, 21.3},  // 20000 psi 3-1/16
    {445, 106.4, 242.9, 104, 48, 8, 43.3},  // 20000 psi 4-1/16
    {655, 165.1, 385.8, 180.2, 56, 16, 146},  // 20000 psi 7-1/16
    {805, 204.8, 481, 229.4, 68, 16, 301.6},  // 20000 psi 9
    {885, 223.9, 566.7, 280.2, 74, 16, 397.9},  // 20000 psi 11
    {1160, 292.1, 693.7, 346.9, 80, 20, 706.7},  // 20000 psi 13-5/8
}};

// A double-studded flange has tapped stud holes where the other flanges have through holes: the
// depth the holes are drilled to (mm, from the flange face), the tap drill (mm) and the weight of
// the studs with one nut each (kg, all studs of the flange). The stud count is the hole count.
struct ApiStudColumn {
    double holeDepth;
    double tapDrill;
    double setWeight;
};

// API 6A tapped stud holes and stud sets, mm and kg, in the order of ApiFlangeKeys.
inline constexpr std::array<ApiStudColumn, kFlangeRowCount> ApiStudColumns{{
    {28, 13.4, 1.3},  // 2000 psi 2-1/16
    {33, 16.3, 2},  // 2000 psi 2-9/16
    {33, 16.3, 2.1},  // 2000 psi 3-1/8
    {33, 19.2, 3.3},  // 2000 psi 4-1/16
    {39, 22, 4.9},  // 2000 psi 5-1/8
    {39, 22, 7.5},  // 2000 psi 7-1/16
    {42, 25.2, 10.6},  // 2000 psi 9
    {46, 28.4, 19},  // 2000 psi 11
    {46, 28.4, 31.5},  // 2000 psi 13-5/8
    {52, 34.7, 40.5},  // 2000 psi 16-3/4
    {55, 37.9, 63},  // 2000 psi 21-1/4
    {58, 41, 70},  // 2000 psi 26-3/4
    {55, 37.9, 93},  // 2000 psi 30
    {33, 19.2, 3.2},  // 3000 psi 2-1/16
    {39, 22, 4.9},  // 3000 psi 2-9/16
    {33, 19.2, 3.2},  // 3000 psi 3-1/8
    {42, 25.2, 6.7},  // 3000 psi 4-1/16
    {42, 28.4, 9.1},  // 3000 psi 5-1/8
    {42, 25.2, 10.5},  // 3000 psi 7-1/16
    {49, 31.6, 18.4},  // 3000 psi 9
    {49, 31.6, 25.5},  // 3000 psi 11
    {49, 31.6, 32.6},  // 3000 psi 13-5/8
    {55, 37.9, 53.5},  // 3000 psi 16-3/4
    {65, 47, 95.7},  // 3000 psi 20-3/4
    {63, 47, 128.5},  // 3000 psi 26-3/4
    {61, 44.2, 148.7},  // 3000 psi 30
    {33, 19.2, 3.2},  // 5000 psi 2-1/16
    {39, 22, 4.8},  // 5000 psi 2-9/16
    {42, 25.2, 6.7},  // 5000 psi 3-1/8
    {46, 28.4, 9.1},  // 5000 psi 4-1/16
    {52, 34.7, 15.9},  // 5000 psi 5-1/8
    {49, 31.6, 20},  // 5000 psi 7-1/16
    {55, 37.9, 32},  // 5000 psi 9
    {61, 44.2, 49},  // 5000 psi 11
    {55, 37.9, 46.7},  // 5000 psi 13-5/8
    {61, 44.2, 61},  // 5000 psi 16-3/4
    {65, 47, 108.6},  // 5000 psi 18-3/4
    {65, 47, 135.5},  // 5000 psi 21-1/4
    {33, 16.3, 2},  // 10000 psi 1-13/16
    {33, 16.3, 2},  // 10000 psi 2-1/16
    {33, 19.2, 3.2},  // 10000 psi 2-9/16
    {39, 22, 4.8},  // 10000 psi 3-1/16
    {42, 25.2, 7},  // 10000 psi 4-1/16
    {42, 25.2, 11},  // 10000 psi 5-1/8
    {52, 34.7, 25.7},  // 10000 psi 7-1/16
    {52, 34.7, 36.8},  // 10000 psi 9
    {58, 41, 58},  // 10000 psi 11
    {61, 44.2, 93},  // 10000 psi 13-5/8
    {61, 44.2, 111.5},  // 10000 psi 16-3/4
    {71, 53.8, 214},  // 10000 psi 18-3/4
    {77, 60.1, 286.5},  // 10000 psi 21-1/4
    {33, 19.2, 3},  // 15000 psi 1-13/16
    {33, 19.2, 3.2},  // 15000 psi 2-1/16
    {39, 22, 4.8},  // 15000 psi 2-9/16
    {42, 25.4, 6.9},  // 15000 psi 3-1/16
    {49, 31.6, 12.5},  // 15000 psi 4-1/16
    {52, 34.7, 25},  // 15000 psi 5-1/8
    {52, 34.7, 36},  // 15000 psi 7-1/16
    {61, 44.2, 69.5},  // 15000 psi 9
    {65, 47, 114.4},  // 15000 psi 11
    {71, 53.8, 170},  // 15000 psi 13-5/8
    {90, 72.8, 386.8},  // 15000 psi 18-3/4
    {39, 22, 5.1},  // 20000 psi 1-13/16
    {42, 25.2, 7.2},  // 20000 psi 2-1/16
    {45, 28.4, 9.5},  // 20000 psi 2-9/16
    {49, 31.6, 12.8},  // 20000 psi 3-1/16
    {58, 41, 26},  // 20000 psi 4-1/16
    {64, 47, 85.7},  // 20000 psi 7-1/16
    {77, 60.1, 179.3},  // 20000 psi 9
    {84, 66.5, 236},  // 20000 psi 11
    {90, 72.8, 500},  // 20000 psi 13-5/8
}};

}  // namespace qv::api
