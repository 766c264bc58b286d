// The tutorial's condition and action tables: the rules of registering,
// testing and running by type, and the six engine conditions answered by
// the real popup manager, UI manager, game flow and version tags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/game_state.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/tutorial/tutorial_conditions.h"
#include "engine/util/log.h"
#include "tests/engine/tutorial/still_state.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/recording_audio.h"

namespace {

using tutorial::TutorialActionHandler;
using tutorial::TutorialConditionTester;
using tutorial::TutorialEvent;

// The tables call plain functions, so what they hear goes into a file-level list. It outlives a
// test, and the fixture's destructor has to clear it.
std::vector<std::string> g_heard;

// Writes down the data it was asked about, so a test can tell a real call from a default that
// happens to be true as well.
bool Always(const std::string& data, TutorialEvent*)
{
    g_heard.push_back("always " + data);
    return true;
}
bool Never(const std::string&, TutorialEvent*) { return false; }
void Note(const std::string& data, const std::string& target, TutorialEvent*)
{
    // The space between data and target is written even when both are empty, so an empty run
    // leaves "note" followed by two spaces.
    g_heard.push_back("note " + data + " " + target);
}
void Other(const std::string&, const std::string&, TutorialEvent*) { g_heard.push_back("other"); }

// Each test empties again the entries it filled (an entry without a
// function answers like a missing one).
class TutorialTablesTest : public ::testing::Test {
protected:
    // Both tables are reached through Get() and outlive the fixture. Passing true is what lets the
    // null function replace the one a test left behind; with false the old function would stay.
    ~TutorialTablesTest() override
    {
        // A test that registers a condition under a further name has to add that name here, or its
        // function stays in the table for the tests that follow.
        for (const char* name : {"test_always", "test_none"})
            conditions.Register(name, nullptr, true);
        actions.Register("test_note", nullptr, true);
        g_heard.clear();
    }

    TutorialConditionTester& conditions = TutorialConditionTester::Get();
    TutorialActionHandler& actions = TutorialActionHandler::Get();
};

TEST_F(TutorialTablesTest, RegisteringKeepsTheFirstFunctionUnlessAskedToReplace)
{
    // An empty name gets no entry, and null is the answer to that.
    EXPECT_EQ(conditions.Register("", &Always, false), nullptr);
    const tutorial::CONDITION_TEST* entry = conditions.Register("test_always", &Always, true);
    ASSERT_NE(entry, nullptr);
    // Names match without regard to case. A refused registration still returns the existing entry,
    // not null, so a caller has to look at the function to learn which one is in place.
    EXPECT_EQ(conditions.Register("TEST_ALWAYS", &Never, false), entry);
    EXPECT_EQ(entry->function, &Always) << "kept";
    // Replacing happens inside the entry: the pointer taken earlier stays good and shows the new
    // function.
    EXPECT_EQ(conditions.Register("Test_Always", &Never, true), entry);
    EXPECT_EQ(entry->function, &Never) << "replaced";
    // The entry keeps its first spelling, although the later calls wrote the name in two other
    // ways.
    EXPECT_EQ(entry->name, "test_always");

    const tutorial::TUTORIAL_ACTION* action = actions.Register("test_note", &Note, true);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(actions.Register("test_note", &Other, false), action);
    EXPECT_EQ(action->function, &Note);
}

TEST_F(TutorialTablesTest, AConditionWithoutATestTakesTheCallersDefault)
{
    conditions.Register("test_always", &Always, true);
    conditions.Register("test_none", nullptr, true);
    struct Case {
        const char* type;
        const char* data;
        bool fallback;
        bool expected;
    };
    // Rows where fallback and expected differ show that the function answered. With empty data
    // Always would still say true, so the false in the third row is the fallback. The unknown and
    // null-function types come with both fallbacks, and the answer follows each.
    const Case cases[] = {
        {"test_always", "x", false, true}, {"TEST_ALWAYS", "y", false, true}, {"test_always", "", false, false},
        {"", "x", true, true},             {"unknown", "x", true, true},       {"unknown", "x", false, false},
        {"test_none", "x", true, true},    {"test_none", "x", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(conditions.Test(c.type, c.data, nullptr, c.fallback), c.expected) << c.type << "[" << c.data << "]";
    // The list also proves what was not called: had the row with empty data reached Always, there
    // would be a third entry, "always ".
    EXPECT_EQ(g_heard, (std::vector<std::string>{"always x", "always y"})) << "only known types with data are asked";
}

TEST_F(TutorialTablesTest, AnActionRunsByTypeAndAnUnknownTypeDoesNothing)
{
    actions.Register("test_note", &Note, true);
    actions.Run("TEST_NOTE", "open", "chest", nullptr);
    // Empty data does not stop an action, whereas a condition with empty data is never asked.
    actions.Run("test_note", "", "", nullptr);
    actions.Run("unknown", "open", "chest", nullptr);
    actions.Run("", "open", "chest", nullptr);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"note open chest", "note  "}));
}

