/*
 * Derives tubing thread diameters from table values and the thread form chosen by threads per
 * inch.
 */
#include "engineering/tubing_tables.h"

#include "common/number_text.h"

namespace qv::tubing {

const ThreadForm& FormOf(const TubingTables& tables, int entry) {
    // at() throws std::out_of_range for an entry outside 0–8; any count but 8 takes the 10-thread
    // form.
    return tables.threads.at(static_cast<std::size_t>(entry)) == 8 ? TubingThreadForm[1] : TubingThreadForm[0];
}

double HandTightMajorDiameter(double E1, const ThreadForm& form) {
    return (E1 + StrictNumber(form.H)) - form.twoCrestTruncation;
}

double SmallEndMinorDiameter(double AFF, const ThreadForm& form) { return AFF - form.twoH; }

double BoreAtInnerEnd(double CC, double KK) { return CC - KK * 0.0625; }

}  // namespace qv::tubing
