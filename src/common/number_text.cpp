#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "common/fault.h"

// Text is read and written with <charconv>, never with strtod or printf: the toolkit switches the
// C locale to the user's, and a German or French desktop would turn "1.5" into 1 and 1.5 into
// "1,5". <charconv> always uses "." and behaves as the C locale does.

namespace qv {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One number by the rule, found at the start of a text (after any leading blanks).
struct Scan {
    std::size_t begin = 0;     // first character of the number (the sign, if any)
    std::size_t end = 0;       // one past its last character; begin == end: no number here
    bool negative = false;
    std::string digits;        // every mantissa digit, the point left out
    long point = 0;            // how many of those digits stand before the point
    long exponent = 0;         // written exponent, held within +-10 * (the text's length + 1000)
};

// Leading blanks, then the longest start that is a number. A dangling exponent ("1e", "1e+")
// is not part of the number.
Scan ScanNumber(std::string_view text) {
    Scan s;
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    s.begin = i;
    s.end = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        s.negative = text[i] == '-';
        ++i;
    }
    while (i < text.size() && IsDigit(text[i])) s.digits += text[i++];
    s.point = static_cast<long>(s.digits.size());
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) s.digits += text[i++];
    }
    if (s.digits.empty()) return s;
    s.end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            // The exponent counts on as far as it can matter: once it is longer than the whole text
            // by more than a double's range, no number of digits before or after the point (a pasted
            // million of them) brings the number back into range, and its sign alone tells which end.
            const long enough = static_cast<long>(text.size()) + 1000;
            long e = 0;
            while (j < text.size() && IsDigit(text[j])) {
                if (e <= enough) e = e * 10 + (text[j] - '0');
                ++j;
            }
            s.exponent = expNegative ? -e : e;
            s.end = j;
        }
    }
    return s;
}

// The double that a scanned number spells. Too large a number gives an infinity, too small
// a zero, as the C library does.
double ValueOf(std::string_view text, const Scan& s) {
    std::size_t from = s.begin;
    if (text[from] == '+' || text[from] == '-') ++from;
    double value = 0.0;
    const char* first = text.data() + from;
    const char* last = text.data() + s.end;
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        std::size_t lead = s.digits.find_first_not_of('0');
        if (lead == std::string::npos) lead = 0;
        long magnitude = s.point - static_cast<long>(lead) + s.exponent;
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc() || ptr != last) {
        throw std::logic_error("number reader disagrees with the number rule");
    }
    return s.negative ? -value : value;
}

std::string ShortestText(double value, int digits) {
    if (!std::isfinite(value)) throw InputFault("value is infinite or not a number");
    if (value == 0.0) return "0";  // also for -0
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::general, digits);
    if (ec != std::errc()) throw std::logic_error("number does not fit its text buffer");
    std::string text(buffer, ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

// A magnitude in fixed-point decimal digits.
struct Fixed {
    std::string whole;     // at least one digit
    std::string fraction;  // exactly the wanted number of decimals after rounding
};

// Expands a plain text (possibly in exponent form) into whole and fraction digits.
Fixed Expand(const Scan& s) {
    long point = s.point + s.exponent;
    long count = static_cast<long>(s.digits.size());
    Fixed f;
    if (point <= 0) {
        f.whole = "0";
        f.fraction = std::string(static_cast<std::size_t>(-point), '0') + s.digits;
    } else if (point >= count) {
        f.whole = s.digits + std::string(static_cast<std::size_t>(point - count), '0');
    } else {
        f.whole = s.digits.substr(0, static_cast<std::size_t>(point));
        f.fraction = s.digits.substr(static_cast<std::size_t>(point));
    }
    return f;
}

enum class Halves { AwayFromZero, ToEven };

// Rounds a magnitude to the given decimals, on its digits alone.
Fixed RoundDigits(const Fixed& in, int decimals, Halves halves) {
    std::size_t n = static_cast<std::size_t>(decimals);
    std::string fraction = in.fraction;
    if (fraction.size() < n) fraction.append(n - fraction.size(), '0');
    std::string kept = in.whole + fraction.substr(0, n);
    std::string rest = fraction.substr(n);

    bool up = false;
    if (!rest.empty()) {
        if (halves == Halves::AwayFromZero) {
            up = rest[0] >= '5';
        } else if (rest[0] != '5') {
            up = rest[0] > '5';
        } else if (rest.find_first_not_of('0', 1) != std::string::npos) {
            up = true;  // more than half
        } else {
            up = (kept.back() - '0') % 2 == 1;  // exactly half: to the even neighbour
        }
    }
    if (up) {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i == 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[i - 1];
        }
    }

    Fixed out;
    out.whole = kept.substr(0, kept.size() - n);
    out.fraction = kept.substr(kept.size() - n);
    std::size_t lead = out.whole.find_first_not_of('0');
    out.whole = lead == std::string::npos ? "0" : out.whole.substr(lead);
    return out;
}

