// Arbitrary bytes as a logic expression, evaluated with the substitution
// pairs the data uses: the evaluator must end, stay within the text and the
// nesting limit, answer only true, false or error, and ask the callback only
// about non-empty trimmed operands.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/util/logic_expression.h"
#include "engine/util/log.h"

namespace {

bool Trimmed(const std::string& text)
{
    return text.empty() || (text.front() != ' ' && text.front() != '\t' && text.back() != ' ' && text.back() != '\t');
}

// t and 1 are true, f and 0 false, u undecided, a leading e an error;
// comparisons compare the operands' lengths. Every answer is a valid one.
int32_t Answer(const std::string& left, int32_t compare, const std::string& right, void* context)
{
    if (left.empty() || !Trimmed(left) || !Trimmed(right) || compare < util::LOGIC_NAME ||
        compare > util::LOGIC_NOT_EQUAL || (compare == util::LOGIC_NAME && !right.empty()))
        std::abort();
    ++*static_cast<int32_t*>(context);
    if (compare != util::LOGIC_NAME)
        return left.size() % 3 == right.size() % 3 ? util::LOGIC_TRUE : util::LOGIC_FALSE;
    switch (left[0]) {
    case 't':
    case '1':
        return util::LOGIC_TRUE;
    case 'u':
        return util::LOGIC_UNKNOWN;
    case 'e':
        return util::LOGIC_ERROR;
    default:
        return util::LOGIC_FALSE;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    util::Log::Instance().queueWhileClosed = false;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string expression(reinterpret_cast<const char*>(data), size);
    for (const char* pairs : {"", "^|", "^|+&~!"}) {
        int32_t calls = 0;
        const int32_t result = util::EvaluateLogicExpression(expression, &Answer, &calls, pairs);
        if (result < util::LOGIC_ERROR || result > util::LOGIC_TRUE)
            std::abort();
        // Each term is asked at most once.
        if (static_cast<size_t>(calls) > size)
            std::abort();
    }
    size_t position = 0;
    int32_t calls = 0;
    util::ParseLogicExpression(expression, position, true, &Answer, &calls);
    if (position > size)
        std::abort();
    return 0;
}
