// The kinds that cover the screen with quads of the transition's colour:
// fades, a rolling band, an iris and the cell grids.
#include "engine/gameflow/transitions/game_transition_kinds.h"

#include <algorithm>
#include <cmath>

#include "engine/gameflow/transitions/game_transition.h"
#include "engine/gameflow/transitions/game_transition_capture.h"
#include "engine/gameflow/transitions/screen_quads.h"
#include "engine/gameflow/transitions/transition_manager.h"
#include "engine/math/screen_metrics.h"

namespace gameflow {

namespace {

uint8_t AlphaOf(float opacity) { return static_cast<uint8_t>(std::clamp(opacity, 0.0f, 1.0f) * 255.0f); }

class GameTransitionFade : public GameTransition {
public:
    explicit GameTransitionFade(float duration = kDefaultDuration) : GameTransition(duration) {}
    void Render() override
    {
        quads::Add({0.0f, 0.0f}, {1.0f, 1.0f}, Colour(AlphaOf(GetProgress())));
        quads::Flush();
    }
};

// A band over the whole height that grows from the left edge, then
// leaves towards the right.
class GameTransitionRoll : public GameTransition {
public:
    void Render() override
    {
        const float fraction = GetFraction();
        if (incoming)
            quads::Add({fraction, 0.0f}, {1.0f, 1.0f}, Colour(255));
        else
            quads::Add({0.0f, 0.0f}, {fraction, 1.0f}, Colour(255));
        quads::Flush();
    }
};

// A ring around the centre whose inner edge closes to the centre.
class GameTransitionIris : public GameTransition {
public:
    static constexpr int kSegments = 32;
    static constexpr float kOuterRadius = 0.85f;
    // 32 steps of a 31st of a turn: the ring overlaps itself a little.
    static constexpr float kStep = 6.28f / 31.0f;

    void Render() override
    {
        const float inner = (1.0f - GetProgress()) * kOuterRadius;
        auto at = [](float angle, float radius) {
            return math::Vec2(0.5f + std::cos(angle) * radius, 0.5f + std::sin(angle) * radius);
        };
        for (int k = 0; k < kSegments; ++k) {
            const float from = k * kStep;
            const float to = (k + 1) * kStep;
            const math::Vec2 corners[4] = {at(from, kOuterRadius), at(from, inner), at(to, kOuterRadius),
                                           at(to, inner)};
            quads::AddCorners(corners, Colour(255));
        }
        quads::Flush();
    }
};

// A grid of cells, each drawn when the kind's cell test says it is covered.
class GameTransitionGrid : public GameTransition {
public:
    static constexpr int kColumns = 60;
    static constexpr int kRows = 40;
    // Drawn before the array could overflow with the next cell.
    static constexpr uint32_t kFlushAbove = 19993;

    void Render() override
    {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        const math::Vec2 size(1.0f / kColumns + screen.invWidth, 1.0f / kRows + screen.invHeight);
        for (int column = 0; column < kColumns; ++column)
            for (int row = 0; row < kRows; ++row) {
                if (!IsCellCovered(column, row))
                    continue;
                quads::Add({static_cast<float>(column) / kColumns, static_cast<float>(row) / kRows}, size,
                           Colour(255));
                if (quads::Count() > kFlushAbove)
                    quads::Flush();
            }
        if (quads::Count() > 3)
            quads::Flush();
    }

    // A diagonal wipe from the top-left corner.
    virtual bool IsCellCovered(int column, int row) const
    {
        const int n = static_cast<int>(GetFraction() * 100.0f);
        return incoming ? column + row >= n : n >= column + row;
    }
};

// A disc that grows from the centre, then a hole that opens there.
class GameTransitionCircle : public GameTransitionGrid {
public:
    bool IsCellCovered(int column, int row) const override
    {
        const float d = std::hypot(static_cast<float>(column - kColumns / 2), static_cast<float>(row - kRows / 2));
        const float radius = std::sqrt(1300.0f) * GetFraction();
        return incoming ? radius <= d : radius >= d;
    }
};

// Bands of four rows wiping in turn from the right and from the left.
class GameTransitionXWipe : public GameTransitionGrid {
public:
    bool IsCellCovered(int column, int row) const override
    {
        const float x = GetFraction() * kColumns;
        const float edge = static_cast<float>((row / 4) % 2 == 0 ? kColumns - column : column);
        return incoming ? x <= edge : x >= edge;
    }
};

// The fade's short form: the transition's colour, like "fade".
constexpr float kFadeWhiteDuration = 0.3f;

template <typename Kind> GameTransition* Make(const std::string& /*name*/) { return new Kind; }

GameTransition* MakeFadeWhite(const std::string& /*name*/) { return new GameTransitionFade(kFadeWhiteDuration); }

} // namespace

void RegisterBuiltInTransitions(TransitionManager& manager)
{
    manager.Register("xwipe", &Make<GameTransitionXWipe>, true);
    manager.Register("circle", &Make<GameTransitionCircle>, true);
    manager.Register("grid", &Make<GameTransitionGrid>, true);
    manager.Register("roll", &Make<GameTransitionRoll>, true);
    manager.Register("iris", &Make<GameTransitionIris>, true);
    manager.Register("fade", &Make<GameTransitionFade>, true);
    manager.Register("fadewhite", &MakeFadeWhite, false);
    manager.Register("swirl", &CreateSwirlTransition, false);
    manager.Register("swirl_all", &CreateSwirlTransition, false);
    manager.Register("xfade", &CreateCrossFadeTransition, false);
}

} // namespace gameflow
