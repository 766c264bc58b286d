/*
 * Declares the value records for items and item states, and the two table classes that fill them.
 * Columns holding several values are kept as text, and their parsed forms sit at the end of each
 * record, filled once by ReadEntry. Changing a text member later does not update its parsed form,
 * so readers should use the parsed one. The initialisers match the fallbacks ReadEntry uses for
 * missing columns.
 */
#pragma once
// The item table ("infos/items.lua", "Items") and the item-state table
// ("infos/itemstates.lua", "ItemStates"): the design record of every item
// and the named states items switch between. Built on first use, read once.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "hom/tables/design_table.h"

namespace hom {

// Members up to properties mirror columns of the entry; those from iconKind on are computed from
// them while the entry is read.
struct ItemInfo {
    // The icon kinds of IconType.
    static constexpr int32_t kIconPlain = 0;
    // Chosen when IconType is "biped" in any letter case; "video" selects the next constant the
    // same way.
    static constexpr int32_t kIconBiped = 1;
    static constexpr int32_t kIconVideo = 2;

    // Looks in groups, not in the group text, so it is false for an item with neither Group nor
    // MetaData.
    bool InGroup(const std::string& group) const;

    std::string name;
    std::string description;
    bool isInventory = false;
    bool hideInventory = false;
    bool isMultiItem = false;
    bool useIndexedIcon = false;
    // 1 when the column is missing. A written 0 or negative number is stored unchanged, so code
    // that uses it must expect those.
    int32_t maxQuantity = 1;
    int32_t containerSize = 0;
    bool showFindMessage = false;
    bool isGlowing = false;
    bool showExplicitHint = false;
    bool showHint = false;
    bool isVisible = false;
    bool isActive = false;
    int32_t reuseQuantity = 1;
    bool isSparkling = false;
    bool disableGenericSound = false;
    bool isMask = false;
    bool combinationClickThru = false;
    bool returnOnCombineFail = false;
    bool returnOnCombineSuccess = false;
    bool disableCombiTooltip = false;
    bool disableInteraction = false;
    bool resetItem = false;
    std::string cursor;
    std::string cursorInvOk;
    std::string cursorInvNo;
    std::string cursorInvDrag;
    std::string addInventory;
    std::string onPickup;
    std::string onUse;
    std::string onDiscard;
    std::string onDragAndDrop;
    std::string onMinigameCorrect;
    std::string onMinigameWrong;
    std::string onMinigameClick;
    std::string combineFailed;
    std::string hintFX;
    std::string sparkleFX;
    std::string flyInFX;
    std::string glowFX;
    std::string selectedFX;
    std::string hoFoundFX;
    std::string tooltip;
    std::string state;
    std::string hotspot;
    int32_t difficulty = 0;
    std::string hintID;
    // -1 means the entry gave no priority, or gave -1 itself.
    int32_t priority = -1;
    float iconOffsetX = 0.0f;
    float iconOffsetY = 0.0f;
    float clickTolerance = 0.0f;
    // Limited to 0.25 to 1.0 once the record has been accepted into the table.
    float constrainTolerance = 1.0f;
    std::string keywordVisible;
    std::string keywordHide;
    std::string keywordDone;
    std::string keywordDelete;
    std::string keywordHint;
    std::string keywordUnhint;
    std::string keywordSparkle;
    std::string keywordUnsparkle;
    std::string keywordActive;
    std::string iconType;
    std::string group;
    // Split together with group: both feed the one groups list.
    std::string metaData;
    std::string connections;
    std::string version;
    std::string chapter;
    std::string roomTags;
    // Key[Value] entries, kept as written for the parameter-set reader.
    std::string properties;

    // Holds one of the kIcon constants, so users need not compare the iconType text again.
    int32_t iconKind = kIconPlain;
    // Names from group come first, followed by those from metaData.
    std::vector<std::string> groups;
    std::vector<std::string> connectionList;
    std::vector<std::string> versionList;
    std::vector<std::string> chapterList;
    std::vector<std::string> roomTagList;
};

// Passes itself as the second template argument, and its constructor hands kFile and kTable to the
// base. ItemData::Get() gives the shared table that item list entries match against.
class ItemData : public DesignTable<ItemInfo, ItemData> {
public:
    static constexpr const char* kFile = "infos/items.lua";
    static constexpr const char* kTable = "Items";

    ItemData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct ItemStateInfo {
    // Stands for a column that was not given. Test for it before using a value as an angle or
    // offset; a written -9999 cannot be told apart from a missing one.
    static constexpr int32_t kMissing = -9999;

    std::string name;
    std::string image;
    // Test rotation, offsetX and offsetY one by one: an entry with only OffsetX 12 has offsetY at
    // -9999.
    int32_t rotation = kMissing;
    int32_t offsetX = kMissing;
    int32_t offsetY = kMissing;
    // A written 0 is kept as 0; just a missing column gives half.
    float duration = 0.5f;
    bool isCorrect = false;
    bool minigameWrong = false;
    bool canHint = false;
    bool disableHint = false;
    bool canDragX = false;
    bool canDragY = false;
    bool canShakeAcc = false;
    std::string leftClick;
    std::string rightClick;
    std::string animationEnd;
    std::string onLeftClick;
    std::string onChangeTo;
    std::string onDragDone;
    std::string onDragRotate;
    std::string onAnimEnd;
    bool passiveState = false;
    bool linkRotation = false;
    bool linkRotatePos = false;
    int32_t correctVolume = 0;
    bool allowMinigameClick = false;
    bool disableCombination = false;
    bool useMinigameLayout = false;
    // Parameter sets, kept as written for the parameter-set reader.
    std::string canDragPath;
    std::string canDragRotate;
    std::string canShake;
    std::string dragConstrains;
    std::string dragParams;
    std::string onDragToVolumeDone;
    std::string signalTransitions;
    std::string signalActions;
    std::string timerEvents;
    // The text as written. keywordStates holds its well-formed "keyword:state" pieces, so it can
    // have fewer pairs than the text has pieces.
    std::string keywords;
    std::string children;
    // Filled only when children is not empty.
    std::string childRotation;

    // Keyword name and state name, in file order.
    std::vector<std::pair<std::string, std::string>> keywordStates;
    // The names in children, split at commas alone, so spaces and dots do not divide them.
    std::vector<std::string> childList;
};

// Keeps states in a table of their own, keyed by the state's name rather than by item.
class ItemStateData : public DesignTable<ItemStateInfo, ItemStateData> {
public:
    static constexpr const char* kFile = "infos/itemstates.lua";
    static constexpr const char* kTable = "ItemStates";

    ItemStateData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
