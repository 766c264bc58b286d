#pragma once
// The help screen's topics ("infos/help.lua", "Help"): rows sharing a Title
// are the pages of one topic in file order; the first row gives the topic
// its layout. Built on first use.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/tables/design_table.h"

namespace hom {

struct HelpInfo {
    std::string Title, Text, Image;
    int32_t index = 0;     // position of the row among the file's elements
    bool firstPage = true; // the topic's own page, not a further one
};

struct HelpInfoSet : HelpInfo {
    HelpInfoSet() = default;
    HelpInfoSet(const HelpInfoSet&) = delete;
    HelpInfoSet& operator=(const HelpInfoSet&) = delete;
    ~HelpInfoSet();

    std::string Layout;
    std::vector<HelpInfo*> pages; // the further pages, owned, file order
};

class HelpData : public DesignTable<HelpInfoSet, HelpData> {
public:
    static constexpr const char* kFile = "infos/help.lua";
    static constexpr const char* kTable = "Help";

    HelpData();

    const std::vector<const HelpInfoSet*>& Topics() const { return topics_; }
    // The distinct non-empty layouts in the order of first use.
    const std::vector<std::string>& Layouts() const { return layouts_; }

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    std::vector<const HelpInfoSet*> topics_;
    std::vector<std::string> layouts_;
};

} // namespace hom
