// The design tables and the screens' pictures read ahead on the loading
// screen, and the screens built a step a frame before the hand-over,
// through the game's own start: each frame before the hand-over
// reads at most a share of the tables, never while the preload worker runs,
// before the first boot page or in the frame that hands over, and each file
// once. A table whose file is broken is logged at that one read, and the
// start still reaches the menu. Each case needs a process of its own: the
// tables are read, and the pictures stay registered, once a process.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/res/res_man.h"
#include "platform/d3dx9/decode_ahead.h"
#include "game/app/wyr_table_warm_up.h"
#include "tests/game/game_run.h"
#include "tests/game/program_folder.h"
#include "tests/support/log_capture.h"

namespace {

using namespace gametest;
namespace fs = std::filesystem;

constexpr const char* kScriptRead = "LUA Script loaded from ";
// Two tables of the list, its first and its last that the start has not
// read before the loading screen.
constexpr const char* kFirstAhead = "infos/itemstates.lua";
constexpr const char* kLastAhead = "infos/journal_characters.lua";

// What one frame logged, with the loading screen as the frame before left
// it, which is how the frame found it.
struct Frame {
    int phase = -1; // -1: no loading screen
    bool worker = false;
    bool page = false;
    std::vector<std::string> lines;
    std::vector<std::string> reads; // "infos/..." files read
};

// Notes each frame's log lines, split where the flow manager's frames end.
class FramePlayer : public Player {
public:
    FramePlayer() { util::Log::Instance().AddListener(&FramePlayer::OnLine, this); }
    ~FramePlayer() override { util::Log::Instance().RemoveListener(&FramePlayer::OnLine); }

    void Tick() override
    {
        Player::Tick();
        frames.push_back(next_);
        next_ = {};
        if (auto* loading = dynamic_cast<gameflow::LoadingState*>(Flow().GetCurrentState())) {
            next_.phase = loading->phase;
            next_.worker = loading->worker != nullptr;
            next_.page = loading->bootLoader && loading->bootLoader->CurrentPage();
        }
    }

    std::vector<Frame> frames;

private:
    static void OnLine(int32_t /*level*/, const char* text, void* user)
    {
        Frame& frame = static_cast<FramePlayer*>(user)->next_;
        const std::string line = text;
        frame.lines.push_back(line);
        const size_t at = line.find(std::string(kScriptRead) + "infos/");
        if (at != std::string::npos) {
            const std::string rest = line.substr(at + std::string(kScriptRead).size());
            frame.reads.push_back(rest.substr(0, rest.find_first_of(" \t")));
        }
    }

    Frame next_;
};

class WyrTableWarmUpProcessTest : public GameRunTest {
protected:
    // The game started to its menu and closed; the frames it drew.
    std::vector<Frame> StartToMenu()
    {
        FramePlayer player;
        ThroughBootToMenu(player);
        player.AddQuit();
        EXPECT_EQ(Play(player), 0);
        return player.frames;
    }

    // The build's program folder as loose files (which replace the
    // archive's only while there is no archive), with one file rewritten.
    static fs::path LooseFolder(const testkit::TempDir& scratch, const std::string& file, const std::string& text)
    {
        const fs::path bin = QUILLFEN_BIN_DIR;
        const fs::path program = scratch.Join("program");
        fs::create_directories(program);
        LinkTree(bin, program, {"wy.arc"});
        LinkTree(bin.parent_path() / "demo-stage", program, {});
        fs::remove(program / file);
        EXPECT_TRUE((std::ofstream(program / file) << text).good());
        return program;
    }

