#pragma once
// The intro from the loading screen into the main menu. With a cutscene
// video "intro_video" it only plays that video; without one it captures the
// loading screen as last drawn and a blurred copy of it, holds the screen
// while the blur fades in (0.9 s), then breaks the blurred screen into
// pieces that are kicked outward, spin and fall off the screen one after
// another. It is done when the video reaches its last frame or the last
// piece has left the screen, and at once when no render target can be had
// (then it draws nothing). The loading state sets it up and hands it to the
// menu, which ticks and draws it and speeds it up eight times on a click.
// Main thread only.
#include <memory>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "game/states/wyr_menu_intro.h"

class ImageCache;

namespace cutscene {
class VFXEntry;
}
namespace gameflow {
class UIState;
}
namespace vfx {
class VFXBlur;
}

class WyrLoadTransition : public WyrMenuIntro {
public:
    static constexpr const char* kVideo = "intro_video";
    static constexpr const char* kSource = "wyr_loadtransition";
    // The loading screen holds this long before the pieces fall.
    static constexpr float kHoldTime = 0.9f;
    static constexpr int kFractureDepth = 5;
    static constexpr float kFirstDelay = 0.33f;
    static constexpr float kDelayStep = 0.025f;
    static constexpr float kSpeedUp = 8.0f;

    struct Piece {
        math::Vec2 corners[4]; // the piece's shape, screen fractions
        math::Vec2 centre;     // of the corners
        math::Vec2 position;   // the centre, pushed a little outward
        math::Vec2 offset{0.0f, 0.0f};
        math::Vec2 velocity{0.0f, 0.0f};
        math::Counter delay;
        float angle = 0.0f; // degrees
        float spin = 0.0f;  // degrees a second
        bool moving = false;
        bool onScreen = true;

        // Corner i where it is drawn: turned about the position, moved by
        // the offset.
        math::Vec2 Corner(int i) const;
    };

    WyrLoadTransition();
    // The video back to its cache, the picture to the pool, the blur gone.
    ~WyrLoadTransition() override;
    WyrLoadTransition(const WyrLoadTransition&) = delete;
    WyrLoadTransition& operator=(const WyrLoadTransition&) = delete;

    // Takes and first clears the render targets of the capture for the
    // screen's size, ahead of Setup and in a frame of its own; nothing when
    // there is an intro video.
    void Prepare();
    // Prepares the intro from the screen as it stands; false when it is
    // done at once (no video and no render target).
    bool Setup(gameflow::UIState& loading);

    void Tick(float dt) override;
    void Render() override;
    bool IsDone() const override;
    void SpeedUp() override { speed_ = kSpeedUp; }

    bool PlaysVideo() const { return video_ != nullptr; }
    const cutscene::VFXEntry* Video() const { return video_; }
    bool HasCapture() const { return capture_ && blur_; }
    const std::vector<Piece>& Pieces() const { return pieces_; }
    int AlivePieces() const { return alivePieces_; }
    const math::Counter& MainTimer() const { return mainTimer_; }
    float Speed() const { return speed_; }

private:
    bool SetupVideo();
    bool SetupCapture(gameflow::UIState& loading);
    // The blur's target and the capture for a screen of that size; false
    // (and neither) when either cannot be had.
    bool AcquireTargets(uint32_t width, uint32_t height);
    void BuildPieces();
    void TickPieces(float dt);
    void RenderHold();
    void RenderPieces();
    void ReleaseCapture();

    cutscene::VFXEntry* video_ = nullptr; // the video cache's
    ImageCache* capture_ = nullptr;       // the graphics pool's
    std::unique_ptr<vfx::VFXBlur> blur_;
    math::Counter mainTimer_;
    math::Vec2 uvScale_{1.0f, 1.0f};
    // The screen size the targets were taken for.
    uint32_t targetsWidth_ = 0;
    uint32_t targetsHeight_ = 0;
    float speed_ = 1.0f;
    std::vector<Piece> pieces_;
    int alivePieces_ = 0;
};
