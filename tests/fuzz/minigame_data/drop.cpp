// The drop kinds' checks of the minigame data fuzz target. Each line of
// the text is the CustomData and the GroupID of a target entry (after two
// pots carrying red and blue), and the whole text is the row's group
// definitions; the colour dropper and the group dropper play it with
// several option sets: every record keeps an item of the room or none,
// every group keeps only entries with a value and a count above 0, the
// deal ends, clicks on every item answer 0, 1 or 3, a hint answers 0 or 2
// and its automator ends, the skip leaves every target correct, and a
// stored colour drop taken back shows each kept value again.
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/drop/hom_minigame_colordropper_group.h"
#include "hom/minigames/save/minigame_save_records.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/fuzz/family_checks.h"

namespace {

// Enough lines for every pot, target and group to meet; the rest add nothing new.
constexpr size_t kMaxTargets = 12;
constexpr int kMaxFrames = 400;

class DropItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

bool InRoom(const hom::HOMRoom& room, const hom::HOMItem* item)
{
    for (const hom::HOMItem* present : room.items)
        if (present == item)
            return true;
    return false;
}

void CheckRecords(hom::HOMMinigameDropBase& game, const hom::HOMRoom& room)
{
    for (const hom::HOMMinigameDropBase::DROP_ITEMSET* record : game.records)
        if (record->item && !InRoom(room, record->item))
            std::abort();
    auto* grouped = dynamic_cast<hom::HOMMinigameColorDropperGroup*>(&game);
    if (!grouped)
        return;
    int32_t complete = 0;
    for (const auto& [key, group] : grouped->groups) {
        if (group->name.empty() || group->entries.empty())
            std::abort();
        for (const auto& entry : group->entries)
            if (entry.value.empty() || entry.required < 1 || entry.found < 0)
                std::abort();
        complete += group->complete ? 1 : 0;
    }
    if (complete != grouped->completeGroups)
        std::abort();
}

void Settle(hom::HOMMinigameDropBase& game)
{
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        if (game.automators.empty())
            return;
        game.Tick(0.05f);
    }
    std::abort();
}

// Every item of the room clicked in turn, twice over.
void ClickAll(hom::HOMMinigameDropBase& game, hom::HOMRoom& room, const hom::HOMRoom& owner)
{
    for (int pass = 0; pass < 2; ++pass)
        for (hom::HOMItem* item : room.items) {
            hom::HOMGameItem click(item);
            const int32_t result = game.OnItemClick(&click);
            if (result != 0 && result != 1 && result != hom::HOMMinigameBase::kClickSwallowed)
                std::abort();
            CheckRecords(game, owner);
        }
}

std::unique_ptr<hom::HOMMinigameDropBase> Make(const char* key, hom::MinigameInfo& row, hom::HOMRoom& room,
                                               const hom::ItemListInfo& list)
{
    std::unique_ptr<hom::HOMMinigameBase> made(hom::HOMMinigameFactory::Instance().Create(key, &row, &room, nullptr));
    auto* game = dynamic_cast<hom::HOMMinigameDropBase*>(made.get());
    if (!game)
        std::abort();
    made.release();
    game->itemList = &list;
    game->SetupItems();
    return std::unique_ptr<hom::HOMMinigameDropBase>(game);
}

// The colour drop's record kept and taken back by a new game of the row.
void CheckSaved(hom::HOMMinigameDropBase& game, hom::MinigameInfo& row, hom::HOMRoom& room,
                const hom::ItemListInfo& list)
{
    const auto* kind = hom::minigame_save::FindRecordKind("colordrop");
    if (!kind)
        std::abort();
    hom::HOMMinigameSaveData::MINIGAME_SAVE entry{"colordrop", kind->create, kind->read, kind->write};
    std::unique_ptr<hom::DropSaveData> record(
        static_cast<hom::DropSaveData*>(kind->create(entry, kind->read, kind->write)));
    if (!record->Store(game))
        std::abort();
    auto back = Make("colordrop", row, room, list);
    if (!record->Restore(*back))
        return;
    CheckRecords(*back, room);
    // Records that share an item are all kept; the first of them shows the last value kept.
    std::map<std::string, std::string> last;
    for (const hom::DropSaveData::Drop& kept : record->drops)
        if (!kept.target.empty())
            last[kept.piece] = kept.target;
    for (const auto& [name, value] : last) {
        bool shown = false;
        for (const hom::HOMMinigameDropBase::DROP_ITEMSET* restored : back->records)
            if (restored->item && restored->item->name == name) {
                shown = restored->current == value;
                break;
            }
        if (!shown)
            std::abort();
    }
    back->Close();
}

void CheckDropTexts(const std::string& text)
{
    hom::HOMRoom room;
    for (const char* name : {"pot_red", "pot_blue", "a", "b", "c", "ared", "bblue"}) {
        auto* item = new DropItem(&room);
        item->name = name;
        room.AddItem(item);
    }
    hom::ItemListInfo list{"fuzzed", {}};
    for (const auto& [name, data] : {std::pair{"pot_red", "source[red]"}, std::pair{"pot_blue", "source[blue]"}}) {
        hom::ItemListEntry entry;
        entry.item = name;
        entry.customData = data;
        list.entries.push_back(entry);
    }
    const std::vector<std::string> lines = util::Tokenize(text, "\n", false);
    const char* const items[] = {"a", "b", "c"};
    for (size_t i = 0; i < lines.size() && i < kMaxTargets; ++i) {
        hom::ItemListEntry entry;
        entry.item = items[i % 3];
        entry.customData = lines[i];
        entry.params = "GroupID['" + lines[i] + "']";
        list.entries.push_back(entry);
    }
    const char* const settings[] = {"ColorOnly,PropertyAsImage", "PropertyAsImage,ColorCorrectOnly,HideSelected",
                                    "LockCorrect,HighlightHint,KeepCursor", "GlobalRefresh,ColorOnly,PropertyAsImage",
                                    "RefreshGroupOnly,PropertyAsImage"};
    for (const char* key : {"colordrop", "colordropgroup"})
        for (const char* parameters : settings) {
            hom::MinigameInfo row;
            row.Name = "fuzzed";
            row.Type = key;
            row.CustomData = text;
            row.params.Parse(parameters, true);
            auto game = Make(key, row, room, list);
            game->Open();
            CheckRecords(*game, room);
            ClickAll(*game, room, room);
            const int32_t hint = game->ShowHint(0);
            if (hint != 0 && hint != 2)
                std::abort();
            Settle(*game);
            game->OnMisclick();
            if (std::string(key) == "colordrop")
                CheckSaved(*game, row, room, list);
            game->OnComplete();
            for (const hom::HOMMinigameDropBase::DROP_ITEMSET* record : game->records)
                if (!record->isSource && record->item && !record->correct)
                    std::abort();
            game->Reset(nullptr);
            CheckRecords(*game, room);
            game->Close();
            if (!game->records.empty())
                std::abort();
            // The room's items shown and clickable again for the next game.
            for (hom::HOMItem* item : room.items) {
                item->TempInvisible = false;
                item->SetActive(true);
            }
        }
}

[[maybe_unused]] const int registered = fuzzkit::AddFamilyCheck("drop", &CheckDropTexts);

} // namespace
