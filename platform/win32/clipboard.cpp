/*
 * Moves text between the game's UTF-16 and SDL's UTF-8 clipboard. Setting text first repairs and
 * serialises it to bytes of a fixed order, then converts and hands it over; reading copies SDL's
 * string and frees it. Both directions fail unless SDL video is already running, and neither
 * starts it.
 */
#include "platform/win32/clipboard.h"

#include <SDL2/SDL.h>

namespace platform {

namespace {

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

void AppendLittleEndian(std::string& bytes, char16_t unit)
{
    // Low byte first on any machine: 0x20AC becomes AC 20.
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
}

// The text as UTF-16LE bytes with a zero unit at the end. Lone surrogates
// are replaced: the converter would otherwise skip single bytes and garble
// the rest of the text.
std::string ToLittleEndianBytes(const std::u16string& text)
{
    constexpr char16_t kReplacement = 0xFFFD;
    std::string bytes;
    bytes.reserve(text.size() * 2 + 2);
    // Text ends at the first zero unit, even when the string goes on.
    for (size_t i = 0; i < text.size() && text[i] != 0; ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendLittleEndian(bytes, unit);
            // The increment consumes the low half, so the loop does not meet it again as a lone
            // surrogate.
            AppendLittleEndian(bytes, text[++i]);
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendLittleEndian(bytes, kReplacement);
        } else {
            AppendLittleEndian(bytes, unit);
        }
    }
    // Converted along with the text, this becomes the zero that ends the UTF-8 string.
    AppendLittleEndian(bytes, 0);
    return bytes;
}

} // namespace

bool SetClipboardText(const std::u16string& text)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return false;
    const std::string utf16 = ToLittleEndianBytes(text);
    char* utf8 = SDL_iconv_string("UTF-8", "UTF-16LE", utf16.data(), utf16.size());
    if (!utf8)
        return false;
    const bool ok = SDL_SetClipboardText(utf8) == 0;
    SDL_free(utf8);
    return ok;
}

bool GetClipboardText(std::string& out)
{
    out.clear();
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return false;
    char* text = SDL_GetClipboardText();
    if (!text)
        return false;
    out = text;
    SDL_free(text);
    // SDL answers an empty string on failure, so this covers both an error and an empty clipboard.
    return !out.empty();
}

} // namespace platform
