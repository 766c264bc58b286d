// The game's path mazes and lamp maze in the minigame data fuzz target:
// each line of the input is the CustomData of an indicator entry
// ("indicator[...]" with the line inside the brackets, and the line as it
// stands) and the "linefx" of the tokens' Params, over a ring of four
// waypoints with two tokens. Whatever the lines say, every indicator kept
// has its room item and only waypoints of the layout, indicator entries
// never become tokens, a kept line effect is never empty; every direction
// press of the arrow panel keeps the walked path one link per pair, never
// touching a node twice, with exactly the walked links drawn; the path
// puzzle's slides end; and closing leaves no node behind.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/sprite_registry.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "game/minigames/wyr_minigame_linkmazeindicator.h"
#include "game/minigames/wyr_minigame_maze_kinds.h"
#include "game/minigames/wyr_minigame_pathmaze.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/links/hom_item_links.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/fuzz/family_checks.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"

namespace {

using Node = hom::HOMMinigameLinksBase::LINK_NODE;

// Links 1-2 and 3-4 differ only in x, 2-3 and 4-1 only in y, so each link runs straight along one
// of the panel's four directions. The four links close a ring, so a walk could come back to its
// first node, which is the case CheckPath rules out.
constexpr const char* kRing = R"(
Waypoints = {
  { UID = 1, Pos = { 0.30, 0.30 } }, { UID = 2, Pos = { 0.60, 0.30 } },
  { UID = 3, Pos = { 0.60, 0.70 } }, { UID = 4, Pos = { 0.30, 0.70 } },
}
Links = { { LinkFrom = 1, LinkTo = 2 }, { LinkFrom = 2, LinkTo = 3 }, { LinkFrom = 3, LinkTo = 4 },
          { LinkFrom = 4, LinkTo = 1 } }
)";

// The children's names are what Walk looks up, "button_" and a direction. All four buttons lie on
// the same spot, which does no harm because Walk fires their events directly and does not click by
// position.
constexpr const char* kPanel = R"(
Panel = { Name = "%s", Pos = { 0, 0 }, Size = { 0.14, 0.26 }, Children = {
  { Name = "button_up", Pos = { 0, 0 }, Size = { 0.03, 0.05 } },
  { Name = "button_left", Pos = { 0, 0 }, Size = { 0.03, 0.05 } },
  { Name = "button_down", Pos = { 0, 0 }, Size = { 0.03, 0.05 } },
  { Name = "button_right", Pos = { 0, 0 }, Size = { 0.03, 0.05 } },
} }
)";

// A bound on the cost of one input: each line plays three games, so at most 24 in all.
constexpr int kMaxLines = 8;
// Three rounds of the four directions, so a direction blocked at first is tried again from
// wherever the token has come to.
constexpr int kPresses = 12;
// At 0.05 a tick this gives each press 1.0 of game time, within which a slide has to end.
constexpr int kSlideFrames = 20;

// Stands in for the sprite registry while it lives: the constructor installs it and the destructor
// takes it out again. It must therefore outlive whatever still asks for sprites, which is why
// CheckPathTexts declares it before the room.
class PathPictures : public ui::SpriteRegistry {
public:
    PathPictures() { Install(this); }
    ~PathPictures() override { Install(nullptr); }
    // A name not seen before gets a new instance, so the answer is never null, whatever effect or
    // picture a line names. The vector holds pointers, so an instance already handed out stays
    // where it is when the vector grows.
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
        // The page is made on the first load only; later loads keep it. The picture is 32 by 32
        // pixels of one colour, as only its presence matters here.
        if (!instance.page)
            instance.page =
                std::make_unique<testkit::PictureImage>(instance.file, testkit::SolidPicture(32, 32, 0xFF808080u));
    }
    void ReleasePageData(ui::SpriteInstance&) override {}

    std::vector<std::unique_ptr<ui::SpriteInstance>> instances;
};

class LampItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

std::string PanelText(const char* name)
{
    std::string text = kPanel;
    // Replaces the first "%s" by the name. The pattern has to stay in kPanel: without it find
    // gives npos and replace throws.
    text.replace(text.find("%s"), 2, name);
    return text;
}

