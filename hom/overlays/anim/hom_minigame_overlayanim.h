#pragma once
// "gamestart" and "gameend": a minigame grows out of a point into its own
// rectangle, or shrinks from it into a point, over 0.5 s, fading and
// optionally spinning. The parameters ("name[value]" pieces joined by "|")
// choose the point (an item, a widget, the mouse, a position), the time,
// the spin and whether it zooms or fades; their handlers are a table the
// game may add rows to.
#include <cstdint>
#include <string>

#include "engine/num/named_set.h"
#include "hom/overlays/anim/hom_overlay_anim.h"

namespace hom {

class HOMMinigameBase;

// What the minigame kinds of animation check first: the overlay is a
// minigame overlay whose holder has a minigame. Logs and answers null
// otherwise.
HOMMinigameBase* MinigameOfOverlay(HOMOverlay* overlay, const char* source);
// The minigame's top-left and size in screen fractions; logs and answers
// false for an empty rectangle.
bool MinigameBounds(HOMMinigameBase& minigame, math::Vec2& topLeft, math::Vec2& size, const char* source);
// A cache image with room for the pixels of a rectangle of that size (screen
// fractions), and uvMax, the share of it the rectangle fills. Logs and
// answers null when there is none.
PooledImage AcquireMinigameImage(const math::Vec2& size, math::Vec2& uvMax, const char* source, const char* function,
                                 int32_t line);

class HOMMinigameOverlayAnim : public HOMOverlayAnim {
public:
    static constexpr float kSeconds = 0.5f;

    HOMMinigameOverlayAnim(HOMOverlay* animated, bool opens);
    void Start() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float zoom) override;
    void OnFinished() override;

    // The end the parameters move: the start when opening, else the end.
    math::Vec2& FarEnd() { return opening ? startCentre : endCentre; }
    // The point at progress p (0..1), the scale and alpha, and the spin in
    // degrees (0 without one).
    math::Vec2 CentreAt(float p) const;
    float AngleAt(float p) const;

    HOMMinigameBase* minigame = nullptr;
    PooledImage image;
    math::Vec2 fade;
    math::Vec2 zoom;
    math::Vec2 captureOffset{0.0f, 0.0f};
    math::Vec2 size{1.0f, 1.0f};
    math::Vec2 startCentre{0.5f, 0.5f};
    math::Vec2 endCentre{0.5f, 0.5f};
    math::Vec2 uvMin{0.0f, 0.0f};
    math::Vec2 uvMax{1.0f, 1.0f};
    int32_t turns = 0;
    float rotBase = 0.0f;
    bool opening;
    bool useZoom = true;
    bool useFade = true;
    bool closes;

private:
    void ReadParams();
};

// The parameter handlers of "gamestart" and "gameend", by name (case
// ignored). Built at first use with the built-in rows.
class HOMMinigameOverlayAnimParams {
public:
    using Handler = void (*)(HOMMinigameOverlayAnim& animation, const std::string& value, intptr_t userData);
    struct ParamSet {
        std::string name;
        Handler handler;
        intptr_t userData;
    };

    static HOMMinigameOverlayAnimParams& Get();
    // Adds a row; an existing name keeps its handler.
    void Register(const std::string& name, Handler handler, intptr_t userData = 0);
    const ParamSet* Find(const std::string& name) const { return rows_.Find(name); }

private:
    HOMMinigameOverlayAnimParams();
    num::NamedSet<ParamSet*> rows_{true, true, false};
};

} // namespace hom
