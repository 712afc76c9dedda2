#pragma once
// Numbers and their text: the one rule of the whole program.
//
// A number is: optional blanks, optional sign, digits with at most one decimal point and at
// least one digit (".5", "5." and "-.5" are numbers), an optional exponent (E or e, optional
// sign, digits), optional blanks. Nothing else. Blanks are spaces and tabs.
#include <string>
#include <string_view>

namespace qv {

// True when the whole text is a number by the rule above.
bool IsNumber(std::string_view text);
// The check a calculate action runs on its key boxes before it computes: same rule.
inline bool NumericCheck(std::string_view text) { return IsNumber(text); }

// Leading blanks skipped, then the longest start of the text that is a number; else 0.
// "12abc" -> 12, "" -> 0, "." -> 0, "1e" -> 1. A number beyond the range of a double ("1e400",
// "-1e999") raises InputFault; one too small for it reads as 0.
double LenientNumber(std::string_view text);

// The text must be a number (and finite), or InputFault is raised.
double StrictNumber(std::string_view text);

// A value held in single precision, rounded to the nearest single as the processor converts it.
// A value that rounds beyond the largest finite single, an infinity and a value that is not a
// number raise InputFault; a value too small for a single becomes a denormal or zero.
float ToSingle(double value);

// Plain text of a double: up to 15 significant digits, no trailing zeros, "0." before a
// fraction, exponent form where %.15G uses it ("1.5E+20"), zero is "0" never "-0".
// A non-finite value raises InputFault.
std::string PlainText(double value);
// The same for a value held in single precision: up to 7 significant digits.
std::string SingleText(float value);

// Pattern text. Patterns: "0", "0.0", "0.00", ... (any number of decimals), "+0.000" (a plus
// sign before a value that is not negative), "-0.000" (a literal minus before the digits, so a
// positive magnitude shows as a negative deviation; a negative value shows "+" instead).
// The value's plain text (15 digits; 7 for FormatSingle) is rounded as a decimal to the
// pattern's decimals, halves away from zero; a result that reads as zero never takes the value's
// minus (-0.0001 with "0.000" -> "0.000").
std::string Format(double value, std::string_view pattern);
std::string FormatSingle(float value, std::string_view pattern);
// A pattern applied to a box's text: a number is read and rounded as above (a text of up to 15
// significant digits therefore rounds from its own digits; a number that is out of range raises
// InputFault); text that is not a number is returned as it is.
std::string FormatText(std::string_view text, std::string_view pattern);

// Sign-position text: a blank before a value that is not negative, "-" before a negative one,
// then the plain digits with no "0" before the point (" .511", " 36.5", "-.5", " 0").
std::string SignedNumberText(double value);
std::string SignedSingleText(float value);

// Numeric rounding to a number of decimals, exact halves to the even neighbour (0.03125 to four
// decimals -> 0.0312). Works on the 15-digit decimal form of the value.
double RoundHalfEven(double value, int decimals);

}  // namespace qv
