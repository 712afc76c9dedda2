#include "engineering/acme_tables.h"

#include <cmath>
#include <cstddef>

#include "common/number_text.h"
#include "engineering/large_lead_angle_wire.h"
#include "engineering/measuring_wires.h"

namespace qv::acme {

namespace {

std::size_t Column(AcmeClass cls) { return static_cast<std::size_t>(cls); }

// A value rounded through its text with a pattern and read back.
double Rounded(double value, const char* pattern) { return StrictNumber(Format(value, pattern)); }

struct PlugToleranceRow {
    double tpi;
    double mm;
};
// ASME B1.5 thread plug gauges, pitch-diameter tolerance (0.0005 to 0.0015 inch) in mm by exact
// threads per inch; 2G takes 0.01524 for every count from 12 on.
constexpr std::array<PlugToleranceRow, 8> kPlugTolerance2G{{
    {10, 0.01778}, {8, 0.02032}, {6, 0.02286}, {5, 0.0254},
    {4, 0.02794}, {3.5, 0.03048}, {3, 0.03302}, {2, 0.0381},
}};
constexpr std::array<PlugToleranceRow, 11> kPlugTolerance3G4G{{
    {32, 0.0127}, {16, 0.0127}, {14, 0.0127}, {12, 0.01524}, {10, 0.01524}, {8, 0.01778},
    {6, 0.01778}, {5, 0.02032}, {4, 0.02032}, {3, 0.02032}, {2, 0.0254},
}};

}  // namespace

ClassFactors FactorsOf(AcmeClass cls) {
    switch (cls) {
    case AcmeClass::G2: return {0.03, 0.006, 0.008};
    case AcmeClass::G3: return {0.014, 0.0028, 0.006};
    case AcmeClass::G4: break;
    }
    return {0.01, 0.002, 0.004};
}

double AcmeAllowance(double d, AcmeClass cls) {
    double A = 0;
    for (const AllowanceRow& row : AcmeAllowanceTable)
        if (d > row.over && d <= row.upTo) A = row.allowance.at(Column(cls));
    if (d > 5.5) A = FactorsOf(cls).c * std::sqrt(d);
    return A;
}

double AcmePitchDiameterTolerance(double P, double d, AcmeClass cls) {
    ClassFactors f = FactorsOf(cls);
    return f.k1 * std::sqrt(P) + f.k2 * std::sqrt(d);
}

double AcmePitchDiameterTolerance6(double P, double d, AcmeClass cls) {
    return Rounded(AcmePitchDiameterTolerance(P, d, cls), "0.000000");
}

double AcmeThreeWireM0(double d2, double W, double Pmm) { return d2 + 4.994 * W - 1.933 * Pmm; }

double AcmeThreeWireM1(double d2, double W, double Pmm) {
    const double pi = kWirePi;
    const double pi2 = pi * pi;
    const double P = Pmm;
    const double L = Pmm;  // one start
    // Half flank angle 14.5° in radians and its functions, six decimals each.
    const HalfFlankAngle alpha = RoundedHalfFlankAngle(29, pi);
    const double ca = alpha.cos, sa = alpha.sin, ta = alpha.tan;
    // First estimate of the wire centre's distance from the axis, then one correction step.
    const double X0 = 0.5 * (d2 / ca - P / (2 * sa) + W / ta);
    const double R0 = std::sqrt(4 * pi2 * (X0 * X0) + L * L);
    const double U = X0 * ca + pi * W * X0 * sa / R0;
    const double V = -(L * W) / (2 * R0);
    const double F = (pi / L) * ((P / 2 - d2 * ta) - 2 * pi * W * X0 * ca / R0);
    const double G = -(V / U) - 2 * pi * X0 * sa / L;
    const double X1 = X0 - L * (F - G) / (2 * pi * sa);
    const double R1 = std::sqrt(4 * pi2 * (X1 * X1) + L * L);
    const double X = X1 * ca + pi * W * X1 * sa / R1;
    const double Y = -(L * W) / (2 * R1);
    return 2 * std::sqrt(X * X + Y * Y) + W;
}

ThreeWireResult AcmeThreeWireM(double d2, double W, double Pmm, bool leadAngleConsidered) {
    if (leadAngleConsidered && Rounded(LeadAngle(Pmm, d2, kWirePi, kWirePi), "0.0000") > 3)
        return {AcmeThreeWireM1(d2, W, Pmm), true};
    return {AcmeThreeWireM0(d2, W, Pmm), false};
}

double AcmeRingGaugeTolerance(double Td2) {
    if (Td2 <= 0.005) return 0.0008;
    if (Td2 <= 0.008) return 0.001;
    if (Td2 <= 0.015) return 0.0013;
    return 0.0016;
}

std::optional<double> AcmePlugGaugePitchTolerance(AcmeClass cls, double tpi) {
    if (cls == AcmeClass::G2) {
        if (tpi >= 12) return 0.01524;
        for (const PlugToleranceRow& row : kPlugTolerance2G)
            if (row.tpi == tpi) return row.mm;
        return std::nullopt;
    }
    for (const PlugToleranceRow& row : kPlugTolerance3G4G)
        if (row.tpi == tpi) return row.mm;
    return std::nullopt;
}

PlugGaugeWear AcmePlugGaugeWear(AcmeClass cls, double Td2mm) {
    const std::size_t last = AcmePlugGaugeWearBands.size() - 1;
    for (std::size_t i = 0; i < AcmePlugGaugeWearBands.size(); ++i) {
        const PlugGaugeWearBand& band = AcmePlugGaugeWearBands[i];
        bool open = i == last && cls == AcmeClass::G2;
        if (Td2mm > band.over && (open || Td2mm <= band.upTo)) return {band.TPL, band.WGO};
    }
    return {};
}

// ---- Stub ACME

StubTolerance StubAcmePitchDiameterTolerance(double tpi, double d) {
    const float t1 = ToSingle(Rounded(0.03 * std::sqrt(1 / tpi), "0.00000"));
    const double t2 = Rounded(0.006 * std::sqrt(d), "0.00000");
    return {Rounded(static_cast<double>(t1) + t2, "0.0000"), t2};
}

double StubAcmePlugTolerance(double tpi) {
    for (const StubPlugToleranceRow& row : StubAcmePlugGaugeTolerance)
        if (tpi > row.over && tpi <= row.upTo) return row.mm;
    return StubAcmePlugGaugeTolerance.front().mm;  // not reached: the rows cover every count
}

const char* StubAcmeFixedText(StubBox box, double d, double tpi) {
    for (const StubFixedText& row : StubAcmeFixedTexts)
        if (row.box == box && row.d == d && row.tpi == tpi) return row.text;
    return nullptr;
}

const char* StubAcmeNotGoMajor(double d) {
    for (const StubNotGoMajor& row : StubAcmeNotGoMajors)
        if (row.d == d) return row.text;
    return nullptr;
}

}  // namespace qv::acme