    // The frame in which the loading screen handed over to the game.
    static size_t HandOver(const std::vector<Frame>& frames)
    {
        for (size_t i = 0; i < frames.size(); ++i)
            for (const std::string& line : frames[i].lines)
                if (line.find("Design tables read") != std::string::npos)
                    return i;
        ADD_FAILURE() << "no hand-over";
        return frames.size();
    }
};

TEST_F(WyrTableWarmUpProcessTest, TheTablesAreReadAShareAFrameBetweenThePreloadsWork)
{
    const std::vector<Frame> frames = StartToMenu();
    const size_t handOver = HandOver(frames);
    ASSERT_LT(handOver, frames.size());

    std::set<std::string> ahead;
    size_t readingFrames = 0;
    for (size_t i = 0; i < handOver; ++i) {
        const Frame& f = frames[i];
        if (f.phase < 1)
            continue;
        size_t tables = 0;
        for (const std::string& file : f.reads)
            if (file != gameflow::LoadingState::kSpriteList) {
                ahead.insert(file);
                ++tables;
            }
        if (tables == 0)
            continue;
        ++readingFrames;
        SCOPED_TRACE("frame " + std::to_string(i) + " after phase " + std::to_string(f.phase));
        EXPECT_LE(tables, WyrTableWarmUp::ShareSize()) << "more than a share in one frame";
        EXPECT_FALSE(f.worker) << "read beside the preload worker";
        EXPECT_LE(f.phase, 3) << "read in the frame that hands over";
        EXPECT_TRUE(f.phase > 1 || f.page) << "read before the first boot page showed";
    }
    EXPECT_TRUE(ahead.count(kFirstAhead) && ahead.count(kLastAhead)) << "the list was read ahead of the hand-over";
    EXPECT_GT(readingFrames, 1u) << "the reading is spread over frames";

    std::map<std::string, int> reads;
    for (const Frame& f : frames)
        for (const std::string& file : f.reads)
            ++reads[file];
    for (const std::string& file : ahead)
        EXPECT_EQ(reads[file], 1) << file << " is read once a run";
}

// The hint table broken in a folder of loose files, as a designer's edit
// leaves it: the one read that fails is logged, ahead of the hand-over, and
// the menu comes all the same.
TEST_F(WyrTableWarmUpProcessTest, ABrokenTableIsLoggedAtItsOneReadAndTheMenuComes)
{
    testkit::TempDir scratch;
    testkit::WorkingFolder cwd(LooseFolder(scratch, "infos/hints.lua", "Hints = { { Name = ").string());

    const std::vector<Frame> frames = StartToMenu();
    const size_t handOver = HandOver(frames);
    ASSERT_LT(handOver, frames.size());
    std::set<size_t> named;
    for (size_t i = 0; i < frames.size(); ++i)
        for (const std::string& line : frames[i].lines)
            if (line.find("infos/hints.lua") != std::string::npos)
                named.insert(i);
    ASSERT_EQ(named.size(), 1u) << "the broken table is read and logged in one frame";
    EXPECT_LT(*named.begin(), handOver);
}

// The pictures of the menu's and the play screen's layouts are decoded
// before the frame that builds those screens.
TEST_F(WyrTableWarmUpProcessTest, TheScreensPicturesAreDecodedBeforeTheHandOver)
{
    // The menu's background and a picture only the play screen's
    // inventory bar names.
    const char* const pictures[] = {"images/menu_bg.png", "ui/inv_slot.png"};
    std::vector<std::string> notAhead;
    bool sawHandOverNext = false;
    Player player;
    ThroughBootToMenu(player, [&] {
        auto* loading = dynamic_cast<gameflow::LoadingState*>(Flow().GetCurrentState());
        if (!loading || loading->phase != 4)
            return loading == nullptr || loading->phase > 4;
        sawHandOverNext = true;
        for (const char* name : pictures) {
            const res::MRWResourceFile* found = res::ResMan::Get().FindResource(name);
            if (!found || found->state.load() != res::kStateReady)
                notAhead.push_back(name);
        }
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
    ASSERT_TRUE(sawHandOverNext) << "the loading screen stood in phase 4 after a frame";
    EXPECT_TRUE(notAhead.empty()) << notAhead.front() << " is decoded in the hand-over's frame";
}

// The pictures go to the decode workers a frame before they are made, and
// what the workers decoded is all taken or dropped by the time the menu
// shows: no decoded pixels outlive the hand-over.
TEST_F(WyrTableWarmUpProcessTest, ThePicturesAreDecodedByTheWorkersAndNoneOutliveTheHandOver)
{
    // The decoded pictures no texture has taken yet, after each frame.
    class PendingPlayer : public Player {
    public:
        void Tick() override
        {
            Player::Tick();
            const size_t pending = d3dx9::DecodeAhead::Instance().PendingCount();
            if (dynamic_cast<gameflow::LoadingState*>(Flow().GetCurrentState()))
                mostPending = std::max(mostPending, pending);
            else if (dynamic_cast<WyrMainMenuState*>(Flow().GetCurrentState()) && atMenu == SIZE_MAX)
                atMenu = pending;
        }
        size_t mostPending = 0;
        size_t atMenu = SIZE_MAX;
    };
    PendingPlayer player;
    ThroughBootToMenu(player);
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
    EXPECT_GT(player.mostPending, 0u) << "no picture was handed to the decode workers ahead";
    EXPECT_EQ(player.atMenu, 0u);
}

// What the hand-over builds (the policy's screens, the menu, the play
// screen, the guide, the settings screens) is built in loading frames of
// phase 3 before it, the menu and the play screen in frames of their own,
// and the frame that hands over builds no screen at all.
TEST_F(WyrTableWarmUpProcessTest, TheScreensAreBuiltAStepAFrameBeforeTheHandOver)
{
    const std::vector<Frame> frames = StartToMenu();
    size_t handOver = frames.size();
    for (size_t i = 0; i < frames.size() && handOver == frames.size(); ++i)
        for (const std::string& line : frames[i].lines)
            if (line.find("Loading complete") != std::string::npos)
                handOver = i;
    ASSERT_LT(handOver, frames.size()) << "no hand-over";
    for (const std::string& line : frames[handOver].lines)
        EXPECT_EQ(line.find("UI panel "), std::string::npos) << "built in the hand-over's frame: " << line;

    const char* const screens[] = {"tutorial", "main_menu", "game_screen", "guide_toc", "Settings"};
    std::map<std::string, size_t> builtIn;
    for (size_t i = 0; i < frames.size(); ++i)
        for (const std::string& line : frames[i].lines)
            for (const char* screen : screens)
                if (line.find("UI panel " + std::string(screen) + " loaded") != std::string::npos &&
                    !builtIn.count(screen))
                    builtIn[screen] = i;
    for (const char* screen : screens) {
        ASSERT_TRUE(builtIn.count(screen)) << screen << " is never built";
        const size_t i = builtIn[screen];
        EXPECT_LT(i, handOver) << screen;
        EXPECT_EQ(frames[i].phase, 3) << screen << " is built in a frame of phase " << frames[i].phase;
    }
    EXPECT_NE(builtIn["main_menu"], builtIn["game_screen"]);
    EXPECT_NE(builtIn["tutorial"], builtIn["main_menu"]);
    EXPECT_NE(builtIn["guide_toc"], builtIn["game_screen"]);
}

// The menu's layout with a table that holds itself twice over: the walk for
// its pictures stops at its bound, says so once, and the menu comes.
TEST_F(WyrTableWarmUpProcessTest, ALayoutThatHoldsItselfIsWalkedWithinItsBound)
{
    std::ifstream shipped(fs::path(QUILLFEN_BIN_DIR).parent_path() / "demo-stage/ui/main_menu.ui");
    std::string layout(std::istreambuf_iterator<char>(shipped), {});
    ASSERT_FALSE(layout.empty());
    layout += "local loop = {}\nloop.a = loop\nloop.b = loop\nPanel.Loop = loop\n";
    testkit::TempDir scratch;
    testkit::WorkingFolder cwd(LooseFolder(scratch, "ui/main_menu.ui", layout).string());
    testkit::LogCapture capture;

    StartToMenu();
    EXPECT_EQ(capture.Count("ui/main_menu.ui: tables nested deeper than", util::MSG_WARNING) +
                  capture.Count("ui/main_menu.ui: entries past the first", util::MSG_WARNING),
              1)
        << capture.All();
}

} // namespace
