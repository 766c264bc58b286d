#pragma once
// The light puzzles of "infos/complex_lights.lua": the file defines one
// global table per puzzle, named by the puzzle. Read on first use. A key of
// the wrong type takes its default with a line naming the file, the puzzle
// (and the light) and the key; of two puzzles whose names differ only in
// case, the one first in byte order keeps the name and the other is dropped
// with a line. Globals that are not tables are no puzzles.
#include <string>
#include <vector>

#include "engine/script/state_data_abstract.h"

namespace hom {

struct ComplexLightEntryInfo {
    std::string Item;
    // Empty: the light is on while its item is visible.
    std::string Keyword;
    std::string Image;
};

struct ComplexLightInfo {
    std::string Name;
    // The light scene's picture and the optional item it is tied to.
    std::string LightImg;
    std::string LightItem;
    // Empty: the cursor is left alone.
    std::string LightCursor;
    bool PersistentCursor = false;
    // Empty: the puzzle never ends by itself.
    std::string KeywordDone;
    float FadeOutTime = 0.5f;
    bool ToggleLights = false;
    std::vector<ComplexLightEntryInfo> Lights;
};

class ComplexLightData : public script::StateDataAbstract<ComplexLightInfo> {
public:
    static constexpr const char* kFile = "infos/complex_lights.lua";

    static ComplexLightData& Get();

    ComplexLightData() { Build(); }
    void LoadData() override;

    // The file was found and ran.
    bool fileRead = false;

private:
    void ReadPuzzle(const std::string& name, const luaplus::Value& puzzle);
};

} // namespace hom
