/*
 * Implements the trapezoidal thread lookups and formulas declared in the header. Formula functions
 * and table lookups are separate calls, except InternalMinorTolerance, which does both. The gauge
 * lookups sort a tolerance into fixed bands, and DesignationListItems flattens both series into
 * list text.
 */
#include "engineering/trapezoidal_tables.h"

#include <cmath>

#include "common/number_text.h"

namespace qv::trapezoidal {

// The first step whose bound is not below d wins, so each bound belongs to the lower step: d 20
// gives 15.839, d 22.4 also gives 15.839, and d 22.5 gives 31.749.
float DiameterStepMean(double d) {
    if (d <= 11.2) return 7.91959f;
    if (d <= 22.4) return 15.839f;
    if (d <= 45) return 31.749f;
    if (d <= 90) return 63.6396f;
    if (d <= 180) return 127.279f;
    if (d <= 355) return 252.78448f;
    return ToSingle(d);
}

std::optional<double> StartCountFactor(std::string_view startsText) {
    if (startsText == "1") return 1.0;
    if (startsText == "2") return 1.12;
    if (startsText == "3") return 1.25;
    if (startsText == "4") return 1.4;
    if (startsText == "5") return 1.6;
    return std::nullopt;
}

std::optional<int> StartCount(std::string_view startsText) {
    // Only a single character from 1 to 5 counts, so "01" or " 2" give nothing; subtracting '0'
    // works because the language keeps the digit codes contiguous.
    if (startsText.size() == 1 && startsText[0] >= '1' && startsText[0] <= '5') return startsText[0] - '0';
    return std::nullopt;
}

double CrestClearance(double P) {
    if (P < 1.75) return 0.15;
    if (P < 5.5) return 0.25;
    if (P < 13) return 0.5;
    return 1;
}

double ExternalClassFactor(ExternalClass c) {
    return c == ExternalClass::h7 || c == ExternalClass::e7 ? 1.25 : 1.6;
}

double ExternalMinorFactor(ExternalClass c) {
    return c == ExternalClass::h7 || c == ExternalClass::e7 ? 1.5625 : 2;
}

double ExternalBaseTolerance(double P, float ag, double k) {
    // For P 4, ag 15.839 and k 1 this gives −90 × 1.7411 × 1.3182 × 0.001 ≈ −0.2066.
    double fifthRoot = std::exp(std::log(P) / 5);
    double tenthRoot = std::exp(std::log(static_cast<double>(ag)) / 10);
    return ((std::pow(fifthRoot, 2.0) * -90) * tenthRoot * 0.001) * k;
}

double DeviationFormulaE(double P) {
    // P of exactly 3 takes the linear branch: −(33 + 50) × 0.001 = −0.083.
    if (P <= 3) return -(P * 11 + 50) * 0.001;
    return std::sqrt(P) * -47.49 * 0.001;
}

double DeviationFormulaC(double P) {
    if (P <= 2) return -(P * 11 + 125) * 0.001;
    return std::sqrt(P) * -94.12 * 0.001 - 0.005;
}

std::optional<double> DeviationRowE(double P) {
    // Returns the first row whose pitch is exactly equal; a pitch such as 2.5 or 48 gives nothing.
    for (const DeviationRow& row : TrapezoidalDeviationTable)
        if (row.pitch == P) return row.e;
    return std::nullopt;
}

std::optional<double> DeviationRowC(double P) {
    for (const DeviationRow& row : TrapezoidalDeviationTable)
        if (row.pitch == P) return row.c;
    return std::nullopt;
}

double MajorToleranceFormula(double P) {
    // For P 4, 16^(1/3) × 180 ≈ 453.56, less 3.15 / 2 = 1.575, times 0.63 / 1000 gives about
    // 0.2848.
    return (std::exp(std::log(P * P) / 3) * 180 - 3.15 / std::sqrt(P)) * 0.63 / 1000;
}

std::optional<double> MajorToleranceRowValue(double P) {
    for (const MajorToleranceRow& row : MajorDiameterToleranceTable)
        if (row.pitch == P) return row.lower;
    return std::nullopt;
}

const PitchToleranceRow* PitchToleranceRowFor(double d, double P) {
    for (const PitchToleranceRow& row : TrapezoidalPitchToleranceTable)
        if (row.step.Contains(d) && row.pitch == P) return &row;
    return nullptr;
}

namespace {
// Bands of Td2 down to their lower bound, mm; ZR of class 7h, then of 7e, 8e, 8c.
struct RingBand {
    float lower;
    double TR, WGO, WNG, ZR7h, ZRother;
};
constexpr std::array<RingBand, 8> kRingBands{{
    {-0.125f, 0.02, 0.023, 0.017, 0.038, 0.003},
    {-0.2f, 0.026, 0.03, 0.022, 0.0445, 0.012},
    {-0.315f, 0.033, 0.037, 0.028, 0.0525, 0.017},
    {-0.5f, 0.042, 0.048, 0.036, 0.063, 0.029},
    {-0.8f, 0.054, 0.06, 0.045, 0.075, 0.04},
    {-1.18f, 0.066, 0.072, 0.054, 0.09, 0.048},
    {-1.7f, 0.08, 0.09, 0.068, 0.117, 0.058},
    {-2.4f, 0.096, 0.108, 0.081, 0.142, 0.07},
}};
}  // namespace

std::optional<RingGaugeTolerances> RingGaugeTolerancesFor(float Td2, ExternalClass c) {
    float upper = 0;
    for (const RingBand& band : kRingBands) {
        // upper trails one band behind, so each band spans [lower, previous lower): Td2 −0.265
        // falls in [−0.315, −0.2) and takes TR 0.033; every class but h7 takes the ZRother column.
        if (band.lower <= Td2 && Td2 < upper)
            return RingGaugeTolerances{band.TR, band.WGO, band.WNG, c == ExternalClass::h7 ? band.ZR7h : band.ZRother};
        upper = band.lower;
    }
    return std::nullopt;
}

double InternalClassFactor(InternalClass c) {
    switch (c) {
        case InternalClass::H7: return 1.7;
        case InternalClass::H8: return 2.12;
        case InternalClass::H9: return 2.65;
    }
    // Reached only for a value outside the three enumerators.
    return 0;
}

double InternalBaseTolerance(double P, float ag, double k) {
    double fifthRoot = std::exp(std::log(P) / 5);
    double tenthRoot = std::exp(std::log(static_cast<double>(ag)) / 10);
    return (((std::pow(fifthRoot, 2.0) * 90) * tenthRoot) * 0.001) * k;
}

double InternalMinorTolerance(double P) {
    // The formula is evaluated for every pitch, so P must be above 0: P 10 gives about 0.7262
    // before the row's 0.71 replaces it, while pitch 24 keeps the formula value.
    double TD1 = ((std::pow(std::exp(std::log(P) / 10), 7.0) * 230) * 0.63) * 0.001;
    for (const MinorToleranceRow& row : InternalMinorToleranceTable)
        if (row.pitch == P) TD1 = row.TD1;
    return TD1;
}

namespace {
// Bands of TD2 up to their upper bound, mm; the last reaches beyond every TD2.
struct PlugBand {
    double upTo;
    PlugGaugeTolerances tolerances;
};
constexpr std::array<PlugBand, 7> kPlugBands{{
    {0.125, {0.013, 0.009, 0.018, 0.014}},
    {0.2, {0.016, 0.017, 0.025, 0.017}},
    {0.315, {0.02, 0.023, 0.03, 0.022}},
    {0.5, {0.026, 0.035, 0.039, 0.028}},
    {0.8, {0.032, 0.046, 0.048, 0.033}},
    {1.18, {0.038, 0.054, 0.057, 0.039}},
    {1.7, {0.048, 0.064, 0.072, 0.049}},
}};
constexpr PlugGaugeTolerances kWidestPlugBand{0.058, 0.076, 0.087, 0.06};
}  // namespace

PlugGaugeTolerances PlugGaugeTolerancesFor(double TD2) {
    // The first band whose bound is at or above TD2 wins: TD2 0.3 takes the 0.315 band, and
    // anything above 1.7 falls through to kWidestPlugBand.
    for (const PlugBand& band : kPlugBands)
        if (TD2 <= band.upTo) return band.tolerances;
    return kWidestPlugBand;
}

std::vector<std::string> DesignationListItems() {
    std::vector<std::string> items;
    // The lambda is generic so that both series arrays, of different sizes, pass through it; only
    // the first pitch of a row is marked preferred, and a nullptr ends that row's pitches.
    auto add = [&items](const auto& series) {
        for (const SeriesRow& row : series) {
            bool preferred = true;
            for (const char* pitch : row.pitches) {
                if (!pitch) break;
                std::string item = "Tr" + std::to_string(row.diameter) + "×" + pitch;
                if (preferred) item += "(优选螺距)";
                items.push_back(std::move(item));
                preferred = false;
            }
        }
    };
    items.push_back("第一系列");
    add(FirstSeries);
    items.push_back("第二系列");
    add(SecondSeries);
    return items;
}

}  // namespace qv::trapezoidal
