// The link kinds' texts in the minigame data fuzz target: each line of the
// input is the CustomData (a list of waypoint UIDs and ranges) and the
// Params ("wp" and "startwp", by UID or tag) of the entries of a link maze
// and a link puzzle over a ring of five waypoints with one free place.
// Whatever the lines say, every node keeps its slot, no item stands in two
// nodes, every node item is in the room, the homes of the nodes stay the
// layout's waypoints each once, every link joins two nodes of the
// minigame; hints, drags, drops, the maze's paths and the skip keep it so,
// and after the skip every peg of the puzzle is home. Each line is also
// the HintFX of a link trace over the ring (as a string and as the row's
// parameter text): every hint waypoint is a UID of 0 or more, the hint's
// parameters name at most that many found waypoints, and clicks along the
// ring keep the trace one traced link behind its nodes, no link traced
// twice.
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
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/kinds/links/hom_minigame_linkpuzzle.h"
#include "hom/minigames/kinds/links/hom_minigame_linktrace.h"
#include "hom/minigames/kinds/links/hom_minigame_maze.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/fuzz/family_checks.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"

namespace {

using Node = hom::HOMMinigameLinksBase::LINK_NODE;

constexpr const char* kRing = R"(
Waypoints = {
  { UID = 1, Pos = { 0.50, 0.16 }, Tag = "top" }, { UID = 2, Pos = { 0.65, 0.36 }, Tag = "right" },
  { UID = 3, Pos = { 0.59, 0.68 }, CustomType = 2 }, { UID = 4, Pos = { 0.41, 0.68 }, Type = 1 },
  { UID = 5, Pos = { 0.35, 0.36 }, Tag = "left" },
}
Links = { { LinkFrom = 1, LinkTo = 2 }, { LinkFrom = 2, LinkTo = 3 }, { LinkFrom = 3, LinkTo = 4 },
          { LinkFrom = 4, LinkTo = 5 }, { LinkFrom = 5, LinkTo = 1 }, { LinkFrom = 1, LinkTo = 3 } }
)";

constexpr int kMaxLines = 8;
constexpr int kWalkFrames = 200;

class PegItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

// The pegs' pictures: every name a 32 x 32 picture of its own.
class PegPictures : public ui::SpriteRegistry {
public:
    PegPictures() { Install(this); }
    ~PegPictures() override { Install(nullptr); }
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
                std::make_unique<testkit::PictureImage>(instance.file, testkit::SolidPicture(32, 32, 0xFF808080u));
    }
    void ReleasePageData(ui::SpriteInstance&) override {}

    std::vector<std::unique_ptr<ui::SpriteInstance>> instances;
};

bool InRoom(const hom::HOMRoom& room, const hom::HOMItem* item)
{
    return std::find(room.items.begin(), room.items.end(), item) != room.items.end();
}

void CheckNodes(hom::HOMMinigameLinksBase& game, const hom::HOMRoom& room)
{
    std::set<const hom::HOMItem*> items;
    std::multiset<const hom::WaypointInfo*> slots;
    std::multiset<const hom::WaypointInfo*> homes;
    for (const Node* node : game.nodes) {
        if (!node->slot || !node->home)
            std::abort();
        slots.insert(node->slot);
        homes.insert(node->home);
        if (!node->item)
            continue;
        if (!items.insert(node->item).second || !InRoom(room, node->item))
            std::abort();
    }
    if (slots != homes)
        std::abort();
    for (const auto* link : game.links)
        if (std::find(game.nodes.begin(), game.nodes.end(), link->a) == game.nodes.end() ||
            std::find(game.nodes.begin(), game.nodes.end(), link->b) == game.nodes.end() || link->points.size() < 2)
            std::abort();
}

// Every piece dragged a little toward each of its neighbours and let go.
void Nudge(hom::HOMMinigameLinksBase& game, const hom::HOMRoom& room)
{
    for (size_t i = 0; i < game.nodes.size(); ++i) {
        Node* node = game.nodes[i];
        if (!node->item)
            continue;
        std::vector<hom::HOMMinigameLinksBase::LINK_PAIR*> own;
        game.GetLinksOfNode(node, own);
        for (auto* link : own) {
            if (!node->item)
                break;
            const Node* other = link->a == node ? link->b : link->a;
            const math::Vec2 from = node->item->GetPos(true);
            const math::Vec2 toward = hom::HOMMinigameLinksBase::AlignedPos(other->slot, node->item->size);
            game.held = node;
            game.MoveNodeTo(node, from + (toward - from) * 0.8f, false);
            if (game.held)
                game.DropNode(game.held);
            game.held = nullptr;
            CheckNodes(game, room);
        }
    }
}

