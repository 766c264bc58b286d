// The swap kinds' texts in the minigame data fuzz target: each of the
// first lines of the input is read as a scale swap's group|weight and
// platform[group], a group swap's group and IgnoreRotationGroups, a sprite
// swap's group[sprite], a path swap's trigger[waypoints] and a trigger
// swap's trig[a,b] and trigger[a,b], and the whole text as every kind's
// parameters. Whatever they say, the deal ends, every place is held by
// exactly one piece through clicks on every item, hints, ticks, the skip
// and completion; a scale swap keeps one weight of 0 or more a piece and
// puts each piece in one group at most; a trigger's two places are
// distinct places of the minigame; every path record names a path.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/swap/hom_minigame_movescaleswap.h"
#include "hom/minigames/kinds/swap/hom_minigame_pathswap.h"
#include "hom/minigames/kinds/swap/hom_minigame_scaleindicatorswap.h"
#include "hom/minigames/kinds/swap/hom_minigame_triggerswap.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/fuzz/family_checks.h"
#include "tests/support/memory_script_source.h"

namespace {

constexpr size_t kMaxLines = 8;
constexpr int kFrames = 40;

// Waypoints 1 .. 4 on the centres of t1, t2, t4 and t5, and 9 off the
// board; paths 1-2, 1-9-4 and 4-5.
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
  { PathPoints = { 3, 4 }, Linear = 1 },
}
Volumes = {}
)";

class PlainItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
    void SetImage(const std::string& name) override { image = name; }
};

// t1 .. t9 on a 3 x 3 board of tenths of the screen, the beam, the plate
// and the lever beside it, and the sprite variants the texts may name.
void FillRoom(hom::HOMRoom& room, const std::vector<std::string>& extra)
{
    const auto add = [&room](const std::string& name, float x, float y) {
        if (room.FindItem(name, false, nullptr))
            return;
        auto* item = new PlainItem(&room);
        item->name = name;
        item->size = {0.1f, 0.1f};
        item->SetPos({x, y}, true);
        item->homePos = item->pos;
        item->SetActive(true);
        room.AddItem(item);
    };
    for (int i = 0; i < 9; ++i)
        add("t" + std::to_string(i + 1), 0.2f + static_cast<float>(i % 3) * 0.1f,
            0.1f + static_cast<float>(i / 3) * 0.1f);
    float x = 0.0f;
    for (const char* name : {"beam", "plate", "lever", "cup_r", "cup_g", "cup_b"})
        add(name, x += 0.1f, 0.8f);
    for (const std::string& name : extra)
        add(name, 0.9f, 0.9f);
}

hom::ItemListEntry Entry(const std::string& item, const std::string& customData)
{
    hom::ItemListEntry entry;
    entry.item = item;
    entry.customData = customData;
    return entry;
}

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
    const int32_t count = static_cast<int32_t>(game.pieces.size());
    if (const auto* scale = dynamic_cast<const hom::HOMMinigameScaleSwap*>(&game)) {
        if (scale->weights.size() != game.pieces.size())
            std::abort();
        for (int32_t weight : scale->weights)
            if (weight < 0)
                std::abort();
        std::vector<int> seen(game.pieces.size(), 0);
        for (auto group : scale->groups)
            for (int32_t member : group.value->members)
                if (member < 0 || member >= count || ++seen[static_cast<size_t>(member)] > 1)
                    std::abort();
    }
    if (const auto* trigger = dynamic_cast<const hom::HOMMinigameTriggerSwap*>(&game))
        for (const hom::SWAPTRIGGER_INFO& record : trigger->triggers)
            if (!record.trigger || record.placeA < 0 || record.placeB < 0 || record.placeA >= count ||
                record.placeB >= count || record.placeA == record.placeB)
                std::abort();
    if (const auto* path = dynamic_cast<const hom::HOMMinigamePathSwap*>(&game))
        for (const hom::SWAPPATH_INFO* record : path->paths)
            if (!record || !record->path)
                std::abort();
}

