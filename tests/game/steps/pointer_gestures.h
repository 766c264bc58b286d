#pragma once
// Pointer gestures played into the real game one event a frame: drags of a
// piece from one place to another, and a turn about a hub.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/angles.h"
#include "tests/game/game_run.h"

namespace gametest {

struct Gesture {
    enum Kind { kMove, kPress, kRelease };
    Kind kind;
    math::Vec2 at;
};

// Takes the piece at `from` and lets it go at `to`, moving there in steps.
inline std::vector<Gesture> DragPath(const math::Vec2& from, const math::Vec2& to, int steps)
{
    std::vector<Gesture> path = {{Gesture::kMove, from}, {Gesture::kPress, from}};
    for (int i = 1; i <= steps; ++i)
        path.push_back({Gesture::kMove, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))});
    path.push_back({Gesture::kRelease, to});
    return path;
}

// Takes a piece by its hub and turns it a quarter clockwise: the pointer
// goes round the hub, `radius` screen heights out, from straight above to
// the right of it.
inline std::vector<Gesture> QuarterTurnPath(const math::Vec2& hub, float radius)
{
    std::vector<Gesture> path = {{Gesture::kMove, hub}, {Gesture::kPress, hub}};
    math::Vec2 last;
    for (int degrees = 180; degrees >= 90; degrees -= 10) {
        last = hub - math::AngleToDirection(static_cast<float>(degrees)) * radius;
        path.push_back({Gesture::kMove, last});
    }
    path.push_back({Gesture::kRelease, last});
    return path;
}

// Plays the gesture one event a frame, then waits a few frames.
inline void AddGesture(Player& player, const std::string& what, std::vector<Gesture> gesture)
{
    auto next = std::make_shared<size_t>(0);
    player.Add(what, [gesture, next] {
        if (*next < gesture.size()) {
            const Gesture& g = gesture[(*next)++];
            if (g.kind == Gesture::kMove)
                MoveTo(g.at.x, g.at.y);
            else
                Button(g.at.x, g.at.y, g.kind == Gesture::kPress);
            return false;
        }
        return ++*next > gesture.size() + 10;
    });
}

} // namespace gametest
