/*
 * Weighs stock and simple solids from typed dimensions. It holds a list of material specific
 * gravities, which are formatted into aligned text items, and kg/m tables for angle and channel
 * bars. Functions that take floats widen them to double for the arithmetic and narrow the result
 * through ToSingle, with π taken as 3.1415. A frustum is weighed in two steps:
 * ReducedFrustumVolume gives a volume without π, then FrustumWeightMm or FrustumWeightInch scales
 * it. Bar, tube and plate weights draw their factors from BarStockCoefficients.
 */
#include "engineering/shape_weights.h"

#include <cmath>

#include "common/fault.h"
#include "common/number_text.h"

namespace qv::shapes {

// Specific gravities of engineering materials (handbook values).
const std::array<MaterialDensity, 140> MaterialDensityList{{
    {"灰口铸铁", "6.6~7.4"},
    {"白口铸铁", "7.4~7.7"},
    {"可锻铸铁", "7.2~7.4"},
    {"铸钢", "7.80"},
    {"工业纯铁", "7.87"},
    {"低碳钢", "7.85"},
    {"中碳钢", "7.82"},
    {"高碳钢", "7.81"},
    {"锰钢", "7.81"},
    {"15CrA铬钢", "7.74"},
    {"20Cr、30Cr、40Cr铬钢", "7.82"},
    {"38CrA铬钢", "7.80"},
    {"铬钒、铬镍、铬镍钼", "7.85"},
    {"铬锰硅、铬锰硅镍", "7.85"},
    {"硅锰、硅铬钢", "7.85"},
    {"铬镍钨钢", "7.80"},
    {"铬钼铝钢", "7.65"},
    {"含钨9高速工具钢", "8.30"},
    {"含钨18高速工具钢", "8.70"},
    {"高强度合金钢", "7.82"},
    {"轴承钢", "7.81"},
    {"0Cr13、1Cr13不锈钢", "7.75"},
    {"2Cr13、3Cr13不锈钢", "7.75"},
    {"4Cr13、Cr17Ni2不锈钢", "7.75"},
    {"Cr18、9Cr18不锈钢", "7.75"},
    {"Cr25、Cr28不锈钢", "7.75"},
    {"Cr14、Cr17不锈钢", "7.70"},
    {"0Cr18Ni9、1Cr18Ni9", "7.93"},
    {"Cr18Ni9Ti、2Cr18Ni9", "7.93"},
    {"1Cr18Ni11Si4A1Ti", "7.52"},
    {"1Crl8NillNb不锈钢", "7.90"},
    {"Cr23Ni18不锈钢", "7.90"},
    {"2Cr13Ni4Mn9不锈钢", "7.90"},
    {"3Cr13Ni7Si2不锈钢", "8.00"},
    {"纯铜材", "8.90"},
    {"59、62、65、68黄铜", "8.50"},
    {"80、85、90黄铜", "8.70"},
    {"96黄铜", "8.80"},
    {"59-1、63-3铅黄铜", "8.50"},
    {"74-3铅黄铜", "8.70"},
    {"90-1锡黄铜", "8.80"},
    {"70-1锡黄铜", "8.54"},
    {"60-1和62-1锡黄铜", "8.50"},
    {"77-2铝黄铜", "8.60"},
    {"67-2.5、66-6-3-2铝黄铜", "8.50"},
    {"60-1-1铝黄铜", "8.50"},
    {"镍黄铜", "8.50"},
    {"锰黄铜", "8.50"},
    {"硅黄铜、镍黄铜", "8.50"},
    {"铁黄铜", "8.50"},
    {"5-5-5铸锡青铜", "8.80"},
    {"3-12-5铸锡青铜", "8.69"},
    {"6-6-3铸锡青铜", "8.82"},
    {"7-0.2、6.5-0.4锡青铜", "8.80"},
    {"6.5-0.1、4-3锡青铜", "8.80"},
    {"4-0.3、4-4-4锡青铜", "8.90"},
    {"4-4-2.5锡青铜", "8.75"},
    {"5铝青铜", "8.20"},
    {"7铝青铜", "7.80"},
    {"19-2铝青铜", "7.60"},
    {"9-4、10-3-1.5铝青铜", "7.50"},
    {"10-4-4铝青铜", "7.46"},
    {"铍青铜", "8.30"},
    {"3-1硅青铜", "8.47"},
    {"1-3硅青铜", "8.60"},
    {"1铍青铜", "8.80"},
    {"0.5镉青铜", "8.90"},
    {"0.5铬青铜", "8.90"},
    {"1.5锰青铜", "8.80"},
    {"5锰青铜", "8.60"},
    {"B5、B19、B30白铜", "8.90"},
    {"BMn40-1.5白铜", "8.90"},
    {"BMn3-12白铜", "8.40"},
    {"BZN15-20白铜", "8.60"},
    {"BA16-1.5白铜", "8.70"},
    {"BA113-3\t白铜", "8.50"},
    {"纯铝", "2.70"},
    {"LF2、LF43防锈铝", "2.68"},
    {"LF3防锈铝", "2.67"},
    {"LF5、LF10、LF11防锈铝", "2.65"},
    {"LF6防锈铝", "2.64"},
    {"LF21防锈铝", "2.73"},
    {"LY1、LY2、LY4、LY6硬铝", "2.76"},
    {"LY3硬铝", "2.73"},
    {"LY7、LY8、LY10硬铝", "2.80"},
    {"LY11、LY14硬铝", "2.80"},
    {"LY9、LY12硬铝", "2.78"},
    {"LY16、LY17硬铝", "2.84"},
    {"LD2、LD30锻铝", "2.70"},
    {"LD4锻铝", "2.65"},
    {"LD5锻铝", "2.75"},
    {"锻铝LD8", "2.77"},
    {"LD7、LD9、LD10", "2.80"},
    {"超硬铝", "2.85"},
    {"LT1特殊铝", "2.75"},
    {"工业纯镁", "1.74"},
    {"MB1变形镁", "1.76"},
    {"MB2、MB8变形镁", "1.78"},
    {"MB3变形镁", "1.79"},
    {"MB5、MB6变形镁", "1.80"},
    {"MB7、MB15变形镁", "1.80"},
    {"铸镁", "1.80"},
    {"工业纯钛（TA1、TA2、TA3", "4.50"},
    {"TA4、TA5、TC6钛合金", "4.45"},
    {"TA6钛合金", "4.40"},
    {"TA7、TC5钛合金", "4.46"},
    {"TA8钛合金", "4.56"},
    {"TB1、TB2钛合金", "4.89"},
    {"TC1、TC2钛合金", "4.55"},
    {"TC3、TC4钛合金", "4.43"},
    {"TC7钛合金", "4.40"},
    {"TC8钛合金", "4.48"},
    {"TC9钛合金", "4.52"},
    {"TC10钛合金", "4.53"},
    {"纯镍、阳极镍、电真空镍", "8.85"},
    {"镍铜、镍镁、镍硅合金", "8.85"},
    {"镍铬合金", "8.72"},
    {"锌锭（Zn1、Zn2、Zn3）", "7.15"},
    {"铸锌", "6.86"},
    {"4-1铸造锌铝合金", "6.90"},
    {"4-0.5铸造锌铝合金", "6.75"},
    {"铅和铅锑合金", "11.37"},
    {"铅阳极板", "11.33"},
    {"华山松", "0.455"},
    {"红松", "0.440"},
    {"马尾松", "0.533"},
    {"泡桐", "0.283"},
    {"胶合板", "0.560"},
    {"纯橡胶", "0.930"},
    {"平胶板", "1.700"},
    {"聚氯乙烯", "1.350"},
    {"聚苯乙烯", "1.050"},
    {"聚乙烯", "0.920"},
    {"聚四氟乙烯", "2.200"},
    {"聚丙烯", "0.900"},
    {"尼龙6", "1.130"},
    {"尼龙66", "1.150"},
    {"尼龙1010", "1.040"},
    {"ABS树脂", "1.050"},
    {"泡沫塑料", "0.200"},
}};

// Pads the name so the gravity starts at display column 30. Example: "铸钢" has two three-byte
// characters, width 4, so 26 spaces follow. A name of width 28 or more gets only two spaces.
std::string MaterialDensityItem(const MaterialDensity& entry) {
    // Width as the list shows it: CJK and full-width characters take two columns.
    int width = 0;
    for (std::size_t i = 0; i < entry.material.size();) {
        unsigned char c = static_cast<unsigned char>(entry.material[i]);
        // Sequence length from the UTF-8 lead byte: below 0x80 one byte, below 0xE0 two, below
        // 0xF0 three, otherwise four.
        int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        width += length >= 3 ? 2 : 1;
        i += static_cast<std::size_t>(length);
    }
    constexpr int kColumn = 30;
    std::string item(entry.material);
    item.append(static_cast<std::size_t>(width < kColumn - 2 ? kColumn - width : 2), ' ');
    item.append(entry.gravity);
    return item;
}

// Equal-angle bars (GB/T 706), kg/m.
const std::array<SectionSize, 51> AngleSteelWeightTable{{
    {"2#-20*3", 0.889},     {"2#-20*4", 1.145},     {"2.5#-25*3", 1.124},   {"2.5#-25*4", 1.459},
    {"3#-30*3", 1.373},     {"3#-30*4", 1.786},     {"3.6#-36*3", 1.656},   {"3.6#-36*4", 2.163},
    {"3.6#-36*5", 2.654},   {"4#-40*3", 1.852},     {"4#-40*4", 2.422},     {"4#-40*5", 2.976},
    {"4.5#-45*3", 2.088},   {"4.5#-45*4", 2.736},   {"4.5#-45*5", 3.369},   {"4.5#-45*6", 3.985},
    {"5#-50*3", 2.332},     {"5#-50*4", 3.059},     {"5#-50*5", 3.77},      {"5#-50*6", 4.465},
    {"5.6#-56*3", 2.624},   {"5.6#-56*4", 3.446},   {"5.6#-56*5", 4.251},   {"5.6#-56*8", 6.568},
    {"6.3#-63*4", 3.907},   {"6.3#-63*5", 4.822},   {"6.3#-63*6", 5.721},   {"6.3#-63*8", 7.469},
    {"6.3#-63*10", 9.151},  {"7#-70*4", 4.372},     {"7#-70*5", 5.397},     {"7#-70*6", 6.406},
    {"7#-70*7", 7.398},     {"7#-70*8", 8.373},     {"8#-80*5", 6.211},     {"8#-80*6", 7.376},
    {"8#-80*7", 8.525},     {"8#-80*8", 9.658},     {"8#-80*10", 11.874},   {"9#-90*6", 8.35},
    {"9#-90*7", 9.656},     {"9#-90*8", 10.946},    {"9#-90*10", 13.476},   {"9#-90*12", 15.94},
    {"10#-100*6", 9.366},   {"10#-100*7", 10.83},   {"10#-100*8", 12.276},  {"10#-100*10", 15.12},
    {"10#-100*12", 17.898}, {"10#-100*14", 20.611}, {"10#-100*16", 23.257},
}};

// Channel bars (GB/T 706), kg/m.
const std::array<SectionSize, 15> ChannelSteelWeightTable{{
    {"5#-50*37", 5.44},     {"6.3#-63*40", 6.63},   {"8#-80*43", 8.04},     {"10#-100*48", 10},
    {"12.6#126*53", 12.37}, {"14a#-140*58", 14.53}, {"14b#-140*60", 16.73}, {"16a#-160*63", 17.23},
    {"16#-160*65", 19.74},  {"18a#-180*68", 20.17}, {"18#-180*70", 22.99},  {"20a#-200*73", 22.63},
    {"20#-200*75", 25.77},  {"22a#-220*77", 24.99}, {"22#-220*79", 28.45},
}};

// L in mm becomes metres, times the table's kg/m, times the count n. Example: 3 bars of 6000 mm at
// 3.77 give 67.86.
float SectionBarsWeight(double n, float L, double m) { return ToSingle(n * (L * 0.001 * m)); }

double RingWeightGrams(double p, double D, double d) {
    // The code squares 3.1415 before taking the quarter, then multiplies by D, d², p and 1/1000,
    // in that order.
    return p * (D * (std::pow(3.1415, 2) * 0.25) * std::pow(d, 2)) * (1 / 1000.0);
}

double ReducedFrustumVolume(float D1f, float D2f, float df, float Hf) {
    const double D1 = D1f, D2 = D2f, d = df, H = Hf;
    // (R1² + R2² + R1·R2)·H/3 less a bore d over the whole H, all without π. Example: D1 100, D2
    // 60, d 20, H 30 gives 4900 × 10 − 3000 = 46000.
    return (std::pow(D1 / 2, 2) + (std::pow(D2 / 2, 2) + (D1 / 2) * (D2 / 2))) * H / 3 - std::pow(d / 2, 2) * H;
}

float FrustumSmallDiameter(float D2, float H, float halfAngle) {
    // Narrows by H·tan on each side, with the half-angle in degrees. Example: D2 60, H 10, 45°
    // gives about 40. A steep angle or a long H can take the result below zero.
    return ToSingle(D2 - H * std::tan(3.1415 / 180 * halfAngle) * 2);
}

// Example: 46000 mm³ at 7.85 gives about 1.134 kg; the inch form first turns cubic inches into mm³
// by 16387.064.
double FrustumWeightMm(double reducedVolume, float p) { return reducedVolume * (p * 3.1415 * (1 / 1000000.0)); }
double FrustumWeightInch(double reducedVolume, float p) {
    return reducedVolume * (p * 3.1415 * 16387.064 * (1 / 1000000.0));
}

float TrapezoidPrismWeight(float a, float b, float h, float t, float p) {
    // Sides a and b are parallel, at a distance h apart, and t is the thickness. Example: 20, 40,
    // 30, 10 at 7.85 gives 900 × 10 × 7.85 / 1E6 = 0.07065 kg.
    return ToSingle((static_cast<double>(b) + a) * h / 2 * t * p / 1000000);
}

float FlatSidedBarWeight(float Df, float Wf, float Tf, float pf, bool inch) {
    // A round bar D with two flats W apart, T long; W = D leaves the full round.
    if (Wf <= 0 || Wf > Df) throw InputFault("the flats must lie within the bar");
    const double D = Df, W = Wf, T = Tf, p = pf;
    double h = std::sqrt(std::pow(D / 2, 2) - std::pow(W / 2, 2));  // half length of a flat
    double phi = std::atan(h / (W / 2));                            // half the segment's angle
    double F = std::pow(D / 2, 2) * 3.1415;
    // The degree conversion cancels, so S is R²·phi and G is the segment cut off by one flat.
    // Example: D 100, W 60 gives h 40, G 1118.2 and F − 2G 5617.3; 10 long at 7.85 this is about
    // 0.441 kg.
    double S = std::pow(D / 2, 2) * 3.1415 / 360 * (phi * 180 / 3.1415) * 2;
    double G = S - (W / 2) * h;
    double w = (F - 2 * G) * T * 0.000001 * p;
    if (inch) w = w * 16387.064;
    return ToSingle(w);
}

// Bar stock of four materials: kg per metre per mm² for bars, g/cm³ for tubes and plate.
BarStockCoefficient BarStockCoefficients(StockMaterial material) {
    // The fields are round, square, hexagon and density. Square is density / 1000, round is
    // density × π/4 / 1000, and hexagon is close to density × 0.866 / 1000 for a size across
    // flats.
    switch (material) {
    case StockMaterial::CarbonSteel: return {0.006165, 0.00785, 0.0068, 7.85};
    case StockMaterial::Copper: return {0.00699, 0.0089, 0.007709, 8.9};
    case StockMaterial::Brass: return {0.006675, 0.0085, 0.007363, 8.5};
    case StockMaterial::Aluminium: return {0.002153, 0.002742, 0.002375, 2.742};
    }
    // Any other value yields all-zero factors, so every weight from it is 0.
    return {};
}

double RoundBarWeight(double n, double D, double L, StockMaterial material) {
    // Example: a 20 mm carbon-steel bar 1000 long gives 20 × 0.006165 × 20 = 2.466 kg.
    return n * (D * BarStockCoefficients(material).round * D * L / 1000);
}
double SquareBarWeight(double n, double a, double L, StockMaterial material) {
    return n * (a * BarStockCoefficients(material).square * a * L / 1000);
}
double HexagonBarWeight(double n, double s, double L, StockMaterial material) {
    return n * (s * BarStockCoefficients(material).hexagon * s * L / 1000);
}
float TubeWeight(double n, float Df, float df, float Lf, StockMaterial material) {
    const double D = Df, d = df, L = Lf, rho = BarStockCoefficients(material).density;
    // Example: a 60 × 50 carbon-steel tube 1000 long gives 275 × 3.1415 × 7.85 × 1E-03, about 6.78
    // kg.
    return ToSingle(n * ((D / 2) * D / 2 * 3.1415 * rho * L * 0.000001 -
                         (d / 2) * d / 2 * 3.1415 * rho * L * 0.000001));
}
double PlateWeight(double n, double L, double W, double T, StockMaterial material) {
    // Example: a 1000 × 500 × 10 carbon-steel plate weighs 39.25 kg.
    return n * (L * BarStockCoefficients(material).density * W * T / 1000000);
}

}  // namespace qv::shapes
