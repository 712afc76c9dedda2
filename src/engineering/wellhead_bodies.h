#pragma once
// Bodies of wellhead parts whose dimensions the user types: tubing heads and casing heads turned
// with two flats, stems, hangers, gate plates, weld-neck flanges, valve bodies, chokes and
// combination valves. Lengths in millimetres (or all in inches, where a caller multiplies by
// kCubicInchFactor), weights in kilograms. Every formula keeps its own π and its own order of
// operations: the workshop's figures are quoted from them digit for digit.

namespace qv {

// Cubic inches to cubic millimetres: a weight computed from inch dimensions is multiplied by it.
inline constexpr double kCubicInchFactor = 16387.064;

// Area of the circular segment that one flat cuts off a round body of diameter D when the two
// flats stand P apart (each P / 2 from the axis). P equal to D leaves a sliver of about
// 1E-05 × (D / 2)², never a failure. D of 0 or flats wider than the body raise InputFault.
double CircularSegment(double D, double P);

// A tubing head: top flange, upper neck, body milled with two flats, lower neck, bottom flange,
// with a top bore, a bottom bore, a through bore between them, the bolt holes of both flanges and
// the radial top-screw holes of the top flange. The box each value comes from in the windows is
// named after it.
struct TubingHeadDimensions {
    double topThickness;          // w70
    double topBore;               // w71, diameter
    double topDiameter;           // w72, top flange outside diameter
    double rho;                   // w73, specific gravity
    double upperNeck;             // w74, diameter
    double lowerNeck;             // w75, diameter
    double body;                  // w76, diameter before the flats
    double bodyLength;            // w77, over which the flats run
    double height;                // w78, flange face to flange face
    double bottomThickness;       // w79
    double bottomDiameter;        // w80, bottom flange outside diameter
    double lowerNeckLength;       // w81
    double flats;                 // P5, distance across the flats
    double bottomHoles;           // Text18, bolt holes of the bottom flange
    double topBoreDepth;          // Text19
    double throughBore;           // Text20, diameter
    double bottomBore;            // Text21, diameter
    double bottomBoreDepth;       // Text22
    double bottomHoleDiameter;    // Text32
    double topHoles;              // Text33, bolt holes of the top flange
    double topHoleDiameter;       // Text34
    double screwHoleDiameter;     // Text36, top-screw holes
    double screwHoles;            // Text37
};
// Weight of the tubing head (π / 4 as 0.785375), the two flats taken off.
double TubingHeadBody(const TubingHeadDimensions& t);

// A casing head: flange disc with its bolt holes, hub, body turned with two flats, lower section,
// a bore at the flange end, a through bore and a bore at the bottom end.
struct CasingHeadDimensions {
    double Text1;   // total height
    double Text2;   // hub height
    double Text3;   // hub diameter
    double Text4;   // flange outside diameter
    double Text5;   // lower-section diameter
    double Text6;   // body diameter before the flats
    double Text7;   // lower-section height
    double Text8;   // flange thickness
    double Text9;   // through bore
    double Text10;  // specific gravity
    double Text12;  // bore at the bottom end
    double Text13;  // its depth
    double Text14;  // bolt holes
    double Text15;  // bolt-hole diameter
    double Text16;  // bore at the flange end
    double Text17;  // its depth
    double Text31;  // distance across the flats
};
// Weight of the casing head (π written 3.1415), the two flats taken off.
double CasingHeadBody(const CasingHeadDimensions& c);

// A stem of three coaxial diameters: the shank takes the total length less the collar and the
// end section. Volume without the factor π / 4.
double StemVolume(double totalLength, double collarLength, double endLength, double shankDiameter,
                  double collarDiameter, double endDiameter);
// Weight from that volume (π / 4 × 1E-06 as 7.85E-07); in inches the volume is converted first.
double StemWeight(double V, double rho, bool inches);

// A tubing hanger: three coaxial outside diameters over one through bore; the first section takes
// the length the other two leave. Volume without the factor π / 4.
double HangerVolume(double firstDiameter, double collarDiameter, double collarLength, double thirdLength,
                    double thirdDiameter, double bore, double totalLength);
// Weight from that volume (π written 3.1415); in inches multiplied by kCubicInchFactor at the end.
double HangerWeight(double V, double rho, bool inches);

// A gate plate: a rectangular block with a round boss on one end, a port through the block and a
// hole in the boss; millimetres.
struct GatePlateDimensions {
    double overallLength;  // Text2300, block and boss
    double blockLength;    // Text40
    double width;          // Text35
    double thickness;      // Text41
    double port;           // Text42, diameter
    double boss;           // Text45, diameter
    double hole;           // Text43, diameter of the hole in the boss
    double holeDepth;      // Text44
    double rho;            // Text46
};
double GatePlateWeight(const GatePlateDimensions& g);

// A weld-neck flange: flange disc with bolt holes, a neck taken as a cylinder of the mean of its
// two end diameters, the bore over the whole length.
struct WeldNeckDimensions {
    double Text29;  // bolt holes
    double Text30;  // bolt-hole diameter
    double Text60;  // flange outside diameter
    double Text61;  // flange thickness
    double Text62;  // bore
    double Text63;  // neck diameter at the flange
    double Text64;  // neck diameter at the welding end
    double Text65;  // total length
    double Text66;  // specific gravity
};
double WeldNeckWeight(const WeldNeckDimensions& w);

// A valve body: a run with a flange at each end, crossed by a vertical body, each with its bore.
struct ValveBodyDimensions {
    double t80;     // vertical bore
    double t81;     // vertical body diameter
    double t82;     // flange thickness
    double t83;     // run diameter
    double t84;     // vertical bore depth
    double t85;     // length over both flange faces
    double t86;     // vertical body length
    double t87;     // run bore
    double t88;     // flange outside diameter
    double t89;     // specific gravity
    double Text48;  // bolt holes per flange
    double Text49;  // bolt-hole diameter
};
double ValveBodyWeight(const ValveBodyDimensions& v);

// A choke: upper body, a neck down to the outlet flange and a side neck to the inlet flange (two
// equal flanges of eight bolt holes each), top counterbore, middle, bottom and side bores;
// millimetres.
struct ChokeDimensions {
    double P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13;  // txtP1 ... txtP13
    double p14;                                                      // txtp14, bolt-hole diameter
    double rho;                                                      // txtP01
};
double ChokeWeight(const ChokeDimensions& c);

// A combination valve: a rectangular block on two cylinders, the lower one a flange with bolt
// holes, a bore through the whole height; millimetres, specific gravity 7.8, π written 3.14. The
// block section and the volume are taken as their plain text, as the workshop always has.
struct CombinationValveDimensions {
    double x, z;    // block width and length
    double v;       // total height
    double a;       // height of both cylinders
    double s;       // height of the lower cylinder
    double b, n;    // diameters of the upper and the lower cylinder
    double c;       // bore
    double Text58;  // bolt holes
    double Text23;  // bolt-hole diameter
};
double CombinationValveWeight(const CombinationValveDimensions& d);

// A part of one flange and a hub: flange disc with n bolt holes of diameter h, hub of diameter H
// behind it over the rest of the overall length L, a wider bore B entering from the flange face to
// depth P and a narrower bore d through the rest. Returns the sum of squared diameters times
// lengths (the volume without the factor π / 4).
double FlangedHubVolume(double L, double T, double D, double H, double B, double P, double d, double n, double h);
// Weight from that sum (π / 4 × 1E-06 as 7.85375E-07); inch dimensions are brought to cubic
// millimetres by 25.4 three times over.
double FlangedHubWeight(double V, double rho, bool inches);

}  // namespace qv
