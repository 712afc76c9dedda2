/*
 * Computes internal-thread values and the plug-gauge data that go with them: the position-G
 * fundamental deviation EI, the minor-diameter tolerance TD1, the pitch-diameter tolerance TD2,
 * plug-gauge tolerance bands, gauge blanks and NOT-GO reductions. TD1 and TD2 start from a formula
 * value, which a table cell at the exact pitch replaces when that cell is filled.
 * InternalGradeRejects is a separate test that InternalMinorTolerance does not apply, while
 * InternalPitchTolerance applies its own rejection. Grades index five-column arrays from grade 4,
 * and their at() lookups throw std::out_of_range for grades outside 4 to 8.
 */
#include "engineering/metric_internal_tables.h"

#include <cmath>
#include <cstddef>

#include "common/number_text.h"

namespace qv::metric {

namespace {

// Infinite end used by UpTo and Over, so a range built by them has no limit on that side.
constexpr double kOpen = std::numeric_limits<double>::infinity();

// Column of grade 4 to 8.
std::size_t Column(int grade) { return static_cast<std::size_t>(grade - 4); }

// Pitch ranges of the blank rows.
constexpr Range UpTo(double p) { return {-kOpen, false, p, true}; }
constexpr Range Over(double p) { return {p, false, kOpen, false}; }
constexpr Range OverUpTo(double low, double high) { return {low, false, high, true}; }
// Both ends are included at one value, so only a pitch exactly equal to p is held; from D 40 the
// blank rows use this, and a pitch such as 2.5 there finds no row.
constexpr Range Exactly(double p) { return {p, true, p, true}; }

}  // namespace

bool InternalGradeRejects(int grade, double P) {
    switch (grade) {
    // Grade 5 lets 0.225 itself through, while grades 6 to 8 also reject their limit value. Grade
    // 4 and any number outside 5 to 8 fall to default and are never rejected.
    case 5: return P < 0.225;
    case 6: return P <= 0.275;
    case 7: return P <= 0.475;
    case 8: return P <= 0.775;
    default: return false;
    }
}

float InternalFundamentalDeviationG(double P) {
    // The formula value comes first: P 1 gives (15 + 11) / 1000 = 0.026, held as a float.
    float EI = ToSingle((15 + 11 * P) / 1000);
    // es of position g is negative, so its negation gives a positive EI; a pitch with no fixed g
    // value keeps the formula.
    if (std::optional<double> es = FundamentalDeviationFixed(Position::g, P)) EI = ToSingle(-*es);
    return EI;
}

// ---- TD1

double InternalMinorToleranceFormula(int grade, double P) {
    constexpr std::array<double, 5> kK{0.63, 0.8, 1, 1.25, 1.6};
    constexpr std::array<double, 5> kC{144.9, 184, 230, 287.5, 368};  // 230 k
    std::size_t column = Column(grade);
    // P 0.2 and 0.8 belong to this branch. Grade 6, P 0.5: 433 × 0.5 − 190 × 0.5^1.22 ≈ 216.5 −
    // 81.6 = 134.9, giving 0.135 mm against the table's 0.14.
    if (0.2 <= P && P <= 0.8) return kK.at(column) * (433 * P - 190 * std::pow(P, 1.22)) / 1000;
    // Grade 6, P 1: 230 × 1 / 1000 = 0.23, against the table's 0.236.
    return kC.at(column) * std::pow(P, 0.7) / 1000;
}

double InternalMinorTolerance(int grade, double P) {
    double TD1 = InternalMinorToleranceFormula(grade, P);
    // Scans every row without stopping; the pitches are distinct, so at most one row matches. An
    // empty cell leaves the formula value, even where InternalGradeRejects would refuse the pitch.
    for (const InternalMinorToleranceRow& row : InternalMinorToleranceTable) {
        if (row.pitch != P) continue;
        if (std::optional<double> value = row.grades.at(Column(grade))) TD1 = *value;
    }
    return TD1;
}

// ---- TD2

double InternalPitchToleranceFormula(int grade, double P, double Dm) {
    constexpr std::array<double, 5> kK{0.85, 1.06, 1.32, 1.7, 2.12};
    double c2 = 90 * kK.at(Column(grade));
    // Y² is P^0.4 and Z is Dm^0.1. Grade 6, P 1, Dm 7.92 gives 1 × 1.2299 / 1000 × 118.8 ≈ 0.146,
    // which the table's 0.15 replaces for D over 5.6 up to 11.2.
    double Y = std::exp(std::log(P) / 5);
    double Z = std::exp(std::log(Dm) / 10);
    return Y * Y * Z / 1000 * c2;
}

bool InternalPitchToleranceRejects(int grade, double D, double P) {
    return grade == 8 && 22.4 < D && D <= 45 && P == 1;
}

std::optional<double> InternalPitchTolerance(int grade, double D, double P, double Dm) {
    double TD2 = InternalPitchToleranceFormula(grade, P, Dm);
    for (const InternalPitchToleranceRow& row : InternalPitchToleranceTable) {
        // The step is tested on the nominal D, while the formula above used Dm.
        if (!row.step.Contains(D) || row.pitch != P) continue;
        if (std::optional<double> value = row.grades.at(Column(grade))) TD2 = *value;
    }
    // Tested after the lookup, so the rejection wins over the formula value that the empty grade-8
    // cell left in TD2.
    if (InternalPitchToleranceRejects(grade, D, P)) return std::nullopt;
    return TD2;
}

// ---- plug gauges

PlugGaugeTolerances PlugGaugeTolerancesFor(double TD2) {
    // Every field starts empty and stays so unless a band sets it.
    PlugGaugeTolerances values;
    for (const PlugGaugeToleranceBand& band : MetricPlugGaugeTolerances) {
        // The two ranges are tested separately. TD2 0.02 gets ZPL 0 and TPL 0.006 from the first
        // band but no wear values, since the first wear band starts above 0.024. TD2 0.15 gets
        // 0.012, 0.011, 0.0175 and 0.0115.
        if (band.zplTpl.Contains(TD2)) {
            values.ZPL = band.ZPL;
            values.TPL = band.TPL;
        }
        if (band.wear.Contains(TD2)) {
            values.WGO = band.WGO;
            values.WNG = band.WNG;
        }
    }
    return values;
}

// GB/T 10920 double-ended thread plug gauge blanks: overall length and handle diameter, mm.
const std::array<PlugGaugeBlankRow, 43> PlugGaugeBlankTable{{
    {{1, true, 3, true}, UpTo(0.5), {62.5, 5}},
    {{3, false, 6, true}, UpTo(0.75), {70.5, 7}},
    {{3, false, 6, true}, Over(0.75), {74, 7}},
    {{6, false, 10, true}, UpTo(0.75), {83, 9}},
    {{6, false, 10, true}, {0.75, false, 1.25, false}, {84, 9}},
    {{6, false, 10, true}, {1.25, true, kOpen, false}, {90, 9}},
    {{10, false, 14, true}, UpTo(1), {91, 11}},
    {{10, false, 14, true}, {1, false, 1.75, false}, {97, 11}},
    {{10, false, 14, true}, {1.75, true, kOpen, false}, {103, 11}},
    {{14, false, 18, true}, UpTo(1), {106, 13.5}},
    {{14, false, 18, true}, OverUpTo(1, 1.5), {112, 13.5}},
    {{14, false, 18, true}, OverUpTo(1.5, 2), {116, 13.5}},
    {{14, false, 18, true}, Over(2), {124, 13.5}},
    {{18, false, 24, true}, UpTo(1), {124, 17.5}},
    {{18, false, 24, true}, OverUpTo(1, 1.5), {126, 17.5}},
    {{18, false, 24, true}, OverUpTo(1.5, 2), {132, 17.5}},
    {{18, false, 24, true}, OverUpTo(2, 2.5), {140, 17.5}},
    {{18, false, 24, true}, Over(2.5), {144, 17.5}},
    {{24, false, 30, true}, UpTo(1.5), {128, 17.5}},
    {{24, false, 30, true}, OverUpTo(1.5, 2), {132, 17.5}},
    {{24, false, 30, true}, OverUpTo(2, 3), {144, 17.5}},
    {{24, false, 30, true}, Over(3), {150, 17.5}},
    {{30, false, 40, false}, UpTo(1.5), {146, 25}},
    {{30, false, 40, false}, OverUpTo(1.5, 2), {150, 25}},
    {{30, false, 40, false}, OverUpTo(2, 3), {162, 25}},
    {{30, false, 40, false}, Over(3), {174, 25}},
    {{40, true, 50, true}, Exactly(1.5), {154, 25}},
    {{40, true, 50, true}, Exactly(2), {154, 25}},
    {{40, true, 50, true}, Exactly(3), {167, 25}},
    {{40, true, 50, true}, Exactly(4), {183, 25}},
    {{40, true, 50, true}, Exactly(4.5), {191, 25}},
    {{40, true, 50, true}, Exactly(5), {191, 25}},
    {{50, false, 62, true}, Exactly(1.5), {172, 28}},
    {{50, false, 62, true}, Exactly(2), {172, 28}},
    {{50, false, 62, true}, Exactly(3), {183, 28}},
    {{50, false, 62, true}, Exactly(4), {197, 28}},
    {{50, false, 62, true}, Exactly(5), {210, 28}},
    {{50, false, 62, true}, Exactly(5.5), {217, 28}},
    {{62, false, 103, true}, Exactly(1.5), {172, 32}},
    {{62, false, 103, true}, Exactly(2), {172, 32}},
    {{62, false, 103, true}, Exactly(3), {183, 32}},
    {{62, false, 103, true}, Exactly(4), {194, 32}},
    {{62, false, 103, true}, Exactly(6), {225, 32}},
}};

std::optional<PlugGaugeBlank> PlugGaugeBlankFor(double D, double P) {
    // Returns the first row that holds both values. D below 1 or above 103 finds none, and D 40
    // falls in the 40-to-50 rows because the 30-to-40 row excludes 40.
    for (const PlugGaugeBlankRow& row : PlugGaugeBlankTable)
        if (row.diameter.Contains(D) && row.pitch.Contains(P)) return row.blank;
    return std::nullopt;
}

double PlugGaugeReduction(InternalPosition position, int grade, double D, double P) {
    // Grade 4 with G returns 0 before the scan, since the grade-4 rows hold for H only.
    if (position == InternalPosition::G && grade == 4) return 0;
    // The first row matching grade, step and exact pitch answers: H, grade 6, D 3, P 0.35 gives
    // 0.034.
    for (const PlugGaugeReductionRow& row : PlugGaugeReductionTable)
        if (row.grade == grade && row.step.Contains(D) && row.pitch == P) return row.R;
    return 0;
}

}  // namespace qv::metric
