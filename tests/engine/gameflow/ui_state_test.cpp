// The UI state under the real UI manager: its panels and scene across
// entries, its frame on the recording renderer, its navigation, its input
// and its wiring.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/cursor_link.h"
#include "engine/camera/fb_camera.h"
#include "engine/gameflow/ui_state.h"
#include "engine/util/log.h"
#include "engine/util/profiler.h"
#include "tests/engine/gameflow/flow_test_kit.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"

namespace {

using flowtest::Journal;

// Only Play carries a link, Next, which leads to Quit and skips Options; the sideways navigation
// test depends on that. The three buttons end at x 0.3, so a press at 0.5, 0.5 meets none of them.
const char* const kMenu = R"lua(Panel = { Name = "Menu", Size = { 1, 1 }, MouseOff = "back.png", Children = {
    { Name = "Play", Pos = { 0.1, 0.1 }, Size = { 0.2, 0.1 }, Next = "Quit" },
    { Name = "Options", Pos = { 0.1, 0.3 }, Size = { 0.2, 0.1 } },
    { Name = "Quit", Pos = { 0.1, 0.5 }, Size = { 0.2, 0.1 } },
} })lua";

class CursorDraws : public app::CursorLink {
public:
    explicit CursorDraws(std::function<void()> note) : note_(std::move(note)) {}
    void Draw() override { note_(); }

private:
    std::function<void()> note_;
};

// Notes its hooks, with the draws and presents made by then.
class HookedState : public gameflow::UIState {
public:
    // The journal is kept by reference and counts is asked at each hook, so both must lead to
    // something that outlives the state; here it is the fixture.
    HookedState(camera::FbCamera* stateCamera, const std::string& file, Journal& journal,
                std::function<std::string()> counts)
        : UIState(stateCamera, file, "Enter()", "Leave()")
        , journal_(journal)
        , counts_(std::move(counts))
    {
    }
    bool RenderBehindUI() override { return Note("behind"); }
    bool RenderOverUI() override { return Note("over"); }
    bool OnEnterHook() override { return Note("enter hook"); }
    void OnFirstTick() override { Note("first tick"); }

private:
    // The counts are taken at the moment of the hook. A later line with one more draw proves that
    // something was drawn between the two hooks.
    bool Note(const std::string& what)
    {
        journal_.push_back(what + " " + counts_());
        return true;
    }
    Journal& journal_;
    std::function<std::string()> counts_;
};

class UIStateTest : public uitest::ManagerTest {
protected:
    // The members are complete before this body runs, so the links can point at them. The picture
    // and the menu layout have to be there before a state loads.
    UIStateTest()
    {
        flow.SetBackends(&audio, nullptr);
        gameflow::TransitionLink::Install(&transitions);
        gameflow::PopupLink::Install(&popups);
        gameflow::SceneMaker::Install(&scenes);
        app::CursorLink::Install(&cursor);
        AddPicture("back.png", 64, 64);
        files.Put("ui/menu.ui", kMenu);
    }
    // Shutdown goes first, while the links and the audio still point at living fakes. What is
    // reset after it is shared beyond the fixture and would otherwise carry pointers to dead
    // members, or an open console, into the next test.
    ~UIStateTest() override
    {
        flow.Shutdown();
        app::CursorLink::Install(nullptr);
        gameflow::SceneMaker::Install(nullptr);
        gameflow::PopupLink::Install(nullptr);
        gameflow::TransitionLink::Install(nullptr);
        flow.SetBackends(nullptr, nullptr);
        manager.camera = nullptr;
        console::Console::Instance().open = false;
    }

    // A state of the menu layout, registered under that name.
    HookedState& MakeState(const std::string& stateName, const std::string& file = "ui/menu.ui")
    {
        auto* state = new HookedState(&camera, file, journal, [this] { return Counts(); });
        flow.AddState(stateName, state);
        return *state;
    }
    std::string Counts() const
    {
        return "(" + std::to_string(gfx.draws.size()) + " draws, " + std::to_string(gfx.presents) + " presents)";
    }
    bool Has(const std::string& line) const { return std::find(journal.begin(), journal.end(), line) != journal.end(); }

