/*
 * Serves the hint table as a cached list of views and hands the other questions on to the systems
 * that know the answers. Count and Record bring the cache up to date first, so a reloaded table is
 * noticed at the next call of either. The walk position is not cached but read from and written to
 * the table.
 */
#include "hom/game_state/hom_state_hints.h"

#include "engine/ui/ui_version_replacer.h"
#include "hom/actions/hom_action_complexlogic.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/story/hint_data.h"

namespace hom {

namespace {

GlobalHintView ViewOf(const GlobalHintInfo& info)
{
    GlobalHintView view;
    view.name = info.Name;
    view.version = info.Version;
    view.chapter = info.Chapter;
    view.condition = info.Condition;
    view.includeKeywords = info.IncludeKeywords;
    view.excludeKeywords = info.ExcludeKeywords;
    view.checkpoints = info.Checkpoint;
    view.activeHint = info.ActiveHint;
    view.item = info.Item;
    view.actions = info.Actions;
    view.actionRooms = info.ActionRooms;
    return view;
}

} // namespace

HOMStateHints& HOMStateHints::Get()
{
    static HOMStateHints hints;
    return hints;
}

void HOMStateHints::Sync()
{
    const GlobalHintData& table = GlobalHintData::Get();
    std::vector<const GlobalHintInfo*> sources;
    for (int32_t i = 0; i < table.Count(); ++i)
        sources.push_back(table.At(i));
    // Compares the record addresses and their order, not their contents. While they match, the
    // views are left alone and pointers handed out by Record stay valid.
    if (sources == sources_)
        return;
    sources_ = std::move(sources);
    // From here on, pointers obtained from Record earlier are dead, so callers should fetch a
    // record anew instead of keeping it.
    views_.clear();
    for (const GlobalHintInfo* info : sources_)
        views_.push_back(ViewOf(*info));
}

int32_t HOMStateHints::Count()
{
    Sync();
    return static_cast<int32_t>(views_.size());
}

const GlobalHintView* HOMStateHints::Record(int32_t index)
{
    Sync();
    // With three records, 0 to 2 give a view while -1 and 3 give null.
    return index >= 0 && index < static_cast<int32_t>(views_.size()) ? &views_[index] : nullptr;
}

int32_t HOMStateHints::CurrentIndex() { return GlobalHintData::Get().CurrentIndex(); }

void HOMStateHints::SetCurrentIndex(int32_t index) { GlobalHintData::Get().SetCurrentIndex(index); }

bool HOMStateHints::VersionHolds(const std::string& tags) { return UIVersionReplacer::Get().HasAnyTag(tags); }

bool HOMStateHints::ConditionHolds(HOMRoom* room, const std::string& condition)
{
    return HOMActionComplexLogic::Evaluate(condition, room);
}

// Without a save store no keyword expression holds, not even one that asks for a keyword to be
// absent; SetKeyword then does nothing.
bool HOMStateHints::KeywordHolds(const std::string& expression)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    return store && store->TestKeywords(expression, false, nullptr);
}

void HOMStateHints::SetKeyword(const std::string& expression)
{
    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->SetKeywords(expression, false, nullptr, true);
}

bool HOMStateHints::CheckpointReady(const std::string& name, const std::string& chapter)
{
    const HOMCheckpointManager& checkpoints = HOMCheckpointManager::Get();
    // A chapter's checkpoints form the group named after it: only those
    // count, each against its group's progress.
    if (!chapter.empty())
        return checkpoints.IsInGroup(name, chapter) && checkpoints.IsCheckpointReady(name, false, true);
    // Without a chapter, the test is instead whether this is the next checkpoint, with no group
    // membership asked.
    return checkpoints.IsNextCheckpoint(name, false, false);
}

int32_t HOMStateHints::InventoryCount(const std::string& item)
{
    return HOMInventory::Current().GetCount(item, false);
}

} // namespace hom
