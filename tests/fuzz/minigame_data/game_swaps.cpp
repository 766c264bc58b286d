// The game's swap kinds' texts in the minigame data fuzz target: each of
// the first lines of the input is read as a path swap's switch expression
// and visible items, a potion swap's weight and indicator AppData, a scale
// swap's group|weight, and a trigger swap's group, id and trigger
// parameters; the whole text as every kind's parameters. Whatever they
// say, every place is held by exactly one piece through clicks on every
// item, hints, ticks, the skip and completion; a switch's paths are path
// records of the game; the flask holds at most three potions, heaviest
// first, each of weight 1 or more; a trigger's slots are distinct slots of
// the minigame.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/tokenizer.h"
#include "game/minigames/wyr_minigame_pathswap.h"
#include "game/minigames/wyr_minigame_potionswap.h"
#include "game/minigames/wyr_minigame_scaleswap.h"
#include "game/minigames/wyr_minigame_swaps.h"
#include "game/minigames/wyr_minigame_triggerswap.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/fuzz/family_checks.h"
#include "tests/support/memory_script_source.h"

namespace {

// Every line gets a fresh room and six games (one path swap, two potion swaps, one scale swap, two
// trigger swaps), so one input plays at most 48 games.
constexpr size_t kMaxLines = 8;
constexpr int kFrames = 40;

// Waypoints 1 .. 4 on the centres of g1, g2, g4 and g5; paths 1-2, two
// between 1 and 3, and 3-4.
constexpr const char* kLayout = R"(
Waypoints = {
  { UID = 1, Pos = { 0.25, 0.15 } }, { UID = 2, Pos = { 0.35, 0.15 } },
  { UID = 3, Pos = { 0.25, 0.25 } }, { UID = 4, Pos = { 0.35, 0.25 } },
  { UID = 9, Pos = { 0.9, 0.9 } },
}
Links = {}
Paths = {
  { PathPoints = { 1, 2 }, Linear = 1 },
  { PathPoints = { 1, 9, 3 }, Linear = 1 },
  { PathPoints = { 3, 1 }, Linear = 1 },
  { PathPoints = { 3, 4 }, Linear = 1 },
}
Volumes = {}
)";

// SetImage keeps only the name, so a kind may give an item any picture name from the input without
// a sprite being looked up.
class PlainItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
    void SetImage(const std::string& name) override { image = name; }
};

// g1 .. g9 on a 3 x 3 board of tenths of the screen, the fixtures beside
// it, and the items the line may name.
void FillRoom(hom::HOMRoom& room, const std::vector<std::string>& extra)
{
    // An empty name or one already in the room adds nothing. A line reading "g1" or "lever"
    // therefore makes the list's entries meet the existing item instead of a second one of that
    // name.
    const auto add = [&room](const std::string& name, float x, float y) {
        if (name.empty() || room.FindItem(name, false, nullptr))
            return;
        auto* item = new PlainItem(&room);
        item->name = name;
        item->size = {0.1f, 0.1f};
        item->SetPos({x, y}, true);
        // Play puts every item back here when its game is over, so homePos has to be the starting
        // place.
        item->homePos = item->pos;
        item->SetActive(true);
        room.AddItem(item);
    };
    // The position is the box's corner, not its centre: g5 (i = 4) goes to (0.3, 0.2), and with a
    // size of 0.1 its centre is (0.35, 0.25), which is waypoint 4. Changing the step, origin or
    // size here means changing kLayout too.
    for (int i = 0; i < 9; ++i)
        add("g" + std::to_string(i + 1), 0.2f + static_cast<float>(i % 3) * 0.1f,
            0.1f + static_cast<float>(i / 3) * 0.1f);
    // x grows before it is used, so the fixtures stand from 0.1 (flask) to 0.7 (lamp), below the
    // board.
    float x = 0.0f;
    for (const char* name : {"flask", "drain", "level_1", "level_2", "level_3", "lever", "lamp"})
        add(name, x += 0.1f, 0.8f);
    for (const std::string& name : extra)
        add(name, 0.9f, 0.9f);
}

// Mind the argument order: the third text is the AppData and the fourth the Params, so an entry
// that has only Params passes two empty texts first.
hom::ItemListEntry Entry(const std::string& item, const std::string& customData, const std::string& appData = "",
                         const std::string& params = "")
{
    hom::ItemListEntry entry;
    entry.item = item;
    entry.customData = customData;
    entry.appData = appData;
    entry.params = params;
    return entry;
}

