#pragma once
// Line-pipe taper thread (60°, taper 1:16 on the diameter), sizes 1/8 to 20 inch, as the line-pipe
// thread window shows it: thread form, the pipe end, the internal thread with drilling data, the
// internal thread of API 6A equipment and the hand-tight make-up. Lengths and diameters in mm.
#include <array>
#include <string_view>

namespace qv::linepipe {

// Thread form by threads per inch: the texts of threads per inch, H (height of the fundamental
// triangle), h (thread height) and f (crest truncation) as tabled, H = 0.866P, h = 0.760P, f = 0.073P.
struct ThreadForm {
    std::string_view threadsPerInch;
    std::string_view H;
    std::string_view h;
    std::string_view f;
};
inline constexpr std::array<ThreadForm, 5> ThreadForms{{
    {"27", "0.815", "0.715", "0.069"},
    {"18", "1.222", "1.072", "0.103"},
    {"14", "1.571", "1.379", "0.132"},
    {"11.5", "1.913", "1.679", "0.161"},
    {"8", "2.75", "2.413", "0.232"},
}};

// Internal thread by the letters of the drawing: counterbore diameter A and depth B, bore
// diameters C and G, bore beyond the thread D, effective thread E (from the end face) and H (from
// the counterbore bottom), least bore depths F and J, full thread K and L. Empty on drilled sizes.
struct InternalThread {
    std::string_view A, B, C, D, E, F, G, H, J, K, L;
};
// Drill diameter, drilling depth and tapping depth; empty on bored sizes.
struct Drilling {
    std::string_view diameter, depth, tapDepth;
};
// The API 6A internal thread's own counterbore and bore diameters (its other lengths are those of
// the internal thread); empty on drilled sizes.
struct Api6AInternal {
    std::string_view AA, BB, CC, GG;
};

// One size: every text as a box shows it, and the two lengths no box shows directly.
struct LinePipeRow {
    std::string_view item;     // list entry, the size with the inch mark
    std::string_view nominal;  // nominal size, mm
    int form;                  // index into ThreadForms
    std::string_view J;        // pipe end to coupling centre after power-tight make-up
    std::string_view D4;       // pipe outside diameter, large-end diameter of the thread
    std::string_view E1;       // pitch diameter at the gauge plane
    std::string_view U;        // diameter at the chamfered pipe end
    double L1;                 // pipe end to gauge plane, hand-tight
    std::string_view L2;       // effective thread length
    std::string_view L4;       // pipe end to vanish point
    double M;                  // end face of the internal thread to gauge plane
    InternalThread internal;
    Drilling drilling;
    Api6AInternal api;
};

// API 5L / GB/T 9253.2 line-pipe threads, mm, one row per size in list order.
inline constexpr std::array<LinePipeRow, 22> LinePipeSizeTable{{
    {"1/8\"", "3.18", 0, "3.53", "10.29", "9.489", "8.35", 4.1, "6.7", "9.97", 3.04, {"11.89", "1.33", "", "", "", "", "", "", "", "", ""}, {"8.33", "13.46", "6.78"}, {"", "", "", ""}},
    {"1/4\"", "6.35", 1, "5.53", "13.72", "12.487", "10.87", 5.79, "10.21", "15.1", 5.08, {"15.32", "3.06", "", "", "", "", "", "", "", "", ""}, {"11.11", "20.57", "11.94"}, {"", "", "", ""}},
    {"3/8\"", "9.53", 1, "5.38", "17.15", "15.926", "14.3", 6.1, "10.36", "15.26", 4.92, {"18.75", "2.91", "", "", "", "", "", "", "", "", ""}, {"14.68", "20.57", "12.09"}, {"", "", "", ""}},
    {"1/2\"", "12.7", 2, "7.14", "21.34", "19.772", "17.67", 8.13, "13.56", "19.85", 6.28, {"22.94", "4.02", "", "", "", "", "", "", "", "", ""}, {"18.26", "26.92", "13.51"}, {"", "", "", ""}},
    {"3/4\"", "19.05", 2, "6.83", "26.67", "25.117", "23.01", 8.61, "13.86", "20.15", 6.1, {"28.27", "3.85", "", "", "", "", "", "", "", "", ""}, {"23.42", "26.92", "13.82"}, {"", "", "", ""}},
    {"1\"", "25.4", 3, "8.33", "33.4", "31.461", "28.44", 10.16, "17.34", "25.01", 8.22, {"35", "5.69", "", "", "", "", "", "", "", "", ""}, {"29.37", "33.27", "18.67"}, {"", "", "", ""}},
    {"1-1/4\"", "31.75", 3, "9.31", "42.16", "40.218", "37.33", 10.67, "17.95", "25.62", 8.32, {"43.76", "5.79", "39.147", "36.58", "35.05", "44.45", "38.785", "29.26", "38.66", "25.6", "19.81"}, {"", "", ""}, {"44.2", "6.1", "39.1", "38.7"}},
    {"1-1/2\"", "38.1", 3, "8.88", "48.26", "46.287", "43.43", 10.67, "18.38", "26.04", 8.74, {"49.86", "6.2", "45.242", "42.67", "35.05", "44.45", "44.855", "28.85", "38.25", "26.04", "19.84"}, {"", "", ""}, {"50.3", "6.1", "45.17", "44.768"}},
    {"2\"", "50.8", 3, "9.63", "60.33", "58.325", "55.37", 11.07, "19.22", "26.88", 9.17, {"62.71", "6.04", "57.307", "54.61", "36.58", "45.98", "56.93", "30.54", "39.93", "26.87", "20.83"}, {"", "", ""}, {"63.25", "6.1", "57.24", "56.83"}},
    {"2-1/2\"", "63.5", 4, "12.48", "73.03", "70.159", "66.04", 17.32, "28.89", "39.91", 16.24, {"75.41", "12.48", "68.89", "62.02", "52.32", "61.98", "68.108", "39.84", "49.5", "39.9", "27.42"}, {"", "", ""}, {"75.95", "9.4", "68.48", "67.87"}},
    {"3\"", "76.2", 4, "12.48", "88.9", "86.068", "81.78", 19.46, "30.48", "41.5", 15.69, {"91.29", "11.96", "84.76", "80.77", "54.1", "63.5", "84.02", "42.14", "51.54", "41.5", "29.54"}, {"", "", ""}, {"91.95", "9.4", "84.35", "83.77"}},
    {"3-1/2\"", "88.9", 4, "12.8", "101.6", "98.776", "94.48", 20.85, "31.75", "42.77", 15.56, {"103.99", "11.84", "97.46", "93.47", "55.63", "65.02", "96.72", "43.79", "53.18", "42.77", "30.93"}, {"", "", ""}, {"104.65", "9.4", "97.08", "96.47"}},
    {"4\"", "101.6", 4, "13.11", "114.3", "111.433", "106.93", 21.44, "33.02", "44.04", 16.25, {"116.69", "12.5", "110.16", "105.92", "57.15", "66.55", "109.38", "44.65", "54.05", "44.04", "31.54"}, {"", "", ""}, {"117.35", "9.4", "109.73", "109.14"}},
    {"5\"", "127", 4, "12", "141.3", "138.412", "133.85", 23.8, "35.72", "46.74", 16.59, {"143.69", "12.82", "137.16", "132.84", "58.67", "68.33", "136.36", "45.85", "55.51", "46.74", "33.92"}, {"", "", ""}, {"144.28", "9.4", "136.7", "136.12"}},
    {"6\"", "152.4", 4, "12.5", "168.28", "165.252", "160.78", 24.33, "38.42", "49.43", 18.75, {"170.66", "14.89", "164.14", "159.51", "61.98", "71.37", "163.21", "47.09", "56.48", "49.43", "34.54"}, {"", "", ""}, {"171.2", "9.4", "163.55", "162.97"}},
    {"8\"", "203.2", 4, "12.16", "219.08", "215.901", "211.07", 27, "43.5", "54.51", 21.16, {"221.46", "17.2", "214.94", "209.8", "66.55", "76.2", "213.86", "49.35", "59", "54.51", "37.31"}, {"", "", ""}, {"222", "9.4", "214.2", "213.61"}},
    {"10\"", "254", 4, "13.11", "273.05", "269.772", "264.92", 30.73, "48.9", "59.91", 22.83, {"275.44", "18.78", "268.91", "263.4", "73.15", "82.55", "267.74", "54.37", "63.77", "59.92", "41.14"}, {"", "", ""}, {"276.1", "9.4", "268.07", "267.49"}},
    {"12\"", "304.8", 4, "12.8", "323.85", "320.492", "315.72", 34.54, "53.98", "64.99", 24.1, {"326.24", "20", "319.71", "313.69", "77.72", "87.38", "318.46", "57.72", "67.38", "65", "45"}, {"", "", ""}, {"328.43", "9.4", "318.85", "318.26"}},
    {"14\"", "355.6", 4, "12.8", "355.6", "352.365", "346.96", 39.67, "57.15", "68.17", 22.14, {"358", "18.13", "351.46", "345.44", "81.03", "90.42", "350.33", "62.9", "72.3", "68.17", "50.04"}, {"", "", ""}, {"360.18", "9.4", "350.72", "350.14"}},
    {"16\"", "406.4", 4, "12.5", "406.4", "403.244", "397.25", 46.02, "62.23", "73.25", 20.87, {"408.79", "16.91", "402.26", "395.99", "85.85", "95.25", "401.21", "68.94", "78.34", "73.25", "56.34"}, {"", "", ""}, {"410.98", "9.4", "401.6", "401.2"}},
    {"18\"", "457.2", 4, "12.16", "457.2", "454.025", "447.802", 50.8, "67.31", "78.33", 21.18, {"459.59", "17.2", "453.06", "446.53", "90.42", "100.08", "451.99", "73.22", "82.88", "78.33", "61.13"}, {"", "", ""}, {"461.78", "9.4", "452.399", "451.79"}},
    {"20\"", "508", 4, "13.43", "508", "504.706", "498.34", 53.98, "72.39", "83.41", 23.08, {"510.39", "19.02", "503.86", "496.82", "96.77", "106.43", "502.67", "77.75", "87.41", "83.41", "64.39"}, {"", "", ""}, {"512.58", "9.4", "503.07", "502.46"}},
}};

// Gauge-plane major diameter: E1 + H − 2f.
double GaugePlaneMajorDiameter(const LinePipeRow& row);
// Small-end major diameter: the gauge-plane major diameter (unrounded) less 0.0625 L1, the 1:16
// taper over the length from the pipe end to the gauge plane.
double SmallEndMajorDiameter(const LinePipeRow& row);
// Make-up allowance by threads per inch n: two pitches at 8 threads per inch and coarser, else
// three pitches, mm.
double MakeUpAllowance(double n);

}  // namespace qv::linepipe
