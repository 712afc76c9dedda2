#include "engineering/wellhead_bodies.h"

#include <cmath>

#include "common/fault.h"
#include "common/number_text.h"

namespace qv {

double CircularSegment(double D, double P) {
    double r = D / 2;
    double h = P / 2;
    // A body of no diameter, or flats standing wider apart than the body: no segment.
    if (D == 0 || r * r - h * h < 0) throw InputFault("flats outside the body");
    double x = h / r;
    // arccos(x) as an arctangent; the constant just above 1 lets flats that only touch the body
    // (x = 1) through.
    double s = std::sqrt(-(x * x) + 1.0000000001);
    double a = std::atan(-x / s);
    double theta = (2 * std::atan(1.0) + a) * 2 * (180 / 3.1415926);  // degrees
    double sector = r * r * 3.1415926 / 360 * theta;
    double chord = 2 * std::sqrt(r * r - h * h);
    double triangle = chord * h / 2;
    return sector - triangle;
}

double TubingHeadBody(const TubingHeadDimensions& t) {
    constexpr double k = 0.785375;
    const double rho = t.rho;
    auto term = [&](double product) { return k * rho * product / 1000000; };
    double w = term(t.topDiameter * t.topDiameter * t.topThickness);
    // The upper neck takes whatever height the other four parts leave.
    w += term(t.upperNeck * t.upperNeck *
              (t.height - t.topThickness - t.bottomThickness - t.lowerNeckLength - t.bodyLength));
    w += term(t.body * t.body * t.bodyLength);
    w += term(t.lowerNeck * t.lowerNeck * t.lowerNeckLength);
    w += term(t.bottomDiameter * t.bottomDiameter * t.bottomThickness);
    w -= term(t.topBore * t.topBore * t.topBoreDepth);
    w -= term(t.topHoles * (t.topHoleDiameter * t.topHoleDiameter) * t.topThickness);
    w -= term(t.bottomHoles * (t.bottomHoleDiameter * t.bottomHoleDiameter) * t.bottomThickness);
    w -= term(t.bottomBore * t.bottomBore * t.bottomBoreDepth);
    w -= term(t.throughBore * t.throughBore * (t.height - t.topBoreDepth - t.bottomBoreDepth));
    // Top-screw holes run radially through the wall of the top flange.
    w -= term(t.screwHoles * (t.screwHoleDiameter * t.screwHoleDiameter) * (t.topDiameter - t.topBore) / 2);
    double S = CircularSegment(t.body, t.flats);
    double flat = S * rho * t.bodyLength * (1.0 / 1000000);
    return w - 2 * flat;
}

double CasingHeadBody(const CasingHeadDimensions& c) {
    double S = CircularSegment(c.Text6, c.Text31);
    double Lb = c.Text1 - c.Text8 - c.Text2 - c.Text7;  // the body, over which the flats run
    double flat = S * c.Text10 * Lb * 1E-06;
    double V = c.Text4 * c.Text4 * c.Text8                                   // flange disc
               + c.Text3 * c.Text3 * c.Text2                                 // hub
               + (c.Text1 - c.Text8 - c.Text2 - c.Text7) * (c.Text6 * c.Text6)  // body, full round
               + c.Text5 * c.Text5 * c.Text7                                 // lower section
               - (c.Text1 - c.Text17 - c.Text13) * (c.Text9 * c.Text9)       // through bore
               - c.Text14 * c.Text8 * (c.Text15 * c.Text15)                  // bolt holes
               - c.Text17 * (c.Text16 * c.Text16)                            // bore at the flange end
               - c.Text13 * (c.Text12 * c.Text12);                           // bore at the bottom end
    double body = c.Text10 * 3.1415 * 0.25 * V * 1E-06;
    return body - 2 * flat;
}

double StemVolume(double totalLength, double collarLength, double endLength, double shankDiameter,
                  double collarDiameter, double endDiameter) {
    double V = (totalLength - collarLength - endLength) * (shankDiameter * shankDiameter);
    V = V + collarLength * (collarDiameter * collarDiameter);
    V = V + endLength * (endDiameter * endDiameter);
    return V;
}

double StemWeight(double V, double rho, bool inches) {
    if (inches) return V * kCubicInchFactor * rho * 7.85E-07;
    return V * rho * 7.85E-07;
}

double HangerVolume(double firstDiameter, double collarDiameter, double collarLength, double thirdLength,
                    double thirdDiameter, double bore, double totalLength) {
    return (totalLength - collarLength - thirdLength) * (firstDiameter * firstDiameter) +
           collarDiameter * collarDiameter * collarLength + thirdDiameter * thirdDiameter * thirdLength -
           bore * bore * totalLength;
}

double HangerWeight(double V, double rho, bool inches) {
    double w = V * (rho * 3.1415 * 0.25) * 1E-06;
    return inches ? w * kCubicInchFactor : w;
}

double GatePlateWeight(const GatePlateDimensions& g) {
    auto square = [](double x) { return x * x; };
    double boss = square(g.boss / 2) * 3.1415 * (g.overallLength - g.blockLength) * g.rho;
    double block = g.width * g.blockLength * g.thickness * g.rho;
    double port = square(g.port / 2) * 3.1415 * g.rho * g.thickness;
    double hole = square(g.hole / 2) * 3.1415 * g.rho * g.holeDepth;
    return (block + boss - port - hole) * 1E-06;
}

double WeldNeckWeight(const WeldNeckDimensions& w) {
    auto square = [](double x) { return x * x; };
    double neck = square((w.Text63 / 2 + w.Text64 / 2) / 2) * 3.1415;  // mean section of the neck
    double V = (w.Text65 - w.Text61) * neck;
    V = w.Text61 * (square(w.Text60 / 2) * 3.1415) + V;
    V = V - w.Text29 * (w.Text61 * square(w.Text30 / 2) * 3.1415);
    V = V - w.Text65 * square(w.Text62 / 2) * 3.1415;
    return w.Text66 * (V * 1E-06);
}

double ValveBodyWeight(const ValveBodyDimensions& v) {
    double V = v.t83 * v.t83 * (v.t85 - 2 * v.t82 - v.t81);  // the run between the flanges
    V = 2 * (v.t88 * v.t88 * v.t82) + V;
    V = v.t81 * v.t81 * v.t86 + V;
    V = V - v.t87 * v.t87 * (v.t85 - v.t80);
    V = V - v.t80 * v.t80 * v.t84;
    V = V - 2 * (v.Text49 * v.Text49 * v.Text48 * v.t82);
    return v.t89 * 3.1415 * 0.25 * V * 1E-06;
}

double ChokeWeight(const ChokeDimensions& c) {
    auto square = [](double x) { return x * x; };
    double V = square(c.P13 / 2) * (c.P10 - c.P11 - c.P9);     // neck down to the outlet flange
    V = square(c.P5 / 2) * c.P9 * 2 + V;                        // both flanges
    V = square(c.P1 / 2) * c.P11 + V;                           // upper body
    V = square(c.P13 / 2) * (c.P8 - c.P9 - c.P1 / 3) + V;       // side neck
    V = V - square(c.P2 / 2) * c.P6;                            // top counterbore
    V = V - square(c.P3 / 2) * (c.P12 - c.P6);                  // middle bore
    V = V - square(c.P4 / 2) * (c.P10 - c.P12);                 // bottom bore
    V = V - square(c.P7 / 2) * (c.P8 - c.P3 / 3);               // side bore
    V = V - square(c.p14 / 2) * c.P9 * 16;                      // sixteen bolt holes
    return V * (c.rho * 3.1415 * 1E-06);
}

double CombinationValveWeight(const CombinationValveDimensions& d) {
    double P = StrictNumber(PlainText(d.x * d.z));  // block section
    double V = d.s * (d.n * d.n * 3.14) / 4;        // lower cylinder
    V = P * (d.v - d.a) + V;                        // block
    V = (d.a - d.s) * (d.b * d.b * 3.14) / 4 + V;   // upper cylinder
    V = V - d.v * (d.c * d.c * 3.14) / 4;           // bore
    V = V - d.Text58 * (d.s * ((d.Text23 / 2) * (d.Text23 / 2))) * 3.14;  // bolt holes
    V = StrictNumber(PlainText(V));
    return V * 7.8 / 1000000;
}

double FlangedHubVolume(double L, double T, double D, double H, double B, double P, double d, double n, double h) {
    double a = (L - T) * (H * H);  // hub behind the flange
    double s = T * (D * D) + a;    // flange disc
    s = s - (L - P) * (d * d);     // narrower bore
    s = s - P * (B * B);           // wider bore from the flange face
    return s - n * (T * (h * h));  // bolt holes
}

double FlangedHubWeight(double V, double rho, bool inches) {
    double c = 7.85375E-07 * rho;
    if (inches) c = c * 25.4 * 25.4 * 25.4;
    return c * V;
}

}  // namespace qv
