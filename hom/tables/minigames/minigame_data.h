#pragma once
// The minigames: one record per minigame ("infos/minigames.lua",
// "Minigames"), the animations of one minigame handing over to another
// ("infos/minigame_transition.lua", "MinigameTransitions"), proximity
// indicators ("infos/minigame_indicators.lua", "MinigameIndicators") and
// combination-lock displays ("infos/combilockdisplay.lua",
// "CombiLockDisplay"). Built on first use.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/num/param_set.h"
#include "hom/tables/design_table.h"

namespace hom {

// A row's parameters, copied with the row (a developer copy of a row is
// made whole).
struct MinigameParams : num::ParamSet {
    MinigameParams() = default;
    MinigameParams(const MinigameParams& other) : num::ParamSet() { CopyFrom(other); }
    MinigameParams& operator=(const MinigameParams& other)
    {
        CopyFrom(other);
        return *this;
    }
};

struct MinigameInfo {
    std::string Name, Type, Room, Layout, UIType, UIPanel, ItemList;
    int32_t ItemC = 0;
    int32_t Rounds = 1;
    std::string StartAnim, CloseAnim, ItemAnim, ItemAnimLayer, ShadowFX, RewardItem, NextGame;
    std::string OnStart, OnHint, OnWinGame, OnSkipGame, OnWinNoHint, OnResetGame, OnComplete, OnClose;
    int32_t ClearTooltip = -9999;
    std::string CompletionKeyword, CompletedMessage, CompletedKeyword, HintID, HintVideo, BlackList, CustomData,
        AppData, Rules;
    std::string EndDelayFX = "default";
    std::string WinRoundFX;
    float WinDelay = -1.0f;
    bool ClickContinue = false;
    bool FastSkip = false;
    bool ClearMouseItem = false;
    std::string TriggerItem, OnTriggerFailed, ExitItem, ExitCursor, ForceCursor, LockMouseItem, ResetItem, BGItems,
        StatusItem, MultiSkip;
    bool DisableGenericSound = false;
    bool DisableTouchScroll = false;
    bool DisableSaveData = false;
    MinigameParams params;
};

struct MinigameRoomInfo {
    std::string room;
    std::vector<MinigameInfo*> minigames; // not owned, in file order
};

class MinigameData : public DesignTable<MinigameInfo, MinigameData> {
public:
    static constexpr const char* kFile = "infos/minigames.lua";
    static constexpr const char* kTable = "Minigames";

    MinigameData();

    // The minigames placed in a room; null for none.
    const MinigameRoomInfo* FindRoom(const std::string& room) const { return rooms_.Find(room); }
    // A row the program makes at run time (a developer copy of another row),
    // taken over; null, with the row deleted, when its name is empty or taken.
    const MinigameInfo* AddRow(MinigameInfo* row)
    {
        const std::string name = row ? row->Name : std::string();
        return AddRecord(name, row) ? row : nullptr;
    }

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    num::NamedSet<MinigameRoomInfo*> rooms_{true, true, false};
};

struct MinigameTransitionInfo {
    std::string From, To, StartAnim, CloseAnim;
    bool ForceClose = false;
    bool IsTwoWay = false;
};

class MinigameTransitionData : public DesignTable<MinigameTransitionInfo, MinigameTransitionData> {
public:
    static constexpr const char* kFile = "infos/minigame_transition.lua";
    static constexpr const char* kTable = "MinigameTransitions";

    MinigameTransitionData();

    // The transition from the minigame left to the one opened; null for none.
    const MinigameTransitionInfo* Find(const std::string& from, const std::string& to) const;

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct MinigameIndicatorInfo {
    std::string Name, Target;
    std::vector<std::string> spriteSets, itemSet;
    bool FadeIn = false;
    bool ActiveOnly = false;
    bool VisibleOnly = false;
    bool UsePointDistance = false;
    num::ParamSet ScaleIn;
    float MaxDistance = 1.0f; // 0.01 .. 1
    float NearPulseRate = -1.0f;
    float FarPulseRate = -1.0f;
    bool PulseSound = false;
};

class MinigameIndicatorData : public DesignTable<MinigameIndicatorInfo, MinigameIndicatorData> {
public:
    static constexpr const char* kFile = "infos/minigame_indicators.lua";
    static constexpr const char* kTable = "MinigameIndicators";

    MinigameIndicatorData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct CombiLockDisplayInfo {
    std::string Name, BaseItem, BaseImage, EmptyImage;
    bool ShowCurrent = false;
};

class CombiLockDisplayData : public DesignTable<CombiLockDisplayInfo, CombiLockDisplayData> {
public:
    static constexpr const char* kFile = "infos/combilockdisplay.lua";
    static constexpr const char* kTable = "CombiLockDisplay";

    CombiLockDisplayData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
