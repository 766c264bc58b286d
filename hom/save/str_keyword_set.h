#pragma once
// A data field whose value depends on the story: comma-separated values,
// each guarded by a keyword condition in brackets, and one unguarded
// default. Parsed once when its table is read; Select answers the value
// whose condition holds now, a later entry winning over an earlier one.
#include <string>
#include <utility>
#include <vector>

namespace hom {

class StrKeywordSet {
public:
    StrKeywordSet() = default;
    explicit StrKeywordSet(const std::string& text) { Load(text, false); }

    void Load(const std::string& text, bool clear);
    // The default when no condition holds or there is no save store.
    std::string Select() const;
    // The first entry with that value (without regard to case), else the
    // default (an empty condition); false when neither has it.
    bool Find(const std::string& value, std::string& condition) const;

    const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries_; }
    const std::string& GetDefault() const { return defaultValue_; }

private:
    // (value, condition) in text order.
    std::vector<std::pair<std::string, std::string>> entries_;
    std::string defaultValue_;
    bool hasDefault_ = false;
};

} // namespace hom