    // The journal is declared before the fakes because they take it by reference: members are
    // built in order of declaration and destroyed in reverse, so it is there for as long as they
    // are.
    Journal journal;
    flowtest::JournalAudio audio{journal};
    flowtest::JournalTransitions transitions{journal};
    flowtest::JournalPopups popups{journal};
    flowtest::JournalScenes scenes{journal};
    CursorDraws cursor{[this] { journal.push_back("cursor " + Counts()); }};
    camera::FbCamera camera{math::Vector3D(0, 0, 0), math::Vector3D(0, 0, 1), math::Vector3D(0, 1, 0), 60.0f, 1.0f,
                            math::Vec2(1.0f, 5000.0f)};
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
};

TEST_F(UIStateTest, EachEntryShowsThePanelsAndRunsTheCommandsEachExitHidesThem)
{
    HookedState& menu = MakeState("menu");
    auto* other = new gameflow::UIState(&camera, "", "", "");
    flow.AddState("other", other);
    ASSERT_EQ(menu.panels.size(), 1u);
    ui::UIWidget* panel = menu.panels.front();
    EXPECT_FALSE(panel->IsVisible()) << "hidden until entered";
    EXPECT_EQ(menu.GetKind(), "ui_state");

    // The second round proves that an entry after an exit does the same work again on the same
    // panel. The records are cleared at its start, so nothing from the first round can satisfy a
    // check.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        scripts.commands.clear();
        manager.moversChanged = false;
        gfx.imagesRequested.clear();
        flow.JumpToState("menu");
        EXPECT_TRUE(panel->IsVisible());
        EXPECT_TRUE(manager.moversChanged);
        EXPECT_EQ(manager.camera, &camera);
        // The base class has to be named, because the state inherits an enabled flag from both
        // listeners and the bare name would be ambiguous.
        EXPECT_TRUE(menu.input::MouseListener::enabled);
        EXPECT_TRUE(menu.input::KeyboardListener::enabled);
        EXPECT_EQ(scripts.commands, std::vector<std::string>{"Enter()"});
        EXPECT_NE(std::find(gfx.imagesRequested.begin(), gfx.imagesRequested.end(), "ui_img/fade_bg.png"),
                  gfx.imagesRequested.end());
        EXPECT_NEAR(menu.fadeImage.size.x, 1.0f, 1e-6f);

        manager.moversChanged = false;
        flow.JumpToState("other");
        EXPECT_FALSE(panel->IsVisible());
        EXPECT_TRUE(manager.moversChanged);
        EXPECT_FALSE(menu.input::MouseListener::enabled);
        EXPECT_FALSE(menu.input::KeyboardListener::enabled);
        EXPECT_EQ(scripts.commands, (std::vector<std::string>{"Enter()", "Leave()"}));
    }
    EXPECT_TRUE(other->panels.empty());
}

TEST_F(UIStateTest, ALayoutBringsTheSceneFilesBesideIt)
{
    files.Put("ui/menu.luac", testkit::CompileLua("Scene = {}"));
    files.Put("ui/menu.lua", "Scene = {}");
    MakeState("menu");
    // One scene takes both files, the compiled one first and the plain one after it, and then gets
    // a tick of 0.1. All this happens while the state is made, without entering it.
    EXPECT_EQ(journal, (Journal{"scene made", "scene load ui/menu.luac", "scene load ui/menu.lua", "scene tick 0.1"}));

    // A layout without scene files has no scene; one that fails to load
    // adds no panel and looks for no scene.
    journal.clear();
    files.Put("ui/plain.ui", R"lua(Panel = { Name = "Plain" })lua");
    files.Put("ui/broken.ui", "Panel = {");
    // The scene file exists, so the empty journal can only come from the layout that failed before
    // it. panelFiles still keeps the name of that layout.
    files.Put("ui/broken.lua", "Scene = {}");
    EXPECT_EQ(MakeState("plain", "ui/plain.ui").scene, nullptr);
    HookedState& broken = MakeState("broken", "ui/broken.ui");
    EXPECT_TRUE(broken.panels.empty());
    EXPECT_EQ(broken.panelFiles, std::vector<std::string>{"ui/broken.ui"});
    EXPECT_TRUE(journal.empty());
}

TEST_F(UIStateTest, WithoutAnySceneKindTheStateShowsItsPanelsAlone)
{
    gameflow::SceneMaker::Install(nullptr);
    // With the scene file in place, the missing scene maker is the only reason for a null scene.
    // Entering, ticking and rendering must all cope with that null.
    files.Put("ui/menu.lua", "Scene = {}");
    testkit::LogCapture log;
    HookedState& menu = MakeState("menu");
    EXPECT_EQ(menu.scene, nullptr);
    EXPECT_EQ(menu.panels.size(), 1u);
    flow.JumpToState("menu");
    menu.Tick(0.05f);
    EXPECT_TRUE(menu.Render());
}

