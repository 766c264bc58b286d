// The node-path kinds' texts in the minigame data fuzz target: each line of
// the input is the CustomData of the node entries ("type", "uid", "order",
// "image", "value", as numbers or range texts) and the inside of an
// infector entry ("infector[...]": value, maxuse, uid tags or UIDs, text,
// indicator) of a node path, connect the dots and node infection over a
// ring of five waypoints. Whatever the lines say, every node stands on a
// waypoint of the layout once, its item is in the room, every link joins
// two nodes of the minigame; clicks on every node and infector, hints, the
// waves and the skip keep it so and end.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/sprite_registry.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/nodes/hom_minigame_nodeinfect.h"
#include "hom/minigames/kinds/nodes/hom_minigame_nodepath.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/fuzz/family_checks.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"

namespace {

using Node = hom::HOMMinigameNodepathBase::Node;

// Five waypoints in a ring 1-2-3-4-5-1 with a chord from 1 to 3, so a walk can branch at 1 and 3.
// The link between 3 and 4 is marked OneWay, and waypoints 3 and 4 have no Tag. StartID, EndID and
// the fixed uid text in CheckNodeTexts name these UIDs and tags, so renumbering here means
// changing them too.
constexpr const char* kRing = R"(
Waypoints = {
  { UID = 1, Pos = { 0.50, 0.16 }, Tag = "top" }, { UID = 2, Pos = { 0.65, 0.36 }, Type = 1, Tag = "right" },
  { UID = 3, Pos = { 0.59, 0.68 }, Type = 2 }, { UID = 4, Pos = { 0.41, 0.68 }, Type = 1 },
  { UID = 5, Pos = { 0.35, 0.36 }, Tag = "left" },
}
Links = { { LinkFrom = 1, LinkTo = 2 }, { LinkFrom = 2, LinkTo = 3 }, { LinkFrom = 3, LinkTo = 4, OneWay = true },
          { LinkFrom = 4, LinkTo = 5 }, { LinkFrom = 5, LinkTo = 1 }, { LinkFrom = 1, LinkTo = 3 } }
)";

constexpr int kMaxLines = 8;
// At 0.05 seconds a tick this caps one Settle at 100 seconds of game time, so a game that stays
// busy cannot hold the loop for good.
constexpr int kMaxFrames = 2000;

class Plain : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

// Every name a 16 x 16 picture of its own.
class Pictures : public ui::SpriteRegistry {
public:
    Pictures() { Install(this); }
    ~Pictures() override { Install(nullptr); }
    // A name seen before gets its earlier instance back and a new one is made on the spot, so the
    // result is never null. The vector holds owning pointers, so addresses already handed out stay
    // good when it grows.
    ui::SpriteInstance* FindInstance(const std::string& name) override
    {
        for (auto& instance : instances)
            if (instance->name == name)
                return instance.get();
        auto instance = std::make_unique<ui::SpriteInstance>();
        instance->name = name;
        instance->file = name + ".png";
        instance->frameCount = 1;
        instance->uvMax = math::Vec2(1.0f, 1.0f);
        instances.push_back(std::move(instance));
        return instances.back().get();
    }
    void LoadPage(ui::SpriteInstance& instance) override
    {
        if (!instance.page)
            instance.page =
                std::make_unique<testkit::PictureImage>(instance.file, testkit::SolidPicture(16, 16, 0xFF808080u));
    }
    // Pages stay loaded until the registry itself goes, so LoadPage builds each one only once.
    void ReleasePageData(ui::SpriteInstance&) override {}

    std::vector<std::unique_ptr<ui::SpriteInstance>> instances;
};

// Aborts on the first broken rule. The null tests come before the insert, whose false result means
// a second node stands on the same waypoint. Link ends are compared by address with the game's own
// nodes, and a link from a node to itself fails too.
void CheckNodes(hom::HOMMinigameNodepathBase& game, const hom::HOMRoom& room)
{
    std::set<const hom::WaypointInfo*> places;
    for (const Node* node : game.nodes) {
        if (!node->waypoint || !node->item || !places.insert(node->waypoint).second)
            std::abort();
        if (std::find(room.items.begin(), room.items.end(), node->item) == room.items.end())
            std::abort();
    }
    for (const auto& path : game.paths)
        for (const auto& link : path->links)
            if (link.first == link.second ||
                std::find(game.nodes.begin(), game.nodes.end(), link.first) == game.nodes.end() ||
                std::find(game.nodes.begin(), game.nodes.end(), link.second) == game.nodes.end())
                std::abort();
}

// Ticks until the game is neither busy nor running automators, because either one alone may still
// change nodes, then checks the state it came to rest in.
void Settle(hom::HOMMinigameNodepathBase& game, const hom::HOMRoom& room)
{
    for (int frame = 0; frame < kMaxFrames && (game.IsBusy() || !game.automators.empty()); ++frame)
        game.Tick(0.05f);
    CheckNodes(game, room);
}

