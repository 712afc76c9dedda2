#pragma once
// 55° pipe threads (Whitworth form): the basic sizes shared by the parallel thread G, which does not
// seal on the thread, and the sealing threads R1/R2, Rc and Rp; the tolerances and plug gauges of G;
// the basic distances, allowances, tap drills and plain taper gauges of the sealing threads.
// Millimetres; threads per inch is a count.
#include <array>
#include <string_view>

namespace qv::pipe55 {

// Basic dimensions by size designation: threads per inch n, pitch P = 25.4 / n, thread height h,
// major, pitch and minor diameters d, d2 = d − h, d1 = d2 − h (in the gauge plane for the taper
// threads). Shown by plain number-to-text.
struct BasicSize {
    std::string_view designation;  // "1/16" ... "1-1/2" ... "6", no inch mark
    double n;
    double P;
    double h;
    double d;
    double d2;
    double d1;
};
// GB/T 7306 / GB/T 7307 basic sizes, mm, in ascending order of size.
inline constexpr std::array<BasicSize, 24> PipeThread55BasicSizes{{
    {"1/16", 28, 0.907, 0.581, 7.723, 7.142, 6.561},
    {"1/8", 28, 0.907, 0.581, 9.728, 9.147, 8.566},
    {"1/4", 19, 1.337, 0.856, 13.157, 12.301, 11.445},
    {"3/8", 19, 1.337, 0.856, 16.662, 15.806, 14.95},
    {"1/2", 14, 1.814, 1.162, 20.955, 19.793, 18.631},
    {"5/8", 14, 1.814, 1.162, 22.911, 21.749, 20.587},
    {"3/4", 14, 1.814, 1.162, 26.441, 25.279, 24.117},
    {"7/8", 14, 1.814, 1.162, 30.201, 29.039, 27.877},
    {"1", 11, 2.309, 1.479, 33.249, 31.77, 30.291},
    {"1-1/8", 11, 2.309, 1.479, 37.897, 36.418, 34.939},
    {"1-1/4", 11, 2.309, 1.479, 41.91, 40.431, 38.952},
    {"1-1/2", 11, 2.309, 1.479, 47.803, 46.324, 44.845},
    {"1-3/4", 11, 2.309, 1.479, 53.746, 52.267, 50.788},
    {"2", 11, 2.309, 1.479, 59.614, 58.135, 56.656},
    {"2-1/4", 11, 2.309, 1.479, 65.71, 64.231, 62.752},
    {"2-1/2", 11, 2.309, 1.479, 75.184, 73.705, 72.226},
    {"2-3/4", 11, 2.309, 1.479, 81.534, 80.055, 78.576},
    {"3", 11, 2.309, 1.479, 87.884, 86.405, 84.926},
    {"3-1/2", 11, 2.309, 1.479, 100.33, 98.851, 97.372},
    {"4", 11, 2.309, 1.479, 113.03, 111.551, 110.072},
    {"4-1/2", 11, 2.309, 1.479, 125.73, 124.251, 122.772},
    {"5", 11, 2.309, 1.479, 138.43, 136.951, 135.472},
    {"5-1/2", 11, 2.309, 1.479, 151.13, 149.651, 148.172},
    {"6", 11, 2.309, 1.479, 163.83, 162.351, 160.872},
}};
// The row of a designation; nullptr where there is none.
const BasicSize* FindBasicSize(std::string_view designation);

// ---------------------------------------------------------------- parallel thread G

// Tolerance band of G by threads per inch (the 11-thread sizes split at 2 inch): the texts of TD2,
// TD1, Td, the plug gauges' major and pitch diameter tolerances and their GO and NOT-GO wear limits.
struct ToleranceBand {
    std::string_view TD2, TD1, Td, gaugeMajor, gaugePitch, goWear, notGoWear;
};
// GB/T 7307 tolerances and plug-gauge tolerances, mm; bands 1 to 5.
inline constexpr std::array<ToleranceBand, 5> NonSealingToleranceBands{{
    {"0.107", "0.282", "0.214", "0.02", "0.01", "-0.019", "-0.015"},  // 1/16, 1/8
    {"0.125", "0.445", "0.25", "0.02", "0.01", "-0.019", "-0.015"},  // 1/4, 3/8
    {"0.142", "0.541", "0.284", "0.024", "0.012", "-0.025", "-0.019"},  // 1/2, 5/8, 3/4, 7/8
    {"0.18", "0.64", "0.36", "0.024", "0.012", "-0.025", "-0.019"},  // 1, 1-1/8, 1-1/4, 1-1/2, 1-3/4, 2
    {"0.217", "0.64", "0.434", "0.032", "0.016", "-0.031", "-0.025"},  // 2-1/4, 2-1/2, 2-3/4, 3, 3-1/2, 4, 4-1/2, 5, 5-1/2, 6
}};

// Per size: its band (1 to 5) and the plug gauges' stated sizes and thread lengths, and the tap
// drill ("" from 2-1/4 inch); texts as the boxes show them.
struct NonSealingRow {
    std::string_view designation;
    int band;
    struct {
        std::string_view goMajor, goLength, goPitch, notGoMajor, notGoLength, notGoPitch, tapDrill;
    } texts;
};
// GB/T 7307 thread plug gauges and tap drills, mm, one row per size of PipeThread55BasicSizes.
inline constexpr std::array<NonSealingRow, 24> NonSealingSizeRows{{
    {"1/16", 1, {"7.738", "10", "7.155", "7.445", "7.5", "7.259", "6.8"}},
    {"1/8", 1, {"9.743", "10", "9.16", "9.45", "7.5", "9.264", "8.8"}},
    {"1/4", 2, {"13.172", "12", "12.314", "12.708", "9", "12.436", "11.8"}},
    {"3/8", 2, {"16.677", "14", "15.819", "16.213", "11", "15.941", "15.25"}},
    {"1/2", 3, {"20.973", "16", "19.812", "20.316", "14", "19.947", "19"}},
    {"5/8", 3, {"22.929", "16", "21.768", "22.272", "14", "21.903", "21"}},
    {"3/4", 3, {"26.459", "20", "25.298", "25.802", "14", "25.433", "24.5"}},
    {"7/8", 3, {"30.219", "20", "29.058", "29.562", "16", "29.193", "28.25"}},
    {"1", 4, {"33.267", "20", "31.789", "32.430", "16", "31.962", "30.75"}},
    {"1-1/8", 4, {"37.915", "20", "36.437", "37.078", "16", "36.61", "35.5"}},
    {"1-1/4", 4, {"41.928", "20", "40.45", "41.091", "16", "40.623", "39.5"}},
    {"1-1/2", 4, {"47.821", "20", "46.343", "46.984", "16", "46.516", "45"}},
    {"1-3/4", 4, {"53.764", "20", "52.286", "52.927", "16", "52.459", "51"}},
    {"2", 4, {"59.632", "20", "58.154", "58.795", "16", "58.327", "57"}},
    {"2-1/4", 5, {"65.734", "0", "64.257", "64.934", "0", "64.464", ""}},
    {"2-1/2", 5, {"75.208", "0", "73.731", "74.408", "0", "73.938", ""}},
    {"2-3/4", 5, {"81.558", "0", "80.081", "80.758", "0", "80.288", ""}},
    {"3", 5, {"87.908", "0", "86.431", "87.108", "0", "86.638", ""}},
    {"3-1/2", 5, {"100.354", "0", "98.877", "99.554", "0", "99.084", ""}},
    {"4", 5, {"113.054", "0", "111.577", "112.254", "0", "111.784", ""}},
    {"4-1/2", 5, {"125.754", "0", "124.277", "124.954", "0", "124.484", ""}},
    {"5", 5, {"138.454", "0", "136.977", "137.654", "0", "137.184", ""}},
    {"5-1/2", 5, {"151.154", "0", "149.677", "150.354", "0", "149.884", ""}},
    {"6", 5, {"163.854", "0", "162.377", "163.054", "0", "162.584", ""}},
}};

// ---------------------------------------------------------------- sealing threads R, Rc, Rp

// Per size: basic distance L1 (small end to gauge plane), fitting allowance in mm and in turns
// (a text such as "2-3/4"), useful thread length L2, internal effective thread length, the turns k
// of the internal basic-distance tolerance, and the tap drill ("" from 2-1/2 inch).
struct SealingRow {
    std::string_view designation;
    double basicDistance;
    double allowance;
    std::string_view allowanceTurns;
    double usefulLength;
    double internalLength;
    double k;
    std::string_view drill;
};
// GB/T 7306.1 / 7306.2 sealing pipe threads, mm.
inline constexpr std::array<SealingRow, 15> SealingSizeRows{{
    {"1/16", 4, 2.5, "2-3/4", 6.5, 7.4, 1.25, "6.6"},
    {"1/8", 4, 2.5, "2-3/4", 6.5, 7.4, 1.25, "8.6"},
    {"1/4", 6, 3.7, "2-3/4", 9.7, 11, 1.25, "11.5"},
    {"3/8", 6.4, 3.7, "2-3/4", 10.1, 11.4, 1.25, "15"},
    {"1/2", 8.2, 5, "2-3/4", 13.2, 15, 1.25, "18.5"},
    {"3/4", 9.5, 5, "2-3/4", 14.5, 16.3, 1.25, "24"},
    {"1", 10.4, 6.4, "2-3/4", 16.8, 19.1, 1.25, "30.25"},
    {"1-1/4", 12.7, 6.4, "2-3/4", 19.1, 21.4, 1.25, "39"},
    {"1-1/2", 12.7, 6.4, "2-3/4", 19.1, 21.4, 1.25, "45"},
    {"2", 15.9, 7.5, "3-1/4", 23.4, 25.7, 1.25, "56.5"},
    {"2-1/2", 17.5, 9.2, "4", 26.7, 30.2, 1.5, ""},
    {"3", 20.6, 9.2, "4", 29.8, 33.3, 1.5, ""},
    {"4", 25.4, 10.4, "4-1/2", 35.8, 39.3, 1.5, ""},
    {"5", 28.6, 11.5, "5", 40.1, 43.6, 1.5, ""},
    {"6", 28.6, 11.5, "5", 40.1, 43.6, 1.5, ""},
}};

// Plain taper gauges, sizes 1/16 to 2 (the first ten rows of SealingSizeRows): plug handle
// diameter, plug large-end diameter, plug step width, plug total length, plug cone length, ring
// outside diameter, ring step width, ring small-end bore, ring length.
struct SealingGaugeRow {
    std::array<std::string_view, 9> texts;
};
// Plain taper plug and ring gauges for 55° sealing pipe threads, mm.
inline constexpr std::array<SealingGaugeRow, 10> SealingTaperGaugeRows{{
    {{"6", "6.63", "2.2", "75", "12", "20", "1.8", "7.416", "7.4"}},  // 1/16
    {{"8", "8.635", "2.2", "75", "15", "20", "1.8", "9.422", "7.4"}},  // 1/8
    {{"10", "11.551", "3.4", "75", "20", "25", "2.6", "12.7", "11"}},  // 1/4
    {{"14", "15.056", "3.4", "80", "24", "30", "2.6", "16.181", "11.4"}},  // 3/8
    {{"16", "18.775", "4.6", "80", "29", "35", "3.6", "19.355", "15"}},  // 1/2
    {{"18", "24.26", "4.6", "90", "31", "43", "3.6", "25.734", "16.3"}},  // 3/4
    {{"18", "30.472", "5.8", "90", "37", "55", "4.6", "32.455", "19.1"}},  // 1
    {{"20", "39.133", "5.8", "90", "40", "65", "4.6", "40.972", "21.4"}},  // 1-1/4
    {{"20", "45.026", "5.8", "90", "42", "80", "4.6", "46.866", "21.4"}},  // 1-1/2
    {{"30", "56.837", "5.8", "100", "44", "90", "4.6", "58.477", "25.7"}},  // 2
}};

// Height of the sharp-V profile H = 0.96 P and crest and root radius r = 0.137 P.
double ProfileHeight(double P);
double ProfileRadius(double P);
// A gauge-plane diameter carried to the small end over the basic distance: d − 0.0625 × L1.
double AtSmallEnd(double d, double basicDistance);
// Length to the vanish point: 3.47 pitches of run-out beyond the useful thread, P × 3.47 + L2.
double VanishLength(double P, double usefulLength);
// Least diameter at the large end: the small-end major diameter widened over L4, L4 × 0.0625 + U.
double LargeEndDiameter(double vanishLength, double smallEndMajor);

}  // namespace qv::pipe55
