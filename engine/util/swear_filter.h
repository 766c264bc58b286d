#pragma once
// Replaces offensive words in text that the player types. The rules come
// from "scripts/swear.lua": a global array `Swear` of entries
// { To = replacement, From = pattern or array of patterns }. The first entry
// holds whole-word patterns, matched against each blank-separated word; the
// second holds fragments, replaced wherever they occur; further entries are
// kept but not applied. In a pattern '?' matches any one character, and the
// letters A to Z match without regard to case.
#include <string>
#include <vector>

namespace util {

struct SwearRule {
    std::u16string replacement;
    std::vector<std::u16string> patterns;
};

class SwearFilter {
public:
    // Loaded from "scripts/swear.lua" at first use.
    static SwearFilter& Instance();

    // A script that cannot be run is logged and leaves the filter without
    // rules: every text passes unchanged.
    explicit SwearFilter(const std::string& scriptName);
    SwearFilter(const SwearFilter&) = delete;
    SwearFilter& operator=(const SwearFilter&) = delete;

    std::u16string Filter(const std::u16string& text) const;

    const std::vector<SwearRule>& Rules() const { return rules_; }

private:
    void Load(const std::string& scriptName);
    void FilterWords(std::u16string& text) const;
    void FilterFragments(std::u16string& text) const;

    std::vector<SwearRule> rules_;
    // Per fragment pattern: it matches inside its own replacement, so the
    // search goes on after each replacement instead of from the start.
    std::vector<bool> feedsItself_;
    mutable bool loopReported_ = false;
};

} // namespace util
