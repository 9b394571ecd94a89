/*
 * Decodes and encodes UTF-8 one code point at a time. next() judges the front of a byte string and
 * reports value, length and validity; decode(), lossy() and utf8_valid() loop over it, dropping
 * the reported length each round, so they agree on what is ill-formed. append() is the inverse
 * step, and both encode() overloads go through it.
 */
#include <auralith/utf8.hpp>

namespace auralith {

namespace utf8 {

// The input must not be empty, since its first byte is read at once; the loops below call this
// only while input remains. An ill-formed start has length 1, so those loops still advance.
CodePoint next(std::string_view bytes) noexcept {
    constexpr CodePoint ill_formed{U'\uFFFD', 1, false};
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return {lead, 1, true};
    std::size_t trail;
    char32_t c;
    // C0 and C1 could only start overlong forms of ASCII, so two-byte leads begin at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        trail = 1;
        c = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trail = 2;
        c = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trail = 3;
        c = lead & 0x07u;
    } else {
        return ill_formed;
    }
    if (bytes.size() <= trail) return ill_formed;
    for (std::size_t i = 1; i <= trail; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if ((b & 0xC0u) != 0x80u) return ill_formed;
        c = (c << 6) | (b & 0x3Fu);
    }
    // The lead byte alone does not rule out overlong forms or surrogates: E0 80 80 gives 0, below
    // 0x800, and ED A0 80 gives 0xD800.
    if ((trail == 2 && c < 0x800) || (trail == 3 && c < 0x10000) || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return ill_formed;
    return {c, trail + 1, true};
}

std::u32string decode(std::string_view text) {
    std::u32string out;
    // One unit per byte at most, so the loop never outgrows this.
    out.reserve(text.size());
    while (!text.empty()) {
        const CodePoint c = next(text);
        out.push_back(c.value);
        text.remove_prefix(c.length);
    }
    return out;
}

void append(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = U'\uFFFD';
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string encode(char32_t c) {
    std::string out;
    append(out, c);
    return out;
}

std::string encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) append(out, c);
    return out;
}

std::string lossy(std::string_view bytes) {
    std::string out;
    // Only a first estimate: one bad byte becomes the three bytes of U+FFFD.
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const CodePoint c = next(bytes);
        if (c.valid) {
            out.append(bytes.substr(0, c.length));
        } else {
            append(out, c.value);
        }
        bytes.remove_prefix(c.length);
    }
    return out;
}

}  // namespace utf8

bool utf8_valid(std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        const utf8::CodePoint c = utf8::next(bytes);
        if (!c.valid) return false;
        bytes.remove_prefix(c.length);
    }
    return true;
}

}  // namespace auralith
