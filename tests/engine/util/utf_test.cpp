/*
 * Checks the conversion between UTF-8 and UTF-16 in both directions, from well-formed text to
 * broken input and very long input. Broken input does not stop a conversion: it becomes U+FFFD and
 * the text after it is still converted. A zero ends the text. The output limit counts 16-bit units
 * one way and bytes the other, and a character that would cross it is left out whole.
 */
#include "engine/util/utf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using util::kConvertLimit;
using util::Utf8ToWide;
using util::WideToUtf8;

// U+FFFD, the replacement character, as UTF-8.
const std::string kReplacement8 = "\xEF\xBF\xBD";

TEST(UtfConvert, WellFormedTextConvertsBothWays)
{
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // A code point above U+FFFF becomes two units. U+1F600 less 0x10000 is 0xF600: its upper ten
    // bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
    const Case cases[] = {
        {"", u""},
        {"plain", u"plain"},
        {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},            // two-byte
        {"\xE2\x82\xAC", u"\u20AC"},                        // three bytes, one unit
        {"\xEF\xBF\xBF", u"\uFFFF"},                        // highest single unit
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},              // surrogate pair
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},              // highest code point
        {"a\xF0\x90\x80\x80z", u"a\xD800\xDC00z"},          // lowest pair
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToWide(c.utf8), c.utf16);
        EXPECT_EQ(WideToUtf8(c.utf16), c.utf8);
    }
}

TEST(UtfConvert, IllFormedUtf8BecomesReplacementCharacters)
{
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string expected;
    };
    // A cut-off sequence counts as one error as far as its bytes could have begun a character: E2
    // 82 gives one mark. In E0 80 AF the second byte can never follow E0, so each byte gives its
    // own mark. A byte that breaks a sequence is read again as a new start, which is how C3 C3 A9
    // still yields U+00E9. The literal before "A" is split because 'A' would otherwise be read as
    // part of the hex escape.
    const Case cases[] = {
        {"lone continuation", "a\x80z", u"a\uFFFDz"},
        {"invalid lead bytes", "\xC0\xC1\xF5\xFF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"truncated at end", "ok\xE2\x82", u"ok\uFFFD"},
        {"truncated four bytes at end", "\xF0\x9F\x98", u"\uFFFD"},
        {"truncated before ASCII", "\xE2\x82" "A", u"\uFFFDA"},
        {"lead after lead", "\xC3\xC3\xA9", u"\uFFFD\u00E9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToWide(c.utf8), c.expected);
    }
}

TEST(UtfConvert, LoneSurrogatesBecomeReplacementCharacters)
{
    struct Case {
        const char* name;
        std::u16string utf16;
        std::string expected;
    };
    // A low surrogate followed by a high one is no pair, so the reversed row gives two marks.
    const Case cases[] = {
        {"high alone", u"\xD800", kReplacement8},
        {"low alone", u"a\xDC00", "a" + kReplacement8},
        {"high before ASCII", u"\xD83Dz", kReplacement8 + "z"},
        {"pair reversed", u"\xDE00\xD83D", kReplacement8 + kReplacement8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WideToUtf8(c.utf16), c.expected);
    }
}

TEST(UtfConvert, ZeroEndsTheText)
{
    // The length is passed explicitly, as a string built from the pointer alone would already end
    // at the zero.
    EXPECT_EQ(Utf8ToWide(std::string("ab\0cd", 5)), u"ab");
    EXPECT_EQ(WideToUtf8(std::u16string(u"ab\0cd", 5)), "ab");
}

TEST(UtfConvert, Utf8ToWideStopsAtTheUnitLimitOnWholeCharacters)
{
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string expected;
    };
    const std::string pair8 = "\xF0\x9F\x98\x80";
    const std::u16string pair16 = u"\xD83D\xDE00";
    // The limit counts units written, not bytes read: 5000 euro signs are 15000 bytes and still
    // fill all kConvertLimit units.
    const Case cases[] = {
        {"exactly the limit", std::string(kConvertLimit, 'a'), std::u16string(kConvertLimit, u'a')},
        {"past the limit", std::string(5000, 'a'), std::u16string(kConvertLimit, u'a')},
        {"three-byte characters", [] {
             std::string s;
             for (int i = 0; i < 5000; ++i)
                 s += "\xE2\x82\xAC";
             return s;
         }(),
         std::u16string(kConvertLimit, u'\u20AC')},
        // The pair would need units 4096 and 4097: it is left out whole.
        {"pair across the limit", std::string(kConvertLimit - 1, 'a') + pair8,
         std::u16string(kConvertLimit - 1, u'a')},
        {"pair ending at the limit", std::string(kConvertLimit - 2, 'a') + pair8,
         std::u16string(kConvertLimit - 2, u'a') + pair16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToWide(c.utf8), c.expected);
    }
}

TEST(UtfConvert, WideToUtf8CutsLongInputAndStopsAtTheByteLimit)
{
    struct Case {
        const char* name;
        std::u16string utf16;
        std::string expected;
    };
    const std::u16string pair16 = u"\xD83D\xDE00";
    // Input of more than 4096 units is first cut to 4086, so 4097 units give less text than 4096
    // do. The byte limit applies separately: 2048 characters of two bytes fill 4096 exactly, while
    // 1365 of three bytes make 4095 and the one byte left cannot hold another.
    const Case cases[] = {
        {"5000 units keep the first 4086", std::u16string(5000, u'a'), std::string(4086, 'a')},
        {"4097 units keep the first 4086", std::u16string(4097, u'a'), std::string(4086, 'a')},
        {"4096 units convert whole", std::u16string(4096, u'a'), std::string(4096, 'a')},
        {"4087 units convert whole", std::u16string(4087, u'a'), std::string(4087, 'a')},
        // The cut at 4086 would split the pair: it leaves the pair out.
        {"cut inside a pair", std::u16string(4085, u'a') + pair16 + std::u16string(100, u'b'),
         std::string(4085, 'a')},
        {"two-byte characters fill the bytes", std::u16string(4096, u'\u00E9'), [] {
             std::string s;
             for (int i = 0; i < 2048; ++i)
                 s += "\xC3\xA9";
             return s;
         }()},
        {"three-byte characters stop before the limit", std::u16string(4096, u'\u20AC'), [] {
             std::string s;
             for (int i = 0; i < 1365; ++i)
                 s += "\xE2\x82\xAC";
             return s;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WideToUtf8(c.utf16), c.expected);
    }
}

// Arbitrary bytes always give well-formed UTF-16: converting the result to
// UTF-8 and back changes nothing.
TEST(UtfConvert, ArbitraryBytesGiveWellFormedText)
{
    // A fixed seed gives the same bytes on every run, so a failing round can be repeated.
    uint32_t seed = 12345;
    const auto next = [&seed] {
        // Unsigned arithmetic wraps by definition, which this generator relies on.
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after a short period, so a higher byte is taken.
        return static_cast<char>(seed >> 16);
    };
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 0 to 39, each of them fifty times.
        std::string bytes(static_cast<size_t>(round % 40), '\0');
        for (char& b : bytes)
            b = next();
        const std::u16string wide = Utf8ToWide(bytes);
        // Each unit comes from at least one byte: four bytes make at most a pair, and each
        // replacement mark uses up one byte or more.
        ASSERT_LE(wide.size(), bytes.size());
        // A lone surrogate in wide would come back as U+FFFD and make the two differ.
        ASSERT_EQ(Utf8ToWide(WideToUtf8(wide)), wide) << "round " << round;
    }
}

} // namespace