void PlayKind(const char* key, const hom::ItemListInfo& list, const std::string& parameters, hom::HOMRoom& room)
{
    hom::MinigameInfo row;
    row.Name = "fuzzed";
    row.Type = key;
    row.Layout = "fuzz_ring";
    row.params.Parse(parameters, true);
    std::unique_ptr<hom::HOMMinigameBase> made(hom::HOMMinigameFactory::Instance().Create(key, &row, &room, nullptr));
    auto* game = dynamic_cast<hom::HOMMinigameLinkSlider*>(made.get());
    if (!game)
        std::abort();
    game->itemList = &list;
    game->Open();
    CheckNodes(*game, room);
    const int32_t hint = game->ShowHint(0);
    if (hint != 0 && hint != 2)
        std::abort();
    CheckNodes(*game, room);
    Nudge(*game, room);
    if (auto* maze = dynamic_cast<hom::HOMMinigameLinkMaze*>(game)) {
        for (Node* node : maze->nodes) {
            std::vector<Node*> path;
            if (node->entry && maze->FindPath(node, -1, path) && (path.empty() || path.front() != node))
                std::abort();
        }
    }
    game->Complete();
    for (int frame = 0; frame < kWalkFrames; ++frame)
        game->Tick(0.05f);
    CheckNodes(*game, room);
    if (auto* puzzle = dynamic_cast<hom::HOMMinigameLinkPuzzle*>(game)) {
        if (!puzzle->IsSolved())
            std::abort();
        for (const Node* node : puzzle->nodes)
            if (node->item && node->home != node->slot)
                std::abort();
    }
    game->Close();
    if (!game->nodes.empty() || !game->links.empty())
        std::abort();
}

void CheckTrace(const hom::HOMMinigameLinkTrace& game)
{
    if (game.trace.empty() ? !game.tracedLinks.empty() : game.tracedLinks.size() + 1 != game.trace.size())
        std::abort();
    for (size_t i = 0; i < game.tracedLinks.size(); ++i) {
        const auto* link = game.tracedLinks[i];
        if (std::count(game.tracedLinks.begin(), game.tracedLinks.end(), link) != 1 ||
            game.FindLink(game.trace[i], game.trace[i + 1]) != link)
            std::abort();
    }
}

// The line as the trace's HintFX, then clicks round the ring and back.
void PlayTrace(const std::string& line, bool asParameterText, const hom::ItemListInfo& list, hom::HOMRoom& room)
{
    hom::MinigameInfo row;
    row.Name = "fuzzed";
    row.Type = "linktrace";
    row.Layout = "fuzz_ring";
    if (asParameterText)
        row.params.Parse("HintFX[" + line + "]", true);
    else
        row.params.AddString("HintFX", line);
    std::unique_ptr<hom::HOMMinigameBase> made(
        hom::HOMMinigameFactory::Instance().Create("linktrace", &row, &room, nullptr));
    auto* game = dynamic_cast<hom::HOMMinigameLinkTrace*>(made.get());
    if (!game)
        std::abort();
    for (int32_t uid : game->hintWaypoints)
        if (uid < 0)
            std::abort();
    game->itemList = &list;
    game->Open();
    CheckNodes(*game, room);
    const std::string params = game->HintEffectParams();
    size_t named = 0;
    for (size_t at = params.find("|x"); at != std::string::npos; at = params.find("|x", at + 1))
        ++named;
    if (named > game->hintWaypoints.size())
        std::abort();
    const int32_t hint = game->ShowHint(0);
    if (hint != 0 && hint != 2)
        std::abort();
    const std::vector<Node*> nodes = game->nodes;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < nodes.size() && !game->IsSolved(); ++i) {
            hom::HOMGameItem click(nodes[(i * (pass + 2)) % nodes.size()]->item);
            game->OnItemClick(&click);
            CheckTrace(*game);
            game->NoMovesLeft();
        }
    while (!game->trace.empty() && !game->IsSolved()) {
        hom::HOMGameItem click(game->trace.back()->item);
        if (game->OnItemClick(&click) != 1)
            std::abort();
        CheckTrace(*game);
    }
    game->Close();
    if (!game->nodes.empty() || !game->links.empty() || !game->trace.empty())
        std::abort();
}

void CheckLinkTexts(const std::string& text)
{
    testkit::MemoryScriptSource files;
    files.Put("layouts/fuzz_ring.lua", kRing);
    PegPictures pictures;
    hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
    hom::HOMRoom room;
    // A close-up's background: the play area is the screen.
    auto* cloth = new PegItem(&room);
    cloth->name = "cloth";
    cloth->size = {1.0f, 1.0f};
    room.AddItem(cloth);
    const std::vector<std::string> lines = util::Tokenize(text, "\n", false);
    int checked = 0;
    for (const std::string& line : lines) {
        if (++checked > kMaxLines)
            break;
        hom::ItemListInfo list{"fuzzed", {}};
        for (const char* name : {"a", "b", "c"}) {
            hom::ItemListEntry entry;
            entry.item = name;
            entry.customData = line;
            entry.params = line;
            list.entries.push_back(entry);
        }
        hom::ItemListEntry fixed;
        fixed.item = "d";
        fixed.customData = "4";
        fixed.params = line;
        list.entries.push_back(fixed);
        for (const char* parameters : {"EmptyID[5]", "EmptyID[5],FreeShuffle,CustomType[2],RotateAngles[4]",
                                       "NoShuffle,EmptySlots['3+5'],DummyID[1]"}) {
            PlayKind("linkpuzzle", list, parameters, room);
            PlayKind("linkmaze", list, parameters, room);
        }
        // A dot on every waypoint of the ring, each named by its place.
        hom::ItemListInfo dots{"dots", {}};
        for (const char* uid : {"1", "2", "3", "4", "5"}) {
            hom::ItemListEntry entry;
            entry.item = std::string("dot") + uid;
            entry.customData = uid;
            dots.entries.push_back(entry);
        }
        PlayTrace(line, false, dots, room);
        PlayTrace(line, true, dots, room);
    }
}

static const int registered = fuzzkit::AddFamilyCheck("links", &CheckLinkTexts);

} // namespace