// The engine conditions against the program's popup manager, UI manager
// and game flow, with panels loaded from layouts in memory.
using tutorialtest::StillState;

class EngineConditionsTest : public uitest::ManagerTest {
protected:
    // The game flow keeps the address of a member of this fixture, so the destructor has to take
    // it back.
    EngineConditionsTest() { flow.SetBackends(&audio, nullptr); }
    ~EngineConditionsTest() override
    {
        // Popups, waiting requests and game states live in managers shared by the whole program,
        // so whatever is left here would be met by the next test.
        Reset();
        popups.popups.clear();
        popups.showRequests.Clear();
        popups.hideRequests.Clear();
        flow.Shutdown();
        // This has to happen in the destructor's body, because audio is destroyed as soon as the
        // body ends.
        flow.SetBackends(nullptr, nullptr);
        util::Log::Instance().Close();
    }

    bool Holds(const std::string& type, const std::string& data)
    {
        // With false as the default, an unregistered type would look like a condition that does
        // not hold. A false result therefore proves little unless the same type is also seen to
        // answer true.
        return TutorialConditionTester::Get().Test(type, data, nullptr, false);
    }

    testkit::RecordingAudio audio;
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
};

TEST_F(EngineConditionsTest, APopupIsOpenWhileItShowsOrStillAnimates)
{
    // The layout has to be in place before RegisterPopup, which builds the panel from it.
    files.Put("ui/options.ui", "Panel = { Name = 'Options', Pos = { 0.25, 0.25 }, Size = { 0.5, 0.5 } }");
    EXPECT_TRUE(Holds("popup_close", "Options")) << "an unknown popup is closed";
    EXPECT_FALSE(Holds("popup_open", "Options"));

    gameflow::UIPopup* popup = popups.RegisterPopup("options", "");
    ASSERT_NE(popup->root, nullptr);
    EXPECT_TRUE(Holds("popup_close", "Options")) << "registered but hidden";
    ASSERT_NE(popups.ShowPopup("options", {}, true, false), nullptr);
    popups.Tick();
    ASSERT_TRUE(popup->IsVisible());
    EXPECT_TRUE(Holds("popup_open", "OPTIONS"));
    EXPECT_TRUE(Holds("popup_open", "ui/options.ui")) << "found by its layout too";
    EXPECT_FALSE(Holds("popup_close", "Options"));

    popup->HideNow();
    // Nothing ticks after this, so the move stays pending until ClearMovers and is the sole reason
    // for the popup to count as open.
    ui::UIWidget::StartMove(popup->root, 0.0f, 1.0f, math::Vec2(0.0f, 0.0f), math::Vec2(0.0f, 0.5f));
    EXPECT_TRUE(Holds("popup_open", "Options")) << "hidden, but its panel still moves";
    popup->root->ClearMovers();
    EXPECT_FALSE(Holds("popup_open", "Options"));
    EXPECT_TRUE(Holds("popup_close", "Options"));
}

