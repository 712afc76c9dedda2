#pragma once
// Unified inch screw threads (ASME B1.1): the standard thread series of the common sizes from 1/4
// to 6 inch, as the thread-series page of the unified thread window lists them.
#include <array>

namespace qv::unified {

// The 34 sizes of the list, as a fraction of an inch with the decimal value.
inline constexpr std::array<const char*, 34> UnifiedSeriesSizes{
    "1/4(0.25)",    "5/16(0.3125)", "3/8(0.375)",   "7/16(0.4375)", "1/2(0.500)",  "9/16(0.5625)",
    "5/8(0.625)",   "3/4(0.750)",   "7/8(0.875)",   "1(1.00)",      "1-1/8(1.125)", "1-1/4(1.25)",
    "1-3/8(1.375)", "1-1/2(1.5)",   "1-5/8(1.625)", "1-3/4(1.75)",  "1-7/8(1.875)", "2(2.0)",
    "2-1/4(2.25)",  "2-1/2(2.5)",   "2-3/4(2.75)",  "3(3.0)",       "3-1/4(3.25)", "3-1/2(3.5)",
    "3-3/4(3.75)",  "4(4.0)",       "4-1/4(4.25)",  "4-1/2(4.5)",   "4-3/4(4.75)", "5(5.0)",
    "5-1/4(5.25)",  "5-1/2(5.5)",   "5-3/4(5.75)",  "6(6.0)"};

// ASME B1.1 thread series of the sizes 0 to 32 of the list: coarse (UNC), fine (UNF), extra-fine
// (UNEF) and constant-pitch (UN) threads per inch. Every later size has the UN series alone,
// kUnifiedSeriesAboveFourInch.
inline constexpr std::array<const char*, 33> UnifiedThreadSeriesTable{
    "粗牙:20UNC.细牙:28UNF.超细牙:32UNEF",
    "粗牙:18UNC.细牙:24UNF.超细牙:32UNEF.其它系列:20UN.28UN",
    "粗牙:16UNC.细牙:24UNF.超细牙:32UNEF.其它系列:20UN.28UN",
    "粗牙:14UNC.细牙:20UNF.超细牙:28UNEF.其它系列:16UN.32UN",
    "粗牙:13UNC.细牙:20UNF.超细牙:28UNEF.其它系列:16UN.32UN",
    "粗牙:12UNC.细牙:18UNF.超细牙:24UNEF.其它系列:16UN.20UN.28UN.32UN",
    "粗牙:11UNC.细牙:18UNF.超细牙:24UNEF.其它系列:12UN.16UN.20UN.28UN.32UN",
    "粗牙:10UNC.细牙:16UNF.超细牙:20UNEF.其它系列:12UN.28UN.32UN",
    "粗牙:9UNC.细牙:14UNF.超细牙:20UNEF.其它系列:12UN.16UN.28UN.32UN",
    "粗牙:8UNC.细牙:12UNF.超细牙:20UNEF.其它系列:16UN.28UN.32UN",
    "粗牙:7UNC.细牙:12UNF.超细牙:18UNEF.其它系列:8UN.16UN.20UN.28UN",
    "粗牙:7UNC.细牙:12UNF.超细牙:18UNEF.其它系列:8UN.16UN.20UN.28UN",
    "粗牙:6UNC.细牙:12UNF.超细牙:18UNEF.其它系列:8UN.16UN.20UN.28UN",
    "粗牙:6UNC.细牙:12UNF.超细牙:18UNEF.其它系列:8UN.16UN.20UN.28UN",
    "超细牙:18UNEF.其它系列:6UN.8UN.12UN.16UN.20UN",
    "粗牙:5UNC.其它系列:6UN.8UN.12UN.16UN.20UN",
    "6UN.8UN.12UN.16UN.20UN",
    "粗牙:4-1/2UNC.其它系列:6UN.8UN.12UN.16UN.20UN",
    "粗牙:4-1/2UNC.其它系列:6UN.8UN.12UN.16UN.20UN",
    "粗牙:4UNC.其它系列:6UN.8UN.12UN.16UN.20UN",
    "粗牙:4UNC.其它系列:6UN.8UN.12UN.16UN.20UN",
    "粗牙:4UNC.其它系列:6UN.8UN.12UN.16UN.20UN",
    "粗牙:4UNC.其它系列:6UN.8UN.12UN.16UN",
    "粗牙:4UNC.其它系列:6UN.8UN.12UN.16UN",
    "粗牙:4UNC.其它系列:6UN.8UN.12UN.16UN",
    "粗牙:4UNC.其它系列:6UN.8UN.12UN.16UN",
    "4UN.6UN.8UN.12UN.16UN",
    "4UN.6UN.8UN.12UN.16UN",
    "4UN.6UN.8UN.12UN.16UN",
    "4UN.6UN.8UN.12UN.16UN",
    "4UN.6UN.8UN.12UN.16UN",
    "4UN.6UN.8UN.12UN.16UN",
    "4UN.6UN.8UN.12UN.16UN",
};
inline constexpr const char* kUnifiedSeriesAboveFourInch = "4UN.6UN.8UN.12UN.16UN";

}  // namespace qv::unified
