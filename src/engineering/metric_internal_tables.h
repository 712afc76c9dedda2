#pragma once
// ISO metric 60° internal thread (GB/T 197) and the thread plug gauges that inspect it (GB/T 3934,
// GB/T 10920), as the internal-thread page of the metric thread window uses them.
//
// Conventions (as in metric_thread_tables.h):
// - lengths in millimetres, double precision; the tolerances TD1 and TD2 are positive;
// - a pitch key matches only by exact numeric equality with the entered pitch;
// - a diameter step excludes its lower bound and includes its upper bound, tested on the nominal
//   diameter D itself;
// - a standard value replaces the formula value where its key matches; {} in a cell keeps the
//   formula value (or marks a pitch the grade does not cover at all).
// Grades are the numbers 4 to 8 of the internal-thread grade drop-down.
#include <array>
#include <limits>
#include <optional>

#include "engineering/metric_thread_tables.h"

namespace qv::metric {

// Fundamental-deviation position of an internal thread.
enum class InternalPosition { H, G };

// ---------------------------------------------------------------- grade limits

// The finest pitch each grade covers: grade 5 below 0.225, grade 6 up to 0.275, grade 7 up to
// 0.475 and grade 8 up to 0.775 mm have no tolerances ("螺纹无参数"); grade 4 has no limit.
bool InternalGradeRejects(int grade, double P);

// ---------------------------------------------------------------- fundamental deviation EI

// EI of position G, mm, held in single precision: (15 + 11 P) / 1000, replaced by −es of position g
// (FundamentalDeviationTable) where P is a standard pitch. Position H has EI 0.
float InternalFundamentalDeviationG(double P);

// ---------------------------------------------------------------- minor-diameter tolerance TD1

// GB/T 197 minor-diameter tolerance TD1 of an internal thread, mm, by pitch; columns grades 4 to 8;
// {} where the grade does not cover the pitch.
struct InternalMinorToleranceRow {
    double pitch;
    std::array<std::optional<double>, 5> grades;  // grades 4, 5, 6, 7, 8
};
inline constexpr std::array<InternalMinorToleranceRow, 25> InternalMinorToleranceTable{{
    {0.2, {{0.038, {}, {}, {}, {}}}},
    {0.25, {{0.045, 0.056, {}, {}, {}}}},
    {0.3, {{0.053, 0.067, 0.085, {}, {}}}},
    {0.35, {{0.063, 0.08, 0.1, {}, {}}}},
    {0.4, {{0.071, 0.09, 0.112, {}, {}}}},
    {0.45, {{0.08, 0.1, 0.125, {}, {}}}},
    {0.5, {{0.09, 0.112, 0.14, 0.18, {}}}},
    {0.6, {{0.1, 0.125, 0.16, 0.2, {}}}},
    {0.7, {{0.112, 0.14, 0.18, 0.224, {}}}},
    {0.75, {{0.118, 0.15, 0.19, 0.236, {}}}},
    {0.8, {{0.125, 0.16, 0.2, 0.25, 0.315}}},
    {1, {{0.15, 0.19, 0.236, 0.3, 0.375}}},
    {1.25, {{0.17, 0.212, 0.265, 0.335, 0.425}}},
    {1.5, {{0.19, 0.236, 0.3, 0.375, 0.475}}},
    {1.75, {{0.212, 0.265, 0.335, 0.425, 0.53}}},
    {2, {{0.236, 0.3, 0.375, 0.475, 0.6}}},
    {2.5, {{0.28, 0.355, 0.45, 0.56, 0.71}}},
    {3, {{0.315, 0.4, 0.5, 0.63, 0.8}}},
    {3.5, {{0.355, 0.45, 0.56, 0.71, 0.9}}},
    {4, {{0.375, 0.475, 0.6, 0.75, 0.95}}},
    {4.5, {{0.425, 0.53, 0.67, 0.85, 1.06}}},
    {5, {{0.45, 0.56, 0.71, 0.9, 1.12}}},
    {5.5, {{0.475, 0.6, 0.75, 0.95, 1.18}}},
    {6, {{0.5, 0.63, 0.8, 1, 1.25}}},
    {8, {{0.63, 0.8, 1, 1.25, 1.6}}},
}};

// TD1 by the ISO formula, unrounded: k (433 P − 190 P^1.22) / 1000 for 0.2 ≤ P ≤ 0.8, else
// 230 k P^0.7 / 1000, with k = 0.63, 0.8, 1, 1.25, 1.6 for grades 4 to 8.
double InternalMinorToleranceFormula(int grade, double P);

// TD1 of grade 4 to 8: the formula value, replaced by the standard value of the pitch.
double InternalMinorTolerance(int grade, double P);

// ---------------------------------------------------------------- pitch-diameter tolerance TD2

// GB/T 197 pitch-diameter tolerance TD2 of an internal thread, mm, by the diameter step of D and
// the pitch; columns grades 4 to 8. {} : a pitch the grade does not cover; grade 8 at
// 22.4 < D ≤ 45, pitch 1 (no standard value: rejected, see InternalPitchToleranceRejects); and
// grades 5 to 8 at 180 < D ≤ 355, pitch 2, which take the formula.
struct InternalPitchToleranceRow {
    DiameterStep step;
    double pitch;
    std::array<std::optional<double>, 5> grades;  // grades 4, 5, 6, 7, 8
};
inline constexpr std::array<InternalPitchToleranceRow, 48> InternalPitchToleranceTable{{
    {{0.99, 1.4}, 0.2, {{0.04, {}, {}, {}, {}}}},
    {{0.99, 1.4}, 0.25, {{0.045, 0.056, {}, {}, {}}}},
    {{0.99, 1.4}, 0.3, {{0.048, 0.06, 0.075, {}, {}}}},
    {{1.4, 2.8}, 0.2, {{0.042, {}, {}, {}, {}}}},
    {{1.4, 2.8}, 0.25, {{0.048, 0.06, {}, {}, {}}}},
    {{1.4, 2.8}, 0.35, {{0.053, 0.067, 0.085, {}, {}}}},
    {{1.4, 2.8}, 0.4, {{0.056, 0.071, 0.09, {}, {}}}},
    {{1.4, 2.8}, 0.45, {{0.06, 0.075, 0.095, {}, {}}}},
    {{2.8, 5.6}, 0.35, {{0.056, 0.071, 0.09, {}, {}}}},
    {{2.8, 5.6}, 0.5, {{0.063, 0.08, 0.1, 0.125, {}}}},
    {{2.8, 5.6}, 0.6, {{0.071, 0.09, 0.112, 0.14, {}}}},
    {{2.8, 5.6}, 0.7, {{0.075, 0.095, 0.118, 0.15, {}}}},
    {{2.8, 5.6}, 0.75, {{0.075, 0.095, 0.118, 0.15, {}}}},
    {{2.8, 5.6}, 0.8, {{0.08, 0.1, 0.125, 0.16, 0.2}}},
    {{5.6, 11.2}, 0.75, {{0.085, 0.106, 0.132, 0.17, {}}}},
    {{5.6, 11.2}, 1, {{0.095, 0.118, 0.15, 0.19, 0.236}}},
    {{5.6, 11.2}, 1.25, {{0.1, 0.125, 0.16, 0.2, 0.25}}},
    {{5.6, 11.2}, 1.5, {{0.112, 0.14, 0.18, 0.224, 0.28}}},
    {{11.2, 22.4}, 1, {{0.1, 0.125, 0.16, 0.2, 0.25}}},
    {{11.2, 22.4}, 1.25, {{0.112, 0.14, 0.18, 0.224, 0.28}}},
    {{11.2, 22.4}, 1.5, {{0.118, 0.15, 0.19, 0.236, 0.3}}},
    {{11.2, 22.4}, 1.75, {{0.125, 0.16, 0.2, 0.25, 0.315}}},
    {{11.2, 22.4}, 2, {{0.132, 0.17, 0.212, 0.265, 0.335}}},
    {{11.2, 22.4}, 2.5, {{0.14, 0.18, 0.224, 0.28, 0.355}}},
    {{22.4, 45}, 1, {{0.106, 0.132, 0.17, 0.212, {}}}},
    {{22.4, 45}, 1.5, {{0.125, 0.16, 0.2, 0.25, 0.315}}},
    {{22.4, 45}, 2, {{0.14, 0.18, 0.224, 0.28, 0.355}}},
    {{22.4, 45}, 3, {{0.17, 0.212, 0.265, 0.335, 0.425}}},
    {{22.4, 45}, 3.5, {{0.18, 0.224, 0.28, 0.355, 0.45}}},
    {{22.4, 45}, 4, {{0.19, 0.236, 0.3, 0.375, 0.475}}},
    {{22.4, 45}, 4.5, {{0.2, 0.25, 0.315, 0.4, 0.5}}},
    {{45, 90}, 1.5, {{0.132, 0.17, 0.212, 0.265, 0.335}}},
    {{45, 90}, 2, {{0.15, 0.19, 0.236, 0.3, 0.375}}},
    {{45, 90}, 3, {{0.18, 0.224, 0.28, 0.355, 0.45}}},
    {{45, 90}, 4, {{0.2, 0.25, 0.315, 0.4, 0.5}}},
    {{45, 90}, 5, {{0.212, 0.265, 0.335, 0.425, 0.53}}},
    {{45, 90}, 5.5, {{0.224, 0.28, 0.355, 0.45, 0.56}}},
    {{45, 90}, 6, {{0.236, 0.3, 0.375, 0.475, 0.6}}},
    {{90, 180}, 2, {{0.16, 0.2, 0.25, 0.315, 0.4}}},
    {{90, 180}, 3, {{0.19, 0.236, 0.3, 0.375, 0.475}}},
    {{90, 180}, 4, {{0.212, 0.265, 0.335, 0.425, 0.53}}},
    {{90, 180}, 6, {{0.25, 0.315, 0.4, 0.5, 0.63}}},
    {{90, 180}, 8, {{0.28, 0.355, 0.45, 0.56, 0.71}}},
    {{180, 355}, 2, {{0.18, {}, {}, {}, {}}}},
    {{180, 355}, 3, {{0.212, 0.265, 0.335, 0.425, 0.53}}},
    {{180, 355}, 4, {{0.236, 0.3, 0.375, 0.475, 0.6}}},
    {{180, 355}, 6, {{0.265, 0.335, 0.425, 0.53, 0.67}}},
    {{180, 355}, 8, {{0.3, 0.375, 0.475, 0.6, 0.75}}},
}};

// TD2 by the ISO formula, unrounded: (P^(1/5))² × Dm^(1/10) / 1000 × 90 K, the roots formed as
// e^(ln P / 5) and e^(ln Dm / 10), with K = 0.85, 1.06, 1.32, 1.7, 2.12 for grades 4 to 8 (90 K
// is the double product, 118.80000000000001 for grade 6). P and Dm must be above 0.
double InternalPitchToleranceFormula(int grade, double P, double Dm);

// Grade 8 has no pitch-diameter tolerance for 22.4 < D ≤ 45 at pitch 1 ("螺纹无参数").
bool InternalPitchToleranceRejects(int grade, double D, double P);

// TD2 of grade 4 to 8: the formula value with Dm, replaced by the standard value of D's step and
// the pitch; nothing where the grade rejects the thread.
std::optional<double> InternalPitchTolerance(int grade, double D, double P, double Dm);

// ---------------------------------------------------------------- thread plug gauges

// The four plug-gauge values of one tolerance band, mm; a value no band sets is nothing.
struct PlugGaugeTolerances {
    std::optional<double> ZPL;  // the GO plug's pitch-diameter zone centre above the thread's least D2
    std::optional<double> TPL;  // pitch- and major-diameter tolerance of the plugs
    std::optional<double> WGO;  // wear allowance of the GO plug's pitch diameter
    std::optional<double> WNG;  // wear allowance of the NOT-GO plug's pitch diameter
};

// A band of TD2 for ZPL and TPL and, with its own first band, for WGO and WNG.
struct PlugGaugeToleranceBand {
    Range zplTpl;  // TD2 range that sets ZPL and TPL
    Range wear;    // TD2 range that sets WGO and WNG
    double ZPL, TPL, WGO, WNG;
};

// GB/T 3934 thread plug gauge tolerances by TD2, mm. The first ZPL/TPL band starts at 0 (included),
// the first wear band above 0.024; above 0.8 no band.
inline constexpr std::array<PlugGaugeToleranceBand, 7> MetricPlugGaugeTolerances{{
    //  ZPL, TPL band              WGO, WNG band              ZPL    TPL    WGO     WNG
    {{0, true, 0.05, true}, {0.024, false, 0.05, true}, 0, 0.006, 0.008, 0.006},
    {{0.05, false, 0.08, true}, {0.05, false, 0.08, true}, 0.002, 0.007, 0.0095, 0.0075},
    {{0.08, false, 0.125, true}, {0.08, false, 0.125, true}, 0.006, 0.009, 0.0125, 0.0095},
    {{0.125, false, 0.2, true}, {0.125, false, 0.2, true}, 0.012, 0.011, 0.0175, 0.0115},
    {{0.2, false, 0.315, true}, {0.2, false, 0.315, true}, 0.016, 0.014, 0.021, 0.015},
    {{0.315, false, 0.5, true}, {0.315, false, 0.5, true}, 0.024, 0.018, 0.027, 0.019},
    {{0.5, false, 0.8, true}, {0.5, false, 0.8, true}, 0.032, 0.022, 0.033, 0.023},
}};

// ZPL and TPL of the band that holds TD2, WGO and WNG of theirs; nothing where no band does.
PlugGaugeTolerances PlugGaugeTolerancesFor(double TD2);

// Overall length and handle diameter of a double-ended thread plug gauge blank, mm.
struct PlugGaugeBlank {
    double length;
    double handleDiameter;
};

struct PlugGaugeBlankRow {
    Range diameter;  // nominal diameter D
    Range pitch;     // pitch P (a single pitch where the range is one value)
    PlugGaugeBlank blank;
};

// GB/T 10920 double-ended thread plug gauge blanks, mm: 43 rows for D from 1 to 103; no two rows
// overlap. From D 40 on the rows are for single standard pitches.
extern const std::array<PlugGaugeBlankRow, 43> PlugGaugeBlankTable;

// The blank of the row that holds D and P; nothing where no row does (the window then keeps what
// its blank boxes show).
std::optional<PlugGaugeBlank> PlugGaugeBlankFor(double D, double P);

// GB/T 3934 reduction of the NOT-GO plug gauge's minor-diameter limit, mm, by grade, diameter step
// and exact pitch. The grade-4 rows belong to position H only; grades 5 to 7 to H and G alike.
struct PlugGaugeReductionRow {
    int grade;
    DiameterStep step;
    double pitch;
    double R;
};
inline constexpr std::array<PlugGaugeReductionRow, 17> PlugGaugeReductionTable{{
    {4, {0.99, 1.4}, 0.2, 0.045},
    {4, {0.99, 1.4}, 0.25, 0.03},
    {4, {0.99, 1.4}, 0.3, 0.011},
    {4, {1.4, 2.8}, 0.2, 0.048},
    {4, {1.4, 2.8}, 0.25, 0.032},
    {4, {2.8, 5.6}, 0.35, 0.002},
    {5, {0.99, 1.4}, 0.25, 0.042},
    {5, {0.99, 1.4}, 0.3, 0.024},
    {5, {1.4, 2.8}, 0.25, 0.045},
    {5, {1.4, 2.8}, 0.35, 0.009},
    {5, {2.8, 5.6}, 0.35, 0.013},
    {6, {1.4, 2.8}, 0.35, 0.029},
    {6, {1.4, 2.8}, 0.4, 0.012},
    {6, {2.8, 5.6}, 0.35, 0.034},
    {7, {2.8, 5.6}, 0.5, 0.004},
    {7, {5.6, 11.2}, 0.5, 0.021},
    {7, {11.2, 22.4}, 0.5, 0.031},
}};

// The reduction for the position, grade, step of D and exact pitch; 0 where there is none
// (grade 8, and grade 4 with position G, have none at all).
double PlugGaugeReduction(InternalPosition position, int grade, double D, double P);

}  // namespace qv::metric
