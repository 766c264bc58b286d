#include "engine/num/hash_string.h"

#include <gtest/gtest.h>

#include <vector>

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

// The checksum as saved files hold it: every byte, one at a time.
uint32_t ByteByByte(const std::vector<unsigned char>& bytes)
{
    uint32_t h = 17;
    for (unsigned char b : bytes)
        h = h * 65599u ^ b;
    return h;
}

TEST(HashBytes, ZeroRunsHashAsEveryByteDoes)
{
    // Runs of zeros of every length up to a few words, at every offset
    // within a word, between and beside non-zero bytes, and at either end.
    for (size_t before = 0; before < 10; ++before)
        for (size_t run = 0; run < 40; ++run)
            for (size_t after = 0; after < 3; ++after) {
                std::vector<unsigned char> bytes(before + run + after, 0);
                for (size_t i = 0; i < before; ++i)
                    bytes[i] = static_cast<unsigned char>(0x31 + i);
                for (size_t i = 0; i < after; ++i)
                    bytes[before + run + i] = static_cast<unsigned char>(0xF0 - i);
                EXPECT_EQ(num::HashBytes(bytes.data(), bytes.size()), ByteByByte(bytes))
                    << before << " bytes, " << run << " zeros, " << after << " bytes";
            }
    // A save-sized block, mostly zeros with scattered values.
    std::vector<unsigned char> block(40772, 0);
    for (size_t i = 3; i < block.size(); i += 997)
        block[i] = static_cast<unsigned char>(i);
    block.back() = 0x7F;
    EXPECT_EQ(num::HashBytes(block.data(), block.size()), ByteByByte(block));
    const std::vector<unsigned char> zeros(16, 0);
    EXPECT_EQ(num::HashBytes(zeros.data(), zeros.size()), 0x42AF3C11u);
}

TEST(HashBytes, ZeroBytesAmongOthersHashAsEveryByteDoes)
{
    // Every pattern of zero and non-zero bytes over nine bytes (a word and
    // one of the next), at every offset within a word, after runs of zeros
    // short and long (some putting the pattern across the end of a block of
    // 32 bytes), with a byte beyond so that the zeros at the pattern's end
    // are counted inside the data too.
    for (const size_t lead : {size_t(0), size_t(3), size_t(16), size_t(27), size_t(58), size_t(71), size_t(200)})
        for (size_t offset = 0; offset < 8; ++offset)
            for (uint32_t pattern = 0; pattern < 512; ++pattern)
                for (const bool byteBeyond : {false, true}) {
                    std::vector<unsigned char> bytes(offset + lead, 0);
                    for (size_t i = 0; i < offset; ++i)
                        bytes[i] = static_cast<unsigned char>(0xA1 + i);
                    for (size_t bit = 0; bit < 9; ++bit)
                        bytes.push_back((pattern >> bit) & 1 ? static_cast<unsigned char>(0x80 + 13 * bit) : 0);
                    if (byteBeyond)
                        bytes.push_back(0x5C);
                    ASSERT_EQ(num::HashBytes(bytes.data(), bytes.size()), ByteByByte(bytes))
                        << lead << " zeros after " << offset << " bytes, pattern " << pattern << " byte beyond "
                        << byteBeyond;
                }
    // Records of two small numbers and one larger, as a profile holds them.
    std::vector<unsigned char> records;
    for (int r = 0; r < 2000; ++r)
        for (const uint32_t value : {uint32_t(r % 3), uint32_t(0), uint32_t(10000)})
            for (int b = 0; b < 4; ++b)
                records.push_back(static_cast<unsigned char>(value >> (8 * b)));
    EXPECT_EQ(num::HashBytes(records.data(), records.size()), ByteByByte(records));
}

} // namespace
