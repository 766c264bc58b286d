/*
 * Load splits a comma-separated list into values with a condition in square brackets and one
 * default without; Select picks the value whose condition holds now.
 */
#include "hom/save/str_keyword_set.h"

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/save/hom_game_rms.h"

namespace hom {

void StrKeywordSet::Load(const std::string& text, bool clear)
{
    if (clear) {
        entries_.clear();
        defaultValue_.clear();
        hasDefault_ = false;
    }
    for (const std::string& entry : util::Tokenize(text, ",")) {
        std::string value;
        std::string condition;
        util::SplitBrackets(entry, value, condition, '[', ']');
        if (!condition.empty()) {
            entries_.emplace_back(value, condition);
        } else if (!hasDefault_) {
            // The first default stays, also across a later Load that doesn't clear; further ones
            // are only logged.
            defaultValue_ = value;
            hasDefault_ = true;
        } else {
            LOG_MSG(util::MSG_WARNING, "hom_strkeywordset")
                << "String-keyword set '" << text << "' has more than one default values!!";
        }
    }
}

std::string StrKeywordSet::Select() const
{
    // Tested from last to first, so later entries win. For "a[x],b[y],c" the result is b when both
    // conditions hold and c when neither does, or when there is no store.
    if (HOMGameRMS* store = HOMGameRMS::Get())
        for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry)
            if (store->TestKeywords(entry->second, false, nullptr))
                return entry->first;
    return defaultValue_;
}

bool StrKeywordSet::Find(const std::string& value, std::string& condition) const
{
    for (const auto& [entryValue, entryCondition] : entries_)
        if (util::EqualsNoCase(entryValue, value)) {
            condition = entryCondition;
            return true;
        }
    // The default is found with an empty condition, so callers need the return value to tell it
    // from no match.
    if (hasDefault_ && util::EqualsNoCase(defaultValue_, value)) {
        condition.clear();
        return true;
    }
    return false;
}

} // namespace hom