bool IsZero(const Fixed& f) {
    return f.whole.find_first_not_of('0') == std::string::npos &&
           f.fraction.find_first_not_of('0') == std::string::npos;
}

std::string Join(const Fixed& f) {
    return f.fraction.empty() ? f.whole : f.whole + "." + f.fraction;
}

// A plain text as written by PlainText or SingleText, read as a signed decimal.
Scan ReadPlain(const std::string& plain) {
    Scan s = ScanNumber(plain);
    if (s.end != plain.size()) throw std::logic_error("plain text is not a number: " + plain);
    return s;
}

struct Pattern {
    char sign = 0;  // 0, '+' or '-'
    int decimals = 0;
};

// "0", "0.0", "0.00", ...; optionally led by a literal '+' or '-'.
Pattern ParsePattern(std::string_view pattern) {
    Pattern p;
    std::string_view rest = pattern;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        p.sign = rest.front();
        rest.remove_prefix(1);
    }
    bool ok = !rest.empty() && rest.front() == '0';
    if (ok && rest.size() > 1) {
        ok = rest[1] == '.' && rest.size() > 2 &&
             rest.find_first_not_of('0', 2) == std::string_view::npos;
        p.decimals = static_cast<int>(rest.size()) - 2;
    }
    if (!ok) throw std::invalid_argument("unknown number pattern: " + std::string(pattern));
    return p;
}

std::string ApplyPattern(const std::string& plain, std::string_view pattern) {
    Pattern p = ParsePattern(pattern);
    Scan s = ReadPlain(plain);
    Fixed rounded = RoundDigits(Expand(s), p.decimals, Halves::AwayFromZero);
    bool negative = s.negative && !IsZero(rounded);
    std::string digits = Join(rounded);
    switch (p.sign) {
        case '+':
            return (negative ? "-" : "+") + digits;
        case '-':
            // The literal minus stands before the digits; a negative value shows as its negation.
            return (negative ? "+" : "-") + digits;
        default:
            return negative ? "-" + digits : digits;
    }
}

std::string SignPositionText(const std::string& plain) {
    bool negative = !plain.empty() && plain.front() == '-';
    std::string digits = negative ? plain.substr(1) : plain;
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    return (negative ? "-" : " ") + digits;
}

}  // namespace

bool IsNumber(std::string_view text) {
    Scan s = ScanNumber(text);
    if (s.begin == s.end) return false;
    std::size_t i = s.end;
    while (i < text.size() && IsBlank(text[i])) ++i;
    return i == text.size();
}

double LenientNumber(std::string_view text) {
    Scan s = ScanNumber(text);
    if (s.begin == s.end) return 0.0;
    double value = ValueOf(text, s);
    // A number too large for a double has no value to compute with, however leniently it is read.
    if (!std::isfinite(value)) throw InputFault("number out of range: \"" + std::string(text) + "\"");
    return value;
}

double StrictNumber(std::string_view text) {
    if (!IsNumber(text)) throw InputFault("not a number: \"" + std::string(text) + "\"");
    double value = ValueOf(text, ScanNumber(text));
    if (!std::isfinite(value)) throw InputFault("number out of range: \"" + std::string(text) + "\"");
    return value;
}

float ToSingle(double value) {
    // Halfway between the largest finite single, (2 - 2^-23) * 2^127, and 2^128: a value below it
    // rounds to a finite single; one at it rounds to even, which is 2^128, an overflow.
    constexpr double kOverflowsSingle = 0x1.ffffffp127;
    static_assert(static_cast<double>(std::numeric_limits<float>::max()) < kOverflowsSingle);
    if (!(std::fabs(value) < kOverflowsSingle))
        throw InputFault("value does not fit in single precision");
    return static_cast<float>(value);
}

std::string PlainText(double value) { return ShortestText(value, 15); }

std::string SingleText(float value) { return ShortestText(static_cast<double>(value), 7); }

std::string Format(double value, std::string_view pattern) {
    return ApplyPattern(PlainText(value), pattern);
}

std::string FormatSingle(float value, std::string_view pattern) {
    return ApplyPattern(SingleText(value), pattern);
}

std::string FormatText(std::string_view text, std::string_view pattern) {
    if (!IsNumber(text)) return std::string(text);
    double value = ValueOf(text, ScanNumber(text));
    if (!std::isfinite(value)) throw InputFault("number out of range: \"" + std::string(text) + "\"");
    return Format(value, pattern);
}

std::string SignedNumberText(double value) { return SignPositionText(PlainText(value)); }

std::string SignedSingleText(float value) { return SignPositionText(SingleText(value)); }

double RoundHalfEven(double value, int decimals) {
    if (decimals < 0) throw std::invalid_argument("negative number of decimals");
    Scan s = ReadPlain(PlainText(value));
    Fixed rounded = RoundDigits(Expand(s), decimals, Halves::ToEven);
    if (IsZero(rounded)) return 0.0;
    std::string text = Join(rounded);
    double result = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return s.negative ? -result : result;
}

}  // namespace qv
