// The loading state under the real UI manager and game flow manager: its
// phases from entry to completion with a sprite list fixture and real
// workers while the main thread draws, the list file's entries, Scripts
// entries, leaving while a worker runs, the unit file of the save folder,
// and standing still without the focus.
#include "engine/gameflow/loading/loading_state.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/window_handler.h"
#include "engine/camera/fb_camera.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/loading/boot_loader.h"
#include "engine/gameflow/loading/preload_services.h"
#include "engine/rms/game_rms.h"
#include "engine/script/state_cache.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/ui/sprites/ui_skin.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/util/log.h"
#include "tests/engine/gameflow/flow_test_kit.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"

namespace gameflow {

// Lets gtest print the entries when a comparison fails. It has to stand in the namespace of
// LoadEntry, where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const LoadingState::LoadEntry& e)
{
    return out << "{" << e.name << ", " << e.kind << "}";
}

} // namespace gameflow

namespace {

using Entries = std::vector<gameflow::LoadingState::LoadEntry>;

// The state looks up the text and the progress bar by these names, and the first test asserts that
// it found both.
const char* const kLoadingLayout = R"lua(Panel = { Name = "Loading", Size = { 1, 1 }, Children = {
    { Name = "Disclaimer_txt", Pos = { 0.1, 0.1 }, Size = { 0.2, 0.1 } },
    { Name = "LoadingProgress", Type = "Progress", Pos = { 0.3, 0.7 }, Size = { 0.4, 0.03 },
      ProgressEmpty = "ui/empty.png", ProgressFull = "ui/full.png", ProgressType = "horz" },
} })lua";

// Eight names that give six entries: UI/A.lua repeats ui/a.lua in another case and the empty name
// is skipped. LoadAll = false limits the masks to the one named.
const char* const kList = R"lua(
Sprites = { "ui/a.lua", "UI/A.lua", "", "ui/b.lua" }
Skins = { "ui/skins.lua" }
Scripts = { "scripts[.lua]" }
Particles = { "sparkle" }
Masks = { LoadAll = false, "hall" }
)lua";

// The biped pack loads only once the test lets it.
class HeldPreload : public gameflow::PreloadServices {
public:
    // Runs on the worker thread while the test holds it back, so the flags shared with the main
    // thread are atomic. loaded is set last: once it is true, the wait is over.
    void LoadBipedPack() override
    {
        started = true;
        while (!release)
            std::this_thread::yield();
        loaded = true;
    }
    std::atomic<bool> started{false};
    std::atomic<bool> release{false};
    std::atomic<bool> loaded{false};
};

class UnitFileState : public gameflow::LoadingState {
public:
    using LoadingState::LoadingState;
    bool UsesUnitFile() const override { return true; }
};

class FocusedState : public gameflow::LoadingState {
public:
    using LoadingState::LoadingState;
    bool TicksWithoutFocus() const override { return false; }
};

