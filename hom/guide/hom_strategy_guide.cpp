/*
 * Picks the guide entry that fits the player's place and shows the guide's screens as popups. With
 * a room active, Notify without a layout name runs the checkpoint, linear or location search and
 * passes the entry found to the base under the page layout's name; with no entry it opens the TOC
 * layout. ShowUI and OnPopupHidden both report to MarkShown, which keeps the shown screens in step
 * with the popups. The shown entry's name goes to the save store, and SavedLastEntry reads it back
 * as a later fallback.
 */
#include "hom/guide/hom_strategy_guide.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "engine/gameflow/popups/ui_popup.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/guide/guide_data.h"
#include "engine/guide/guide_ui.h"
#include "engine/guide/guide_ui_page.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/checkpoint/store_chapter_progress.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/guide/guide_location.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/help_policy.h"
#include "hom/tables/story/story_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_strategyguide";

// A chain of parent rooms longer than this is taken as a loop.
constexpr int kMaxParentDepth = 64;

// Passes without a current chapter or listed chapters; else one listed name
// must be a chapter of the table that is current.
bool ChapterMatches(const std::vector<std::string>& chapters)
{
    const ChapterInfo* current = CurrentChapter();
    if (!current || chapters.empty())
        return true;
    const ChapterData& table = ChapterData::Get();
    // current is not null here, so a null from Find cannot count as a match.
    for (const std::string& name : chapters)
        if (table.Find(name) == current)
            return true;
    return false;
}

} // namespace

// --- Opening -----------------------------------------------------------------------------

bool HOMStrategyGuide::Notify(const std::string& layoutName, const std::string& argument)
{
    // A named layout is the caller's own choice and skips the searches. Only a page argument is
    // remembered, and it is saved before the base is asked to show it.
    if (!layoutName.empty()) {
        if (!GetSaveSection().empty() && !argument.empty() && util::EqualsNoCase(layoutName, GetPageLayoutName()))
            SaveLastAccess(argument);
        return GuideManager::Notify(layoutName, argument);
    }
    guide::GuideEntryInfo* entry = nullptr;
    const std::string room = GetRoomName(false);
    if (!room.empty()) {
        HOMHelpPolicy* policy = HOMHelpPolicy::Get();
        // Checkpoints take precedence when the policy wants them, but an empty checkpoint table
        // falls through to the other two searches.
        if (policy && policy->GuideUsesCheckpoints() &&
            !HOMCheckpointManager::Get().Table().Checkpoints().empty()) {
            entry = CheckpointSearch();
        } else if (UseLinearSearch()) {
            entry = LinearSearch();
        } else {
            const std::string bottom = GetRoomName(true);
            // A room opened over another is searched first without fallbacks, so that a real match
            // for the room below still beats a saved entry or a keyword miss. With "desk" over
            // "study", "desk" is tried strictly, then "study" with fallbacks. A room that is its
            // own bottom gets one search with fallbacks.
            const bool atBottom = !bottom.empty() && bottom == room;
            entry = LocationSearch(room, atBottom);
            if (!entry && !atBottom)
                entry = LocationSearch(bottom, true);
        }
    } else if (ResumeOutsideRooms() && !GetSaveSection().empty()) {
        // Without a room there is no place to search by, so the saved entry is the only candidate;
        // by default ResumeOutsideRooms rules that out too.
        entry = SavedLastEntry();
    }
    if (!entry)
        return GuideManager::Notify(GetTOCLayoutName(), "");
    const bool shown = GuideManager::Notify(GetPageLayoutName(), entry->name);
    if (!GetSaveSection().empty())
        SaveLastAccess(entry->name);
    return shown;
}

std::string HOMStrategyGuide::GetRoomName(bool bottom)
{
    HOMGameState* state = HOMGameState::GetActive();
    HOMRoom* room = state ? HOMRoomCache::Get().GetActiveRoom(state) : nullptr;
    if (!room)
        return "";
    // Without bottom the loop never runs. A chain that loops ends after 64 steps, and the room
    // reached by then gives the name.
    for (int depth = 0; bottom && room->parentRoom && depth < kMaxParentDepth; ++depth)
        room = room->parentRoom;
    return room->GetName();
}