TEST_F(UIStateTest, AFrameDrawsSceneInterfaceOverlaysTransitionAndCursorThenPresents)
{
    files.Put("ui/menu.lua", "Scene = {}");
    HookedState& menu = MakeState("menu");
    flow.JumpToState("menu");
    transitions.running = true;
    // Entering leaves lines and draws of its own, so the records start from zero here. The single
    // draw counted later is then the menu panel.
    journal.clear();
    gfx.ClearRecords();
    gfx.presents = 0;

    EXPECT_TRUE(menu.Render());
    // Each step paints over the one before, so this order is the stacking on screen. The cursor
    // line still counts 0 presents, which places the present after everything else.
    const Journal expected = {"scene back 1",
                              "behind (0 draws, 0 presents)",
                              "scene front 1",
                              "over (1 draws, 0 presents)", // the panel was drawn in between
                              "transition render",
                              "cursor (1 draws, 0 presents)"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(gfx.beginScenes, 1);
    EXPECT_EQ(gfx.endScenes, 1);
    EXPECT_EQ(gfx.presents, 1);
    EXPECT_FALSE(gfx.linearFilter) << "the filter comes back as it was";

    // The transition is not drawn when the state says so.
    menu.drawTransition = false;
    journal.clear();
    menu.Render();
    EXPECT_FALSE(Has("transition render"));
    transitions.running = false;
}

TEST_F(UIStateTest, AFrameThatCannotBeginOrPresentIsNotDrawn)
{
    HookedState& menu = MakeState("menu");
    flow.JumpToState("menu");
    journal.clear();
    // When the scene cannot begin, the hooks, the transition and the cursor are all skipped. A
    // failed present is different: the frame has been drawn by then, and only the answer turns
    // false.
    gfx.beginSceneResult = false;
    EXPECT_FALSE(menu.Render());
    EXPECT_TRUE(journal.empty()) << "nothing drawn on a lost device";
    gfx.beginSceneResult = true;
    gfx.presentResult = false;
    EXPECT_FALSE(menu.Render());
    gfx.presentResult = true;
}

TEST_F(UIStateTest, LayersDrawAtTheOffsetAndScaleAsFarAsAsked)
{
    files.Put("ui/menu.lua", "Scene = {}");
    HookedState& menu = MakeState("menu");
    flow.JumpToState("menu");
    journal.clear();
    gfx.ClearRecords();
    // The offset and scale are passed to both scene layers, and the view is set a second time
    // before the front layer, after the panels have been drawn in between.
    menu.RenderLayers(math::Vec2(0.5f, 0.25f), 0.5f, true, true);
    EXPECT_EQ(journal, (Journal{"scene view 0.5,0.25", "scene back 0.5", "behind (0 draws, 0 presents)",
                                "scene view 0.5,0.25", "scene front 0.5", "over (1 draws, 0 presents)"}));
    journal.clear();
    gfx.ClearRecords();
    // With both flags off, the back layer and the hook behind the interface still run. The scene
    // then gets a view of 0,0 and a scale of 1.
    menu.RenderScene(false, false);
    EXPECT_EQ(journal, (Journal{"scene view 0,0", "scene back 1", "behind (0 draws, 0 presents)"}));

    // A state whose scene is switched off neither draws nor ticks it.
    menu.noScene = true;
    journal.clear();
    menu.RenderScene(true, true);
    menu.Tick(0.05f);
    // With position 0, rfind matches only at the start of a line, so hook lines such as "behind"
    // may appear and still pass.
    for (const std::string& line : journal)
        EXPECT_EQ(line.rfind("scene", 0), std::string::npos) << line;
}

TEST_F(UIStateTest, VerticalNavigationWrapsAndPlaysItsSound)
{
    HookedState& menu = MakeState("menu");
    menu.navigation = {menu.FindWidget("Play"), menu.FindWidget("Options"), menu.FindWidget("Quit")};
    struct Case {
        int32_t from, vertical, to;
    };
    // From the last entry, one step down gives 2 + 1 = 3, which wraps to 0, and one up from 0
    // gives 2. A step of 0 keeps the index and plays no sound but still sets the focus.
    const Case cases[] = {{2, 1, 0}, {0, -1, 2}, {0, 1, 1}, {1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.vertical));
        menu.navigationIndex = c.from;
        audio.calls.clear();
        menu.Navigate(0, c.vertical, 0);
        EXPECT_EQ(menu.navigationIndex, c.to);
        EXPECT_EQ(manager.navFocus, menu.navigation[static_cast<size_t>(c.to)]);
        EXPECT_EQ(audio.Count("PlaySound(button_rollover, 1)"), c.vertical != 0 ? 1 : 0);
    }
}