// Sorted, the places of the n pieces with an item must read 0 .. n-1. Places 0, 1, 1 fail at index
// 2 and 0, 2 fail at index 1, so one comparison finds duplicates, gaps and negative places alike.
// Pieces without an item are left out.
void CheckPlaces(const hom::HOMMinigameSwapBase& game)
{
    std::vector<int32_t> places;
    for (const hom::SWAPPIECE_INFO* piece : game.pieces)
        if (piece->item)
            places.push_back(piece->place);
    std::sort(places.begin(), places.end());
    for (size_t i = 0; i < places.size(); ++i)
        if (places[i] != static_cast<int32_t>(i))
            std::abort();
}

void CheckKind(const hom::HOMMinigameSwapBase& game)
{
    CheckPlaces(game);
    if (const auto* path = dynamic_cast<const WyrMinigamePathSwap*>(&game))
        for (const WyrMinigamePathSwap::SWITCH_INFO* record : path->switches) {
            if (!record->item)
                std::abort();
            // Paths are compared by address only, so a stale pointer is caught without being read.
            for (const hom::SWAPPATH_INFO* enabled : record->paths)
                if (std::find(path->paths.begin(), path->paths.end(), enabled) == path->paths.end())
                    std::abort();
        }
    if (const auto* potion = dynamic_cast<const WyrMinigamePotionSwap*>(&game)) {
        if (potion->potions.size() > static_cast<size_t>(WyrMinigamePotionSwap::kLevels))
            std::abort();
        // Equal weights may stand side by side: 5, 5, 2 passes, 2, 5 aborts.
        for (size_t i = 0; i < potion->potions.size(); ++i)
            if (potion->potions[i].second < 1 || (i > 0 && potion->potions[i].second > potion->potions[i - 1].second))
                std::abort();
    }
    if (const auto* trigger = dynamic_cast<const WyrMinigameTriggerSwap*>(&game)) {
        const int32_t count = static_cast<int32_t>(game.pieces.size());
        for (const WyrMinigameTriggerSwap::TRIGGER_INFO& record : trigger->triggerList) {
            if (!record.piece)
                std::abort();
            // Sorting a copy leaves the game's own slot order alone, and adjacent_find needs equal
            // slots side by side: 2, 0, 2 becomes 0, 2, 2.
            std::vector<int32_t> slots = record.slots;
            std::sort(slots.begin(), slots.end());
            if (std::adjacent_find(slots.begin(), slots.end()) != slots.end())
                std::abort();
            for (int32_t slot : slots)
                if (slot < 0 || slot >= count)
                    std::abort();
        }
    }
}

// Needs the kinds registered and the layout file in place beforehand. The list must outlive the
// call's game, which holds a pointer to it, and the room is handed back ready for the next game.
void Play(const char* key, const hom::ItemListInfo& list, const std::string& parameters, hom::HOMRoom& room)
{
    hom::MinigameInfo row;
    row.Name = "fuzzed";
    row.Type = key;
    row.Layout = "fuzzed";
    row.params.Parse(parameters, true);
    std::unique_ptr<hom::HOMMinigameBase> made(hom::HOMMinigameFactory::Instance().Create(key, &row, &room, nullptr));
    // Only a second view of the game that made owns; it must not be used after made.reset().
    auto* game = dynamic_cast<hom::HOMMinigameSwapBase*>(made.get());
    if (!game)
        std::abort();
    // The kind reads its list by name from the table; the check hands it over.
    game->itemList = &list;
    game->SetupPieces();
    game->Open();
    CheckKind(*game);
    auto* potion = dynamic_cast<WyrMinigamePotionSwap*>(game);
    for (int pass = 0; pass < 2; ++pass) {
        for (hom::HOMItem* item : room.items) {
            hom::HOMGameItem click(item);
            game->OnItemClick(&click);
            // The first pass pours pieces[0], the second pieces[1], or pieces[0] again if there is
            // just one; the empty test also keeps the modulo from dividing by zero. With one pour
            // per room item, at least 16 a pass, the flask's limit is put under pressure.
            if (potion && !game->pieces.empty())
                potion->PourPotion(game->pieces[static_cast<size_t>(pass) % game->pieces.size()]);
            game->Tick(0.05f);
            game->IsRoundComplete();
            CheckKind(*game);
        }
        const int32_t hint = game->ShowHint(0);
        if (hint != 0 && hint != 2)
            std::abort();
        // Gives whatever the clicks and the hint started two seconds of game time (40 x 0.05)
        // before the places are checked again.
        for (int frame = 0; frame < kFrames; ++frame) {
            game->Tick(0.05f);
            game->IsRoundComplete();
        }
        CheckKind(*game);
    }
    game->OnComplete();
    for (int frame = 0; frame < kFrames; ++frame) {
        game->Tick(0.05f);
        game->IsRoundComplete();
    }
    CheckKind(*game);
    game->Close();
    // The game goes before the items are reset, so nothing of it can act on them afterwards.
    made.reset();
    // The same room serves all six games of a line; an item left hidden, inactive, turned or moved
    // would carry over into the next one.
    for (hom::HOMItem* item : room.items) {
        item->SetVisible(true);
        item->TempInvisible = false;
        item->SetActive(true);
        item->SetRotation(0.0f, false);
        item->SetPos(item->homePos, true);
    }
}