// Plays one whole game in a room shared with the other games. The game keeps plain pointers to the
// row and the list: the row is declared before the owning pointer so that it is destroyed after
// the game, and the caller's list must last until the return.
void Play(const char* key, const hom::ItemListInfo& list, const std::string& parameters, hom::HOMRoom& room)
{
    hom::MinigameInfo row;
    row.Name = "fuzzed";
    row.Type = key;
    row.Layout = "fuzz_ring";
    row.CustomData = "line";
    row.params.Parse(parameters, true);
    std::unique_ptr<hom::HOMMinigameBase> made(hom::HOMMinigameFactory::Instance().Create(key, &row, &room, nullptr));
    auto* game = dynamic_cast<hom::HOMMinigameNodepathBase*>(made.get());
    if (!game)
        std::abort();
    game->itemList = &list;
    game->LoadItemListNodes();
    game->Open();
    CheckNodes(*game, room);
    // Every node, then every room item, clicked twice over.
    for (int pass = 0; pass < 2; ++pass) {
        // The targets are copied before the first click, so a click that changes the game's nodes
        // or the room's list cannot upset the loop. The copy is made afresh for the second pass.
        std::vector<hom::HOMItem*> targets;
        for (const Node* node : game->nodes)
            targets.push_back(node->item);
        // Node items are in the room as well; the search keeps them from being clicked twice in
        // one pass.
        for (hom::HOMItem* item : room.items)
            if (std::find(targets.begin(), targets.end(), item) == targets.end())
                targets.push_back(item);
        for (hom::HOMItem* item : targets) {
            hom::HOMGameItem click(item);
            const int32_t answer = game->OnItemClick(&click);
            if (answer < 0 || answer > 3)
                std::abort();
            Settle(*game, room);
        }
        const int32_t hint = game->ShowHint(0);
        if (hint != 0 && hint != 2 && hint != 3)
            std::abort();
    }
    game->OnComplete();
    Settle(*game, room);
    // The reset is checked while the nodes still exist, hence before Close.
    game->Reset(nullptr);
    CheckNodes(*game, room);
    game->Close();
}

void CheckNodeTexts(const std::string& text)
{
    testkit::MemoryScriptSource files;
    // The path must match the Layout that Play gives its row, "fuzz_ring".
    files.Put("layouts/fuzz_ring.lua", kRing);
    Pictures pictures;
    hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
    // Declared after the script source and the pictures, so the room and its items are destroyed
    // while both still exist.
    hom::HOMRoom room;
    // A close-up's background: the play area is the screen.
    auto* cloth = new Plain(&room);
    cloth->name = "cloth";
    cloth->size = {1.0f, 1.0f};
    room.AddItem(cloth);
    for (const char* name : {"vial_a", "vial_b"}) {
        auto* vial = new Plain(&room);
        vial->name = name;
        vial->size = {0.05f, 0.05f};
        vial->SetActive(true);
        room.AddItem(vial);
    }
    const std::vector<std::string> lines = util::Tokenize(text, "\n", false);
    int checked = 0;
    for (const std::string& line : lines) {
        if (++checked > kMaxLines)
            break;
        hom::ItemListInfo list{"fuzzed", {}};
        // Both entries carry the same text, so they compete: with the line "uid[2]" both ask for
        // waypoint 2, and CheckNodes aborts if both end up there.
        for (const char* name : {"a", "b"}) {
            hom::ItemListEntry entry;
            entry.item = name;
            entry.customData = line;
            list.entries.push_back(entry);
        }
        hom::ItemListEntry plain;
        plain.item = "c";
        plain.customData = "value[1],order[1]";
        list.entries.push_back(plain);
        hom::ItemListEntry infector;
        infector.item = "vial_a";
        // The same line goes one level deeper here: "value[1],maxuse[2]" becomes
        // "infector[value[1],maxuse[2]]".
        infector.customData = "infector[" + line + "]";
        list.entries.push_back(infector);
        hom::ItemListEntry steady;
        steady.item = "vial_b";
        // A fixed infector whatever the line says, naming its waypoints both ways: the tags "top"
        // and "left" are UIDs 1 and 5, and 3 is a plain UID.
        steady.customData = "infector[value[2],uid['top;3|left'],maxuse[3]]";
        list.entries.push_back(steady);
        // Six games for each line, so at most 8 x 6 = 48 for one text. From 1 to 4 the ring offers
        // 1-5-4 and 1-3-4; the next game's 5 to 3 can go 5-1-3, while 5-4-3 would run against the
        // OneWay link.
        Play("nodepath", list, "StartID[1],EndID[4],MaxOrder[3],AllowWrongLink", room);
        Play("nodepath", list, "StartID[5],EndID[3],DisableToggle,ResetOnWrong", room);
        Play("connect_dots", list, "StartID[3],OneWay", room);
        Play("connect_dots", list, "ResetOnWrong", room);
        Play("node_infect", list, "UsePathSpread,UnitCount,CorrectInfection[2]", room);
        Play("node_infect", list, "VisibleLinks,VariableInfectTime,InfectTime[0.2]", room);
    }
}

// The initializer does the work: it adds the check during static initialization, and the stored
// value is not read here.
static const int registered = fuzzkit::AddFamilyCheck("nodes", &CheckNodeTexts);

} // namespace
