/*
 * Reads action macros from a design table and replaces macro calls in action lists by their text.
 * While the table is built, ReadEntry has ParseMacro find the numbered marks in each text and
 * groups the variants of one name; the constructor then sorts them for the choice made later.
 * ExpandActionList splits a list and offers each piece to ExpandMacro, which picks a variant by
 * the number of parameters given and fills in its marks.
 */
#include "hom/actions/core/action_macro_data.h"

#include <algorithm>
#include <cstdio>

#include "engine/script/lua_readers.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"

namespace hom {

namespace {

constexpr const char* kBrackets = "[](){}";

std::vector<std::string> SplitList(const std::string& text) { return util::Tokenize(text, " ,;", true, kBrackets); }

} // namespace

ActionMacroData::ActionMacroData() : DesignTable(kFile, kTable, TableRead::WholeFile)
{
    // Expansion is refused while the table is being built, and stays refused if no record was
    // read.
    off_ = true;
    Build();
    off_ = Records().Count() == 0;
    for (auto item : Records()) {
        // Sorting waits until all entries are in. ExpandMacro searches from the back, so this
        // order decides which of several fitting variants wins; the stable sort keeps equal ones
        // in reading order.
        std::stable_sort(item.value->Variants.begin(), item.value->Variants.end(),
                         [](const ActionMacroVariant& a, const ActionMacroVariant& b) {
                             if (a.ParamCount != b.ParamCount)
                                 return a.ParamCount < b.ParamCount;
                             return a.OptionalCount < b.OptionalCount;
                         });
    }
}

void ActionMacroData::ReadEntry(const luaplus::Value& entry)
{
    const std::string name = script::GetString(entry, "Name", "");
    const std::string macro = script::GetString(entry, "Macro", "");
    if (name.empty() || macro.empty())
        return;
    ActionMacroVariant variant;
    variant.Text = macro;
    if (!ParseMacro(variant)) {
        LOG_MSG(util::MSG_BADDATA, "action_macros") << "Failed to parse macro string: " << macro;
        return;
    }
    // A repeated name adds a variant to the existing set and does not replace it.
    ActionMacroSet* set = Find(name);
    if (!set) {
        set = new ActionMacroSet{name, {}};
        if (!AddRecord(name, set))
            return;
    }
    set->Variants.push_back(std::move(variant));
}

// Looks for the marks of parameter 1, then 2 and so on, each from the start of the text. In
// "give[%p1%,%p2:0%]" it finds p1 without a default and p2 with default "0", which gives
// ParamCount 2 and OptionalCount 1. The text is refused if it has no parameter.
bool ActionMacroData::ParseMacro(ActionMacroVariant& variant)
{
    const std::string lower = util::ToLower(variant.Text);
    int32_t index = 1;
    size_t from = 0;
    for (;;) {
        char mark[16];
        std::snprintf(mark, sizeof mark, "%%p%i", index);
        const size_t start = lower.find(mark, from);
        if (start == std::string::npos) {
            // Nothing was found from the very start, so this number does not occur and the search
            // ends. Numbers therefore have to run on from 1 without a gap.
            if (from == 0)
                return variant.ParamCount > 0;
            ++index;
            from = 0;
            continue;
        }
        const size_t end = lower.find('%', start + 1);
        if (end == std::string::npos)
            return false;
        const std::vector<std::string> pieces =
            util::Tokenize(lower.substr(start + 1, end - start - 1), ":", true, kBrackets);
        if (pieces.empty() || pieces[0] != mark + 1)
            return false;
        const bool hasDefault = pieces.size() > 1;
        auto param = std::find_if(variant.Params.begin(), variant.Params.end(),
                                  [index](const ActionMacroParam& p) { return p.Index == index; });
        if (param == variant.Params.end()) {
            // The parameters with defaults form the tail of the list.
            if (!hasDefault && variant.OptionalCount > 0)
                return false;
            ActionMacroParam added;
            added.Index = index;
            // A default of "nil" sets no text but still makes the parameter optional. Defaults
            // come from the lower-cased copy, so they lose their capitals.
            if (hasDefault && pieces[1] != "nil")
                added.Default = pieces[1];
            variant.Params.push_back(std::move(added));
            ++variant.ParamCount;
            if (hasDefault)
                ++variant.OptionalCount;
            param = variant.Params.end() - 1;
        }
        // Cut from the original text, not the lower-cased copy, because ExpandMacro searches for
        // it there with case.
        const std::string text = variant.Text.substr(start, end - start + 1);
        param->Occurrences.push_back({text, static_cast<int32_t>(text.size())});
        from = end + 1;
    }
}

// Returns false for anything that is not a usable macro call; out is written only on success.
bool ActionMacroData::ExpandMacro(const std::string& piece, const std::string& context, std::string& out) const
{
    if (off_ || piece.empty())
        return false;
    std::string name;
    std::string paramText;
    util::SplitBrackets(piece, name, paramText, '[', ']');
    const ActionMacroSet* set = Find(name);
    if (!set || set->Variants.empty())
        return false;
    std::vector<std::string> given = util::Tokenize(paramText, ",;|+", true, kBrackets);
    // Only a value that is "$me" as a whole, in any case, is replaced by the context.
    for (std::string& value : given)
        if (util::EqualsNoCase(value, "$me"))
            value = context;
    const int32_t count = static_cast<int32_t>(given.size());
    const ActionMacroVariant* chosen = nullptr;
    // The number given must equal the number of parameters without a default. With one value, a
    // variant of 1 parameter and one of 2 with 1 optional both fit, and the search from the back
    // takes the second.
    for (auto it = set->Variants.rbegin(); it != set->Variants.rend() && !chosen; ++it)
        if (count + it->OptionalCount == it->ParamCount)
            chosen = &*it;
    if (!chosen) {
        LOG_MSG(util::MSG_BADDATA, "action_macros") << "Could not find matching macro for action '" << name
                                                    << "' with parameters '" << paramText << "' !!";
        return false;
    }
    std::string text = chosen->Text;
    for (const ActionMacroParam& param : chosen->Params) {
        // Index counts from 1. Optional parameters come last, so the values given fill the front
        // and the defaults fill the rest.
        const std::string& value = count >= param.Index ? given[param.Index - 1] : param.Default;
        for (const ActionMacroOccurrence& occurrence : param.Occurrences) {
            // Each occurrence replaces one mark, so a mark used twice in the text is listed twice.
            const size_t at = text.find(occurrence.Text);
            if (at != std::string::npos)
                text.replace(at, occurrence.Length, value);
        }
    }
    out = std::move(text);
    return true;
}

std::vector<std::string> ActionMacroData::ExpandActionList(const std::string& text, const std::string& context) const
{
    std::vector<std::string> result;
    for (const std::string& piece : SplitList(text)) {
        std::string expanded;
        // A piece that is no macro, or has no fitting variant, is passed on unchanged.
        if (!ExpandMacro(piece, context, expanded)) {
            result.push_back(piece);
            continue;
        }
        // The parts are not expanded again, so a macro whose text holds its own name cannot loop.
        for (std::string& part : SplitList(expanded))
            result.push_back(std::move(part));
    }
    return result;
}

} // namespace hom
