#pragma once
// How wide a one-line caption is drawn in 宋体, in twips, for laying out labels sized to their text.
#include <cstddef>
#include <string_view>

namespace qv {

// At 9 pt: 180 twips for a Chinese character or full-width symbol, 90 for a Latin one.
inline int CaptionTextWidth(std::string_view caption) {
    int width = 0;
    for (std::size_t i = 0; i < caption.size();) {
        unsigned char c = static_cast<unsigned char>(caption[i]);
        if (c < 0x80) {
            width += 90;
            i += 1;
        } else if (c >= 0xE0) {
            width += 180;
            i += 3;
        } else {
            width += 90;
            i += 2;
        }
    }
    return width;
}

// A 9 pt label's width for its caption, with a little room.
inline int CaptionWidth(std::string_view caption) { return 45 + CaptionTextWidth(caption); }

}  // namespace qv
