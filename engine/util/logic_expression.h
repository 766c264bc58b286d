#pragma once
// Conditions written in data as short logic expressions: terms joined by
// '&' and '|', negated with '!', grouped with parentheses, each term a bare
// name or a comparison such as level>=2. The evaluator knows nothing of what
// a term means: it hands each term to the caller's callback and combines the
// answers strictly left to right (a | b & c is (a | b) & c), skipping terms
// that cannot change the result. Nothing is logged here: callers log the
// expression with their own message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace util {

// Results of the evaluation and of a callback.
enum LogicResult : int32_t {
    LOGIC_ERROR = -1,
    LOGIC_FALSE = 0,
    LOGIC_TRUE = 1,
    LOGIC_UNKNOWN = 2, // a callback cannot tell; inside the parser: no value yet
};

// The comparison of a term.
enum LogicCompare : int32_t {
    LOGIC_NAME = 0, // a bare name
    LOGIC_EQUAL = 1,
    LOGIC_GREATER = 2,
    LOGIC_LESS = 3,
    LOGIC_GREATER_EQUAL = 4,
    LOGIC_LESS_EQUAL = 5,
    LOGIC_NOT_EQUAL = 6,
};

// (left operand, comparison, right operand, context) -> a LogicResult. The
// operands are trimmed; the right one is empty for a bare name.
using LogicTermCallback = int32_t (*)(const std::string& left, int32_t compare, const std::string& right,
                                      void* context);

// Parentheses nest at most this deep; deeper is an error.
constexpr int32_t kLogicMaxDepth = 64;

// 1 true, 0 false, -1 error (syntax, a callback error, an empty expression
// or no callback). `substitutions` are character pairs applied first, so
// that data may write "^" for "|" with "^|".
int32_t EvaluateLogicExpression(const std::string& expression, LogicTermCallback callback, void* context,
                                const std::string& substitutions);

// Every `from` becomes `to`, for each (from, to) pair in order; an odd last
// character is ignored.
std::string SubstituteCharacters(const std::string& text, const std::string& pairs);

// Parses from `position`; a nested parse ends after its closing ')'.
int32_t ParseLogicExpression(std::string_view text, size_t& position, bool nested, LogicTermCallback callback,
                             void* context);

// The term text[begin, end): 2 when it is empty. Nothing outside the range
// is read.
int32_t EvaluateLogicTerm(std::string_view text, size_t begin, size_t end, LogicTermCallback callback,
                          void* context);

// From just inside a '(' to just past its matching ')'; false when there is
// none.
bool SkipLogicGroup(std::string_view text, size_t& position);

} // namespace util
