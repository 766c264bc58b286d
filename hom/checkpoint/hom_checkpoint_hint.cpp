/*
 * Parses checkpoint hint text into per-room lists and later answers which items of a room the due
 * checkpoints point at. Register resolves room and item names once, so GetHintItems works from
 * stored pointers and tests just what changes during play: chapter, readiness and item state.
 * Registration has to come before the queries, because a room without a set yields nothing.
 */
#include "hom/checkpoint/hom_checkpoint_hint.h"

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/checkpoint/checkpoint_data.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/checkpoint/store_chapter_progress.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/story_data.h"

namespace hom {

namespace {

constexpr const char* kSeparators = ",;|";

} // namespace

HOMCheckpointHint& HOMCheckpointHint::Get()
{
    static HOMCheckpointHint hints;
    return hints;
}

bool IsUsableForHint(const HOMItem& item)
{
    // An item without a state object is not barred from hints. The prerequisite check comes last,
    // so it runs just for items that passed the flag tests.
    return item.IsVisible() && item.Active && !(item.state && item.state->IsHintDisabled()) &&
           GetItemServices().CheckPrerequisites(&item);
}

int32_t HOMCheckpointHint::Register(const checkpoint::CheckpointInfo* info)
{
    if (!info || info->HintData.empty())
        return 0;
    const std::string& text = info->HintData;
    int32_t count = 0;
    // Brackets keep a room's item list together.
    for (const std::string& term : util::Tokenize(text, kSeparators, true, "[]")) {
        // The text "hall[key;lamp],attic[rope]" gives two terms; the first splits into room "hall"
        // and list "key;lamp", which the inner loop splits again.
        std::string roomName;
        std::string itemNames;
        util::SplitBrackets(term, roomName, itemNames, '[', ']');
        roomName = util::Trim(roomName);
        if (roomName.empty() || itemNames.empty())
            continue;
        const RoomInfo* room = RoomData::Get().Find(roomName);
        if (!room) {
            LOG_MSG(util::MSG_BADDATA, "checkpoint_hint")
                << "Checkpoint HintData '" << text << "' contains invalid room '" << roomName << "' !!";
            continue;
        }
        // Counted before the items are looked up, so a known room counts even if none of its items
        // is known.
        ++count;
        // Checkpoints naming the same room share one set. Entries are not compared, so registering
        // a checkpoint twice doubles them.
        CheckpointHintSet* set = sets_.Find(roomName);
        if (!set) {
            set = new CheckpointHintSet{room, {}};
            sets_.Add(roomName, set);
        }
        for (const std::string& itemName : util::Tokenize(itemNames, kSeparators)) {
            if (const ItemInfo* item = ItemData::Get().Find(itemName))
                set->entries.emplace_back(info, item);
            else
                LOG_MSG(util::MSG_BADDATA, "checkpoint_hint")
                    << "Checkpoint HintData '" << text << "' contains invalid item '" << itemName << "' !!";
        }
    }
    return count;
}

int32_t HOMCheckpointHint::GetHintItems(std::vector<HOMItem*>& out, HOMRoom* room, bool usableOnly) const
{
    const CheckpointHintSet* set = room ? sets_.Find(room->name) : nullptr;
    if (!set)
        return 0;
    const ChapterProgress* progress = CurrentChapterProgress();
    const HOMCheckpointManager& checkpoints = HOMCheckpointManager::Get();
    int32_t count = 0;
    for (const auto& [checkpoint, item] : set->entries) {
        // Tested at query time rather than at registration, because chapter and readiness change
        // as the player advances.
        if (!ChapterData::Get().IsCurrentChapter(checkpoint->Group, false, progress) ||
            !checkpoints.IsReady(checkpoint, false, true))
            continue;
        std::vector<HOMItem*> found;
        room->FindItemsByInfo(item, found, false);
        for (HOMItem* each : found)
            if (!usableOnly || IsUsableForHint(*each)) {
                // The caller's list is not cleared first, and an item reached through two due
                // entries is appended and counted twice.
                out.push_back(each);
                ++count;
            }
    }
    return count;
}

} // namespace hom
