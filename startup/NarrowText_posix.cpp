/*
 * Converts between Text and the current C locale's multibyte encoding, one code point at a time
 * through wcrtomb and mbrtowc, with one shift state carried through the string;
 * UseSystemTextEncoding must run first, or the locale stays "C".
 */
#include "NativePlatform.h"

#include <climits>
#include <clocale>
#include <cwchar>

namespace Commands {

void UseSystemTextEncoding() { std::setlocale(LC_ALL, ""); }

std::string ToNarrow(const Text& text) {
    std::string out;
    std::mbstate_t state{};
    char bytes[MB_LEN_MAX];
    for (const char32_t cp : ToCodePoints(text)) {
        const std::size_t n = std::wcrtomb(bytes, static_cast<wchar_t>(cp), &state);
        // -1: the locale cannot encode this character, and the state is then unspecified, so it is
        // reset.
        if (n == static_cast<std::size_t>(-1)) {
            out.push_back('?');
            state = {};
        } else {
            out.append(bytes, n);
        }
    }
    return out;
}

Text FromNarrow(std::string_view narrow) {
    Text out;
    std::mbstate_t state{};
    while (!narrow.empty()) {
        wchar_t wc = 0;
        const std::size_t n = std::mbrtowc(&wc, narrow.data(), narrow.size(), &state);
        // -2: the bytes end mid-character; that tail also becomes U+FFFD, one per byte.
        if (n == static_cast<std::size_t>(-1) || n == static_cast<std::size_t>(-2)) {
            AppendCodePoint(out, 0xFFFD); // not a character here: skip one byte and go on
            narrow.remove_prefix(1);
            state = {};
            continue;
        }
        AppendCodePoint(out, static_cast<char32_t>(wc));
        narrow.remove_prefix(n == 0 ? 1 : n); // n == 0: an embedded NUL
    }
    return out;
}

} // namespace Commands