class LoadingTest : public uitest::ManagerTest {
protected:
    // The files cover one small example of what the list can name. The folder scripts has two Lua
    // files and a text file, so the extension in a Scripts entry has something to leave out.
    LoadingTest()
    {
        flow.SetBackends(&audio, nullptr);
        app = std::make_unique<flowtest::FlowApp>(dir.Join("loading.log"), journal);
        app->rms = std::make_unique<GameRMS>(dir.Path(), "loading_test.sav");
        AddPicture("ui/empty.png", 64, 8);
        AddPicture("ui/full.png", 64, 8);
        AddPicture("distro/logo.png", 100, 50);
        for (const char* image : {"ui/one.png", "ui/two.png", "ui/three.png", "ui/cell.png"})
            AddPicture(image, 16, 16);
        files.Put(gameflow::LoadingState::kLayout, kLoadingLayout);
        files.Put("distro/sprites.lua", R"(Sprites = { { Name = "logo", ImageFile = "distro/logo.png", SpriteC = 1 } })");
        files.Put("distro/distro.lua", R"(Pages = { { Image = "logo", FadeIn = 0.1, StayTime = 0.1, FadeOut = 0.1 } })");
        files.Put("ui/a.lua", R"(Sprites = { { Name = "one", ImageFile = "ui/one.png", SpriteC = 1 },
                                             { Name = "two", ImageFile = "ui/two.png", SpriteC = 2 } })");
        files.Put("ui/b.lua", R"(Sprites = { { Name = "three", ImageFile = "ui/three.png", SpriteC = 1 } })");
        files.Put("ui/skins.lua", R"(Skin = { { Name = "box", MouseOff = { TL = "ui/cell.png" } } })");
        files.PutInArchive("scripts/first.lua", "First = 1");
        files.PutInArchive("scripts/second.lua", "Second = 2");
        files.PutInArchive("scripts/notes.txt", "not a script");
    }
    ~LoadingTest() override
    {
        // The flow manager shuts down first: leaving the loading state waits for its worker, which
        // could otherwise still fill the registries cleared below. The manager is process-wide, so
        // it must also let go of the fixture's audio before that is destroyed.
        flow.Shutdown();
        flow.SetBackends(nullptr, nullptr);
        gameflow::PreloadServices::Install(nullptr);
        ui::SpriteSet::Get().Clear();
        ui::UISkin::GetRegistry().Clear();
        script::StateCache::Instance().Shutdown();
        util::Log::Instance().EnableThreadSafety(false);
        app.reset();
        util::Log::Instance().Close();
    }

    // A state of the kind, registered as "loading" and entered.
    template <typename Kind = gameflow::LoadingState> Kind& Enter()
    {
        // The flow manager takes over the new state, so the reference returned is good only until
        // flow.Shutdown().
        auto* state = new Kind(&camera);
        flow.AddState("loading", state);
        flow.JumpToState("loading");
        return *state;
    }

    // Main-loop passes (a tick and a frame each) until the phase is
    // reached; false when it is not within a generous deadline.
    bool RunUntil(gameflow::LoadingState& state, int32_t phase)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Returns true at once when the phase is already reached or passed. The clock moves by the
        // same 0.05 that Tick is given, while the deadline uses real time, because the workers are
        // real threads.
        while (state.phase < phase) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Advance(0.05f);
            state.Tick(0.05f);
            state.Render();
            // Gives the worker a chance to run between two passes.
            std::this_thread::yield();
        }
        return true;
    }

    // Declared before the audio and the application, which both keep a reference to it; members
    // are destroyed in reverse order, so it outlives them.
    flowtest::Journal journal;
    flowtest::JournalAudio audio{journal};
    testkit::TempDir dir;
    std::unique_ptr<flowtest::FlowApp> app;
    // States hold a pointer to this camera. The destructor shuts the flow manager down in its
    // body, before the members go.
    camera::FbCamera camera{math::Vector3D(0, 0, 0), math::Vector3D(0, 0, 1), math::Vector3D(0, 1, 0), 60.0f, 1.0f,
                            math::Vec2(1.0f, 5000.0f)};
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    testkit::LogCapture log;
};

TEST_F(LoadingTest, PhasesRunFromTheBootPagesThroughThePreloadToCompletion)
{
    files.Put(gameflow::LoadingState::kSpriteList, kList);
    gameflow::LoadingState& state = Enter();

    // Phase 1: the boot pages draw their own frames; the screen waits hidden.
    EXPECT_EQ(state.phase, 1);
    ASSERT_NE(state.bootLoader, nullptr);
    ASSERT_NE(state.progressBar, nullptr);
    ASSERT_NE(state.disclaimerText, nullptr);
    EXPECT_TRUE(state.disclaimerText->IsVisible());
    EXPECT_FALSE(state.loadingPanel->IsVisible());
    EXPECT_FALSE(manager.enabled);
    EXPECT_EQ(manager.loadProgressData, &state);
    EXPECT_EQ(state.unitsTotal, 1000);
    state.Tick(0.05f);
    // Cleared between the tick and the drawing, so the records hold what this one Render drew.
    gfx.ClearRecords();
    state.Render();
    ASSERT_FALSE(gfx.clears.empty());
    EXPECT_EQ(gfx.clears[0].colour, 0xFF000000u);
    ASSERT_EQ(gfx.draws.size(), 1u) << "the logo alone";

    // Phase 2: the screen shows and the list's entries load one by one.
    ASSERT_TRUE(RunUntil(state, 2)) << log.All();
    EXPECT_EQ(state.bootLoader, nullptr);
    EXPECT_TRUE(state.loadingPanel->IsVisible());
    EXPECT_TRUE(manager.enabled);
    // The order is that of the kinds, and duplicates and empty names are already gone. The second
    // number is the kind of the entry.
    const Entries expected = {{"ui/a.lua", 0}, {"ui/b.lua", 0},     {"ui/skins.lua", 1},
                              {"scripts[.lua]", 4}, {"sparkle", 5}, {"hall", 6}};
    EXPECT_EQ(state.entries, expected);

    ASSERT_TRUE(RunUntil(state, 6)) << log.All();
    EXPECT_EQ(state.worker, nullptr);
    // Each entry and each preloaded script is a unit, and so is the hand-over.
    EXPECT_TRUE(log.Contains("Loading complete, loading units: 9 / 1000", util::MSG_COMMENT)) << log.All();
    // Six entries, the two Lua files in scripts and one for the hand-over make 9; notes.txt does
    // not count. The total of 1000 was only the assumption for a first run and is replaced by the
    // real count.
    EXPECT_EQ(state.unitsTotal, 9);
    EXPECT_FLOAT_EQ(state.progressBar->GetValue(false), 1.0f) << "heading for full";
    EXPECT_FALSE(app->initialising) << "the application heard that loading is done";

    // What the entries loaded, and the workers one after the other.
    EXPECT_NE(ui::SpriteSet::Get().FindInstance("two"), nullptr);
    EXPECT_NE(ui::SpriteSet::Get().FindInstance("three"), nullptr);
    EXPECT_NE(ui::UISkin::GetRegistry().Find("box"), nullptr);
    EXPECT_NE(script::StateCache::Instance().Find("scripts/second.lua"), nullptr);
    std::vector<std::string> threads;
    for (const auto& line : log.Lines())
        if (line.text.find(" thread for ") != std::string::npos)
            threads.push_back(line.text.substr(line.text.find("> ") + 2, line.text.find("  [") - line.text.find("> ") - 2));
    // Six pairs, new then done. Two workers at once would put a second "new" before the first
    // "done" and break the comparison.
    std::vector<std::string> alternating;
    for (const auto& entry : expected) {
        alternating.push_back("new thread for " + entry.name);
        alternating.push_back("done thread for " + entry.name);
    }
    EXPECT_EQ(threads, alternating);

    // Phase 6 is final: the game's own state decides when to leave.
    RunUntil(state, 6);
    state.Tick(0.05f);
    EXPECT_EQ(state.phase, 6);
}

