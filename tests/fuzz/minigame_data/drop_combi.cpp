// The drop combination's checks of the minigame data fuzz target. Each line
// of the text is the CustomData of one entry over a pool of room items
// (every third entry static, a surface), so recipes, ids, goals, surfaces
// and used-up ids come from the input. The game is played with several
// option sets: every item dropped on every other, every item clicked with
// nothing held, ticks until AutoVerify has nothing pending, a hint, the
// skip, the reset and the close. Every record keeps an item of the room,
// what lies on a surface and what waits for confirmation are records of the
// game, a hint answers 0 or 2, the skip leaves no hidden record wrong, and
// the close leaves nothing behind.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/drop/hom_minigame_drop_combi.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/fuzz/family_checks.h"

namespace {

// Enough entries for recipes to chain over every pool item; more add nothing new.
constexpr size_t kMaxEntries = 12;
constexpr int kMaxFrames = 400;

using Record = hom::HOMMinigameDropBase::DROP_ITEMSET;

class CombiItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

bool IsRecord(const hom::HOMMinigameDropCombi& game, const Record* record)
{
    return std::find(game.records.begin(), game.records.end(), record) != game.records.end();
}

void Check(const hom::HOMMinigameDropCombi& game, const hom::HOMRoom& room)
{
    for (const Record* record : game.records)
        if (record->item && std::find(room.items.begin(), room.items.end(), record->item) == room.items.end())
            std::abort();
    for (const auto& [key, surface] : game.surfaces) {
        if (!IsRecord(game, surface->record))
            std::abort();
        for (const auto& [name, lying] : surface->items)
            if (!IsRecord(game, lying))
                std::abort();
    }
    for (const Record* record : game.pending)
        if (!IsRecord(game, record))
            std::abort();
}

void Click(hom::HOMMinigameDropCombi& game, hom::HOMItem* item, const hom::HOMRoom& room)
{
    hom::HOMGameItem click(item);
    const int32_t result = game.OnItemClick(&click);
    if (result != 0 && result != 1 && result != hom::HOMMinigameBase::kClickSwallowed)
        std::abort();
    Check(game, room);
}

void CheckCombiTexts(const std::string& text)
{
    hom::HOMRoom room;
    const char* const pool[] = {"a", "b", "c", "d", "e", "f"};
    for (const char* name : pool) {
        auto* item = new CombiItem(&room);
        item->name = name;
        room.AddItem(item);
    }
    hom::ItemListInfo list{"fuzzed", {}};
    const std::vector<std::string> lines = util::Tokenize(text, "\n", false);
    for (size_t i = 0; i < lines.size() && i < kMaxEntries; ++i) {
        hom::ItemListEntry entry;
        entry.item = pool[i % 6];
        entry.customData = lines[i];
        entry.isStatic = i % 3 == 2;
        list.entries.push_back(entry);
    }
    const char* const settings[] = {"", "SurfaceCombi,WrongCombiTooltip", "AutoVerify,ClearOnCorrect",
                                    "SurfaceCombi,AutoVerify,ClearOnCorrect", "LockCorrect,KeepCursor"};
    for (const char* parameters : settings) {
        hom::MinigameInfo row;
        row.Name = "fuzzed";
        row.Type = "drop_combi";
        row.params.Parse(parameters, true);
        std::unique_ptr<hom::HOMMinigameBase> made(
            hom::HOMMinigameFactory::Instance().Create("drop_combi", &row, &room, nullptr));
        auto* game = dynamic_cast<hom::HOMMinigameDropCombi*>(made.get());
        if (!game)
            std::abort();
        game->itemList = &list;
        game->SetupItems();
        game->Open();
        Check(*game, room);
        for (hom::HOMItem* held : room.items)
            for (hom::HOMItem* target : room.items) {
                Click(*game, held, room);
                Click(*game, target, room);
                game->OnMisclick();
            }
        for (hom::HOMItem* item : room.items)
            Click(*game, item, room);
        for (int frame = 0; frame < kMaxFrames && !(game->pending.empty() && game->automators.empty()); ++frame)
            game->Tick(0.05f);
        if (!game->pending.empty())
            std::abort();
        Check(*game, room);
        const int32_t hint = game->ShowHint(0);
        if (hint != 0 && hint != 2)
            std::abort();
        Check(*game, room);
        game->OnComplete();
        for (const Record* record : game->records)
            if (record->item && !record->item->Visible && !record->correct)
                std::abort();
        game->Reset(nullptr);
        Check(*game, room);
        game->Close();
        if (!game->records.empty() || game->surfaces.Count() != 0 || !game->keys.empty() || !game->recipes.empty())
            std::abort();
        for (hom::HOMItem* item : room.items) {
            item->SetVisible(true);
            item->SetActive(true);
        }
    }
}

[[maybe_unused]] const int registered = fuzzkit::AddFamilyCheck("drop_combi", &CheckCombiTexts);

} // namespace