TEST_F(UIStateTest, ActivatingFiresTheReleaseAndTheBackActionGoesToTheNextState)
{
    HookedState& menu = MakeState("menu");
    MakeState("title");
    flow.JumpToState("menu");
    menu.navigation = {menu.FindWidget("Play"), menu.FindWidget("Options")};
    uitest::EventLog events;
    // The lambda captures nothing and gets the event log back through the context pointer, so
    // events must live as long as the widget can fire.
    menu.SetWidgetCallback("Options", &events,
                           [](void* log, int32_t event, ui::UIWidget* widget) {
                               static_cast<uitest::EventLog*>(log)->On(event, widget);
                           },
                           ui::kEventLmbRelease);
    menu.navigationIndex = 1;
    audio.calls.clear();
    menu.Navigate(0, 0, 1);
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0].first, ui::kEventLmbRelease);
    EXPECT_EQ(audio.Count("PlaySound(button_press, 1)"), 1);

    // Back without a next state only focuses; with one it changes state.
    menu.Navigate(0, 0, -1);
    EXPECT_EQ(manager.navFocus, menu.FindWidget("Options"));
    menu.nextState = "title";
    journal.clear();
    menu.Navigate(0, 0, -1);
    EXPECT_EQ(journal, Journal{"transition  to title []"});
}

TEST_F(UIStateTest, SidewaysNavigationFollowsTheWidgetLinksWithinTheList)
{
    HookedState& menu = MakeState("menu");
    flow.JumpToState("menu");
    ui::UIWidget* play = menu.FindWidget("Play");
    ui::UIWidget* quit = menu.FindWidget("Quit");
    // Right moves along "Next" from Play to Quit.
    menu.navigation = {play, menu.FindWidget("Options"), quit};
    menu.navigationIndex = 0;
    audio.calls.clear();
    // The index jumps from 0 to 2 because it follows the linked widget's place in the list.
    // Sideways moves play button_press, where vertical moves play button_rollover.
    menu.Navigate(1, 0, 0);
    EXPECT_EQ(manager.navFocus, quit);
    EXPECT_EQ(menu.navigationIndex, 2);
    EXPECT_EQ(audio.Count("PlaySound(button_press, 1)"), 1);

    // A link that leads out of the list leaves the focus where it was.
    menu.navigation = {play};
    menu.navigationIndex = 0;
    menu.Navigate(1, 0, 0);
    EXPECT_EQ(manager.navFocus, play);
    EXPECT_EQ(menu.navigationIndex, 0);
}

TEST_F(UIStateTest, TheFirstTickAfterEachEntryOrTransitionCallsTheHook)
{
    HookedState& menu = MakeState("menu");
    flow.JumpToState("menu");
    journal.clear();
    menu.Tick(0.05f);
    menu.Tick(0.05f);
    // A tick during a transition arms the hook again. Three calls are expected: after the first
    // entry, after this tick and after the second entry, which counts even though menu is already
    // the current state.
    EXPECT_TRUE(menu.TickInTransition(0.05f));
    menu.Tick(0.05f);
    flow.JumpToState("menu");
    menu.Tick(0.05f);
    int hooks = 0;
    for (const std::string& line : journal)
        hooks += line.rfind("first tick", 0) == 0;
    EXPECT_EQ(hooks, 3);
}