// Holds after Open as well as after each press, so it must accept an empty path.
void CheckPath(WyrMinigamePathMaze& game)
{
    std::set<const hom::HOMMinigameLinksBase::LINK_PAIR*> walked;
    for (const auto& [walker, link] : game.walkedPath) {
        // The insert fails when the link is in the set already, so a pair walked twice aborts
        // here.
        if (!walker || !link || !walked.insert(link).second)
            std::abort();
        if (std::find(game.links.begin(), game.links.end(), link) == game.links.end())
            std::abort();
    }
    // One token walks: a path that touches no node twice has one node more than links.
    std::set<const Node*> touched;
    for (const auto& [walker, link] : game.walkedPath) {
        touched.insert(link->a);
        touched.insert(link->b);
    }
    // Links 1-2 and 2-3 touch three nodes, 2 + 1, and pass. The whole ring has four links but only
    // four nodes, not five, and aborts. An empty path is left out because it touches 0 nodes, not
    // 1.
    if (!game.walkedPath.empty() && touched.size() != game.walkedPath.size() + 1)
        std::abort();
    // The drawn lines are compared only when the game tracks its path and has a links item. A link
    // without line data is passed over; any other must be visible exactly when it is in the walked
    // set.
    if (game.linksItem && game.TracksPath())
        for (const auto* link : game.links) {
            const auto* line = game.linksItem->FindLinkData(link->lineId);
            if (line && line->visible != (walked.count(link) > 0))
                std::abort();
        }
    for (const Node* node : game.nodes)
        if (!node->slot)
            std::abort();
}

// The entry's CustomData heads an indicator: the text before any "[".
bool IsIndicator(const hom::ItemListEntry* entry)
{
    // Without a "[" find gives npos and substr keeps the whole text, so a bare "Indicator" counts
    // too, while "indicators[1]" does not: the head must match in full, apart from case.
    return entry && util::EqualsNoCase(entry->customData.substr(0, entry->customData.find('[')), "indicator");
}

// The first token selected, then each direction pressed in turn on the panel.
void Walk(WyrMinigamePathMaze& game)
{
    Node* token = nullptr;
    for (Node* node : game.nodes)
        if (node->item && !token)
            token = node;
    if (!token)
        return;
    // The token has to be selected before the presses, so the click and one tick come first.
    hom::HOMGameItem click(token->item);
    game.OnItemClick(&click);
    game.Tick(0.05f);
    ui::UIWidget* panel = ui::UIManager::Get().FindPanel(game.GetNavPanelName());
    for (int press = 0; press < kPresses; ++press) {
        static const char* const kNames[] = {"up", "left", "down", "right"};
        // Without a panel or a button the press is skipped, but the ticks and checks below still
        // run.
        if (ui::UIWidget* button = panel ? panel->FindChild(std::string("button_") + kNames[press % 4]) : nullptr)
            button->FireEvent(ui::kEventLmbRelease);
        for (int frame = 0; frame < kSlideFrames; ++frame)
            game.Tick(0.05f);
        // The cast leaves the plain maze out: only the puzzle has a slide direction, and it must
        // be back at none once the ticks are over.
        if (auto* puzzle = dynamic_cast<WyrMinigamePathPuzzle*>(&game))
            if (puzzle->slideDirection != WyrMinigamePathMaze::kNoDirection)
                std::abort();
        CheckPath(game);
    }
}

// The row is the same for every input; the fuzzed text comes in through the item list alone.
// EmptySlots names 2 and 4, the waypoints for which the list has no token.
hom::MinigameInfo Row(const char* key)
{
    hom::MinigameInfo row;
    row.Name = "fuzzed";
    row.Type = key;
    row.Layout = "fuzz_square";
    row.params.Parse("EmptySlots['2+4']", true);
    return row;
}

void PlayPath(const char* key, const hom::ItemListInfo& list, hom::HOMRoom& room)
{
    // The game is given this row's address, so the row is declared first and is destroyed after
    // the game.
    const hom::MinigameInfo row = Row(key);
    std::unique_ptr<hom::HOMMinigameBase> made(hom::HOMMinigameFactory::Instance().Create(key, &row, &room, nullptr));
    auto* game = dynamic_cast<WyrMinigamePathMaze*>(made.get());
    if (!game)
        std::abort();
    // The list is handed over before Open, and the caller keeps it alive until the game is gone.
    game->itemList = &list;
    game->Open();
    for (const auto entry : game->lineEffects)
        if (!entry.value || entry.value->effect.empty())
            std::abort();
    CheckPath(*game);
    Walk(*game);
    // Whatever the presses walked, a reset must leave no link in the path.
    game->Reset(nullptr);
    if (!game->walkedPath.empty())
        std::abort();
    game->Close();
    if (!game->nodes.empty() || !game->links.empty())
        std::abort();
}

