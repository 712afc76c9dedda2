#pragma once
// Thread designation codes of the national and international standards, each with a short
// description: the kind of thread, the flank angle, the taper, a marking example and, where
// known, the standard; and the abbreviations of the standards bodies.
#include <array>
#include <string_view>

namespace qv {

struct ThreadDesignation {
    std::string_view key;   // list item: index, hyphen, code ("87-NPT")
    std::string_view text;  // fields separated by full stops
};

// Thread designation codes in list order, with their descriptions.
extern const std::array<ThreadDesignation, 177> ThreadDesignationTexts;

// Standards bodies: abbreviation, hyphens, name.
extern const std::array<std::string_view, 56> StandardsBodies;

}  // namespace qv