void CheckGameSwapTexts(const std::string& text)
{
    // Has to come before the first Play, which aborts if the factory makes no swap game for the
    // key.
    RegisterWyrSwapMinigames();
    testkit::MemoryScriptSource files;
    // The file's name matches the Layout that Play writes into its row.
    files.Put("layouts/fuzzed.lua", kLayout);
    const std::vector<std::string> lines = util::Tokenize(text, "\n", false);
    for (size_t i = 0; i < lines.size() && i < kMaxLines; ++i) {
        const std::string& line = lines[i];
        hom::HOMRoom room;
        FillRoom(room, {line});
        // The line comes both wrapped and raw: "3" gives the lever "switch[3]" and the lamp
        // "switch[1,2|3]", while g9 takes the bare text and so can bring a whole expression of its
        // own.
        const hom::ItemListInfo paths{"fuzzed",
                                      {Entry("g1", ""), Entry("g2", ""), Entry("g4", ""), Entry("g5", ""),
                                       Entry("lever", "switch[" + line + "]", line), Entry("g9", line, line),
                                       Entry("lamp", "switch[1,2|" + line + "]", "lamp;" + line)}};
        Play(WyrMinigamePathSwap::kKey, paths, text, room);
        const hom::ItemListInfo potions{"fuzzed",
                                        {Entry("g1", "", "weight[" + line + "]"), Entry("g2", "", "weight[5]"),
                                         Entry("g3", "", line), Entry("g4", "", "weight[2]"),
                                         Entry("flask", "", "indicator[]"), Entry("drain", "", "indicator[reset]"),
                                         Entry("level_1", "", "indicator[layer1]"),
                                         Entry("level_2", "", "indicator[" + line + "]"),
                                         Entry("level_3", "", "indicator[layer3]"), Entry(line, "", "indicator[]")}};
        Play(WyrMinigamePotionSwap::kKey, potions, text, room);
        // Played with a fixed option as well, so that dragging is covered whatever the input says.
        Play(WyrMinigamePotionSwap::kKey, potions, "DragItems", room);
        const hom::ItemListInfo scales{"fuzzed", {Entry("g1", "a|" + line), Entry("g2", "b|3"), Entry("g3", line),
                                                  Entry("g4", "a|2"), Entry("lever", ""), Entry(line, "")}};
        Play(WyrMinigameScaleSwap::kKey, scales, text, room);
        // The fixed ids a, b and d give the triggers something to find. A line "b" turns g5's text
        // into "trigger[a,b,b]", the repeated id that the distinct-slots check in CheckKind is
        // there for.
        const hom::ItemListInfo triggers{
            "fuzzed",
            {Entry("g1", "", "", "group[x],id[a]"), Entry("g2", "", "", "group[x],id[b]"),
             Entry("g3", "", "", "group[" + line + "],id[" + line + "]"), Entry("g4", "", "", "id[d]"),
             Entry("g5", "", "", "trigger[a,b," + line + "]"), Entry("g6", "", "", "trigger[" + line + "]"),
             Entry("g7", "", "", line), Entry("g8", "", "", "trigger[d,a]")}};
        Play(WyrMinigameTriggerSwap::kKey, triggers, text, room);
        Play(WyrMinigameTriggerSwap::kKey, triggers, "NoHintAtGroup['" + line + "']", room);
    }
}

// Initialising this constant at program start is what enters the check under its name.
const int registered = fuzzkit::AddFamilyCheck("game_swaps", &CheckGameSwapTexts);

} // namespace
