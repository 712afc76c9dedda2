#pragma once
// Round threads of API tubing (GB/T 9253.2, API 5B), non-upset (NU) and external-upset (EU), for
// the nine tubing sizes: thread form by threads per inch, and per window the make-up (fit), pin and
// coupling dimensions. Millimetres; texts as the boxes show them.
#include <array>
#include <string_view>

namespace qv::tubing {

// The nine tubing sizes, the row keys of every table below.
inline constexpr std::array<std::string_view, 9> TubingSizeList{
    "1.05\"", "1.315\"", "1.66\"", "1.9\"", "2.3/8\"", "2.7/8\"", "3.1/2\"", "4\"", "4.1/2\""};

// Round-thread form by threads per inch: pitch, fundamental triangle height H, thread height h,
// the internal thread's root and crest truncations, twice the crest truncation and twice h.
struct ThreadForm {
    std::string_view threadsPerInch;
    double p;
    std::string_view H;
    std::string_view h;
    std::string_view rootTruncation;
    double crestTruncation;
    double twoCrestTruncation;
    double twoH;
};
// API 5B round thread, 10 and 8 threads per inch, mm.
inline constexpr std::array<ThreadForm, 2> TubingThreadForm{{
    {"10", 2.54, "2.2", "1.412", "0.356", 0.432, 0.864, 2.824},
    {"8", 3.175, "2.75", "1.81", "0.432", 0.508, 1.016, 3.62},
}};

// Make-up: D4 pin large-end diameter, L1 pipe end to hand-tight plane, L2 effective thread, L4 pipe
// end to vanish point, E1 pitch diameter at the hand-tight plane, M coupling face to hand-tight
// plane, J pipe end to coupling centre after power-tight make-up.
struct FitRow {
    std::string_view D4, L1, L2, L4, E1, M, J;
};
// Pin: chamfer diameter and major diameter at the small end.
struct PinRow {
    std::string_view AUU, AFF;
};
// Coupling: recess diameter AA and depth BB, bore at the face CC, bore at the inner end DD,
// effective thread EE, complete thread KK; EU only: the complete thread summed from its parts.
struct CouplingRow {
    std::string_view AA, BB, CC, DD, EE, KK, completeLength;
};

// One window's tables: threads per inch of each size (10 or 8), and its fit, pin and coupling rows.
struct TubingTables {
    std::array<int, 9> threads;
    std::array<FitRow, 9> fit;
    std::array<PinRow, 9> pin;
    std::array<CouplingRow, 9> coupling;
};

// Non-upset tubing (NU), API 5B, mm: 8 threads per inch from 4 inch.
inline constexpr TubingTables NonUpset{
    {10, 10, 10, 10, 10, 10, 10, 8, 8},
    {{
        {"26.67", "11.38", "23.5", "27.79", "25.102", "11.33", "12.7"},  // 1.05
        {"33.4", "12.17", "24.28", "28.58", "31.833", "11.33", "12.7"},  // 1.315
        {"42.16", "15.34", "27.46", "31.75", "40.596", "11.33", "12.7"},  // 1.66
        {"48.26", "18.52", "30.63", "34.93", "46.692", "11.33", "12.7"},  // 1.9
        {"60.33", "24.87", "36.98", "41.28", "58.757", "11.33", "12.7"},  // 2.3/8
        {"73.03", "35.99", "48.11", "52.4", "71.457", "11.33", "12.7"},  // 2.7/8
        {"88.9", "42.34", "54.46", "58.75", "87.332", "11.33", "12.7"},  // 3.1/2
        {"101.6", "40.41", "54.36", "60.33", "99.414", "13.56", "12.7"},  // 4
        {"114.3", "45.19", "59.13", "65.1", "112.114", "13.56", "12.7"},  // 4.1/2
    }},
    {{
        {"21.3", "25.727"},  // 1.05
        {"28", "32.408"},  // 1.315
        {"36.6", "40.973"},  // 1.66
        {"42.5", "46.87"},  // 1.9
        {"54.2", "58.539"},  // 2.3/8
        {"66.2", "70.544"},  // 2.7/8
        {"84.6", "86.022"},  // 3.1/2
        {"93.1", "98.622"},  // 4
        {"105.5", "111.024"},  // 4.1/2
    }},
    {{
        {"28.27", "7.94", "24.474", "21.94", "50.64", "40.48", ""},  // 1.05
        {"35", "7.94", "31.205", "28.63", "51.43", "41.27", ""},  // 1.315
        {"43.76", "7.94", "39.968", "37.19", "54.61", "44.45", ""},  // 1.66
        {"49.86", "7.94", "46.064", "43.1", "57.79", "47.63", ""},  // 1.9
        {"61.93", "7.94", "58.129", "54.76", "64.14", "53.98", ""},  // 2.3/8
        {"74.63", "7.94", "70.829", "66.76", "75.25", "65.09", ""},  // 2.7/8
        {"90.5", "7.94", "86.704", "82.24", "81.6", "71.44", ""},  // 3.1/2
        {"103.2", "9.53", "98.528", "93.96", "85.73", "73.03", ""},  // 4
        {"115.9", "9.53", "111.228", "106.37", "90.49", "77.79", ""},  // 4.1/2
    }},
};

// External-upset tubing (EU), API 5B, mm: 8 threads per inch from 2.3/8 inch; DD is CC less
// 0.0625 times the effective thread length, to two decimals.
inline constexpr TubingTables ExternalUpset{
    {10, 10, 10, 10, 8, 8, 8, 8, 8},
    {{
        {"33.4", "12.17", "24.28", "28.58", "31.833", "11.33", "12.7"},  // 1.05
        {"37.31", "15.34", "27.46", "31.75", "35.739", "11.33", "12.7"},  // 1.315
        {"46.02", "18.52", "30.63", "34.93", "44.47", "11.33", "12.7"},  // 1.66
        {"53.19", "20.12", "32.23", "36.53", "51.614", "11.33", "12.7"},  // 1.9
        {"65.89", "29.31", "43.26", "49.23", "63.697", "13.56", "12.7"},  // 2.3/8
        {"78.59", "34.06", "48.01", "53.98", "76.397", "13.56", "12.7"},  // 2.7/8
        {"95.25", "40.41", "54.36", "60.33", "93.064", "13.56", "12.7"},  // 3.1/2
        {"107.95", "43.59", "57.53", "63.5", "105.764", "13.56", "12.7"},  // 4
        {"120.65", "46.71", "60.71", "66.68", "118.464", "13.56", "12.7"},  // 4.1/2
    }},
    {{
        {"28", "32.408"},  // 1.05
        {"31.8", "36.116"},  // 1.315
        {"40.2", "44.649"},  // 1.66
        {"47.4", "51.692"},  // 1.9
        {"58", "63.6"},  // 2.3/8
        {"70.5", "76.002"},  // 2.7/8
        {"86.8", "92.272"},  // 3.1/2
        {"99.3", "104.774"},  // 4
        {"111.8", "117.275"},  // 4.1/2
    }},
    {{
        {"35", "7.94", "31.205", "27.99", "51.44", "41.28", "41.28"},  // 1.05
        {"38.89", "7.94", "35.111", "31.7", "54.61", "44.45", "44.45"},  // 1.315
        {"47.63", "7.94", "43.842", "40.23", "57.79", "47.63", "47.63"},  // 1.66
        {"54.76", "7.94", "50.986", "47.28", "59.37", "49.21", "49.23"},  // 1.9
        {"67.46", "9.53", "62.811", "58.15", "74.61", "61.91", "61.92"},  // 2.3/8
        {"80.16", "9.53", "75.511", "70.55", "79.38", "66.68", "66.67"},  // 2.7/8
        {"96.85", "9.53", "92.178", "86.82", "85.73", "73.03", "73.02"},  // 3.1/2
        {"109.55", "9.53", "104.878", "99.32", "88.9", "76.2", "76.2"},  // 4
        {"122.25", "9.53", "117.578", "111.82", "92.06", "79.32", "79.32"},  // 4.1/2
    }},
};

// The thread form of a size of a window.
const ThreadForm& FormOf(const TubingTables& tables, int entry);
// Major diameter at the hand-tight plane: (E1 + H) − 2 × crest truncation.
double HandTightMajorDiameter(double E1, const ThreadForm& form);
// Minor diameter at the small end of the pin: AFF − 2h.
double SmallEndMinorDiameter(double AFF, const ThreadForm& form);
// Bore at the inner end of the coupling thread: CC − KK × 0.0625.
double BoreAtInnerEnd(double CC, double KK);

}  // namespace qv::tubing
