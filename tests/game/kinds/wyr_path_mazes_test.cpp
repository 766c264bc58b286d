// The game's path mazes over the framework's link maze: the direction of a
// neighbour's screen angle, the arrow panel shown at the selected token and
// pressed through its buttons, the path that never touches a node twice
// and is walked back link by link, the walked links' line effects, and the
// path puzzle's slide; the lamp maze's indicators lit by tokens near their
// waypoints.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "game/minigames/wyr_minigame_linkmazeindicator.h"
#include "game/minigames/wyr_minigame_maze_kinds.h"
#include "game/minigames/wyr_minigame_pathmaze.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/actions/kinds/item_fade_actions.h"
#include "hom/items/hom_item.h"
#include "tests/hom/minigames/kinds/links/links_kit.h"

namespace {

using linkkit::Node;
using Maze = WyrMinigamePathMaze;
using Puzzle = WyrMinigamePathPuzzle;
using Lamps = WyrMinigameLinkMazeIndicator;

std::string PanelText(const char* name)
{
    std::string text = std::string("Panel = { Name = \"") + name + "\", Pos = { 0, 0 }, Size = { 0.14, 0.26 }, Children = {\n";
    for (const char* direction : {"up", "left", "down", "right"})
        text += std::string("  { Name = \"button_") + direction + "\", Pos = { 0, 0 }, Size = { 0.03, 0.05 } },\n";
    return text + "} }\n";
}

class PathMazes : public linkkit::LinkTest {
protected:
    PathMazes()
    {
        RegisterWyrMazeAndTimerKinds();
        // The lamps show and hide by the program's item actions.
        hom::RegisterItemFadeActions();
        files.Put("ui/pathmaze_nav.ui", PanelText("pathmaze_nav"));
        files.Put("ui/pathpuzzle_nav.ui", PanelText("pathpuzzle_nav"));
        // A square of four round a ring: 1 top left, 2 top right, 3 bottom
        // right, 4 bottom left; and a row of four.
        PutLayout("ring", {{1, 0.3f, 0.3f}, {2, 0.6f, 0.3f}, {3, 0.6f, 0.7f}, {4, 0.3f, 0.7f}},
                  {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
        PutLayout("row", {{1, 0.2f, 0.5f}, {2, 0.4f, 0.5f}, {3, 0.6f, 0.5f}, {4, 0.8f, 0.5f}},
                  {{1, 2}, {2, 3}, {3, 4}});
        // Two neighbours both to the right of 1, a little above and below.
        PutLayout("fork", {{1, 0.3f, 0.5f}, {2, 0.6f, 0.45f}, {3, 0.6f, 0.55f}}, {{1, 2}, {1, 3}});
        ReadLists(R"(
  { Name = "walker", Item = "walker", CustomData = "1", Params = "wp[3],linefx[trail]" },
  { Name = "pair", Item = "walker", CustomData = "1", Params = "wp[4]" },
  { Name = "pair", Item = "blocker", CustomData = "4", Params = "wp[4]" },
  { Name = "lamps", Item = "walker", CustomData = "1", Params = "wp[3]" },
  { Name = "lamps", Item = "lamp_a", CustomData = "indicator[2]" },
  { Name = "lamps", Item = "lamp_b", CustomData = "Indicator[3;x;;3|9]" },
  { Name = "lamps", Item = "lamp_lost", CustomData = "indicator[7,8]" },
  { Name = "lamps", Item = "lamp_gone", CustomData = "indicator[2]" },
  { Name = "bare", Item = "walker", CustomData = "1", Params = "wp[3]" },
)");
        AddPiece("lamp_a", 100, 100, 32);
        AddPiece("lamp_b", 200, 100, 32);
        AddPiece("lamp_lost", 300, 100, 32);
    }
    ~PathMazes() override
    {
        for (const char* name : {"pathmaze_nav", "pathpuzzle_nav"})
            if (ui::UIWidget* panel = ui::UIManager::Get().FindPanel(name))
                ui::UIManager::Get().RemovePanel(panel, true);
    }

    template <typename Kind> std::unique_ptr<Kind> OpenKind(const char* type, const char* list, const char* layout,
                                                            const std::string& empty)
    {
        return Open<Kind>(type, list, layout, "EmptySlots['" + empty + "']");
    }
    static ui::UIWidget* Button(const char* panel, const char* direction)
    {
        ui::UIWidget* widget = ui::UIManager::Get().FindPanel(panel);
        return widget ? widget->FindChild(std::string("button_") + direction) : nullptr;
    }
    // The open directions of the shown panel, as "ul.r"; empty when it is hidden.
    static std::string Ways(const char* panel)
    {
        ui::UIWidget* widget = ui::UIManager::Get().FindPanel(panel);
        if (!widget || !widget->IsVisible())
            return std::string();
        std::string out;
        for (const char* direction : {"up", "left", "down", "right"}) {
            ui::UIWidget* button = Button(panel, direction);
            out += button && button->IsVisible() ? direction[0] : '.';
        }
        return out;
    }
    static hom::HOMItem* Token(hom::HOMMinigameLinksBase& game, int32_t uid)
    {
        Node* node = NodeOnSlot(game, uid);
        return node ? node->item : nullptr;
    }
    // A press of the panel's button as the interface delivers it, then a frame.
    void Press(Maze& game, const char* direction)
    {
        ui::UIWidget* button = Button(game.GetNavPanelName().c_str(), direction);
        ASSERT_NE(button, nullptr) << direction;
        button->FireEvent(ui::kEventLmbRelease);
        Frame(game, {0.0f, 0.0f});
    }
    template <typename Kind> int32_t WhereIs(Kind& game, const char* item)
    {
        for (const Node* node : game.nodes)
            if (node->item && node->item->name.find(item) != std::string::npos)
                return node->slot->UID;
        return 0;
    }
};

TEST_F(PathMazes, ANeighboursScreenAngleGivesItsDirection)
{
    struct Case {
        float degrees;
        int32_t direction;
    };
    const Case cases[] = {{0.0f, Maze::kUp},     {315.0f, Maze::kUp},    {314.0f, Maze::kRight}, {44.0f, Maze::kUp},
                          {45.0f, Maze::kLeft},  {90.0f, Maze::kLeft},   {134.0f, Maze::kLeft},  {135.0f, Maze::kDown},
                          {180.0f, Maze::kDown}, {225.0f, Maze::kRight}, {270.0f, Maze::kRight}, {359.9f, Maze::kUp}};
    for (const Case& c : cases)
        EXPECT_EQ(Maze::DirectionOfAngle(c.degrees), c.direction) << c.degrees;
    // On the screen, y runs down: a point above is up, one to the left is left.
    EXPECT_NEAR(Maze::ScreenAngle({0.5f, 0.5f}, {0.5f, 0.2f}), 0.0f, 0.01f);
    EXPECT_NEAR(Maze::ScreenAngle({0.5f, 0.5f}, {0.2f, 0.5f}), 90.0f, 0.01f);
    EXPECT_NEAR(Maze::ScreenAngle({0.5f, 0.5f}, {0.5f, 0.8f}), 180.0f, 0.01f);
    EXPECT_NEAR(Maze::ScreenAngle({0.5f, 0.5f}, {0.8f, 0.5f}), 270.0f, 0.01f);
}

TEST_F(PathMazes, TheSelectedTokensPanelShowsItsOpenWaysAndASecondLinkOneWayIsLeftOut)
{
    auto game = OpenKind<Maze>("wy_pathmaze", "walker", "fork", "2+3");
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->noRotate) << "tokens never turn";
    EXPECT_EQ(Ways("pathmaze_nav"), "") << "hidden until a token is selected";
    hom::HOMItem* walker = Token(*game, 1);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(Click(*game, walker), 1);
    Frame(*game, {0.0f, 0.0f});
    EXPECT_EQ(Ways("pathmaze_nav"), "...r");
    EXPECT_EQ(log.Count("Warning: more than one link shares the same direction!!"), 1);
    EXPECT_EQ(game->slots[Maze::kRight].node, NodeOnSlot(*game, 2)) << "the first link keeps the direction";
    ui::UIWidget* panel = ui::UIManager::Get().FindPanel("pathmaze_nav");
    const math::Vec2 centre = panel->GetPos() + panel->GetSize() * 0.5f;
    EXPECT_TRUE(Near(centre, walker->GetCenter(true), 1e-3f)) << "centred on the token";
    // A second click on the token lets it go.
    EXPECT_EQ(Click(*game, walker), 1);
    Frame(*game, {0.0f, 0.0f});
    EXPECT_EQ(Ways("pathmaze_nav"), "");
    game->Close();
}

TEST_F(PathMazes, ThePathIsWalkedBackLinkByLinkAndNeverTouchesANodeTwice)
{
    auto game = OpenKind<Maze>("wy_pathmaze", "walker", "ring", "2+3+4");
    ASSERT_NE(game, nullptr);
    Click(*game, Token(*game, 1));
    Frame(*game, {0.0f, 0.0f});
    EXPECT_EQ(Ways("pathmaze_nav"), "..dr") << "the first move may go either way";
    Press(*game, "right");
    EXPECT_EQ(WhereIs(*game, "walker"), 2);
    EXPECT_EQ(Ways("pathmaze_nav"), ".ld.") << "back along the last link, or on";
    Press(*game, "left");
    EXPECT_EQ(WhereIs(*game, "walker"), 1);
    EXPECT_TRUE(game->walkedPath.empty()) << "the step back takes the link off the path";
    Press(*game, "down");
    Press(*game, "right");
    EXPECT_EQ(WhereIs(*game, "walker"), 3);
    EXPECT_EQ(game->walkedPath.size(), 2u);
    // From 3, 2 leads on but was never touched; 4 is the way back.
    EXPECT_EQ(Ways("pathmaze_nav"), "ul..");
    Press(*game, "up");
    EXPECT_EQ(WhereIs(*game, "walker"), 2);
    EXPECT_EQ(Ways("pathmaze_nav"), "..d.") << "1 was touched: only the way back";
    EXPECT_FALSE(game->IsEdgeAllowed(game->FindLink(NodeOnSlot(*game, 2), NodeOnSlot(*game, 1)), NodeOnSlot(*game, 2)));
    // Walked links draw, the others do not; the trail is the walker's.
    for (const linkkit::Pair* link : game->links) {
        const auto* line = game->linksItem->FindLinkData(link->lineId);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->visible, game->FindWalkedEdge(link, nullptr) >= 0);
    }
    ASSERT_NE(game->lineEffects.Find(Token(*game, 2)->name), nullptr) << log.All();
    EXPECT_EQ(game->lineEffects.Find(Token(*game, 2)->name)->effect, "trail");
    game->Close();
}

TEST_F(PathMazes, TheMazeIsWonWithTheTokenOnItsGoalAndThePanelGoes)
{
    auto game = OpenKind<Maze>("wy_pathmaze", "walker", "ring", "2+3+4");
    ASSERT_NE(game, nullptr);
    Click(*game, Token(*game, 1));
    Frame(*game, {0.0f, 0.0f});
    Press(*game, "right");
    Press(*game, "down");
    EXPECT_TRUE(game->IsSolved()) << WhereIs(*game, "walker") << log.All();
    // The holder asks the round's end every frame.
    EXPECT_TRUE(FramesUntil(*game, [&] { return game->IsRoundComplete() || game->done; }));
    FramesUntil(*game, [&] { return Ways("pathmaze_nav").empty(); }, 10);
    EXPECT_EQ(Ways("pathmaze_nav"), "");
    EXPECT_FALSE(game->CanNavigate());
    game->Close();
}

// A maze whose panel file is not there (the UI manager remembers a file
// that failed for the rest of the run: the real panels must not be it).
class LostPanelMaze : public Maze {
public:
    using Maze::Maze;
    std::string GetNavPanelName() override { return "lost_nav"; }
};

TEST_F(PathMazes, AMissingPanelIsLoggedAndNoWayOpens)
{
    hom::HOMMinigameFactory::Instance().Register(
        "test_lost_nav", [](hom::HOMRoom* room) -> hom::HOMMinigameBase* { return new LostPanelMaze(room); }, true);
    auto game = OpenKind<Maze>("test_lost_nav", "walker", "ring", "2+3+4");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(log.Count("Could not load lost_nav.ui for pathmaze minigame!!"), 1);
    EXPECT_EQ(Click(*game, Token(*game, 1)), 1);
    Frame(*game, {0.0f, 0.0f});
    EXPECT_EQ(WhereIs(*game, "walker"), 1);
    game->Close();
}

TEST_F(PathMazes, APressedDirectionSlidesUntilTheWayIsMissingOrTaken)
{
    struct Case {
        const char* list;
        const char* empty;
        int32_t stop;
    };
    // Alone on the row the token runs to its end; with the blocker on 4 it stops before it.
    for (const Case& c : {Case{"walker", "2+3+4", 4}, Case{"pair", "2+3", 3}}) {
        SCOPED_TRACE(c.list);
        auto game = OpenKind<Puzzle>("wy_pathpuzzle", c.list, "row", c.empty);
        ASSERT_NE(game, nullptr);
        // Every link is drawn, before the slide and after it: the grooves.
        const auto everyLinkDrawn = [&game] {
            if (!game->linksItem || !game->linksItem->Visible || game->links.empty())
                return false;
            for (const linkkit::Pair* link : game->links) {
                const auto* line = game->linksItem->FindLinkData(link->lineId);
                if (!line || !line->visible)
                    return false;
            }
            return true;
        };
        EXPECT_TRUE(everyLinkDrawn()) << "a path puzzle draws its links";
        hom::HOMItem* walker = Token(*game, 1);
        Click(*game, walker);
        Frame(*game, {0.0f, 0.0f});
        EXPECT_EQ(Ways("pathpuzzle_nav"), "...r");
        Button("pathpuzzle_nav", "right")->FireEvent(ui::kEventLmbRelease);
        EXPECT_EQ(game->slideDirection, Puzzle::kRight);
        EXPECT_EQ(Click(*game, walker), hom::HOMMinigameBase::kClickSwallowed) << "clicks wait for the slide";
        EXPECT_TRUE(FramesUntil(*game, [&] { return game->slideDirection == Puzzle::kNoDirection; }, 20));
        EXPECT_EQ(WhereIs(*game, "walker"), c.stop);
        EXPECT_TRUE(game->walkedPath.empty()) << "no path is kept";
        EXPECT_TRUE(everyLinkDrawn());
        game->Close();
    }
}

TEST_F(PathMazes, IndicatorsLightWithATokenNearTheirWaypointsAndWinTheMaze)
{
    auto game = OpenKind<Lamps>("wy_linkmaze", "lamps", "ring", "2+3+4");
    ASSERT_NE(game, nullptr);
    // lamp_lost names waypoints the layout lacks; lamp_gone is no room item.
    EXPECT_EQ(log.Count(" Some waypoints do not exist in layout: 7,8"), 1);
    EXPECT_EQ(log.Count("Item does not exist in room: lamp_gone"), 1);
    EXPECT_EQ(log.Count("names no waypoint with 'x'"), 1);
    ASSERT_EQ(game->indicators.size(), 2u);
    EXPECT_EQ(game->indicators[1].waypoints.size(), 2u) << "3 twice, 9 not in the layout";
    EXPECT_EQ(game->nodes.size(), 4u) << "indicators never become tokens";
    for (const auto& indicator : game->indicators)
        EXPECT_FALSE(indicator.item->IsVisible()) << "hidden until lit";
    EXPECT_FALSE(game->IsSolved());

    hom::HOMItem* walker = Token(*game, 1);
    const math::Vec2 onTwo = hom::HOMMinigameLinksBase::AlignedPos(NodeOnSlot(*game, 2)->slot, walker->size);
    walker->SetPos(onTwo + math::Vec2(0.03f, 0.0f), true);
    game->UpdateIndicators();
    EXPECT_TRUE(game->indicators[0].lit) << "0.0009 away, squared";
    walker->SetPos(onTwo + math::Vec2(0.04f, 0.0f), true);
    game->UpdateIndicators();
    EXPECT_FALSE(game->indicators[0].lit) << "0.0016 away, squared";

    // A lamp at each of 2 and 3: the walker lights one, a second token the other.
    walker->SetPos(onTwo, true);
    game->UpdateIndicators();
    EXPECT_FALSE(game->IsSolved());
    hom::HOMItem* other = AddPiece("other", 0, 0, 32);
    const math::Vec2 onThree = hom::HOMMinigameLinksBase::AlignedPos(NodeOnSlot(*game, 3)->slot, other->size);
    NodeOnSlot(*game, 3)->item = other;
    other->SetPos(onThree, true);
    game->UpdateIndicators();
    EXPECT_TRUE(game->IsSolved());
    EXPECT_TRUE(FramesUntil(*game, [&] { return game->indicators[0].item->IsVisible(); }, 60)) << "lit lamps show";
    NodeOnSlot(*game, 3)->item = nullptr;
    game->Close();
}

TEST_F(PathMazes, ALampMazeWithoutIndicatorsIsWonAtOnce)
{
    auto game = OpenKind<Lamps>("wy_linkmaze", "bare", "ring", "2+3+4");
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->indicators.empty());
    EXPECT_TRUE(game->IsSolved());
    EXPECT_TRUE(game->SnapsNearEnd());
    game->Close();
}

} // namespace