TEST_F(LoadingTest, TheListFileMakesEntriesInItsOrder)
{
    // The order comes from the kinds and not from the text: Bipeds stands last in the first case
    // but gives the first entry, and the fifth case lists its tables backwards. An empty Masks or
    // SoftbodyCache table stands for one entry that loads everything.
    const struct {
        const char* what;
        const char* text;
        Entries entries;
    } cases[] = {
        {"masks and soft bodies default to everything", "Masks = {} SoftbodyCache = {} Bipeds = {}",
         {{"", 2}, {"_all", 6}, {"_default", 7}}},
        {"named masks", "Masks = { LoadAll = false, 'a', 'b' } SoftbodyCache = { LoadAll = false, 'x.lua' }",
         {{"a", 6}, {"b", 6}, {"x.lua", 7}}},
        {"no tables, no entries", "Other = { 'a' }", {}},
        {"no biped pack when switched off", "Bipeds = { LoadMegaPak = false }", {}},
        {"order of the tables", "Particles = { 'p' } SpriteBin = { 's.bin' } Skins = { 'k.lua' } Sprites = { 'q.lua' }",
         {{"q.lua", 0}, {"k.lua", 1}, {"s.bin", 3}, {"p", 5}}},
        {"collector's sprites only with the extra content", "SpritesCE = { 'ce.lua' }", {}},
    };
    gameflow::LoadingState state(&camera);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        files.Put("infos/list.lua", c.text);
        // Cleared before each read, so that entries of the case before cannot be taken for those
        // of this one.
        state.entries.clear();
        state.ReadSpriteList("infos/list.lua");
        EXPECT_EQ(state.entries, c.entries);
    }
    state.entries.clear();
    state.ReadSpriteList("infos/none.lua");
    EXPECT_TRUE(state.entries.empty());
    EXPECT_TRUE(log.Contains("Error loading script infos/none.lua", util::MSG_WARNING));

    // A list that can be read but holds no entry gives a warning and does not stop the loading:
    // the state still reaches phase 6.
    files.Put(gameflow::LoadingState::kSpriteList, "Particles = {}");
    gameflow::LoadingState& entered = Enter();
    ASSERT_TRUE(RunUntil(entered, 6));
    EXPECT_TRUE(log.Contains("No sprite files to load from infos/spritelist.lua!!", util::MSG_WARNING));
}