// --- Screens -----------------------------------------------------------------------------

HOMStrategyGuide::~HOMStrategyGuide()
{
    // The subscription holds a raw pointer to this guide, so it must end before the object does,
    // even if Close was not called.
    if (watching_)
        gameflow::UIPopupManager::Get().hidden.Unsubscribe(this);
}

void HOMStrategyGuide::Open()
{
    GuideManager::Open();
    // The flag keeps a second Open from subscribing twice.
    if (!watching_)
        gameflow::UIPopupManager::Get().hidden.Subscribe(this, &OnPopupHidden, nullptr);
    watching_ = true;
}

void HOMStrategyGuide::Close()
{
    // Unsubscribed before the base closes, so popups hidden during that do not call back into
    // OnPopupHidden.
    if (watching_)
        gameflow::UIPopupManager::Get().hidden.Unsubscribe(this);
    watching_ = false;
    GuideManager::Close();
}

void HOMStrategyGuide::OnPopupHidden(gameflow::UIPopup* hidden, void* self, void*)
{
    auto* guide = static_cast<HOMStrategyGuide*>(self);
    // Walks a copy, because MarkShown takes screens out of the active list while the loop runs. A
    // screen is recognised by its panel being the hidden popup's root.
    for (guide::GuideUI* screen : std::vector<guide::GuideUI*>(guide->GetActive()))
        if (hidden && screen->GetPanel() == hidden->root)
            guide->MarkShown(screen, false);
}

void HOMStrategyGuide::ShowUI(guide::GuideUI* screen, bool show)
{
    ui::UIWidget* panel = screen ? screen->GetPanel() : nullptr;
    if (!panel)
        return;
    HOMPopupManager& popups = HOMPopupManager::Get();
    if (show) {
        // Marked only if the popup manager reports success, so a refused popup does not count as
        // shown. Hiding marks the screen without such a test.
        if (popups.ShowUIPopup(panel->GetName(), false, true))
            MarkShown(screen, true);
        return;
    }
    popups.HideUIPopup(panel->GetName(), false);
    MarkShown(screen, false);
}

guide::GuideUI* HOMStrategyGuide::CreateUI(const std::string& layoutName, const std::string& kind)
{
    guide::GuideUI* screen = GuideManager::CreateUI(layoutName, kind);
    // Registered under the panel's name because ShowUI later shows and hides the popup by that
    // name.
    if (screen && screen->GetPanel())
        HOMPopupManager::Get().RegisterUIPopup(screen->GetPanel()->GetName(), nullptr, nullptr, nullptr, nullptr);
    return screen;
}

void HOMStrategyGuide::OnAfterEntryChange(guide::GuideUI* screen)
{
    ui::UIWidget* panel = screen ? screen->GetPanel() : nullptr;
    // Covers a page screen changing its entry without a call to Notify; screens with another
    // layout leave the saved entry alone.
    if (GetSaveSection().empty() || !panel || !util::EqualsNoCase(panel->GetName(), GetPageLayoutName()))
        return;
    auto* page = dynamic_cast<guide::GuideUIPage*>(screen);
    if (page && page->GetEntry())
        SaveLastAccess(page->GetEntry()->name);
}

void HOMStrategyGuide::OpenLink(const std::string& target, const std::string& argument)
{
    if (target.empty() || argument.empty())
        return;
    if (util::EqualsNoCase(target, "set")) {
        std::string setName, imageName;
        // "tools[hammer]" names the set "tools" and the picture "hammer"; if that picture has
        // index 1, the popup layout is notified with "tools[1]".
        util::SplitBrackets(argument, setName, imageName, '[', ']');
        const guide::GuideImageSet* set = guide::GuideImageData::Get().FindSet(setName);
        if (!set) {
            LOG_MSG(util::MSG_WARNING, kLog) << "Could not find image set " << setName << " !!";
            return;
        }
        const int32_t index = set->IndexOfImage(imageName, 0);
        // A picture that is not in the set still opens the set, just without a number.
        if (index < 0 || index >= set->Count()) {
            Notify(GetPopupLayoutName(), set->name);
            return;
        }
        char number[16];
        std::snprintf(number, sizeof number, "%i", index);
        Notify(GetPopupLayoutName(), set->name + "[" + number + "]");
    } else if (util::EqualsNoCase(target, "page")) {
        // Going through Notify makes a followed link the saved last entry as well.
        Notify(GetPageLayoutName(), argument);
    }
}

