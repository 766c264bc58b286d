#pragma once
// The tangram puzzles' table ("infos/tangram.lua", "TangramData"): each row,
// named by a tangram minigame's CustomData, names the tangram file's stem,
// the background scene, and per grid base the overlay picture and the stem
// of the twelve colour pictures. Rows without a name are dropped. Built on
// first use.
#include <cstdint>
#include <string>

#include "hom/tables/design_table.h"

namespace hom {

struct TangramInfo {
    std::string Name;
    std::string File;
    std::string BGScene;
    int32_t Layer = -1;
    std::string OverlayImageSet;
    std::string ColorImageSet;
};

class TangramData : public DesignTable<TangramInfo, TangramData> {
public:
    static constexpr const char* kFile = "infos/tangram.lua";
    static constexpr const char* kTable = "TangramData";

    TangramData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
