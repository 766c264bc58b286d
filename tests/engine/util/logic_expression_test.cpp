/*
 * Checks the logic expression evaluator by giving it a recording callback, so that both the result
 * and the questions asked along the way can be compared. Terms supplies the callback and passes
 * itself as the context pointer; a result is 1 for true, 0 for false and -1 for an error. Whole
 * expressions go through Terms::Evaluate, while single terms, nested parses and skipped groups are
 * also called directly with offsets into the text. The last test sets a term against an unreadable
 * page, so that a read past its range ends the process.
 */
#include "engine/util/logic_expression.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One question as the callback received it. The strings are copies, so they can still be examined
// after the evaluation has returned.
struct Call {
    std::string left;
    int32_t compare;
    std::string right;
};

// t is true, f false, e an error, u undecided; comparisons compare numbers.
struct Terms {
    // Evaluate empties this first, but evaluator functions called directly with Answer keep
    // appending to it.
    std::vector<Call> calls;

    // Static so that it fits a plain function pointer. The object comes back through the context,
    // which must therefore point to a Terms.
    static int32_t Answer(const std::string& left, int32_t compare, const std::string& right, void* context)
    {
        auto* self = static_cast<Terms*>(context);
        // Recorded before the answer is chosen, so a question answered with an error counts too.
        self->calls.push_back({left, compare, right});
        if (compare == util::LOGIC_NAME) {
            if (left == "t")
                return util::LOGIC_TRUE;
            if (left == "f")
                return util::LOGIC_FALSE;
            if (left == "u")
                return util::LOGIC_UNKNOWN;
            return util::LOGIC_ERROR;
        }
        // strtol gives 0 for text without a leading number, so "level" compares as 0. The -1
        // expected for "x<" therefore can't come from here: 0 < 0 would answer false.
        const long a = std::strtol(left.c_str(), nullptr, 10);
        const long b = std::strtol(right.c_str(), nullptr, 10);
        bool holds = false;
        switch (compare) {
        case util::LOGIC_EQUAL: holds = a == b; break;
        case util::LOGIC_GREATER: holds = a > b; break;
        case util::LOGIC_LESS: holds = a < b; break;
        case util::LOGIC_GREATER_EQUAL: holds = a >= b; break;
        case util::LOGIC_LESS_EQUAL: holds = a <= b; break;
        case util::LOGIC_NOT_EQUAL: holds = a != b; break;
        default: return util::LOGIC_ERROR;
        }
        return holds ? util::LOGIC_TRUE : util::LOGIC_FALSE;
    }

    // The default pair lets '^' stand for '|', which is why "f^t" is true among the cases.
    int32_t Evaluate(const std::string& expression, const std::string& substitutions = "^|")
    {
        calls.clear();
        return util::EvaluateLogicExpression(expression, &Answer, this, substitutions);
    }
};

TEST(LogicExpression, CombinesTermsLeftToRight)
{
    struct Case {
        const char* expression;
        int32_t expected;
    };
    // Neither operator binds tighter than the other: "f|t&f" is (f|t)&f, hence 0, and "t&(f)|t" is
    // (t&f)|t, hence 1. A '!' covers just the next term, so "!t|f" is (!t)|f, hence 0. "f&e" and
    // "t|e" are no errors because the left side has already decided.
    const Case cases[] = {
        {"t", 1}, {"f", 0}, {"t&f", 0}, {"t|f", 1}, {"f|t&f", 0}, {"t | f & t", 1},
        {" t\t&  t ", 1}, {"!f", 1}, {"!t|f", 0}, {"!!t", -1},
        {"t&(f|t)", 1}, {"(t)&f", 0}, {"t&(f)|t", 1}, {"!(f&t)", 1}, {"((t))", 1}, {"( t ) | f", 1},
        {"f&!t|t", 1}, {"f^t", 1},
        // A trailing operator is ignored, a leading one is an empty term.
        {"t&", 1}, {"f|", 0}, {"&t", -1}, {"|t", -1}, {"t&&t", -1}, {"t&|t", -1},
        // "a!b" is the negation of b: the text before the '!' is dropped.
        {"t!f", 1}, {"f!t", 0},
        // Brackets and braces hide operators and parentheses from the parser.
        {"[t&f]", -1}, {"{t|(f}", -1},
        {"3>=2&t", 1}, {"3<2", 0}, {"2<=2", 1}, {"4!=4", 0}, {"5=5", 1}, {"1>2|2>1", 1},
        {"x<", -1}, {"e", -1}, {"t&e", -1}, {"f&e", 0}, {"t|e", 1},
        // An undecided term is an error, except just before a ')'.
        {"u", -1}, {"t&u", -1}, {"(t&u)", 1}, {"(u)", -1},
    };
    Terms terms;
    for (const Case& c : cases)
        EXPECT_EQ(terms.Evaluate(c.expression), c.expected) << c.expression;
}