TEST_F(UIStateTest, TheSceneHearsInputOnlyWhileTheStateIsCurrentAndNothingTakesItFirst)
{
    files.Put("ui/menu.lua", "Scene = {}");
    MakeState("menu");
    MakeState("other", "");
    Key('A');
    EXPECT_FALSE(Has("scene key 65")) << "not entered yet";

    flow.JumpToState("menu");
    journal.clear();
    Key('A');
    MoveTo(0.5f, 0.5f);
    Press();
    Release();
    input::Mouse::Instance().Wheel(120);
    EXPECT_TRUE(Has("scene key 65"));
    EXPECT_TRUE(Has("scene move"));
    EXPECT_TRUE(Has("scene press 0"));
    EXPECT_TRUE(Has("scene release 0"));
    EXPECT_TRUE(Has("scene wheel 1"));

    // Escape closes the top popup first; only a popup that stays lets the
    // scene hear it.
    journal.clear();
    // This sets the fake's answer to the state's request to close a popup. True means that Escape
    // is used up; false passes it on, so the journal then shows both lines in that order.
    popups.closes = true;
    Key(27);
    EXPECT_EQ(journal, Journal{"close top popup"});
    popups.closes = false;
    journal.clear();
    Key(27);
    EXPECT_EQ(journal, (Journal{"close top popup", "scene key 27"}));

    // The open console takes every key.
    console::Console::Instance().open = true;
    // The console comes before the popups too: Escape leaves no "close top popup" line.
    journal.clear();
    Key(27);
    EXPECT_TRUE(journal.empty());
    console::Console::Instance().open = false;

    flow.JumpToState("other");
    journal.clear();
    Key('A');
    EXPECT_TRUE(journal.empty());
}

TEST_F(UIStateTest, WhileTheSceneIsEditedTheFirstPanelTakesNoInputAndTheViewScrolls)
{
    files.Put("ui/menu.lua", "Scene = {}");
    HookedState& menu = MakeState("menu");
    flow.JumpToState("menu");
    // scenes.last is the scene made most recently, here the menu's. A tick with the editor open
    // switches the first panel off, and the first tick after it closes switches the panel on
    // again.
    scenes.last->editorOpen = true;
    journal.clear();
    menu.Tick(0.05f);
    EXPECT_FALSE(menu.panels.front()->IsActive());
    EXPECT_EQ(journal.at(0), "scene tick 0.05");
    EXPECT_EQ(journal.at(1), "scene edge scroll");
    scenes.last->editorOpen = false;
    menu.Tick(0.05f);
    EXPECT_TRUE(menu.panels.front()->IsActive());
}

TEST_F(UIStateTest, WidgetsAreFoundByNameAndBoundToStatesAndPopups)
{
    HookedState& menu = MakeState("menu");
    EXPECT_EQ(menu.FindWidget("menu"), menu.panels.front()) << "a panel by its own name, case ignored";
    EXPECT_EQ(menu.FindWidget("QUIT")->GetName(), "Quit");

    testkit::LogCapture log;
    EXPECT_EQ(menu.FindWidget("Credits"), nullptr);
    EXPECT_TRUE(log.Contains("No ui Widget Credits exists in the panel/state menu", util::MSG_ERROR));

    // The body is empty because the callback only has to count as set, so that the journal lines
    // end in "done" and "click". The {} arguments add no such word.
    const gameflow::FlowCallback some{&journal, [](void*, void*) {}};
    journal.clear();
    menu.AddWidgetStateChange("Play", "game", "second", {}, some);
    menu.AddWidgetPopup("Options", "settings", some, {});
    menu.AddWidgetStateChange("Nowhere", "game", "", {}, {});
    EXPECT_EQ(journal, (Journal{"bind Play to game (second) done", "popup button Options opens settings click"}));
}

TEST_F(UIStateTest, TheDeveloperOverlaysFollowTheirSwitches)
{
    HookedState& menu = MakeState("menu");
    flow.JumpToState("menu");
    menu.SetShowProfile(true);
    EXPECT_TRUE(util::Profiler::Instance().IsEnabled());
    menu.SetShowProfile(false);
    EXPECT_FALSE(util::Profiler::Instance().IsEnabled());

    gfx.ClearRecords();
    menu.Render();
    const size_t plain = gfx.draws.size();
    menu.showMouse = true;
    menu.showFrameRate = true;
    // This switch is static and shared by all states, so it is turned off again at the end, or the
    // next test would render with it on.
    gameflow::UIState::SetShowMemoryStats(true);
    EXPECT_TRUE(gameflow::UIState::IsShowingMemoryStats());
    menu.Tick(0.05f);
    // Both counts must cover one Render each, so the records are cleared again after the tick.
    gfx.ClearRecords();
    menu.Render();
    EXPECT_GT(gfx.draws.size(), plain) << "the circle at the mouse and the texts";
    gameflow::UIState::SetShowMemoryStats(false);
    EXPECT_FALSE(gameflow::UIState::IsShowingMemoryStats());
}

} // namespace
