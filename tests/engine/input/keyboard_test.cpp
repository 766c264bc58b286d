#include "engine/input/keyboard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "tests/support/input_fixture.h"

namespace {

using inputtest::InputTest;
using inputtest::KeyRecorder;
using Log = std::vector<std::string>;

class KeyboardTest : public InputTest {
protected:
    input::Keyboard& keyboard = input::Keyboard::Instance();
    Log log;
};

TEST_F(KeyboardTest, PressAndReleaseInOneFrameSendNoHeld)
{
    KeyRecorder rec(&log);
    keyboard.KeyDown(65);
    const input::KeyState* key = keyboard.GetKey(65);
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->down);
    EXPECT_TRUE(key->changed);
    EXPECT_EQ(key->code, 65);
    EXPECT_FLOAT_EQ(key->time, Now());

    Advance(0.05f);
    keyboard.KeyUp(65);
    EXPECT_FALSE(key->down);
    EXPECT_TRUE(key->changed);
    EXPECT_FLOAT_EQ(key->time, Now());

    Frame(0.016f);
    EXPECT_FALSE(key->changed);
    EXPECT_EQ(log, (Log{"down 65", "up 65"}));
}

TEST_F(KeyboardTest, HeldKeyReportsEveryFrameAndAutoRepeatAddsNothing)
{
    KeyRecorder rec(&log);
    keyboard.KeyDown(37);
    const float pressedAt = keyboard.GetKey(37)->time;
    Frame(0.016f);
    EXPECT_FALSE(keyboard.GetKey(37)->changed);

    // Auto-repeat messages while held.
    Advance(0.5f);
    keyboard.KeyDown(37);
    keyboard.KeyDown(37);
    EXPECT_FALSE(keyboard.GetKey(37)->changed);
    EXPECT_FLOAT_EQ(keyboard.GetKey(37)->time, pressedAt);
    Frame(0.016f);

    keyboard.KeyUp(37);
    keyboard.KeyUp(37); // a second release is no edge
    Frame(0.016f);
    EXPECT_EQ(log, (Log{"down 37", "held 37", "held 37", "up 37"}));
    EXPECT_FALSE(keyboard.IsKeyDown(37));
}

TEST_F(KeyboardTest, CodesOutsideTheTableAreIgnored)
{
    KeyRecorder rec(&log);
    for (int32_t code : {-1, 512, 513, 100000}) {
        SCOPED_TRACE(code);
        keyboard.KeyDown(code);
        EXPECT_EQ(keyboard.GetKey(code), nullptr);
        EXPECT_FALSE(keyboard.IsKeyDown(code));
        keyboard.KeyUp(code);
    }
    EXPECT_TRUE(log.empty());

    keyboard.KeyDown(511);
    EXPECT_TRUE(keyboard.IsKeyDown(511));
    keyboard.KeyUp(511);
    EXPECT_EQ(log, (Log{"down 511", "up 511"}));
}

TEST_F(KeyboardTest, CharactersBelowSpaceAreNotSent)
{
    KeyRecorder rec(&log);
    // Backspace, return, escape and other control codes; then a space,
    // ASCII, Latin-1, CJK and a surrogate pair passed unit by unit.
    for (uint32_t code : {0u, 8u, 13u, 27u, 31u, 32u, 97u, 0xE9u, 0x4E2Du, 0xD83Du, 0xDE00u})
        keyboard.Char(code);
    EXPECT_EQ(log, (Log{"char 32", "char 97", "char 233", "char 20013", "char 55357", "char 56832"}));
}

TEST_F(KeyboardTest, IdlingInTheBackgroundForgetsHeldKeysSilently)
{
    inputtest::FakeHost host;
    input::SetWindowHost(&host);
    KeyRecorder rec(&log);
    keyboard.KeyDown(16);
    keyboard.KeyDown(70);

    host.idle = true;
    Advance(0.1f);
    EXPECT_FALSE(keyboard.Update());
    EXPECT_FALSE(keyboard.IsKeyDown(16));
    EXPECT_FALSE(keyboard.GetKey(70)->changed);

    host.idle = false;
    Advance(0.1f);
    EXPECT_TRUE(keyboard.Update());
    // The release that arrives after focus returns is no edge either.
    keyboard.KeyUp(70);
    EXPECT_EQ(log, (Log{"down 16", "down 70"}));
}

TEST_F(KeyboardTest, ListenersHearInRegistrationOrderWhenEnabled)
{
    KeyRecorder a(&log, "a");
    auto b = std::make_unique<KeyRecorder>(&log, "b");
    KeyRecorder c(&log, "c");
    keyboard.AddListener(&a); // already there: stays first, once

    keyboard.KeyDown(13);
    EXPECT_EQ(log, (Log{"a down 13", "b down 13", "c down 13"}));

    log.clear();
    b->enabled = false;
    Frame(0.016f);
    EXPECT_EQ(log, (Log{"a held 13", "c held 13"}));

    log.clear();
    b.reset();
    KeyRecorder d(&log, "d");
    keyboard.KeyUp(13);
    EXPECT_EQ(log, (Log{"a up 13", "c up 13", "d up 13"}));
}

