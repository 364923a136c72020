#pragma once

namespace Quibblix::Wire {

// Writes the UTF-8 form of one code point (at most U+10FFFF, no surrogate) and returns its length.
inline int EncodeUtf8(char32_t code, char* target)
{
    if (code < 0x80) {
        target[0] = char(code);
        return 1;
    }
    if (code < 0x800) {
        target[0] = char(0xC0 | (code >> 6));
        target[1] = char(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        target[0] = char(0xE0 | (code >> 12));
        target[1] = char(0x80 | ((code >> 6) & 0x3F));
        target[2] = char(0x80 | (code & 0x3F));
        return 3;
    }
    target[0] = char(0xF0 | (code >> 18));
    target[1] = char(0x80 | ((code >> 12) & 0x3F));
    target[2] = char(0x80 | ((code >> 6) & 0x3F));
    target[3] = char(0x80 | (code & 0x3F));
    return 4;
}

} // namespace Quibblix::Wire
