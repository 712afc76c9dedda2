#pragma once
// Drilling times in minutes, from the drill diameter d and the drilling depth L (mm): the family of
// fitted drilling-time formulas of the machining-time standard, one member per machine.

namespace qv::DrillingTimeFormula {

// Drilling on the lathe: (0.01 d² L + 24.4 L + 0.335 d² + E) / 1000, with the deep-hole term
// E = 40 ((L − 25) / √d)^1.45 for depths above 25 mm.
double Lathe(double d, double L);

// Radial drill: (0.335 d² + 24.4 L + 0.016 d² L + 520) / 1000.
double RadialDrill(double d, double L);
// Horizontal boring machine: the radial drill's sum over 800.
double BoringMachine(double d, double L);

}  // namespace qv::DrillingTimeFormula