// --- Searches ----------------------------------------------------------------------------

bool HOMStrategyGuide::LocationMatches(const guide::GuideEntryInfo* entry, const std::string& room)
{
    const GuideLocation location = GuideLocation::Parse(entry->locationInfo);
    // Empty text is decided by MatchEmptyLocation alone, which by default is true only with the
    // linear search.
    if (location.empty)
        return MatchEmptyLocation();
    return ChapterMatches(location.chapters) && location.MatchesRoom(room);
}

bool HOMStrategyGuide::KeywordsPass(const std::string& expression)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    return !store || store->TestKeywords(expression, false, nullptr);
}

// The first entry whose keywords pass wins at once, wherever it stands. Next comes the first entry
// without keywords, then, with fallbacks, the saved entry and last the first keyword miss. With A
// lacking keywords, B failing and C passing, the result is C; without C it is A.
guide::GuideEntryInfo* HOMStrategyGuide::LocationSearch(const std::string& location, bool fallbacks)
{
    guide::GuideEntryInfo* plain = nullptr;
    guide::GuideEntryInfo* keywordMiss = nullptr;
    for (guide::GuideEntryInfo* entry : guide::GuideEntryData::Get().GetAll()) {
        if (!IsEntryAvailable(entry) || !LocationMatches(entry, location))
            continue;
        if (entry->locationData.empty()) {
            if (!plain)
                plain = entry;
            continue;
        }
        if (KeywordsPass(entry->locationData))
            return entry;
        // Remembered only while fallbacks are allowed, since the strict pass must return null
        // rather than a near miss.
        if (fallbacks && UseKeywordMissFallback() && !keywordMiss)
            keywordMiss = entry;
    }
    if (plain)
        return plain;
    if (!fallbacks)
        return nullptr;
    guide::GuideEntryInfo* saved = GetSaveSection().empty() ? nullptr : SavedLastEntry();
    return saved ? saved : keywordMiss;
}

guide::GuideEntryInfo* HOMStrategyGuide::LinearSearch()
{
    const std::vector<guide::GuideEntryInfo*>& entries = guide::GuideEntryData::Get().GetAll();
    if (entries.empty())
        return nullptr;
    // Without a store KeywordsPass is true for any expression and would say nothing about
    // progress, so the first entry is used.
    if (!HOMGameRMS::Get())
        return entries.front();
    auto considered = [this](guide::GuideEntryInfo* entry) {
        // An empty room passes any room list, so listed rooms play no part here and only the
        // chapters count.
        if (!LocationMatches(entry, ""))
            return false;
        if (entry->locationData.empty()) {
            LOG_MSG(util::MSG_BADDATA, kLog)
                << "Linear algorithm requires valid strategy guide LocationData for entry '" << entry->name << "' !!";
            return false;
        }
        return true;
    };
    if (LinearSearchBackwards()) {
        // Stops at 1 because entry 0 is the answer when nothing else passes. This also keeps the
        // unsigned index from running below zero, and a table of one entry skips the loop.
        for (size_t i = entries.size() - 1; i >= 1; --i) {
            guide::GuideEntryInfo* entry = entries[i];
            if (IsEntryAvailable(entry) && considered(entry) && KeywordsPass(entry->locationData))
                return entry;
        }
        return entries.front();
    }
    // Walks forward to the last entry before the first keyword failure. If entries 1 and 2 pass, 3
    // fails and 4 passes, the result is 2, where the backward search would return 4.
    guide::GuideEntryInfo* best = entries.front();
    for (size_t i = 1; i < entries.size(); ++i) {
        guide::GuideEntryInfo* entry = entries[i];
        // An unavailable entry ends the walk, while one for another chapter or without keywords is
        // merely stepped over.
        if (!IsEntryAvailable(entry))
            break;
        if (!considered(entry))
            continue;
        if (!KeywordsPass(entry->locationData))
            return best;
        best = entry;
    }
    return best;
}

