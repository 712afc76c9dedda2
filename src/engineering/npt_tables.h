#pragma once
// American general-purpose taper pipe thread NPT (60°, taper 1:16 on the diameter), the 19 sizes
// from 1/16 to 12 inch, as the NPT window shows them: thread form, external thread, internal
// thread with drilling data and plain taper gauges, and the fit at the gauge plane. Millimetres.
// Every text is as a box shows it; an empty text marks a value the window computes (or, for the
// drill, a size that is not drilled).
#include <array>
#include <optional>
#include <string_view>

namespace qv::npt {

// The sizes of every list of the window, with the inch mark.
inline constexpr std::array<std::string_view, 19> NptSizeList{
    "1/16\"", "1/8\"", "1/4\"", "3/8\"", "1/2\"", "3/4\"", "1\"", "1-1/4\"", "1-1/2\"", "2\"",
    "2-1/2\"", "3\"", "3-1/2\"", "4\"", "5\"", "6\"", "8\"", "10\"", "12\""};

// Sizes grouped by threads per inch: pitch P = 25.4 / n and thread height h = 0.8 P as the
// thread-form page shows them, the h the external thread is computed with (0.752 at 27 threads),
// and the thread vanish of 3.47 turns as the drilling depth adds it.
struct PitchGroup {
    std::string_view threadsPerInch;
    std::string_view P;
    std::string_view hShown;
    double h;
    std::optional<double> drillVanish;  // none: the group's sizes are not drilled
};
inline constexpr std::array<PitchGroup, 5> NptPitchGroups{{
    {"27", "0.941", "0.753", 0.752, 3.26527},
    {"18", "1.411", "1.129", 1.129, 4.89617},
    {"14", "1.814", "1.451", 1.451, 6.29458},
    {"11.5", "2.209", "1.767", 1.767, 7.66523},
    {"8", "3.175", "2.54", 2.54, std::nullopt},
}};
// The group of a size: 1/16 and 1/8 at 27, 1/4 and 3/8 at 18, 1/2 and 3/4 at 14, 1 to 2 at 11.5,
// 2-1/2 and up at 8 threads per inch.
const PitchGroup& PitchGroupOf(int entry);

// External thread: E1 pitch diameter at the gauge plane, L1 pipe end to gauge plane, minor
// diameter at the small end, L2 effective thread length ("" where computed).
struct ExternalRow {
    std::string_view E1, L1, minorSmallEnd, L2;
};
// ASME B1.20.1 NPT external thread, mm.
inline constexpr std::array<ExternalRow, 19> NptExternalRows{{
    {"7.142", "4.064", "6.137", "7.827"},  // 1/16
    {"9.489", "4.102", "8.481", "7.865"},  // 1/8
    {"12.487", "5.785", "10.996", "11.429"},  // 1/4
    {"15.926", "6.096", "14.417", "11.74"},  // 3/8
    {"19.772", "8.128", "17.813", "15.385"},  // 1/2
    {"25.117", "8.618", "23.127", "15.875"},  // 3/4
    {"31.461", "10.16", "29.06", "18.995"},  // 1
    {"40.218", "10.668", "37.785", "19.503"},  // 1-1/4
    {"46.287", "10.668", "43.853", "19.503"},  // 1-1/2
    {"58.325", "11.065", "55.867", "19.9"},  // 2
    {"70.159", "17.335", "66.535", ""},  // 2-1/2
    {"86.068", "19.463", "82.311", ""},  // 3
    {"98.776", "20.86", "94.932", ""},  // 3-1/2
    {"111.433", "21.431", "107.554", ""},  // 4
    {"138.412", "23.812", "134.384", ""},  // 5
    {"165.252", "24.32", "161.191", ""},  // 6
    {"215.901", "26.988", "211.673", ""},  // 8
    {"269.772", "30.734", "265.311", ""},  // 10
    {"320.492", "34.544", "315.793", ""},  // 12
}};

// Internal thread: E1, bore diameter at the large end (the minor diameter at the gauge plane),
// L1 basic distance, Le effective thread length ("" where computed), drill diameter ("" where the
// size is not drilled).
struct InternalRow {
    std::string_view E1, boreLargeEnd, L1, Le, drill;
};
// ASME B1.20.1 NPT internal thread and tap drills, mm.
inline constexpr std::array<InternalRow, 19> NptInternalRows{{
    {"7.142", "6.389", "4.064", "7.827", "6.137"},  // 1/16
    {"9.489", "8.737", "4.102", "7.865", "8.481"},  // 1/8
    {"12.487", "11.358", "5.786", "11.429", "10.996"},  // 1/4
    {"15.926", "14.797", "6.096", "11.74", "14.417"},  // 3/8
    {"19.772", "18.321", "8.128", "15.385", "17.813"},  // 1/2
    {"25.117", "23.666", "8.611", "15.875", "23.127"},  // 3/4
    {"31.461", "29.694", "10.16", "18.995", "29.06"},  // 1
    {"40.218", "38.451", "10.668", "19.503", ""},  // 1-1/4
    {"46.287", "44.52", "10.668", "19.503", ""},  // 1-1/2
    {"58.325", "56.558", "11.074", "19.909", ""},  // 2
    {"70.159", "67.619", "17.323", "", ""},  // 2-1/2
    {"86.068", "83.528", "19.456", "", ""},  // 3
    {"98.776", "96.236", "20.853", "", ""},  // 3-1/2
    {"111.433", "108.893", "21.438", "", ""},  // 4
    {"138.412", "135.872", "23.8", "", ""},  // 5
    {"165.252", "162.712", "24.333", "", ""},  // 6
    {"215.901", "213.361", "27", "", ""},  // 8
    {"269.772", "267.232", "30.734", "", ""},  // 10
    {"320.492", "317.952", "34.544", "", ""},  // 12
}};

// Plain taper plug and ring gauges, sizes 1/16 to 2: plug handle diameter, plug step, plug
// large-end diameter, plug overall length, plug taper length, ring outside diameter, ring step,
// ring small-end bore, ring length.
struct TaperGaugeRow {
    std::array<std::string_view, 9> texts;
};
// NPT plain taper gauges, mm.
inline constexpr std::array<TaperGaugeRow, 10> NptTaperGaugeRows{{
    {{"8", "1.882", "6.448", "75", "7.827", "20", "1.882", "7.581", "7.827"}},  // 1/16
    {{"8", "1.882", "8.796", "75", "7.865", "20", "1.882", "9.927", "7.865"}},  // 1/8
    {{"9", "2.822", "11.446", "75", "11.429", "25", "2.822", "13.166", "11.429"}},  // 1/4
    {{"10", "2.822", "14.885", "80", "11.74", "30", "2.822", "16.586", "11.74"}},  // 3/8
    {{"10", "3.628", "18.434", "80", "15.385", "35", "3.628", "20.603", "15.385"}},  // 1/2
    {{"10", "3.628", "23.779", "90", "15.875", "43", "3.628", "25.917", "15.875"}},  // 3/4
    {{"12", "4.418", "29.832", "90", "18.995", "55", "4.418", "32.455", "18.995"}},  // 1
    {{"16", "4.418", "38.589", "100", "19.503", "80", "4.418", "41.18", "19.503"}},  // 1-1/4
    {{"18", "4.418", "44.658", "100", "19.503", "90", "4.418", "47.249", "19.503"}},  // 1-1/2
    {{"20", "4.418", "56.696", "110", "19.909", "90", "4.418", "59.262", "19.9"}},  // 2
}};

// The fit at the gauge plane: major, pitch and minor diameter, basic distance in turns and mm,
// make-up allowance in turns and mm.
struct FitRow {
    std::array<std::string_view, 7> texts;
};
// NPT gauge-plane diameters, basic distance and make-up allowance.
inline constexpr std::array<FitRow, 19> NptFitRows{{
    {{"7.895", "7.142", "6.389", "4.32", "4.064", "3", "2.822"}},  // 1/16
    {{"10.242", "9.489", "8.736", "4.36", "4.102", "3", "2.822"}},  // 1/8
    {{"13.616", "12.487", "11.358", "4.1", "5.786", "3", "4.234"}},  // 1/4
    {{"17.055", "15.926", "14.797", "4.32", "6.096", "3", "4.234"}},  // 3/8
    {{"21.223", "19.772", "18.321", "4.48", "8.128", "3", "5.443"}},  // 1/2
    {{"26.568", "25.117", "23.666", "4.75", "8.611", "3", "5.443"}},  // 3/4
    {{"33.228", "31.461", "29.694", "4.6", "10.16", "3", "6.627"}},  // 1
    {{"41.985", "40.218", "38.451", "4.83", "10.668", "3", "6.627"}},  // 1-1/4
    {{"48.054", "46.287", "44.52", "4.83", "10.668", "3", "6.627"}},  // 1-1/2
    {{"60.092", "58.325", "56.558", "5.01", "11.074", "3", "6.627"}},  // 2
    {{"72.699", "70.159", "67.619", "5.46", "17.323", "2", "6.35"}},  // 2-1/2
    {{"88.608", "86.068", "83.528", "6.13", "19.456", "2", "6.35"}},  // 3
    {{"101.316", "98.776", "96.236", "6.57", "20.853", "2", "6.35"}},  // 3-1/2
    {{"113.973", "111.433", "108.893", "6.75", "21.438", "2", "6.35"}},  // 4
    {{"140.952", "138.412", "135.872", "7.5", "23.8", "2", "6.35"}},  // 5
    {{"167.792", "165.252", "162.712", "7.66", "24.333", "2", "6.35"}},  // 6
    {{"218.441", "215.901", "213.361", "8.5", "27", "2", "6.35"}},  // 8
    {{"272.312", "269.772", "267.232", "9.68", "30.734", "2", "6.35"}},  // 10
    {{"323.032", "320.492", "317.952", "10.88", "34.544", "2", "6.35"}},  // 12
}};

// Effective thread length of the 8-thread sizes: L1 + two turns of make-up allowance (6.35) + one
// turn of gauge-plane deviation (3.175).
double EffectiveLength8(double L1);
// Thread vanish of 3.47 turns added to a length.
double WithVanish(double length, double P);
// Crest truncation f = 0.033 P and height of the fundamental triangle H = 0.866025 P.
double CrestTruncation(double P);
double TriangleHeight(double P);
// One turn of the 1:16 taper on the diameter, P × 0.0625.
double TaperPerTurn(double P);
// A diameter moved along the taper by a length: d + 0.0625 × length (a negative length narrows).
double AlongTaper(double d, double length);

}  // namespace qv::npt