void Play(const char* key, const hom::ItemListInfo& list, const std::string& parameters, hom::HOMRoom& room)
{
    hom::MinigameInfo row;
    row.Name = "fuzzed";
    row.Type = key;
    row.Layout = "fuzzed";
    row.params.Parse(parameters, true);
    std::unique_ptr<hom::HOMMinigameBase> made(hom::HOMMinigameFactory::Instance().Create(key, &row, &room, nullptr));
    auto* game = dynamic_cast<hom::HOMMinigameSwapBase*>(made.get());
    if (!game)
        std::abort();
    // The kind reads its list by name from the table; the check hands it over.
    game->itemList = &list;
    game->SetupPieces();
    game->Open();
    CheckKind(*game);
    for (int pass = 0; pass < 2; ++pass) {
        for (hom::HOMItem* item : room.items) {
            hom::HOMGameItem click(item);
            game->OnItemClick(&click);
            game->Tick(0.05f);
            game->IsRoundComplete();
            CheckKind(*game);
        }
        const int32_t hint = game->ShowHint(0);
        if (hint != 0 && hint != 2)
            std::abort();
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
    for (hom::HOMItem* item : room.items) {
        item->SetVisible(true);
        item->TempInvisible = false;
        item->SetActive(true);
        item->SetRotation(0.0f, false);
        item->SetPos(item->homePos, true);
    }
}

void CheckSwapTexts(const std::string& text)
{
    testkit::MemoryScriptSource files;
    files.Put("layouts/fuzzed.lua", kLayout);
    const std::vector<std::string> lines = util::Tokenize(text, "\n", false);
    for (size_t i = 0; i < lines.size() && i < kMaxLines; ++i) {
        const std::string& line = lines[i];
        hom::HOMRoom room;
        FillRoom(room, {line, "cup" + line, "t1" + line});
        const hom::ItemListInfo scales{"fuzzed",
                                       {Entry("t1", line), Entry("t2", "a|" + line), Entry("t3", line + "|3"),
                                        Entry("t4", "b|2"), Entry("t5", "a|1"), Entry("plate", "platform[" + line + "]"),
                                        Entry("lever", "platform[b]"), Entry("beam", ""), Entry(line, "")}};
        for (const char* key : {"scaleswap", "scaleindswap", "multiscaleswap", "movescaleswap"}) {
            Play(key, scales, text, room);
            Play(key, scales, "SameGroupSwap,UnbalancedGroups,Normalize,MaxWeight[3],ShiftTime[0.1]", room);
        }
        const hom::ItemListInfo groups{"fuzzed", {Entry("t1", line), Entry("t2", "A"), Entry("t3", "B"),
                                                  Entry("t4", "a"), Entry("t5", line + "|A")}};
        Play("groupswap", groups, text, room);
        Play("groupswap", groups, "EnableRotate,IgnoreRotationGroups['" + line + "']", room);
        const hom::ItemListInfo sprites{"fuzzed", {Entry("cup", line), Entry("cup", "red[_r]"), Entry("cup", "red[_g]"),
                                                   Entry("cup", "_b"), Entry("cup", "red[" + line + "]")}};
        Play("spriteswap", sprites, text, room);
        const hom::ItemListInfo paths{"fuzzed",
                                      {Entry("t1", ""), Entry("t2", ""), Entry("t4", ""), Entry("t5", ""),
                                       Entry("lever", "trigger[" + line + "]"), Entry("plate", "trigger[3," + line + "]"),
                                       Entry("t9", line)}};
        Play("pathswap", paths, text, room);
        Play("pathswap", paths, "TriggerOnly,EnableRotate,DragItems", room);
        const hom::ItemListInfo triggers{"fuzzed",
                                         {Entry("t1", "left"), Entry("t2", "right"), Entry("t3", line),
                                          Entry("t4", "trig[" + line + "]"), Entry("t5", "trigger[left," + line + "]"),
                                          Entry("t6", "trig[left,right]"), Entry("t7", "")}};
        Play("triggerswap", triggers, text, room);
        Play("triggerswap", triggers, "EnableHint", room);
    }
}

const int registered = fuzzkit::AddFamilyCheck("swap", &CheckSwapTexts);

} // namespace
