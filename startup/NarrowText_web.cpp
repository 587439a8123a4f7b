// The page's narrow texts (its address) are UTF-8 in every browser: no locale to ask, and none of the C
// library's locale machinery in the module. The same results as the POSIX conversions in a UTF-8 locale.

#include "NativePlatform.h"

#include <utility>

namespace Commands {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0}; // by the number of bytes that follow
constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000}; // below it, a longer form than needed

// The character at the start: its code point and length, or U+FFFD and 1 where the bytes there are none.
std::pair<char32_t, std::size_t> FirstCharacter(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    const std::size_t follow = lead < 0x80   ? 0
                               : lead < 0xC2 ? 4
                               : lead < 0xE0 ? 1
                               : lead < 0xF0 ? 2
                               : lead < 0xF5 ? 3
                                             : 4;
    if (follow == 0)
        return {lead, 1};
    if (follow == 4 || bytes.size() <= follow)
        return {kReplacement, 1};
    char32_t cp = lead & (0x3Fu >> follow);
    for (std::size_t i = 1; i <= follow; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80)
            return {kReplacement, 1};
        cp = cp << 6 | (next & 0x3F);
    }
    if (cp < kLeast[follow] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return {kReplacement, 1};
    return {cp, follow + 1};
}

} // namespace

void UseSystemTextEncoding() {}

std::string ToNarrow(const Text& text) {
    std::string out;
    for (const char32_t cp : ToCodePoints(text)) {
        const int follow = cp < 0x80 ? 0 : cp < 0x800 ? 1 : cp < 0x10000 ? 2 : 3;
        out.push_back(static_cast<char>(kLead[follow] | cp >> (6 * follow)));
        for (int i = follow - 1; i >= 0; --i)
            out.push_back(static_cast<char>(0x80 | ((cp >> (6 * i)) & 0x3F)));
    }
    return out;
}

Text FromNarrow(std::string_view narrow) {
    Text out;
    while (!narrow.empty()) {
        const auto [cp, length] = FirstCharacter(narrow);
        AppendCodePoint(out, cp);
        narrow.remove_prefix(length);
    }
    return out;
}

} // namespace Commands
