#pragma once
// The small transitions a storyboard shows as it enters and leaves its
// pages, made by key from a page's data: "fadein" rises out of black and
// "fadeout" goes to black, each in 0.4 s; "none" and any other key make
// no transition. Main thread only.
#include <memory>
#include <string>

#include "engine/math/counter.h"

namespace gameflow {

class StoryboardTransition {
public:
    static constexpr float kFadeDuration = 0.4f;

    // The storyboard deletes transitions through this base.
    virtual ~StoryboardTransition() = default;

    virtual void Render() {}
    // The timer has run out.
    virtual bool IsDone() const { return timer.IsExpired(); }
    // Called by Tick in the tick in which the transition becomes done.
    virtual void OnDone() {}
    // Ticks the timer; whether the transition is done.
    virtual bool Tick(float dt);

    // The transition of that key (case ignored), or null for none.
    static std::unique_ptr<StoryboardTransition> Create(const std::string& key);

    math::Counter timer;
};

} // namespace gameflow
