/*
 * Finds the check-plug page's pitch-diameter tolerance and its reduction amounts from the header's
 * tables. Grades 3 to 8 get the tolerance from the formula, which the standard's checks may then
 * override; grade 9 gets it from its table alone. The reductions come from one table, opened or
 * closed for each position and grade.
 */
#include "engineering/metric_checkplug_tables.h"

#include <cmath>

#include "common/number_text.h"

namespace qv::metric {

namespace {
// Grade factor c of grades 3 to 8 in the pitch-diameter tolerance 90 × c × P^0.4 × Dm^0.1 µm.
constexpr std::array<double, 6> kGradeFactors{0.5, 0.63, 0.8, 1, 1.25, 1.6};

// Grade 3 maps to cell 0 and grade 8 to cell 5.
std::size_t Column(int grade) { return static_cast<std::size_t>(grade - 3); }
}  // namespace

std::optional<double> CheckPlugPitchDiameterTolerance(int grade, double d, double P, float Dm) {
    if (grade == 9) {
        // No formula: the grade-8 limits, then the standard value or no tolerance at all.
        if (d <= 11.2 && P <= 0.775) return std::nullopt;
        for (const Grade9PitchDiameterToleranceRow& row : Grade9PitchDiameterToleranceTable)
            if (row.step.Contains(d) && row.pitch == P) return row.Td2;
        return 0.0;
    }

    double Y = std::exp(std::log(P) / 5);
    double Z = std::exp(std::log(static_cast<double>(Dm)) / 10);
    // For example, grade 6 (c = 1), P = 1 and Dm = 10 give 90 × 1.2589 / 1000 ≈ 0.113, so Td2 =
    // −0.113.
    double N = (Y * Y) * (90 * kGradeFactors.at(Column(grade))) * Z / 1000;
    double Td2 = -StrictNumber(Format(N, "0.000"));
    // Td2 is formed before the checks; a reject or a standard value then takes its place.
    if (PitchDiameterToleranceRejects(grade, d, P)) return std::nullopt;
    if (std::optional<double> fixed = PitchDiameterToleranceFixed(grade, d, P)) return *fixed;
    return Td2;
}

CheckPlugReductions CheckPlugReductionFor(Position position, int grade, double d, double P) {
    bool hasBlock = false;
    switch (position) {
    case Position::h: hasBlock = grade >= 3 && grade <= 8; break;
    case Position::g: hasBlock = grade >= 5 && grade <= 7; break;
    case Position::f: hasBlock = grade == 6 && P >= 0.35; break;
    case Position::e: hasBlock = grade == 6 && P >= 0.5; break;
    }
    // Keeping hasBlock true only for grades 3 to 8 also keeps Column within the six cells.
    if (!hasBlock) return {};
    for (const CheckPlugReductionRow& row : CheckPlugReductionTable)
        if (row.step.Contains(d) && row.pitch == P) return row.grades.at(Column(grade)).value_or(CheckPlugReductions{});
    return {};
}

}  // namespace qv::metric