// Adds a listener while it handles a key press and removes a named one
// while it handles a held key.
class Meddler : public input::KeyboardListener {
public:
    explicit Meddler(Log* log) : log_(log) {}
    void OnKeyDown(const input::KeyState&) override { added = std::make_unique<KeyRecorder>(log_, "new"); }
    void OnKeyHeld(const input::KeyState&) override { victim.reset(); }
    std::unique_ptr<KeyRecorder> added;
    std::unique_ptr<KeyRecorder> victim;

private:
    Log* log_;
};

TEST_F(KeyboardTest, ListenersAddedDuringAKeyEventHearItButNotTheHeldPass)
{
    Meddler meddler(&log);
    meddler.victim = std::make_unique<KeyRecorder>(&log, "victim");
    keyboard.KeyDown(32);
    EXPECT_EQ(log, (Log{"victim down 32", "new down 32"}));

    // The held pass takes the list length first: the victim leaves during
    // the pass, and nothing is read past the end of the shorter list.
    log.clear();
    Frame(0.016f);
    EXPECT_EQ(meddler.victim, nullptr);
    EXPECT_EQ(log, (Log{"new held 32"}));
    keyboard.KeyUp(32);
}

TEST_F(KeyboardTest, ThreadSafeModeSerialisesListenersFromAnotherThread)
{
    // Listeners built on a loading worker while the main thread feeds and
    // updates; they are handed back and destroyed on the main thread.
    keyboard.SetThreadSafe(true);
    keyboard.SetThreadSafe(true); // a second call keeps the one lock
    std::vector<std::unique_ptr<KeyRecorder>> built;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < 1000; ++i)
            built.push_back(std::make_unique<KeyRecorder>(&log));
        done = true;
    });
    int frames = 0;
    while (!done || frames < 10) {
        keyboard.KeyDown(40);
        keyboard.Update();
        keyboard.KeyUp(40);
        ++frames;
    }
    worker.join();
    EXPECT_TRUE(log.empty()) << "no worker's listener hears anything while the workers may run";
    keyboard.SetThreadSafe(false);
    keyboard.SetThreadSafe(false);

    Frame(0.016f);
    keyboard.Char(65);
    EXPECT_EQ(log.size(), 1000u);
    built.clear();
}

TEST_F(KeyboardTest, AListenerBuiltOnAWorkerHearsNothingUntilThePassAfterTheWorkersEnd)
{
    keyboard.SetThreadSafe(true);
    inputtest::WorkerBuild<KeyRecorder> build(&log, std::string("worker"));
    keyboard.KeyDown(40);
    Frame(0.016f);
    keyboard.KeyUp(40);
    build.Finish();
    // Built, but other objects may still be under construction while the
    // loading state keeps the lock on.
    keyboard.KeyDown(41);
    Frame(0.016f);
    keyboard.KeyUp(41);
    EXPECT_TRUE(log.empty());

    keyboard.SetThreadSafe(false);
    keyboard.KeyDown(42);
    EXPECT_TRUE(log.empty()) << "joins at the next per-frame pass";
    Frame(0.016f);
    keyboard.KeyUp(42);
    EXPECT_EQ(log, (Log{"worker held 42", "worker up 42"}));
}

TEST_F(KeyboardTest, WorkerListenersJoinInConstructionOrderAndOnesDestroyedBeforeNeverHear)
{
    KeyRecorder a(&log, "a");
    keyboard.SetThreadSafe(true);
    std::unique_ptr<KeyRecorder> w1;
    std::unique_ptr<KeyRecorder> w2;
    std::unique_ptr<KeyRecorder> w3;
    std::thread worker([&] {
        w1 = std::make_unique<KeyRecorder>(&log, "w1");
        { KeyRecorder gone(&log, "gone"); }
        w2 = std::make_unique<KeyRecorder>(&log, "w2");
        w3 = std::make_unique<KeyRecorder>(&log, "w3");
    });
    worker.join();
    KeyRecorder b(&log, "b"); // the main thread's own registration counts at once
    w2.reset();               // handed back and destroyed before it joined
    keyboard.SetThreadSafe(false);

    keyboard.Char(64);
    Frame(0.016f);
    keyboard.Char(65);
    w1.reset();
    keyboard.Char(66);
    EXPECT_EQ(log, (Log{"a char 64", "b char 64", "a char 65", "b char 65", "w1 char 65", "w3 char 65", "a char 66",
                        "b char 66", "w3 char 66"}));
}

} // namespace
