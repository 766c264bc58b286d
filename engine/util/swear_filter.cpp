#include "engine/util/swear_filter.h"

#include <memory>

#include "engine/script/script_helper.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "platform/luaplus/lua_state.h"

namespace util {

namespace {

constexpr size_t npos = std::u16string::npos;

char16_t FoldCase(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}

bool MatchesAt(const std::u16string& text, size_t at, const std::u16string& pattern)
{
    if (at > text.size() || pattern.size() > text.size() - at)
        return false;
    for (size_t k = 0; k < pattern.size(); ++k) {
        if (pattern[k] != u'?' && FoldCase(pattern[k]) != FoldCase(text[at + k]))
            return false;
    }
    return true;
}

size_t FindPattern(const std::u16string& text, const std::u16string& pattern, size_t from)
{
    for (size_t i = from; i < text.size() && pattern.size() <= text.size() - i; ++i) {
        if (MatchesAt(text, i, pattern))
            return i;
    }
    return npos;
}

// The entries of an array from index 1 up to the first missing one.
template <typename Visit> void ForEachEntry(const luaplus::Value& array, Visit visit)
{
    for (int32_t k = 1;; ++k) {
        const luaplus::Value entry = array.Entry(k);
        if (entry.IsNil())
            return;
        visit(entry);
    }
}

} // namespace

SwearFilter& SwearFilter::Instance()
{
    static SwearFilter filter("scripts/swear.lua");
    return filter;
}

SwearFilter::SwearFilter(const std::string& scriptName)
{
    Load(scriptName);
}

void SwearFilter::Load(const std::string& scriptName)
{
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, scriptName)) {
        LOG_MSG(MSG_ERROR, "swear_filter") << "Unable to load swear words " << scriptName << "!";
        return;
    }
    ForEachEntry(state->Globals().Field("Swear"), [this](const luaplus::Value& entry) {
        if (!entry.IsTable())
            return;
        SwearRule rule;
        rule.replacement = Utf8ToWide(entry.Field("To").ToString());
        const luaplus::Value from = entry.Field("From");
        if (from.IsString()) {
            rule.patterns.push_back(Utf8ToWide(from.ToString()));
        } else {
            ForEachEntry(from, [&rule](const luaplus::Value& pattern) {
                const std::string text = pattern.ToString();
                if (!text.empty())
                    rule.patterns.push_back(Utf8ToWide(text));
            });
        }
        if (!rule.patterns.empty())
            rules_.push_back(std::move(rule));
    });

    if (rules_.size() < 2)
        return;
    const SwearRule& fragments = rules_[1];
    for (const std::u16string& pattern : fragments.patterns) {
        const bool feeds = !pattern.empty() && FindPattern(fragments.replacement, pattern, 0) != npos;
        feedsItself_.push_back(feeds);
        if (feeds) {
            LOG_MSG(MSG_WARNING, "swear_filter")
                << "Swear word replacement '" << WideToUtf8(fragments.replacement) << "' holds its own pattern '"
                << WideToUtf8(pattern) << "': each occurrence is replaced once";
        }
    }
}

std::u16string SwearFilter::Filter(const std::u16string& text) const
{
    std::u16string result = text;
    if (!rules_.empty())
        FilterWords(result);
    if (rules_.size() >= 2)
        FilterFragments(result);
    return result;
}

void SwearFilter::FilterWords(std::u16string& text) const
{
    const SwearRule& rule = rules_[0];
    size_t p = 0;
    for (;;) {
        size_t e = text.find(u' ', p);
        const bool lastWord = e == npos;
        if (lastWord)
            e = text.size();
        const size_t length = e - p;
        if (length >= 2) {
            for (const std::u16string& pattern : rule.patterns) {
                if (pattern.size() == length && MatchesAt(text, p, pattern)) {
                    text.replace(p, length, rule.replacement);
                    // The replacement is never read again as words: a
                    // pattern matching inside it would replace it forever.
                    e = p + rule.replacement.size();
                    break;
                }
            }
        }
        if (lastWord)
            return;
        p = e + 1;
    }
}

void SwearFilter::FilterFragments(std::u16string& text) const
{
    const SwearRule& rule = rules_[1];
    for (size_t j = 0; j < rule.patterns.size(); ++j) {
        const std::u16string& pattern = rule.patterns[j];
        // An empty pattern would match everywhere, for ever.
        if (pattern.empty())
            continue;
        if (feedsItself_[j]) {
            for (size_t at = FindPattern(text, pattern, 0); at != npos;
                 at = FindPattern(text, pattern, at + rule.replacement.size()))
                text.replace(at, pattern.size(), rule.replacement);
            continue;
        }
        // Each search starts again from the beginning, so that a fragment
        // split by another ("ab" in "aabb" with an empty replacement) is
        // caught once the inner one is gone. A replacement that rebuilds the
        // pattern with the text around it could go on without end; the
        // budget still lets every occurrence that shrinks the text or
        // stands apart be replaced.
        size_t budget = text.size() + 1;
        for (size_t at = FindPattern(text, pattern, 0); at != npos; at = FindPattern(text, pattern, 0)) {
            if (budget-- == 0) {
                if (!loopReported_) {
                    LOG_MSG(MSG_ERROR, "swear_filter")
                        << "Swear word pattern '" << WideToUtf8(pattern) << "' keeps matching its replacement '"
                        << WideToUtf8(rule.replacement) << "', stopped";
                }
                loopReported_ = true;
                break;
            }
            text.replace(at, pattern.size(), rule.replacement);
        }
    }
}

} // namespace util
