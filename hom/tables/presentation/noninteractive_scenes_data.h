#pragma once
// The scenes the player watches rather than plays ("infos/noninteractive_scenes.lua"):
// rows of "NoninteractiveScenes" with the texts of the two letterbox bands
// and their fonts, and the names listed in "Cutscenes", which get a row
// without texts. A name that has a row keeps it. Built on first use.
#include <string>

#include "hom/tables/design_table.h"

namespace hom {

struct NonInteractiveScenesInfo {
    static constexpr const char* kDefaultFont = "smallfont";

    std::string Name;
    // Shown as written (no text-table look-up); empty: no text.
    std::string TextTop;
    std::string FontTop = kDefaultFont;
    std::string TextBottom;
    std::string FontBottom = kDefaultFont;
};

class NonInteractiveScenesData : public DesignTable<NonInteractiveScenesInfo, NonInteractiveScenesData> {
public:
    static constexpr const char* kFile = "infos/noninteractive_scenes.lua";
    static constexpr const char* kTable = "NoninteractiveScenes";
    static constexpr const char* kCutscenes = "Cutscenes";

    NonInteractiveScenesData();
    // The rows, then the names of the list; an entry of the list that is
    // no name is skipped with a line naming its position.
    void LoadData() override;

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