void PlayLamps(const hom::ItemListInfo& list, hom::HOMRoom& room)
{
    const hom::MinigameInfo row = Row(WyrMinigameLinkMazeIndicator::kKey);
    std::unique_ptr<hom::HOMMinigameBase> made(
        hom::HOMMinigameFactory::Instance().Create(row.Type, &row, &room, nullptr));
    auto* game = dynamic_cast<WyrMinigameLinkMazeIndicator*>(made.get());
    if (!game)
        std::abort();
    game->itemList = &list;
    game->Open();
    for (const auto& indicator : game->indicators) {
        // The item must be one of the room's own, so the entry for "no_lamp", which the room does
        // not have, can leave no indicator behind.
        if (!indicator.item || indicator.waypoints.empty() ||
            std::find(room.items.begin(), room.items.end(), indicator.item) == room.items.end())
            std::abort();
        // Compares pointers, not UIDs: the waypoint must be the very record the layout finds for
        // that UID, not a copy.
        for (const hom::WaypointInfo* waypoint : indicator.waypoints)
            if (!game->layout || game->layout->FindWaypointByUID(waypoint->UID) != waypoint)
                std::abort();
    }
    // A line that yields no indicator at all must not leave a maze that waits to be solved.
    if (game->indicators.empty() && !game->IsSolved())
        std::abort();
    for (Node* node : game->nodes)
        if (IsIndicator(node->entry))
            std::abort();
    // The skip is followed by 100 ticks, 5.0 of game time, so that what it sets off can run before
    // the close.
    game->Complete();
    for (int frame = 0; frame < 100; ++frame)
        game->Tick(0.05f);
    game->Close();
    if (!game->nodes.empty() || !game->links.empty())
        std::abort();
}

// The files, pictures and kinds have to be in place before a game is created. Locals are destroyed
// in reverse order, so the room goes before the pictures and the files it may have used.
void CheckPathTexts(const std::string& text)
{
    testkit::MemoryScriptSource files;
    files.Put("layouts/fuzz_square.lua", kRing);
    files.Put("ui/pathmaze_nav.ui", PanelText("pathmaze_nav"));
    files.Put("ui/pathpuzzle_nav.ui", PanelText("pathpuzzle_nav"));
    PathPictures pictures;
    hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
    RegisterWyrMazeAndTimerKinds();
    hom::HOMRoom room;
    auto* cloth = new LampItem(&room);
    cloth->name = "cloth";
    cloth->size = {1.0f, 1.0f};
    room.AddItem(cloth);
    for (const char* name : {"lamp_a", "lamp_b"}) {
        auto* lamp = new LampItem(&room);
        lamp->name = name;
        lamp->size = {0.05f, 0.05f};
        lamp->Visible = true;
        room.AddItem(lamp);
    }
    int checked = 0;
    for (const std::string& line : util::Tokenize(text, "\n", false)) {
        if (++checked > kMaxLines)
            break;
        hom::ItemListInfo list{"fuzzed", {}};
        for (const char* place : {"1", "3"}) {
            hom::ItemListEntry token;
            token.item = std::string("token") + place;
            token.customData = place;
            // The line goes in unescaped, here and in the entries below, so brackets and commas in
            // it reach the parser as they are and may end the field early.
            token.params = "wp[3],linefx[" + line + "]";
            list.entries.push_back(token);
        }
        hom::ItemListEntry bracketed;
        bracketed.item = "lamp_a";
        bracketed.customData = "indicator[" + line + "]";
        list.entries.push_back(bracketed);
        // With no brackets added, the line itself decides whether this entry is an indicator.
        hom::ItemListEntry plain;
        plain.item = "lamp_b";
        plain.customData = line;
        list.entries.push_back(plain);
        hom::ItemListEntry missing;
        missing.item = "no_lamp";
        missing.customData = "indicator[" + line + "]";
        list.entries.push_back(missing);
        PlayPath(WyrMinigamePathMaze::kKey, list, room);
        PlayPath(WyrMinigamePathPuzzle::kKey, list, room);
        PlayLamps(list, room);
    }
    // The UI manager outlives this call, so panels left in it could be found by the Walk of the
    // next input.
    for (const char* name : {"pathmaze_nav", "pathpuzzle_nav"})
        if (ui::UIWidget* panel = ui::UIManager::Get().FindPanel(name))
            ui::UIManager::Get().RemovePanel(panel, true);
}

// Initialising this constant is what adds the check; nothing else refers to it.
static const int registered = fuzzkit::AddFamilyCheck("path_mazes", &CheckPathTexts);

} // namespace
