// How an item's record ties its flags to the player's keywords: the
// synchronisation the room and the game state run after keywords changed,
// the rule that resolves one flag from its on and off conditions, and the
// availability test that chapter and hint logic ask of items in rooms that
// may not be loaded.
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/item_save_data.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/item_data.h"

namespace hom {

namespace {

// Option bits for ResolveKeywordFlag. This one lets a failed on condition bring a flag back to a
// default of true; a default of false is restored without it.
constexpr int32_t kDefaultOneFallsBack = 1;
// Has GetKeywordLevels called with its second argument false instead of true. Any non-zero option
// also lets a failed off condition restore a default of false.
constexpr int32_t kPlainLevels = 2;

bool Holds(HOMGameRMS& store, const std::string& condition)
{
    return !condition.empty() && store.TestKeywords(condition, false, nullptr);
}

bool UsesKeywordLevels()
{
    HOMSysOpt* opt = HOMSysOpt::Get();
    return opt && opt->useKeywordLevels;
}

int32_t VisibleOptions() { return UsesKeywordLevels() ? kPlainLevels : 0; }

int32_t SwitchOptions() { return UsesKeywordLevels() ? kPlainLevels | kDefaultOneFallsBack : kDefaultOneFallsBack; }

} // namespace

// The on condition is tried first, then the off condition, which wins when both hold unless the
// levels decide otherwise. With current true, default false and a failing on condition the result
// is false and the off condition is not even tested. With current false, default true, no on
// condition and a failing off condition it becomes true. Without a store the current value stands.
bool HOMItem::ResolveKeywordFlag(const std::string& on, const std::string& off, bool current, bool defaultValue,
                                 int32_t options)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store)
        return current;
    bool result = current;
    bool onHit = false;
    if ((!current || !defaultValue) && !on.empty()) {
        if (Holds(*store, on)) {
            result = true;
            onHit = true;
        } else if (result != defaultValue && (!defaultValue || (options & kDefaultOneFallsBack))) {
            result = defaultValue;
        }
    }
    if ((result || defaultValue) && !off.empty()) {
        if (Holds(*store, off))
            result = false;
        else if (!onHit && result != defaultValue && (defaultValue || options != 0))
            result = defaultValue;
    }
    // Levels above 1 on both sides decide by comparison.
    if (!on.empty() && !off.empty()) {
        const bool sum = !(options & kPlainLevels);
        const int32_t a = store->GetKeywordLevels(on, sum);
        const int32_t b = store->GetKeywordLevels(off, sum);
        // On level 2 against off level 1 gives true although the off condition may hold; 2 against
        // 2 gives false. With both at 1 or less the result above stands.
        if (a > 1 || b > 1)
            result = a > b;
    }
    return result;
}

void HOMItem::SyncWithKeywords()
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!info || NoSync || MinigameControlled || !store)
        return;
    // Deletion comes first and ends the sync: a killed item gets no further flag updates from this
    // call.
    if (!Killed && Holds(*store, info->keywordDelete)) {
        Kill();
        return;
    }
    if (state)
        state->RecheckKeywords();
    // Taken before the done step so that flag changes it makes are also seen by the comparison at
    // the end.
    const bool wasActive = Active, wasVisible = Visible, wasHint = Hint, wasSparkle = Sparkle;

    // A record that starts inactive follows its keyword both ways, so Active drops again when the
    // condition fails. One that starts active can only be switched back on here.
    if ((!Active || !info->isActive) && !info->keywordActive.empty())
        Active = Holds(*store, info->keywordActive) || info->isActive;
    bool done = false;
    // An item with all four flags off is not tested again.
    if ((Active || Hint || Sparkle || Glow) && Holds(*store, info->keywordDone)) {
        if (HOMSysOpt* opt = HOMSysOpt::Get())
            opt->OnItemDone(this);
        else
            MarkItemDone(this);
        done = true;
    }
    Visible = ResolveKeywordFlag(info->keywordVisible, info->keywordHide, Visible, info->isVisible, VisibleOptions());
    RefreshVisibility(false);
    RefreshActive(false);
    // A done item is neither hinted nor sparkling, whatever the keywords say.
    if (!done) {
        Hint = ResolveKeywordFlag(info->keywordHint, info->keywordUnhint, Hint, info->showHint, SwitchOptions());
        const bool sparkled = Sparkle;
        Sparkle = ResolveKeywordFlag(info->keywordSparkle, info->keywordUnsparkle, Sparkle, info->isSparkling,
                                     SwitchOptions());
        ItemServices& services = GetItemServices();
        HOMSysOpt* opt = HOMSysOpt::Get();
        if (sparkled && !Sparkle && !info->sparkleFX.empty())
            services.StopSparkle(this, info->sparkleFX);
        else if (!sparkled && Sparkle && opt && opt->startsSparkles && room && !Site()->IsLoading() && Active && Visible)
            services.StartSparkle(this);
    }
    OnSynced();
    if (Active != wasActive || Visible != wasVisible || Hint != wasHint || Sparkle != wasSparkle)
        RecordState();
}

// A loaded room answers from the live item, and an item it lacks is unavailable. Otherwise the
// answer is built from the record's defaults, overridden by the saved flags and then by the
// keywords.
bool HOMItem::IsItemAvailable(const std::string& roomName, const std::string& itemName, bool needVisible,
                              bool needActive, bool needPrerequisites)
{
    if (roomName.empty() || itemName.empty())
        return false;
    ItemServices& services = GetItemServices();
    if (HOMRoom* loaded = services.FindLoadedRoom(roomName)) {
        HOMItem* item = ItemRoom::Of(loaded)->FindItem(itemName, false, nullptr);
        return item && !(needVisible && !item->IsVisible()) && !(needActive && !item->Active) &&
               !(needPrerequisites && !services.CheckPrerequisites(item));
    }

    const ItemSave* saved = HOMItemSaveData::Current().FindRecord(roomName, itemName);
    const ItemInfo* record = ItemData::Get().Find(itemName);
    if (needVisible) {
        bool visible = record ? record->isVisible : true;
        if (saved)
            visible = saved->visible;
        if (record)
            visible = ResolveKeywordFlag(record->keywordVisible, record->keywordHide, visible, record->isVisible,
                                         VisibleOptions());
        if (!visible)
            return false;
    }
    if (needActive) {
        HOMSysOpt* opt = HOMSysOpt::Get();
        bool active = record ? record->isActive : (opt && opt->activatesItemsWithoutData);
        if (saved)
            active = saved->active;
        if (record && !active) {
            HOMGameRMS* store = HOMGameRMS::Get();
            // The condition can only turn a saved or default inactive item active; it never turns
            // an active one off.
            active = store && Holds(*store, record->keywordActive);
        }
        if (!active)
            return false;
    }
    // Without a record there are no prerequisites to check, so the request passes.
    return !(needPrerequisites && record && !services.CheckRecordPrerequisites(record));
}

} // namespace hom
