/*
 * Answers buttress thread and gauge tolerance lookups by scanning the tables of buttress_tables.h
 * in order and returning the first matching row, or {} when no row matches. Diameter ranges and
 * steps are matched by DiameterStep::Contains. Pitches are matched by exact equality.
 * Class-indexed columns are picked by the enum's underlying value, so each enum's order must
 * follow its table's column order.
 */
#include "engineering/buttress_tables.h"

namespace qv::buttress {

namespace {

// Maps c8, c9, e7, e8 to columns 0 to 3 of the Td2 and minorDeviation arrays.
std::size_t Column(ExternalClass cls) { return static_cast<std::size_t>(cls); }

const MajorToleranceRow* MajorToleranceRowFor(double d) {
    for (const MajorToleranceRow& row : ButtressMajorDiameterTolerance)
        if (row.range.Contains(d)) return &row;
    return nullptr;
}

}  // namespace

std::optional<double> MajorToleranceIT9(double d) {
    if (const MajorToleranceRow* row = MajorToleranceRowFor(d)) return row->IT9;
    return {};
}

std::optional<double> MajorToleranceIT10(double D) {
    if (const MajorToleranceRow* row = MajorToleranceRowFor(D)) return row->IT10;
    return {};
}

std::optional<std::size_t> DiameterPitchKeyIndex(double d, double P) {
    for (std::size_t i = 0; i < ButtressDiameterPitchKeys.size(); ++i)
        if (ButtressDiameterPitchKeys[i].Matches(d, P)) return i;
    return {};
}

std::optional<double> UpperDeviation(ExternalClass cls, double P) {
    // Classes 8c and 9c read the c column, and 7e and 8e read the e column. For example, 8c at P =
    // 4 gives -0.19.
    const bool positionC = cls == ExternalClass::c8 || cls == ExternalClass::c9;
    for (const UpperDeviationRow& row : ButtressUpperDeviationTable)
        if (row.pitch == P) return positionC ? row.c : row.e;
    return {};
}

std::optional<double> ExternalPitchTolerance(ExternalClass cls, double d, double P) {
    for (const ExternalToleranceRow& row : ButtressExternalToleranceTable)
        if (row.key.Matches(d, P)) return row.Td2.at(Column(cls));
    return {};
}

std::optional<double> ExternalMinorDeviation(ExternalClass cls, double d, double P) {
    for (const ExternalToleranceRow& row : ButtressExternalToleranceTable)
        if (row.key.Matches(d, P)) return row.minorDeviation.at(Column(cls));
    return {};
}

std::optional<RingGaugeTolerances> RingGaugeTolerancesFor(double Td2) {
    for (const RingGaugeBand& band : ButtressRingGaugeTolerances)
        if (band.over < Td2 && (!band.upTo || Td2 <= *band.upTo)) return band.tolerances;
    return {};
}

std::optional<double> InternalMinorTolerance(double P) {
    for (const MinorToleranceRow& row : ButtressInternalMinorTolerance)
        if (row.pitch == P) return row.TD1;
    return {};
}

std::optional<double> InternalPitchTolerance(InternalClass cls, double D, double P) {
    for (const InternalToleranceRow& row : ButtressInternalToleranceTable)
        if (row.key.Matches(D, P)) return row.TD2.at(static_cast<std::size_t>(cls));
    return {};
}

std::optional<PlugGaugeTolerances> PlugGaugeTolerancesFor(double TD2) {
    for (const PlugGaugeBand& band : ButtressPlugGaugeTolerances)
        if (band.over < TD2 && (!band.upTo || TD2 <= *band.upTo)) return band.tolerances;
    return {};
}

}  // namespace qv::buttress