TEST(LogicExpression, MalformedExpressionsAreErrors)
{
    // In "f&(t" and "t|(f" the left side already decides the result, yet the unclosed group still
    // makes the whole expression an error.
    const char* cases[] = {
        "", " ", "!", "t&!", "(", "t&(", ")", "t)", "(t", "t&(f", "f&(t", "t|(f", "((t)", "(t&", "(t|f&",
        "()", "(!)", "t&()", "[", "{", "[t", "t&[f", "{t", "(t&[x]", "(t&{x}", "a!", "!=", "=", "t&=",
    };
    Terms terms;
    for (const char* expression : cases)
        EXPECT_EQ(terms.Evaluate(expression), -1) << "'" << expression << "'";
    EXPECT_EQ(util::EvaluateLogicExpression("t", nullptr, nullptr, ""), -1) << "no callback";
}

TEST(LogicExpression, DeepNestingIsBoundedNotRecursedWithoutLimit)
{
    Terms terms;
    // nested(2) gives "((t))": balanced, and true if it is evaluated at all.
    const auto nested = [](int depth) {
        return std::string(static_cast<size_t>(depth), '(') + "t" + std::string(static_cast<size_t>(depth), ')');
    };
    // The limit itself is still accepted; one level more is an error.
    EXPECT_EQ(terms.Evaluate(nested(util::kLogicMaxDepth)), 1);
    EXPECT_EQ(terms.Evaluate(nested(util::kLogicMaxDepth + 1)), -1);
    EXPECT_EQ(terms.Evaluate(nested(200000)), -1);
    EXPECT_EQ(terms.Evaluate(std::string(200000, '(')), -1);
    // A skipped group is only counted, however deep.
    EXPECT_EQ(terms.Evaluate("f&" + nested(200000)), 0);
    // The opening parentheses are counted but never closed, so the end of the text is reached
    // inside the group and that is an error even after a deciding f.
    EXPECT_EQ(terms.Evaluate("f&" + std::string(200000, '(')), -1);
}

TEST(LogicExpression, PassesOperandsAndSkipsTermsThatCannotChangeTheResult)
{
    Terms terms;
    EXPECT_EQ(terms.Evaluate("3>=2&t"), 1);
    // ASSERT rather than EXPECT: with fewer calls the indexing below would run past the vector.
    ASSERT_EQ(terms.calls.size(), 2u);
    EXPECT_EQ(terms.calls[0].left, "3");
    EXPECT_EQ(terms.calls[0].compare, util::LOGIC_GREATER_EQUAL);
    EXPECT_EQ(terms.calls[0].right, "2");
    EXPECT_EQ(terms.calls[1].compare, util::LOGIC_NAME);
    EXPECT_EQ(terms.calls[1].right, "");

    // Blanks around both operands are trimmed. Answer reads "level" as 0, and 0 != 3 holds.
    EXPECT_EQ(terms.Evaluate(" level  !=  3 "), 1);
    ASSERT_EQ(terms.calls.size(), 1u);
    EXPECT_EQ(terms.calls[0].left, "level");
    EXPECT_EQ(terms.calls[0].compare, util::LOGIC_NOT_EQUAL);
    EXPECT_EQ(terms.calls[0].right, "3");

    // The bracketed term is one operand, comparison characters and all.
    terms.Evaluate("[a<b]");
    ASSERT_EQ(terms.calls.size(), 1u);
    EXPECT_EQ(terms.calls[0].left, "[a");
    EXPECT_EQ(terms.calls[0].compare, util::LOGIC_LESS);
    EXPECT_EQ(terms.calls[0].right, "b]");

    // Without a left operand the whole term stands on the left.
    terms.Evaluate("=5");
    ASSERT_EQ(terms.calls.size(), 1u);
    EXPECT_EQ(terms.calls[0].left, "=5");
    EXPECT_EQ(terms.calls[0].right, "5");

    EXPECT_EQ(terms.Evaluate("f&t"), 0);
    EXPECT_EQ(terms.calls.size(), 1u);
    // t settles the first '|', so e and the group (e&e) are passed over without a question. The
    // result is still true at '&', so f must be asked and makes it 0.
    EXPECT_EQ(terms.Evaluate("t|e|(e&e)&f"), 0);
    EXPECT_EQ(terms.calls.size(), 2u) << "only t and f are asked";
}

TEST(LogicExpression, SubstitutionPairsApplyInOrder)
{
    EXPECT_EQ(util::SubstituteCharacters("f^t", "^|"), "f|t");
    // The pair "ab" turns "abc" into "bbc", then the pair "bc" turns that into "ccc".
    EXPECT_EQ(util::SubstituteCharacters("abc", "abbc"), "ccc") << "later pairs see earlier results";
    EXPECT_EQ(util::SubstituteCharacters("abc", "ab?"), "bbc") << "an odd last character is ignored";
    EXPECT_EQ(util::SubstituteCharacters("abc", ""), "abc");

    Terms terms;
    EXPECT_EQ(terms.Evaluate("f^t", ""), -1) << "without the pair '^' is part of a name";
    EXPECT_EQ(terms.Evaluate("f+t", "+|"), 1);
}

