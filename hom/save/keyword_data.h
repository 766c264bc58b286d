#pragma once
// The keyword definitions ("infos/keywords.lua", table "Keywords"): which
// keywords live in the shared set and which in the profile's own, and the
// progress levels. A keyword that is not defined, or defined with Global
// true, lives in the profile's set; one defined with Global false (the
// default) in the set shared by all profiles. Built on first use.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/tables/design_table.h"

class HOMKeywordData;

namespace hom {

struct KeywordDefinition {
    std::string name;
    // 1 or more makes a progress keyword.
    int32_t level = -1;
    bool global = false;
};

} // namespace hom

class HOMKeywordData : public hom::DesignTable<hom::KeywordDefinition, HOMKeywordData> {
public:
    using KEYWORD_DATA = hom::KeywordDefinition;
    static constexpr const char* kFile = "infos/keywords.lua";
    static constexpr const char* kTable = "Keywords";

    HOMKeywordData();

    // Reads the file again, the old records dropped.
    void LoadData() override;
    // The definitions with a level of 1 or more, and all, in file order.
    const std::vector<const KEYWORD_DATA*>& LevelKeywords() const { return levelKeywords_; }
    const std::vector<const KEYWORD_DATA*>& AllKeywords() const { return allKeywords_; }
    int32_t GetHighestLevel() const { return highestLevel_; }
    // Whether a keyword of that name is written to the profile's set.
    bool IsLocal(const std::string& name) const;

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    std::vector<const KEYWORD_DATA*> levelKeywords_;
    std::vector<const KEYWORD_DATA*> allKeywords_;
    int32_t highestLevel_ = 0;
};
