/*
 * Reads the table's text fields with StrictNumber to derive gauge-plane and small-end major
 * diameters, and gives the make-up allowance in millimetres.
 */
#include "engineering/line_pipe_tables.h"

#include "common/number_text.h"

namespace qv::linepipe {

double GaugePlaneMajorDiameter(const LinePipeRow& row) {
    const ThreadForm& form = ThreadForms.at(static_cast<std::size_t>(row.form));
    return StrictNumber(row.E1) + StrictNumber(form.H) - 2 * StrictNumber(form.f);
}

double SmallEndMajorDiameter(const LinePipeRow& row) {
    return GaugePlaneMajorDiameter(row) - 0.0625 * row.L1;
}

double MakeUpAllowance(double n) {
    // 25.4 / n is one pitch in mm, so n = 8 gives 2 × 3.175 = 6.35.
    if (n <= 8) return 2 * 25.4 / n;
    return 3 * 25.4 / n;
}

}  // namespace qv::linepipe