TEST(LogicExpression, TermsAndGroupsDirectly)
{
    Terms terms;
    const std::string text = "ab>=3";
    // A range whose start lies behind its end is refused.
    EXPECT_EQ(util::EvaluateLogicTerm(text, 2, 1, &Terms::Answer, &terms), -1);
    // An empty range gives 2, which is neither true, false nor the error value.
    EXPECT_EQ(util::EvaluateLogicTerm(text, 2, 2, &Terms::Answer, &terms), 2);
    // The text has 5 characters, so an end of 99 is out of range and refused rather than cut down.
    EXPECT_EQ(util::EvaluateLogicTerm(text, 0, 99, &Terms::Answer, &terms), -1);
    EXPECT_EQ(util::EvaluateLogicTerm("a!b", 0, 3, &Terms::Answer, &terms), -1);

    // Skipping starts just after the opening parenthesis at 0, with one level open. Index 2 opens
    // a second, index 4 closes it, and the ')' at 6 closes the first although it stands within
    // brackets, leaving the position at 7.
    size_t position = 1;
    EXPECT_TRUE(util::SkipLogicGroup("(a(b)[)]c)d", position));
    EXPECT_EQ(position, 7u) << "brackets are not honoured when skipping";
    position = 1;
    EXPECT_FALSE(util::SkipLogicGroup("(a(b)", position));

    position = 0;
    // The ')' at index 1 ends the nested parse; "&f" is left for the caller, so f does not affect
    // the 1.
    EXPECT_EQ(util::ParseLogicExpression("t)&f", position, true, &Terms::Answer, &terms), 1);
    EXPECT_EQ(position, 2u) << "a nested parse ends past its ')'";
}

// Two pages, the second unreadable: text placed so that it runs over the
// page boundary faults as soon as anything reads past the boundary.
class GuardedText {
public:
    GuardedText() : page_(static_cast<size_t>(sysconf(_SC_PAGESIZE)))
    {
        void* memory = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // MAP_FAILED is not a null pointer. Storing null instead gives Ready and the destructor
        // one simple test.
        memory_ = memory == MAP_FAILED ? nullptr : static_cast<char*>(memory);
    }
    ~GuardedText()
    {
        if (memory_)
            munmap(memory_, 2 * page_);
    }
    // A copy would unmap the same pages a second time.
    GuardedText(const GuardedText&) = delete;
    GuardedText& operator=(const GuardedText&) = delete;

    // Check this before calling Place, which uses memory_ without testing it.
    bool Ready() const { return memory_ != nullptr; }

    // `readable` ends exactly at the boundary; `beyond` follows it on the
    // page that is then locked. The view covers both.
    std::string_view Place(const std::string& readable, const std::string& beyond)
    {
        char* boundary = memory_ + page_;
        // Copied so that the last byte lies just before the boundary. Neither string may be longer
        // than a page.
        std::memcpy(boundary - readable.size(), readable.data(), readable.size());
        // An earlier Place has left this page locked, so it must be writable again before the
        // copy.
        mprotect(boundary, page_, PROT_READ | PROT_WRITE);
        std::memcpy(boundary, beyond.data(), beyond.size());
        mprotect(boundary, page_, PROT_NONE);
        // The view points into the mapping: it is valid until the next Place overwrites the text
        // or the object is destroyed.
        return std::string_view(boundary - readable.size(), readable.size() + beyond.size());
    }

private:
    size_t page_;
    char* memory_ = nullptr;
};

TEST(LogicExpression, ATermIsReadOnlyWithinItsRange)
{
    // Reading the rest of the text for every term made long expressions
    // quadratic. Here the rest is unreadable: a term that looks past its
    // end brings the program down.
    GuardedText guarded;
    ASSERT_TRUE(guarded.Ready());
    struct Case {
        const char* term;
        int32_t expected;
    };
    const Case cases[] = {{"t", 1}, {" f ", 0}, {"[t]", -1}, {"3>=2", 1}, {"2<", -1}};
    for (const Case& c : cases) {
        const std::string_view text = guarded.Place(c.term, "&level>=2|x!=y");
        const size_t end = std::strlen(c.term);
        // The statement runs in a child process, so a fault kills the child and not the test
        // program. Exit code 0 means the expected result, 1 a wrong one, and death by a signal
        // fails the check as well.
        EXPECT_EXIT(
            {
                Terms terms;
                std::exit(util::EvaluateLogicTerm(text, 0, end, &Terms::Answer, &terms) == c.expected ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << c.term;
    }
}

} // namespace