TEST_F(EngineConditionsTest, APanelOrWidgetIsVisibleOnlyWithAllItsParents)
{
    // The bar sits between panel and button so that a parent in the middle can be hidden on its
    // own. FindChild on the panel reaches the button through it.
    ui::UIWidget* hud = Load("ui/hud.ui", "Panel = { Name = 'hud', Pos = { 0, 0 }, Size = { 1, 0.2 }, Children = {"
                                          " { Name = 'bar', Pos = { 0, 0 }, Size = { 1, 0.2 }, Children = {"
                                          "   { Name = 'map_btn', Pos = { 0, 0 }, Size = { 0.1, 0.1 } } } } } }");
    ASSERT_NE(hud, nullptr);
    ui::UIWidget* bar = hud->FindChild("bar");
    ui::UIWidget* button = hud->FindChild("map_btn");
    ASSERT_TRUE(bar && button);
    hud->SetVisible(true);
    bar->SetVisible(true);
    button->SetVisible(true);
    EXPECT_TRUE(Holds("panel_visible", "hud"));
    // The data is a panel name with an optional widget name in brackets, both matched without
    // regard to case.
    EXPECT_TRUE(Holds("panel_visible", "HUD[MAP_BTN]"));
    EXPECT_FALSE(Holds("panel_hidden", "hud[map_btn]"));

    hud->SetVisible(false);
    EXPECT_FALSE(Holds("panel_visible", "hud[map_btn]")) << "the button is marked visible, its panel is not";
    EXPECT_TRUE(Holds("panel_hidden", "hud[map_btn]"));
    hud->SetVisible(true);
    bar->SetVisible(false);
    EXPECT_FALSE(Holds("panel_visible", "hud[map_btn]")) << "nor is a parent between them";
    EXPECT_TRUE(Holds("panel_visible", "hud"));

    // A name that is not found counts as hidden, so a misspelled panel satisfies panel_hidden at
    // once. The last entry has a widget part but no panel name.
    for (const char* missing : {"hud[nothing]", "nothing", "nothing[map_btn]", "[hud]"}) {
        EXPECT_FALSE(Holds("panel_visible", missing)) << missing;
        EXPECT_TRUE(Holds("panel_hidden", missing)) << missing;
    }
}

TEST_F(EngineConditionsTest, TheGameStateMatchesOnlyOutsideAStateChange)
{
    EXPECT_FALSE(Holds("gamestate", "map")) << "no state yet";
    flow.AddState("Map", new StillState);
    flow.AddState("play", new StillState);
    flow.JumpToState("Map");
    EXPECT_TRUE(Holds("gamestate", "map"));
    EXPECT_FALSE(Holds("gamestate", "play"));
    // The flow is never updated here, so the timed change stays under way and neither the old
    // state nor the new one matches.
    flow.GoToState("play", 1.0f);
    ASSERT_TRUE(flow.IsChanging());
    EXPECT_FALSE(Holds("gamestate", "map")) << "the state is about to change";
    EXPECT_FALSE(Holds("gamestate", "play"));
    flow.JumpToState("play");
}

TEST_F(EngineConditionsTest, AVersionConditionHoldsWhenAnyOfItsTagsHolds)
{
    // The tests set no version tag; a tag written "!tag" holds while tag
    // is not set.
    struct Case {
        const char* tags;
        bool expected;
    };
    // Comma, semicolon, bar and plus all separate alternatives here. In the last row ce and demo
    // fail but !survey holds, which is enough; if plus meant "and", the row would be false.
    const Case cases[] = {
        {"ce", false}, {"!ce", true}, {"ce,demo", false}, {"ce;!demo", true}, {"ce|demo+!survey", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Holds("version", c.tags), c.expected) << c.tags;
}

} // namespace
