#pragma once
// The idle clips of a video widget: a set of clip names played one after
// another in random order, with a pause between the end of one and the
// start of the next. The pick is uniform over the set and draws from the
// engine's generator (math::Random::Instance), which tests seed.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/counter.h"

namespace ui {

class VideoAnimSet {
public:
    // Longer lists in a screen file are cut to this.
    static constexpr size_t kMaxNames = 64;
    // A pause longer than this (seconds) in a screen file is cut to it.
    static constexpr float kMaxDelay = 3600.0f;

    VideoAnimSet() { delay.Start(1.0f); }

    bool Empty() const { return names.empty(); }
    // The pause's duration and remaining time.
    void SetDelay(float seconds) { delay.Start(seconds); }
    // Counts the pause down; true once it has run out, when it starts over
    // from its duration.
    bool TickDelay(float dt);
    // A name of the set, each with equal chance; empty for an empty set.
    std::string Pick() const;

    std::vector<std::string> names;
    math::Counter delay;
};

} // namespace ui
