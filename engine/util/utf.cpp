#include "engine/util/utf.h"

namespace util {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// What an over-long wide input is cut to before conversion.
constexpr size_t kWideCutLength = 4086;

bool InRange(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

// Decodes the character at `pos` and moves `pos` past it. Overlong forms,
// surrogates and values above U+10FFFF are ill-formed: the lead byte and the
// continuation bytes that were still acceptable give one U+FFFD.
char32_t DecodeUtf8(const std::string& text, size_t& pos)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos++);
    if (lead < 0x80)
        return lead;

    size_t extra;
    char32_t cp;
    // The second byte's range excludes overlong forms and surrogates.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return kReplacement;
    }

    for (size_t i = 0; i < extra; ++i) {
        if (pos >= text.size() || !InRange(byte(pos), low, high))
            return kReplacement;
        cp = (cp << 6) | (byte(pos++) & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return cp;
}

// Decodes the character at `pos` of the first `end` units and moves `pos`
// past it.
char32_t DecodeUtf16(const std::u16string& text, size_t end, size_t& pos)
{
    const char16_t unit = text[pos++];
    if (unit < 0xD800 || unit > 0xDFFF)
        return unit;
    if (unit <= 0xDBFF && pos < end && text[pos] >= 0xDC00 && text[pos] <= 0xDFFF) {
        const char16_t low = text[pos++];
        return 0x10000 + ((static_cast<char32_t>(unit - 0xD800) << 10) | (low - 0xDC00));
    }
    return kReplacement;
}

} // namespace

std::u16string Utf8ToWide(const std::string& text)
{
    std::u16string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = DecodeUtf8(text, pos);
        if (cp == 0)
            break;
        if (cp < 0x10000) {
            if (out.size() + 1 > kConvertLimit)
                break;
            out.push_back(static_cast<char16_t>(cp));
        } else {
            if (out.size() + 2 > kConvertLimit)
                break;
            const char32_t v = cp - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    return out;
}

std::string WideToUtf8(const std::u16string& text)
{
    size_t end = text.size();
    if (end > kConvertLimit) {
        end = kWideCutLength;
        // Never leave half of a surrogate pair at the cut.
        if (text[end - 1] >= 0xD800 && text[end - 1] <= 0xDBFF)
            --end;
    }

    std::string out;
    size_t pos = 0;
    while (pos < end) {
        const char32_t cp = DecodeUtf16(text, end, pos);
        if (cp == 0)
            break;
        char bytes[4];
        size_t count;
        if (cp < 0x80) {
            bytes[0] = static_cast<char>(cp);
            count = 1;
        } else if (cp < 0x800) {
            bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
            bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
            count = 2;
        } else if (cp < 0x10000) {
            bytes[0] = static_cast<char>(0xE0 | (cp >> 12));
            bytes[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            bytes[2] = static_cast<char>(0x80 | (cp & 0x3F));
            count = 3;
        } else {
            bytes[0] = static_cast<char>(0xF0 | (cp >> 18));
            bytes[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            bytes[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            bytes[3] = static_cast<char>(0x80 | (cp & 0x3F));
            count = 4;
        }
        if (out.size() + count > kConvertLimit)
            break;
        out.append(bytes, count);
    }
    return out;
}

} // namespace util
