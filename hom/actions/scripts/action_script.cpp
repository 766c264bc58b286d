#include "hom/actions/scripts/action_script.h"

#include <iterator>

#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"

namespace hom {

int32_t FindScriptKeyword(const std::string& keyword)
{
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
    std::string result = text;
    for (size_t i = 0; i < params.size() && i < values.size(); ++i) {
        std::string value = values[i];
        if (util::EqualsNoCase(value, "$me"))
            value = target ? target->name : "unknown_item";
        else if (util::EqualsNoCase(value, "$room"))
            value = room ? room->GetName() : "unknown_room";
        util::ReplaceAll(result, params[i], value);
    }
    return result;
}

} // namespace hom
