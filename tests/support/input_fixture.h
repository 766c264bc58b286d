#pragma once
// Shared pieces of the input tests: a clock driven by hand behind the frame
// timer, the managers put back to their starting state, a window host of
// our own, and listeners that record what they hear.
#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/input/keyboard.h"
#include "engine/input/keyboard_listener.h"
#include "engine/input/mouse.h"
#include "engine/input/mouse_listener.h"
#include "engine/input/window_host.h"
#include "engine/util/frame_timer.h"
#include "tests/support/test_clock.h"

namespace inputtest {

class FakeHost : public input::WindowHost {
public:
    bool HasFocus() const override { return focus; }
    bool IsIdle() const override { return idle; }
    math::Vec2 PixelToGame(int x, int y) const override { return math::Vec2(x / width, y / height); }

    bool focus = true;
    bool idle = false;
    float width = 100.0f;
    float height = 100.0f;
};

// The managers are process-wide: every test starts from keys up, pointers
// at rest and the built-in mouse settings.
class InputTest : public ::testing::Test {
protected:
    InputTest() : scope_(clock_)
    {
        FakeHost idle;
        idle.idle = true;
        input::SetWindowHost(&idle);
        input::Keyboard::Instance().Update();
        input::SetWindowHost(nullptr);

        input::Mouse& mouse = input::Mouse::Instance();
        for (input::PointerState& p : mouse.pointers)
            p = input::PointerState();
        mouse.hoverDelay = 0.2f;
        mouse.longPressTolerance = 0.001f;
        mouse.longPressTime = 1.0f;
        mouse.doubleClickTime = -1.0f;
        mouse.dragThreshold = 0.001f;
        // The frame timer starts counting at its first use: a second on, no
        // press is a double-click of the zero time the buttons start with.
        util::FrameTimer::Instance();
        Advance(1.0f);
    }
    ~InputTest() override
    {
        input::SetWindowHost(nullptr);
        // A test that stopped half-way leaves no lock switched on.
        input::Keyboard::Instance().SetThreadSafe(false);
        input::Mouse::Instance().SetThreadSafe(false);
    }

    // Moves time on and updates the frame timer, as the main loop does.
    void Advance(float seconds)
    {
        clock_.Advance(seconds);
        util::FrameTimer::Instance().Update();
    }
    // One frame: time, then the two per-frame passes.
    void Frame(float seconds)
    {
        Advance(seconds);
        input::Keyboard::Instance().Update();
        input::Mouse::Instance().Update(seconds);
    }
    float Now() const { return util::FrameTimer::Instance().Total(); }

    testkit::TestClock clock_;
    testkit::ScopedProcessClock scope_;
};

class KeyRecorder : public input::KeyboardListener {
public:
    explicit KeyRecorder(std::vector<std::string>* log, std::string name = "")
        : log_(log), name_(std::move(name)) {}

    void OnKeyDown(const input::KeyState& k) override { Add("down", k.code); }
    void OnKeyUp(const input::KeyState& k) override { Add("up", k.code); }
    void OnChar(uint32_t code) override { Add("char", static_cast<int32_t>(code)); }
    void OnKeyHeld(const input::KeyState& k) override { Add("held", k.code); }

private:
    void Add(const char* what, int32_t value)
    {
        log_->push_back(name_ + (name_.empty() ? "" : " ") + what + " " + std::to_string(value));
    }
    std::vector<std::string>* log_;
    std::string name_;
};

// Builds a listener on a worker thread, as the loading state does, and
// holds the worker inside the constructor until Finish: the listener's own
// part is built, the object as a whole is not.
template <typename Listener> class WorkerBuild {
public:
    // Returns once the worker is inside the constructor.
    template <typename... Args> explicit WorkerBuild(Args... args)
        : worker_([this, args...] { built = std::make_unique<Held>(*this, args...); })
    {
        inside_.wait();
    }
    ~WorkerBuild() { Finish(); }

    // Lets the constructor end and waits for the worker.
    void Finish()
    {
        if (!worker_.joinable())
            return;
        resume_.count_down();
        worker_.join();
    }

    std::unique_ptr<Listener> built;

private:
    struct Held : Listener {
        template <typename... Args> explicit Held(WorkerBuild& build, Args... args) : Listener(args...)
        {
            build.inside_.count_down();
            build.resume_.wait();
        }
    };

    std::latch inside_{1};
    std::latch resume_{1};
    std::thread worker_; // last: it starts once the latches exist
};

} // namespace inputtest
