#pragma once
// Weights of the shapes of the other-shapes window: specific gravities of common materials, rings
// of round section, hollow cone frustums, trapezoid prisms, equal-angle and channel bars, round bars
// with two flats, and round, square and hexagon bar, tube and plate of four materials.
#include <array>
#include <string>
#include <string_view>

namespace qv::shapes {

// ---------------------------------------------------------------------------- specific gravities
struct MaterialDensity {
    std::string_view material;
    std::string_view gravity;  // as the handbook writes it: a range for cast irons
};
extern const std::array<MaterialDensity, 140> MaterialDensityList;
// The list entry: the material, blanks up to a common column, the specific gravity.
std::string MaterialDensityItem(const MaterialDensity& entry);

// ---------------------------------------------------------------------------- sections
struct SectionSize {
    std::string_view item;  // as the list shows it
    double kgPerMetre;
};
extern const std::array<SectionSize, 51> AngleSteelWeightTable;
extern const std::array<SectionSize, 15> ChannelSteelWeightTable;
// n bars of length L (mm) of a section of m kg/m, in single precision.
float SectionBarsWeight(double n, float L, double m);

// ---------------------------------------------------------------------------- solids
// Ring of round section: centre-line diameter D, section diameter d (mm), specific gravity p; grams.
double RingWeightGrams(double p, double D, double d);
// Hollow cone frustum divided by π: end diameters D1, D2, bore d, height H.
double ReducedFrustumVolume(float D1, float D2, float d, float H);
// The small diameter of a frustum from its large diameter, height and half-angle (degrees).
float FrustumSmallDiameter(float D2, float H, float halfAngle);
// Weight of a reduced volume, mm or inch values; kg.
double FrustumWeightMm(double reducedVolume, float p);
double FrustumWeightInch(double reducedVolume, float p);
// Trapezoid prism: top a, bottom b, height h, thickness t (mm); kg in single precision.
float TrapezoidPrismWeight(float a, float b, float h, float t, float p);
// Round bar of diameter D with two flats W apart, length T; kg in single precision, inch values
// times the cubic-inch factor. W of 0 or above D has no flats to cut (InputFault).
float FlatSidedBarWeight(float D, float W, float T, float p, bool inch);

// ---------------------------------------------------------------------------- bar stock
enum class StockMaterial { CarbonSteel, Copper, Brass, Aluminium };
struct BarStockCoefficient {
    double round, square, hexagon;  // kg per metre per mm² of the size squared
    double density;                  // tubes and plate, g/cm³
};
BarStockCoefficient BarStockCoefficients(StockMaterial material);
double RoundBarWeight(double n, double D, double L, StockMaterial material);
double SquareBarWeight(double n, double a, double L, StockMaterial material);
double HexagonBarWeight(double n, double s, double L, StockMaterial material);
float TubeWeight(double n, float D, float d, float L, StockMaterial material);
double PlateWeight(double n, double L, double W, double T, StockMaterial material);

}  // namespace qv::shapes
