/*
 * Reads the item and item-state tables into one new record per entry. Each ReadEntry first copies
 * the columns as written, then derives the split lists, icon kind or keyword pairs from those
 * copies, and finally hands the record to AddRecord under its name. Unlike tables that gather
 * several entries into one record, nothing is merged here. InGroup later answers from the derived
 * group list, which item list matching depends on.
 */
#include "hom/tables/items/item_data.h"

#include <memory>

#include "engine/script/lua_readers.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/tables/table_fields.h"

namespace hom {

using script::GetFloat;
using script::GetInt;
using script::GetString;

// The list searched joins Group and MetaData, so a name given in either column counts, in any
// letter case.
bool ItemInfo::InGroup(const std::string& name) const { return util::ContainsNoCase(groups, name); }

ItemData::ItemData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

// Reads the plain columns first because the lists and the icon kind further down are computed from
// them. The name is not checked here but goes to AddRecord as read.
void ItemData::ReadEntry(const luaplus::Value& e)
{
    // The unique_ptr owns the record until the release near the end, so an exception while a
    // column is read or split does not leak it.
    auto item = std::make_unique<ItemInfo>();
    ItemInfo& r = *item;
    r.name = GetString(e, "Name", "");
    r.description = GetString(e, "Description", "");
    r.isInventory = GetFlag(e, "IsInventory", false);
    r.hideInventory = GetFlag(e, "HideInventory", false);
    r.isMultiItem = GetFlag(e, "IsMultiItem", false);
    r.useIndexedIcon = GetFlag(e, "UseIndexedIcon", false);
    // Fallbacks in this function equal the member initialisers in ItemInfo, so a default-made
    // record and one read from a bare entry agree. Change a default in both places.
    r.maxQuantity = GetInt(e, "MaxQuantity", 1);
    r.containerSize = GetInt(e, "ContainerSize", 0);
    r.showFindMessage = GetFlag(e, "ShowFindMessage", false);
    r.isGlowing = GetFlag(e, "IsGlowing", false);
    r.showExplicitHint = GetFlag(e, "ShowExplicitHint", false);
    r.showHint = GetFlag(e, "ShowHint", false);
    r.isVisible = GetFlag(e, "IsVisible", false);
    r.isActive = GetFlag(e, "IsActive", false);
    r.reuseQuantity = GetInt(e, "ReuseQuantity", 1);
    r.isSparkling = GetFlag(e, "IsSparkling", false);
    r.disableGenericSound = GetFlag(e, "DisableGenericSound", false);
    r.isMask = GetFlag(e, "IsMask", false);
    r.combinationClickThru = GetFlag(e, "CombinationClickThru", false);
    r.returnOnCombineFail = GetFlag(e, "ReturnOnCombineFail", false);
    r.returnOnCombineSuccess = GetFlag(e, "ReturnOnCombineSuccess", false);
    r.disableCombiTooltip = GetFlag(e, "DisableCombiTooltip", false);
    r.disableInteraction = GetFlag(e, "DisableInteraction", false);
    r.resetItem = GetFlag(e, "ResetItem", false);
    r.cursor = GetString(e, "Cursor", "");
    r.cursorInvOk = GetString(e, "CursorInvOk", "");
    r.cursorInvNo = GetString(e, "CursorInvNo", "");
    r.cursorInvDrag = GetString(e, "CursorInvDrag", "");
    r.addInventory = GetString(e, "AddInventory", "");
    r.onPickup = GetString(e, "OnPickup", "");
    r.onUse = GetString(e, "OnUse", "");
    r.onDiscard = GetString(e, "OnDiscard", "");
    r.onDragAndDrop = GetString(e, "OnDragAndDrop", "");
    r.onMinigameCorrect = GetString(e, "OnMinigameCorrect", "");
    r.onMinigameWrong = GetString(e, "OnMinigameWrong", "");
    r.onMinigameClick = GetString(e, "OnMinigameClick", "");
    r.combineFailed = GetString(e, "CombineFailed", "");
    r.hintFX = GetString(e, "HintFX", "");
    r.sparkleFX = GetString(e, "SparkleFX", "");
    r.flyInFX = GetString(e, "FlyInFX", "");
    r.glowFX = GetString(e, "GlowFX", "");
    r.selectedFX = GetString(e, "SelectedFX", "");
    r.hoFoundFX = GetString(e, "HOFoundFX", "");
    r.tooltip = GetString(e, "Tooltip", "");
    r.state = GetString(e, "State", "");
    r.hotspot = GetString(e, "Hotspot", "");
    r.difficulty = GetInt(e, "Difficulty", 0);
    r.hintID = GetString(e, "HintID", "");
    // A missing Priority becomes -1, which keeps it apart from a written 0. Difficulty above makes
    // no such difference.
    r.priority = GetInt(e, "Priority", -1);
    r.iconOffsetX = GetFloat(e, "IconOffsetX", 0.0f);
    r.iconOffsetY = GetFloat(e, "IconOffsetY", 0.0f);
    r.clickTolerance = GetFloat(e, "ClickTolerance", 0.0f);
    // Stored unlimited for now; the range is applied after the record has been added.
    r.constrainTolerance = GetFloat(e, "ConstrainTolerance", 1.0f);
    r.keywordVisible = GetString(e, "Keyword_Visible", "");
    r.keywordHide = GetString(e, "Keyword_Hide", "");
    r.keywordDone = GetString(e, "Keyword_Done", "");
    r.keywordDelete = GetString(e, "Keyword_Delete", "");
    r.keywordHint = GetString(e, "Keyword_Hint", "");
    r.keywordUnhint = GetString(e, "Keyword_Unhint", "");
    r.keywordSparkle = GetString(e, "Keyword_Sparkle", "");
    r.keywordUnsparkle = GetString(e, "Keyword_Unsparkle", "");
    r.keywordActive = GetString(e, "Keyword_Active", "");
    r.iconType = GetString(e, "IconType", "");
    r.group = GetString(e, "Group", "");
    r.metaData = GetString(e, "MetaData", "");
    r.connections = GetString(e, "Connections", "");
    r.version = GetString(e, "Version", "");
    r.chapter = GetString(e, "Chapter", "");
    r.roomTags = GetString(e, "RoomTags", "");
    r.properties = GetString(e, "Properties", "");

    // The comparison ignores letter case. Any other text, or none, leaves iconKind at kIconPlain,
    // while iconType keeps the text as written.
    if (util::EqualsNoCase(r.iconType, "biped"))
        r.iconKind = ItemInfo::kIconBiped;
    else if (util::EqualsNoCase(r.iconType, "video"))
        r.iconKind = ItemInfo::kIconVideo;
    // The comma goes in only when both columns are filled. Without it, Group "tool" and MetaData
    // "metal" would run together into the single name "toolmetal"; with one column empty, the sum
    // is simply the other.
    const std::string groupText =
        !r.group.empty() && !r.metaData.empty() ? r.group + "," + r.metaData : r.group + r.metaData;
    // Spaces and dots separate too, so "hand tool" names two groups and a group name cannot
    // contain either.
    r.groups = util::Tokenize(groupText, " ,.|");
    r.connectionList = util::Tokenize(r.connections, " ,;.|");
    // Space is not a separator for these three lists, so "North Wing,Cellar" gives two names and
    // the first keeps its space. The dot still is one: a Version of "1.2" becomes "1" and "2".
    r.versionList = util::Tokenize(r.version, ",;.|");
    r.chapterList = util::Tokenize(r.chapter, ",;.|");
    r.roomTagList = util::Tokenize(r.roomTags, ",;.|");

    // Ownership leaves the unique_ptr here, and AddRecord receives the raw pointer. The name is
    // read through record because item is null after the release.
    ItemInfo* record = item.release();
    // The record is touched again only when AddRecord returns true. The stored tolerance then lies
    // between 0.25 and 1.0, with 1.0 as the fallback; 0.5 stays 0.5.
    if (AddRecord(record->name, record))
        record->constrainTolerance = ClampOr(record->constrainTolerance, 0.25f, 1.0f, 1.0f);
}

ItemStateData::ItemStateData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

// Works like the item reader: columns first, then the keyword pairs and child list built from
// them.
void ItemStateData::ReadEntry(const luaplus::Value& e)
{
    auto state = std::make_unique<ItemStateInfo>();
    ItemStateInfo& r = *state;
    r.name = GetString(e, "Name", "");
    r.image = GetString(e, "Image", "");
    // kMissing marks a column the entry does not give, since 0 is a usable rotation or offset.
    // Each of the three is marked on its own.
    r.rotation = GetInt(e, "Rotation", ItemStateInfo::kMissing);
    r.offsetX = GetInt(e, "OffsetX", ItemStateInfo::kMissing);
    r.offsetY = GetInt(e, "OffsetY", ItemStateInfo::kMissing);
    r.duration = GetFloat(e, "Duration", 0.5f);
    r.isCorrect = GetFlag(e, "IsCorrect", false);
    r.minigameWrong = GetFlag(e, "MinigameWrong", false);
    r.canHint = GetFlag(e, "CanHint", false);
    r.disableHint = GetFlag(e, "DisableHint", false);
    r.canDragX = GetFlag(e, "CanDragX", false);
    r.canDragY = GetFlag(e, "CanDragY", false);
    r.canShakeAcc = GetFlag(e, "CanShakeAcc", false);
    r.leftClick = GetString(e, "LeftClick", "");
    r.rightClick = GetString(e, "RightClick", "");
    r.animationEnd = GetString(e, "AnimationEnd", "");
    r.onLeftClick = GetString(e, "OnLeftClick", "");
    r.onChangeTo = GetString(e, "OnChangeTo", "");
    r.onDragDone = GetString(e, "OnDragDone", "");
    r.onDragRotate = GetString(e, "OnDragRotate", "");
    r.onAnimEnd = GetString(e, "OnAnimEnd", "");
    r.passiveState = GetFlag(e, "PassiveState", false);
    r.linkRotation = GetFlag(e, "LinkRotation", false);
    r.linkRotatePos = GetFlag(e, "LinkRotatePos", false);
    r.correctVolume = GetInt(e, "CorrectVolume", 0);
    r.allowMinigameClick = GetFlag(e, "AllowMinigameClick", false);
    r.disableCombination = GetFlag(e, "DisableCombination", false);
    r.useMinigameLayout = GetFlag(e, "UseMinigameLayout", false);
    r.canDragPath = GetString(e, "CanDragPath", "");
    r.canDragRotate = GetString(e, "CanDragRotate", "");
    r.canShake = GetString(e, "CanShake", "");
    r.dragConstrains = GetString(e, "DragConstrains", "");
    r.dragParams = GetString(e, "DragParams", "");
    r.onDragToVolumeDone = GetString(e, "OnDragToVolumeDone", "");
    r.signalTransitions = GetString(e, "SignalTransitions", "");
    r.signalActions = GetString(e, "SignalActions", "");
    r.timerEvents = GetString(e, "TimerEvents", "");
    r.keywords = GetString(e, "Keywords", "");
    r.children = GetString(e, "Children", "");

    // "lamp:on,door:shut" gives the pairs (lamp, on) and (door, shut), in that order. A piece must
    // split into exactly two parts: "lamp" alone or "a:b:c" is logged and skipped, while the other
    // pieces and the state itself are kept. The name has to be read before this loop, because the
    // message uses it.
    for (const std::string& piece : util::Tokenize(r.keywords, ",")) {
        const std::vector<std::string> parts = util::Tokenize(piece, ":");
        if (parts.size() == 2)
            r.keywordStates.emplace_back(parts[0], parts[1]);
        else
            LOG_MSG(util::MSG_BADDATA, "hom_data")
                << "Invalid keyword-state set '" << piece << "' for ItemStateInfo " << r.name << " !!";
    }
    // ChildRotation is read only along with Children. In a state without children it stays empty
    // even if the entry gives one.
    if (!r.children.empty()) {
        r.childList = util::Tokenize(r.children, ",");
        r.childRotation = GetString(e, "ChildRotation", "");
    }
    // Nothing uses the record after AddRecord, so its result is not needed here as it is for
    // items.
    ItemStateInfo* record = state.release();
    AddRecord(record->name, record);
}

} // namespace hom
