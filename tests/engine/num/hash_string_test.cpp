#include "engine/num/hash_string.h"

#include <gtest/gtest.h>

namespace {

struct HashCase {
    const char* text;
    bool ignoreCase;
    uint32_t expected;
};

TEST(HashString, MatchesKnownValues)
{
    const HashCase cases[] = {
        {"abc", false, 0x2655C4D3u},
        {"abc", true, 0x3637BCF3u},
        {"ABC", true, 0x3637BCF3u},
        {"", false, 17u},
        {"", true, 17u},
        // High bytes count as negative chars and are never case-folded.
        {"\xC3\xA9", false, 0x084400BDu},
        {"\xC3\xA9", true, 0x084400BDu},
    };
    for (const HashCase& c : cases)
        EXPECT_EQ(num::HashString(c.text, c.ignoreCase), c.expected) << '"' << c.text << "\" case " << c.ignoreCase;
}

TEST(HashString, CaseFlagDecidesWhetherCaseMatters)
{
    EXPECT_EQ(num::HashString("Config", true), num::HashString("CONFIG", true));
    EXPECT_EQ(num::HashString("config", true), num::HashString("CONFIG", true));
    EXPECT_NE(num::HashString("Config", false), num::HashString("config", false));
    // Only 'a'..'z' fold; '{' minus 32 would be '['.
    EXPECT_NE(num::HashString("{", true), num::HashString("[", true));
}

TEST(HashString, StopsAtEmbeddedZeroAndAcceptsStdString)
{
    const std::string withZero("ab\0cd", 5);
    EXPECT_EQ(num::HashString(withZero, false), num::HashString("ab", false));
    EXPECT_EQ(num::HashString(std::string("abc"), false), 0x2655C4D3u);
}

TEST(HashBytes, TakesBytesUnsignedAndHashesZeros)
{
    const unsigned char e_acute[] = {0xC3, 0xA9};
    EXPECT_EQ(num::HashBytes(e_acute, 2), 0x091C36BDu);
    EXPECT_EQ(num::HashBytes(e_acute, 0), 17u);
    const char withZero[] = {'a', '\0'};
    EXPECT_NE(num::HashBytes(withZero, 2), num::HashBytes(withZero, 1));
    // Below 0x80 both hashes agree.
    EXPECT_EQ(num::HashBytes("abc", 3), num::HashString("abc", false));
}

} // namespace
