#include "engine/util/logic_expression.h"

#include <algorithm>

#include "engine/util/string_utils.h"

namespace util {

namespace {

enum class Join { None, And, Or };

// A term or group after "f&" or "t|" cannot change the result: it is not
// evaluated.
bool CannotChange(int32_t result, Join pending)
{
    return (result == LOGIC_FALSE && pending == Join::And) || (result == LOGIC_TRUE && pending == Join::Or);
}

// One level of the expression: the text up to the end, or, nested, up to
// and past its closing ')'.
class LogicParser {
public:
    LogicParser(std::string_view text, size_t& position, LogicTermCallback callback, void* context)
        : text_(text), pos_(position), start_(position), callback_(callback), context_(context)
    {
    }

    int32_t Run(bool nested, int32_t depth);

private:
    bool EndTerm();
    void TakeValue(int32_t value);
    bool Group(int32_t depth);
    void PassOverAfterGroup();

    std::string_view text_;
    size_t& pos_;
    size_t start_;
    LogicTermCallback callback_;
    void* context_;
    int32_t result_ = LOGIC_UNKNOWN;
    Join pending_ = Join::None; // between the value so far and the current term
    Join next_ = Join::None;    // the last '&' or '|' read
    bool negate_ = false;
    bool closed_ = false;
};

int32_t LogicParser::Run(bool nested, int32_t depth)
{
    if (depth > kLogicMaxDepth)
        return LOGIC_ERROR;
    const size_t n = text_.size();
    // Brackets and braces hide '&', '|', '!' and parentheses inside them;
    // one kind is open at a time.
    int64_t bracketDepth = 0;
    char open = 0, close = 0;
    while (pos_ < n && !closed_) {
        const char c = text_[pos_];
        if (bracketDepth > 0) {
            if (c == open)
                ++bracketDepth;
            else if (c == close)
                --bracketDepth;
            ++pos_;
            if (pos_ >= n && (bracketDepth > 0 || !EndTerm()))
                return LOGIC_ERROR;
            continue;
        }
        switch (c) {
        case '!':
            if (pos_ + 1 < n && text_[pos_ + 1] == '=') {
                ++pos_; // onto the '=', read as part of the term: "!="
                continue;
            }
            // A second negation before the first is used, or one with
            // nothing after it.
            if (negate_ || pos_ + 1 >= n)
                return LOGIC_ERROR;
            negate_ = true;
            start_ = ++pos_;
            continue;
        case '&':
        case '|':
            next_ = c == '&' ? Join::And : Join::Or;
            if (!EndTerm())
                return LOGIC_ERROR;
            continue;
        case '(':
            if (!Group(depth))
                return LOGIC_ERROR;
            continue;
        case ')':
            if (!nested)
                return LOGIC_ERROR;
            closed_ = true;
            if (!EndTerm())
                return LOGIC_ERROR;
            continue;
        case '[':
        case '{':
            if (++pos_ >= n)
                return LOGIC_ERROR;
            open = c;
            close = c == '[' ? ']' : '}';
            bracketDepth = 1;
            continue;
        default:
            ++pos_;
            if (pos_ >= n && (nested || !EndTerm()))
                return LOGIC_ERROR;
            continue;
        }
    }
    // A group that reaches the end of the text without its ')' is as
    // malformed as one that stops in the middle of a term.
    if (nested && !closed_)
        return LOGIC_ERROR;
    return result_;
}

// The term text[start, position) ends at the character under the position
// (or at the end of the text). False on an error.
bool LogicParser::EndTerm()
{
    int32_t value = result_;
    if (!CannotChange(result_, pending_)) {
        value = EvaluateLogicTerm(text_, start_, pos_, callback_, context_);
        // An empty or undecided term is only allowed just before a ')',
        // where it is passed over: "(a&)" or "((a))".
        if (value == LOGIC_ERROR || (value == LOGIC_UNKNOWN && !closed_))
            return false;
    }
    if (pos_ < text_.size())
        ++pos_;
    if (value != LOGIC_UNKNOWN)
        TakeValue(value);
    return true;
}

void LogicParser::TakeValue(int32_t value)
{
    // A negation belongs to the next term or group, even a skipped one.
    if (negate_) {
        negate_ = false;
        if (value == LOGIC_FALSE || value == LOGIC_TRUE)
            value = LOGIC_TRUE - value;
    }
    if (pending_ == Join::None)
        result_ = value;
    else if (pending_ == Join::And)
        result_ = result_ == LOGIC_TRUE && value == LOGIC_TRUE ? LOGIC_TRUE : LOGIC_FALSE;
    else
        result_ = result_ == LOGIC_TRUE || value == LOGIC_TRUE ? LOGIC_TRUE : LOGIC_FALSE;
    pending_ = next_;
    start_ = pos_;
}

// The position is on a '('. False on an error.
bool LogicParser::Group(int32_t depth)
{
    if (++pos_ >= text_.size())
        return false;
    int32_t value = result_;
    if (CannotChange(result_, pending_)) {
        // Not evaluated, but it still needs its ')'.
        if (!SkipLogicGroup(text_, pos_))
            return false;
    } else {
        value = LogicParser(text_, pos_, callback_, context_).Run(true, depth + 1);
        if (value == LOGIC_ERROR || value == LOGIC_UNKNOWN)
            return false;
    }
    TakeValue(value);
    PassOverAfterGroup();
    return true;
}

// Blanks between a group and the next '&', '|', ')' or the end are passed
// over, and such an operator joins the next term.
void LogicParser::PassOverAfterGroup()
{
    const size_t n = text_.size();
    size_t q = pos_;
    while (q < n && (text_[q] == ' ' || text_[q] == '\t'))
        ++q;
    if (q >= n) {
        pos_ = n;
    } else if (text_[q] == '&' || text_[q] == '|') {
        pending_ = text_[q] == '&' ? Join::And : Join::Or;
        pos_ = q + 1;
    } else if (text_[q] == ')') {
        pos_ = q;
    } else {
        return;
    }
    start_ = pos_;
}

} // namespace

int32_t EvaluateLogicExpression(const std::string& expression, LogicTermCallback callback, void* context,
                                const std::string& substitutions)
{
    if (expression.empty() || !callback)
        return LOGIC_ERROR;
    const std::string text = substitutions.empty() ? expression : SubstituteCharacters(expression, substitutions);
    size_t position = 0;
    const int32_t result = ParseLogicExpression(text, position, false, callback, context);
    // "No value yet" never leaves the evaluator: an expression without a
    // term is an error.
    return result == LOGIC_UNKNOWN ? LOGIC_ERROR : result;
}

std::string SubstituteCharacters(const std::string& text, const std::string& pairs)
{
    std::string copy = text;
    for (size_t i = 0; i + 1 < pairs.size(); i += 2)
        std::replace(copy.begin(), copy.end(), pairs[i], pairs[i + 1]);
    return copy;
}

int32_t ParseLogicExpression(std::string_view text, size_t& position, bool nested, LogicTermCallback callback,
                             void* context)
{
    return LogicParser(text, position, callback, context).Run(nested, 0);
}

int32_t EvaluateLogicTerm(std::string_view text, size_t begin, size_t end, LogicTermCallback callback,
                          void* context)
{
    if (end < begin || end > text.size() || !callback)
        return LOGIC_ERROR;
    if (end == begin)
        return LOGIC_UNKNOWN;

    // Only the term is searched: searching on to the end of the text made
    // every term cost the length of the whole expression.
    const std::string_view term = text.substr(begin, end - begin);
    std::string_view left = term;
    std::string_view right;
    int32_t compare = LOGIC_NAME;
    const size_t op = term.find_first_of("!<=>");
    if (op != std::string_view::npos) {
        const bool equalsNext = op + 1 < term.size() && term[op + 1] == '=';
        size_t length = equalsNext ? 2 : 1;
        switch (term[op]) {
        case '!':
            if (!equalsNext)
                return LOGIC_ERROR;
            compare = LOGIC_NOT_EQUAL;
            break;
        case '<':
            compare = equalsNext ? LOGIC_LESS_EQUAL : LOGIC_LESS;
            break;
        case '>':
            compare = equalsNext ? LOGIC_GREATER_EQUAL : LOGIC_GREATER;
            break;
        default:
            compare = LOGIC_EQUAL;
            length = 1;
            break;
        }
        right = term.substr(op + length);
        if (right.empty())
            return LOGIC_ERROR;
        // "=5": the whole term is the left operand.
        if (op > 0)
            left = term.substr(0, op);
    }
    const std::string trimmedLeft = Trim(std::string(left));
    if (trimmedLeft.empty())
        return LOGIC_UNKNOWN;
    const int32_t answer = callback(trimmedLeft, compare, Trim(std::string(right)), context);
    // A callback answering outside its contract is treated as an error.
    return answer >= LOGIC_ERROR && answer <= LOGIC_UNKNOWN ? answer : LOGIC_ERROR;
}

bool SkipLogicGroup(std::string_view text, size_t& position)
{
    int64_t depth = 1;
    while (position < text.size()) {
        const char c = text[position++];
        if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth < 1) {
            return true;
        }
    }
    return false;
}

} // namespace util
