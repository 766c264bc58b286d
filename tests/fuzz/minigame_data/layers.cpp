// The layer group's checks of the minigame data fuzz target. Each line of
// the text is one item's group (its entry's CustomData) and, through its
// length and first character, the item's layer in the layout; the bytes of
// the text choose the clicks. After every click the records are in layer
// order, the clicked item is at the front, and the win test agrees with a
// plain reading of the groups; the skip puts every item back on the
// layout's layer and the close leaves nothing behind.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/layers/hom_minigame_layergroup.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/fuzz/family_checks.h"

namespace {

// Enough items for groups to interleave; more add nothing new.
constexpr size_t kMaxItems = 10;
constexpr size_t kMaxClicks = 64;

using Record = hom::HOMMinigameLayerBase::LayerRecord;

class LayerItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

// Whether each group's items lie in one run of the records' order.
bool Together(const std::vector<Record*>& records)
{
    for (size_t i = 0; i < records.size(); ++i)
        for (size_t j = i + 2; j < records.size(); ++j) {
            const std::string& group = records[i]->entry->customData;
            if (!util::EqualsNoCase(group, records[j]->entry->customData))
                continue;
            for (size_t k = i + 1; k < j; ++k)
                if (!util::EqualsNoCase(group, records[k]->entry->customData))
                    return false;
        }
    return true;
}

void CheckLayerTexts(const std::string& text)
{
    hom::HOMRoom room;
    hom::ItemListInfo list{"fuzzed", {}};
    const std::vector<std::string> lines = util::Tokenize(text, "\n", false);
    for (size_t i = 0; i < lines.size() && i < kMaxItems; ++i) {
        auto* item = new LayerItem(&room);
        item->name = "book_" + std::to_string(i);
        item->layer = static_cast<int32_t>(lines[i].size() % 7) + (lines[i].empty() ? 0 : lines[i][0] % 5) - 2;
        room.AddItem(item);
        hom::ItemListEntry entry;
        entry.item = item->name;
        entry.customData = lines[i];
        list.entries.push_back(entry);
    }
    hom::MinigameInfo row;
    row.Name = "fuzzed";
    row.Type = "layergroup";
    std::unique_ptr<hom::HOMMinigameBase> made(
        hom::HOMMinigameFactory::Instance().Create("layergroup", &row, &room, nullptr));
    auto* game = dynamic_cast<hom::HOMMinigameLayerGroup*>(made.get());
    if (!game)
        std::abort();
    game->itemList = &list;
    game->SetupItems();
    game->Open();
    if (game->CheckSolved())
        std::abort();
    for (size_t c = 0; c < text.size() && c < kMaxClicks && !room.items.empty(); ++c) {
        hom::HOMItem* item = room.items[static_cast<unsigned char>(text[c]) % room.items.size()];
        hom::HOMGameItem click(item);
        const int32_t result = game->OnItemClick(&click);
        if (result != 0 && result != 1)
            std::abort();
        if (result == 0)
            continue;
        if (item->layer != game->TargetLayer(game->RecordOf(item)))
            std::abort();
        for (size_t i = 1; i < game->records.size(); ++i)
            if (game->records[i - 1]->item->layer < game->records[i]->item->layer)
                std::abort();
        if (game->CheckSolved() != Together(game->records))
            std::abort();
    }
    game->Complete();
    for (const Record* record : game->records)
        if (record->item->layer != record->initialLayer)
            std::abort();
    game->Close();
    if (!game->records.empty() || game->hovered)
        std::abort();
}

[[maybe_unused]] const int registered = fuzzkit::AddFamilyCheck("layers", &CheckLayerTexts);

} // namespace
