/*
 * Provides the text helpers behind action scripts: keyword lookup, splitting a call into name and
 * values, and putting those values into a statement's text. The parser uses the first; the values
 * split from a call pair up by position with a function's parameters in the substitution. No
 * helper keeps state between calls.
 */
#include "hom/actions/scripts/action_script.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"

namespace hom {

namespace {

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

} // namespace

int32_t FindScriptKeyword(const std::string& keyword)
{
    // The order must match ActionScriptKind, since the index is returned as the kind: "wait"
    // stands at 2, which is kScriptWait.
    static const char* const kKeywords[] = {"action", "hint", "wait",   "abort", "if",        "elif",
                                            "target", "function", "else", "end", "terminate", "volatile"};
    for (int32_t index = 0; index < static_cast<int32_t>(std::size(kKeywords)); ++index)
        if (util::EqualsNoCase(keyword, kKeywords[index]))
            return index;
    return kScriptNoKeyword;
}

void SplitFunctionCall(const std::string& call, std::string& name, std::vector<std::string>& values)
{
    std::string inner;
    util::SplitBrackets(call, name, inner, '[', ']');
    values = util::Tokenize(inner, ",;|", true, "[](){}");
}

std::string SubstituteParams(const std::vector<std::string>& params, const std::vector<std::string>& values,
                             const HOMRoom* room, const HOMItem* target, const std::string& text)
{
    // Parameters without a value are left in the text as they stand, and surplus values are
    // ignored.
    const size_t count = std::min(params.size(), values.size());
    std::string result;
    size_t at = 0;
    while (at < text.size()) {
        // The longest parameter name that stands whole at this place.
        size_t best = count;
        for (size_t i = 0; i < count; ++i) {
            const std::string& param = params[i];
            const size_t end = at + param.size();
            // The character after the name must not continue it, so $a does not match inside $ab.
            if (text.compare(at, param.size(), param) != 0 || (end < text.size() && IsNameChar(text[end])))
                continue;
            // With $a and $a-b both declared, the text "$a-b" fits both, and the longer one wins.
            if (best == count || param.size() > params[best].size())
                best = i;
        }
        if (best == count) {
            result += text[at++];
            continue;
        }
        const std::string& value = values[best];
        if (util::EqualsNoCase(value, "$me"))
            result += target ? target->name : "unknown_item";
        else if (util::EqualsNoCase(value, "$room"))
            result += room ? room->GetName() : "unknown_room";
        else
            result += value;
        // This moves on only if the name is not empty; the parser admits parameters of two
        // characters or more.
        at += params[best].size();
    }
    return result;
}

} // namespace hom