// Returns the first entry in table order with a ready checkpoint among those it names; failing
// that, the first matching entry that names none.
guide::GuideEntryInfo* HOMStrategyGuide::CheckpointSearch()
{
    HOMCheckpointManager& checkpoints = HOMCheckpointManager::Get();
    const checkpoint::CheckpointData& table = checkpoints.Table();
    const std::vector<checkpoint::CheckpointInfo*>& order = table.Checkpoints();
    guide::GuideEntryInfo* fallback = nullptr;
    for (guide::GuideEntryInfo* entry : guide::GuideEntryData::Get().GetAll()) {
        // The whole locationInfo is taken as one chapter name here, not in the list form that
        // GuideLocation reads. Empty text is skipped whatever MatchEmptyLocation says.
        if (!IsEntryAvailable(entry) || entry->locationInfo.empty() || !ChapterMatches({entry->locationInfo}))
            continue;
        if (entry->locationData.empty()) {
            if (!fallback)
                fallback = entry;
            continue;
        }
        const GuideCheckpointSpan span = GuideCheckpointSpan::Parse(entry->locationData);
        if (span.isRange) {
            const checkpoint::CheckpointInfo* from = table.Find(span.from);
            const checkpoint::CheckpointInfo* to = table.Find(span.to);
            if (!from || !to) {
                LOG_MSG(util::MSG_BADDATA, kLog) << "Failed to get one or both checkpoints: " << entry->locationData;
                continue;
            }
            int32_t low = from->index;
            int32_t high = to->index;
            // A range written backwards is logged but still used: indexes 7 and 3 are searched as
            // 3 to 7.
            if (high < low) {
                LOG_MSG(util::MSG_BADDATA, kLog) << "From and To are swapped: " << entry->locationData;
                std::swap(low, high);
            }
            // Both ends are included. This relies on a checkpoint's index being its position in
            // Checkpoints(); the size test keeps the access inside the list.
            for (int32_t i = low; i <= high && i < static_cast<int32_t>(order.size()); ++i)
                if (checkpoints.IsReady(order[static_cast<size_t>(i)], false, true))
                    return entry;
            continue;
        }
        // An unknown name is logged and the remaining names still count, whereas a range with an
        // unknown end drops the entry.
        for (const std::string& name : span.names) {
            const checkpoint::CheckpointInfo* info = table.Find(name);
            if (!info)
                LOG_MSG(util::MSG_BADDATA, kLog) << "Unknown checkpoint: " << name;
            else if (checkpoints.IsReady(info, false, true))
                return entry;
        }
    }
    return fallback;
}

// --- The last entry ----------------------------------------------------------------------

guide::GuideEntryInfo* HOMStrategyGuide::SavedLastEntry()
{
    HOMGameRMS* store = HOMGameRMS::Get();
    std::string name;
    if (!store || !store->GetStringData().Get(GetSaveSection(), kLastAccessKey, &name, nullptr, nullptr,
                                              GenStringData::kKeep))
        return nullptr;
    // The save holds a name and not a pointer, so the entry is looked up and its availability
    // tested anew each time.
    guide::GuideEntryInfo* entry = guide::GuideEntryData::Get().Find(name);
    return IsEntryAvailable(entry) ? entry : nullptr;
}

// Callers test GetSaveSection first, because an empty section turns remembering off. Without a
// store nothing is saved.
void HOMStrategyGuide::SaveLastAccess(const std::string& entryName)
{
    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->GetStringData().Set(GetSaveSection(), kLastAccessKey, entryName, {});
}

} // namespace hom
