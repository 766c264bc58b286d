/*
 * Checks splitting text into tokens, reading lists of number ranges and splitting a name from its
 * bracketed part. The main table runs through a Tokenizer object and, where empty tokens are
 * dropped, through Tokenize too, so both must agree. Quote characters are given in pairs of opener
 * and closer; delimiters between them do not split, and the tokens keep the quotes.
 */
#include "engine/util/tokenizer.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

using Tokens = std::vector<std::string>;

TEST(Tokenizer, SplitsWithQuotesAndBrackets)
{
    struct Case {
        std::string text, delimiters, quotes;
        bool trim, keepEmpty;
        Tokens expected;
    };
    // Two pairs in which opener and closer are the same character.
    const std::string commandQuotes = "\"\"''";
    // Brackets nest, so the comma after "g(1,2)" is still inside "f(". An opener that is not
    // closed holds everything to the end of the text: "a,[b,c" gives "[b,c". Trimming comes before
    // the test for empty, so the blank in "a, ,b" counts as an empty token.
    const Case cases[] = {
        {"", ",", "", true, true, {}},
        {"a, b ,c", ",", "", true, false, {"a", "b", "c"}},
        {" a , b", ",", "", false, false, {" a ", " b"}},
        {"a;b|c d", ",;| ", "", true, false, {"a", "b", "c", "d"}},
        {"a,,b,", ",", "", true, false, {"a", "b"}},
        // A final delimiter gives no empty token, even with keepEmpty.
        {"a,,b,", ",", "", true, true, {"a", "", "b"}},
        {",a", ",", "", true, true, {"", "a"}},
        {"a, ,b", ",", "", true, true, {"a", "", "b"}},
        {"a,[b,c],d", ",", "[]", true, false, {"a", "[b,c]", "d"}},
        {"f(g(1,2),3),4", ",", "()", true, false, {"f(g(1,2),3)", "4"}},
        {"[a,[b]]", ",", "[]", true, false, {"[a,[b]]"}},
        {"x[a(1,2)],y{p,q}", ",", "[](){}", true, false, {"x[a(1,2)]", "y{p,q}"}},
        // Any closer closes any opener.
        {"[a,b),c", ",", "[](){}", true, false, {"[a,b)", "c"}},
        {"a,[b,c", ",", "[]", true, false, {"a", "[b,c"}},
        {"-name \"my file\" -x", " ", commandQuotes, true, false, {"-name", "\"my file\"", "-x"}},
        {"say 'a b' \"c d\"", " ", commandQuotes, true, false, {"say", "'a b'", "\"c d\""}},
        // A quote is closed by the same character, not by the other quote.
        {"say \"it's fine\" now", " ", commandQuotes, true, false, {"say", "\"it's fine\"", "now"}},
        {"a \"b c", " ", commandQuotes, true, false, {"a", "\"b c"}},
        // An odd last quote character has no partner and is ignored.
        {"a[b,c]", ",", "[", true, false, {"a[b", "c]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " on " + c.delimiters + " with " + c.quotes);
        util::Tokenizer job;
        job.text = c.text;
        job.delimiters = c.delimiters;
        job.quotes = c.quotes;
        job.trim = c.trim;
        job.keepEmpty = c.keepEmpty;
        EXPECT_EQ(job.Run(), c.expected);
        // Tokenize is called without a keepEmpty choice and drops empty tokens, so only those rows
        // can be compared.
        if (!c.keepEmpty) {
            EXPECT_EQ(util::Tokenize(c.text, c.delimiters, c.trim, c.quotes), c.expected);
        }
    }
}

struct Seen {
    Tokens tokens;
};

void Collect(const std::string& token, std::vector<std::string>& out, void* userValue)
{
    // The pointer is passed through as given, so the caller must hand in a Seen.
    static_cast<Seen*>(userValue)->tokens.push_back(token);
    // The result holds just what the callback adds to out: "skip" is seen but leaves nothing
    // there.
    if (token != "skip")
        out.push_back("<" + token + ">");
}

TEST(Tokenizer, CallbackReceivesTokensInPlaceOfTheList)
{
    Seen seen;
    const Tokens out = util::Tokenize("a, skip ,[b,c]", ",", true, "[]", Collect, &seen);
    EXPECT_EQ(seen.tokens, (Tokens{"a", "skip", "[b,c]"}));
    EXPECT_EQ(out, (Tokens{"<a>", "<[b,c]>"}));
}

TEST(Tokenizer, ParseRangeList)
{
    using Ranges = std::vector<std::pair<int32_t, int32_t>>;
    struct Case {
        std::string text;
        Ranges expected;
    };
    // A leading '-' is a sign and a later one marks a range, so "-3-5" runs from -3 to 5. Reversed
    // ends are swapped. An entry with a missing end or a third number is dropped. Numbers are read
    // as far as the digits go: "4x" is 4 and "x" is 0. Values out of range stop at the 32-bit
    // limits.
    const Case cases[] = {
        {"", {}},
        {"1,3-5;7", {{1, 1}, {3, 5}, {7, 7}}},
        {"9-2", {{2, 9}}},
        {"-3", {{-3, -3}}},
        {"-3-5", {{-3, 5}}},
        {"1-2-3", {}},
        {"5-", {}},
        {"x", {{0, 0}}},
        {"4x", {{4, 4}}},
        {"1/2|3 4", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"99999999999", {{INT_MAX, INT_MAX}}},
        {"-99999999999-0", {{INT_MIN, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(util::ParseRangeList(c.text), c.expected);
    }
}

TEST(Tokenizer, SplitBrackets)
{
    struct Case {
        std::string text;
        char open, close;
        std::string head, inner;
    };
    // An opener at the very start has no name before it, so "[x]" stays whole as the head. The
    // same goes for a missing closer or one that comes before the opener. Text after the closer is
    // dropped, and a nested closer does not end the inner part: "f(g(1),2)" gives "g(1),2".
    const Case cases[] = {
        {"open[door,1]", '[', ']', "open", "door,1"},
        {"[x]", '[', ']', "[x]", ""},
        {"name", '[', ']', "name", ""},
        {"a[b", '[', ']', "a[b", ""},
        {"a]b[", '[', ']', "a]b[", ""},
        {"a[]", '[', ']', "a", ""},
        {"use[k]tail", '[', ']', "use", "k"},
        {"f(g(1),2)", '(', ')', "f", "g(1),2"},
        {"s{a}", '{', '}', "s", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Filled beforehand to show that both outputs are written even when there are no brackets.
        std::string head = "stale", inner = "stale";
        util::SplitBrackets(c.text, head, inner, c.open, c.close);
        EXPECT_EQ(head, c.head);
        EXPECT_EQ(inner, c.inner);
    }
}

} // namespace
