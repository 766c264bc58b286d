#pragma once
// A player whose frames each move the process clock on by the same time,
// from the step that takes the clock over: what a frame read back shows
// is then known from the time of the clock alone.
#include <memory>

#include "tests/game/game_run.h"
#include "tests/support/test_clock.h"

namespace gametest {

class SteppedPlayer : public Player {
public:
    explicit SteppedPlayer(double frameSeconds) : frameSeconds_(frameSeconds) {}

    void Tick() override
    {
        if (clock_)
            clock_->Advance(frameSeconds_);
        Player::Tick();
    }
    void Shutdown() override
    {
        scoped_.reset();
        Player::Shutdown();
    }
    // From now on every frame is one frame time long.
    void TakeClock()
    {
        if (clock_)
            return;
        clock_ = std::make_unique<testkit::TestClock>();
        scoped_ = std::make_unique<testkit::ScopedProcessClock>(*clock_);
    }
    bool HasClock() const { return clock_ != nullptr; }

private:
    double frameSeconds_;
    std::unique_ptr<testkit::TestClock> clock_;
    std::unique_ptr<testkit::ScopedProcessClock> scoped_;
};

} // namespace gametest
