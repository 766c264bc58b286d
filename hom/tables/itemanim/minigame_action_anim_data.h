#pragma once
// The actions that the action item animation runs per item event
// ("infos/minigame_actionanim.lua", table "MinigameActionAnim"): rows of
// one Name form a set; a row with an Item is that piece's entry, the one
// row without is the set's default entry. Built on first use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hom/tables/design_table.h"

namespace hom {

struct MinigameActionAnimInfo {
    // The events, in the order of the texts below.
    enum Event : int32_t {
        kOnStart = 0,
        kOnEnd,
        kOnReveal,
        kOnRemove,
        kOnMoveTo,
        kOnCorrect,
        kOnWrong,
        kOnSwap,
        kOnChangeImage,
        kOnToggleImage,
        kOnRotate,
        kOnConnect,
        kOnDisconnect,
        kOnReset,
        kEventCount
    };
    static const char* const kEventNames[kEventCount];

    std::string Item, Condition;
    std::string texts[kEventCount];
    bool BlockItem = false;
    bool BlockGame = false;
    bool BlockAnim = false;
    bool RunOnce = false;
};

struct MinigameActionAnimSet {
    // The piece's own entry, else the default entry (either may be null).
    const MinigameActionAnimInfo* Resolve(const std::string& item) const;

    std::string Name;
    std::vector<std::unique_ptr<MinigameActionAnimInfo>> entries;
    std::unique_ptr<MinigameActionAnimInfo> defaultEntry;
};

class MinigameActionAnimData : public DesignTable<MinigameActionAnimSet, MinigameActionAnimData> {
public:
    static constexpr const char* kFile = "infos/minigame_actionanim.lua";
    static constexpr const char* kTable = "MinigameActionAnim";

    MinigameActionAnimData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