TEST_F(LoadingTest, ScriptsEntriesNameAFolderAndAnExtension)
{
    // An entry needs a folder and an extension, parted by a slash, a backslash or a bracket; the
    // dot, the star and a leading slash may be there or not. Refused are a missing folder, a
    // missing extension and a third part.
    const struct {
        const char* entry;
        bool loads;
    } cases[] = {
        {"scripts/.lua", true}, {"/scripts[*.lua]", true}, {"scripts\\lua", true},
        {"[.lua]", false},      {"scripts", false},        {"a/b/c", false},
    };
    gameflow::LoadingState state(&camera);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        log.Clear();
        // Empties the cache, or a script loaded by an earlier case would make a refused entry look
        // as if it had worked.
        script::StateCache::Instance().Shutdown();
        state.LoadEntryNow({c.entry, gameflow::LoadingState::kScripts});
        EXPECT_EQ(script::StateCache::Instance().Find("scripts/first.lua") != nullptr, c.loads);
        EXPECT_EQ(script::StateCache::Instance().Find("scripts/notes.txt"), nullptr);
        EXPECT_EQ(log.Contains("Failed to load spritelist Scripts entry '" + std::string(c.entry) + "' !!",
                               util::MSG_WARNING),
                  !c.loads);
    }
}

TEST_F(LoadingTest, LeavingWhileAWorkerRunsWaitsForItsEntry)
{
    HeldPreload preload;
    gameflow::PreloadServices::Install(&preload);
    files.Put(gameflow::LoadingState::kSpriteList, "Bipeds = {}");
    gameflow::LoadingState& state = Enter();
    ASSERT_TRUE(RunUntil(state, 2));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // RunUntil cannot wait for this, since the phase stays at 2 while the pack loads. The loop
    // goes on until the worker is known to be inside LoadBipedPack.
    while (!preload.started && std::chrono::steady_clock::now() < deadline) {
        state.Tick(0.05f);
        state.Render();
    }
    ASSERT_TRUE(preload.started);
    state.Tick(0.05f);
    EXPECT_EQ(state.phase, 2) << "the entry in work holds the preload";

    // The jump below blocks the main thread until the worker is done, so another thread has to
    // release it; without one both would wait forever. The short sleep lets the jump begin first.
    std::thread releaser([&preload] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        preload.release = true;
    });
    flow.AddState("menu", new flowtest::JournalState(journal));
    flow.JumpToState("menu");
    // loaded is the last thing the worker's call sets, so it can be true here only if the jump
    // waited for that call to get through.
    EXPECT_TRUE(preload.loaded) << "the exit waited for the worker";
    EXPECT_EQ(state.worker, nullptr);
    releaser.join();
}

TEST_F(LoadingTest, TheUnitFileGivesTheNextRunItsTotal)
{
    files.Put(gameflow::LoadingState::kSpriteList, "Particles = { 'a', 'b', 'c' }");
    auto& first = Enter<UnitFileState>();
    EXPECT_EQ(first.unitsTotal, 1000);
    ASSERT_TRUE(RunUntil(first, 6));
    // Three particle entries and the hand-over make 4, and that number is written to the file for
    // the next run.
    EXPECT_EQ(first.UnitsDone(), 4);
    EXPECT_EQ(dir.ReadFile("loading.lua"), "Loading =\n{\n   Units = 4,\n}\n");
    // Ends the first run before a state is registered under the same name again; first must not be
    // used after this.
    flow.Shutdown();

    auto& second = Enter<UnitFileState>();
    EXPECT_EQ(second.unitsTotal, 4);
    flow.Shutdown();

    // The file comes from the user's folder: text only, and nothing else
    // than data runs.
    const struct {
        const char* what;
        std::string text;
    } refused[] = {
        {"a call into a library", "Loading = { Units = 7 } os.remove('x')"},
        {"a precompiled chunk", std::string("\x1bLuaQ\0\1\4\4\4\x08\0", 12)},
        {"not a number", "Loading = { Units = 'many' }"},
        {"a count below one", "Loading = { Units = -3 }"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        ASSERT_TRUE(dir.WriteFile("loading.lua", r.text));
        auto& state = Enter<UnitFileState>();
        EXPECT_EQ(state.unitsTotal, 1000);
        flow.Shutdown();
    }
}

TEST_F(LoadingTest, WithoutTheFocusThePhasesStandStill)
{
    files.Put(gameflow::LoadingState::kSpriteList, "Particles = { 'a' }");
    auto& state = Enter<FocusedState>();
    app->handler->focused = false;
    // Twenty ticks of 0.05 make a whole second, more than the 0.3 the logo page takes to fade in,
    // stay and fade out, so a state that ignored the focus would have time to move on.
    for (int i = 0; i < 20; ++i)
        state.Tick(0.05f);
    EXPECT_EQ(state.phase, 1);
    // The boot pages pump the window's messages, which tell the focus
    // again each time: the test's window keeps it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Done by hand instead of with RunUntil, because the focus has to be set again before each
    // tick.
    while (state.phase < 6 && std::chrono::steady_clock::now() < deadline) {
        app->handler->focused = true;
        Advance(0.05f);
        state.Tick(0.05f);
    }
    EXPECT_EQ(state.phase, 6);
}

} // namespace
