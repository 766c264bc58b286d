#include "engine/gameflow/transitions/game_transition_capture.h"

#include <algorithm>
#include <bit>
#include <memory>

#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/transitions/game_transition.h"
#include "engine/gameflow/transitions/screen_quads.h"
#include "engine/gameflow/transitions/swirl_grid.h"
#include "engine/render/fonts/font.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/util/string_utils.h"

namespace gameflow {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;

// A picture of the current state in a render target from the renderer's
// pool, given back as soon as the half no longer needs it.
class StateCapture {
public:
    StateCapture() = default;
    ~StateCapture() { Release(); }
    StateCapture(const StateCapture&) = delete;
    StateCapture& operator=(const StateCapture&) = delete;

    // False when no target could be had. With tickFirst the state gets a
    // tick of 0 before it is drawn (a state just entered has not ticked).
    bool Take(bool drawUI, bool drawFront, bool tickFirst)
    {
        Release();
        const Graphics* graphics = Graphics::Get();
        if (!graphics || graphics->width == 0 || graphics->height == 0)
            return false;
        const uint32_t width = std::bit_ceil(static_cast<uint32_t>(graphics->width));
        const uint32_t height = std::bit_ceil(static_cast<uint32_t>(graphics->height));
        picture = Graphics::AcquireCacheImage(width, height, 32, __FILE__, __func__, __LINE__);
        if (!picture)
            return false;
        picture->GetUVScale(extent, math::Vec2(static_cast<float>(graphics->width) / width,
                                               static_cast<float>(graphics->height) / height));
        picture->Clear(kOpaqueBlack);
        if (picture->BeginRender()) {
            if (GameState* state = GameFlowManager::Get().GetCurrentState()) {
                if (tickFirst)
                    state->Tick(0.0f);
                // Text leaves the picture as opaque as it was cleared.
                const bool textToCache = Font::TextToCache;
                Font::TextToCache = true;
                state->RenderScene(drawUI, drawFront);
                Font::TextToCache = textToCache;
            }
            picture->EndRender();
        }
        return true;
    }

    void Release()
    {
        if (picture)
            Graphics::FreeCacheImage(picture);
        picture = nullptr;
    }

    // Queues the picture over the whole screen in that colour.
    void AddQuad(uint32_t colour) const { quads::Add({0.0f, 0.0f}, {1.0f, 1.0f}, colour, {0.0f, 0.0f}, extent); }

    ImageCache* picture = nullptr;
    math::Vec2 extent{1.0f, 1.0f};
};

// Both picture kinds hold the state under them still and keep it from
// drawing its own layers behind them.
class PictureTransition : public GameTransition {
public:
    static constexpr float kPictureDuration = 2.0f;

    using GameTransition::GameTransition;
    bool AllowsStateTick() const override { return false; }
    bool DrawsStateBehind() const override { return false; }
    float GetPreferredDuration() const override { return kPictureDuration; }

protected:
    // Ends the half at once; its command and callback still run, so that
    // a change never loses them.
    void EndEarly()
    {
        EndNow();
        Complete();
    }

    StateCapture capture;
};

// The state's picture twisted on a swirl grid and darkened to black (the
// outgoing half), or brought from black and untwisted (the incoming half).
class GameTransitionSwirl : public PictureTransition {
public:
    static constexpr int32_t kGridCells = 30;
    static constexpr float kMaxTwist = 540.0f;

    explicit GameTransitionSwirl(bool wholeScreen) : wholeScreen_(wholeScreen) {}

    void Tick(float dt) override
    {
        if (!initialised_ && dt > 0.0f)
            InitTexture();
        if (IsDone())
            return;
        const float light = 1.0f - GetProgress();
        if (grid_) {
            grid_->Tick(dt);
            grid_->SetColour(light, light, light);
        }
        GameTransition::Tick(dt);
        if (IsDone())
            capture.Release();
    }

    void Render() override
    {
        quads::Add({0.0f, 0.0f}, {1.0f, 1.0f}, kOpaqueBlack);
        quads::Flush();
        if (!capture.picture)
            return;
        if (grid_) {
            grid_->SetImage(capture.picture, capture.extent);
            grid_->Render({0.0f, 0.0f}, 1.0f);
            return;
        }
        // Without swirl grids the picture fades through black untwisted.
        const auto level = static_cast<uint32_t>(std::clamp(1.0f - GetProgress(), 0.0f, 1.0f) * 255.0f);
        capture.AddQuad(kOpaqueBlack | level << 16 | level << 8 | level);
        quads::Flush(capture.picture);
    }

private:
    void InitTexture()
    {
        initialised_ = true;
        grid_ = SwirlGridMaker::Current().Create(kGridCells, kGridCells, kMaxTwist,
                                                 phaseOne.duration > 0.0f ? phaseOne.duration : 0.0f, incoming);
        if (!capture.Take(wholeScreen_, wholeScreen_, incoming))
            EndEarly();
    }

    bool wholeScreen_;
    bool initialised_ = false;
    std::unique_ptr<SwirlGrid> grid_;
};

// The old screen, captured when the pair is made, fading out over the new
// state. The outgoing half ends at once, so the new state is entered in
// the frame the pair starts.
class GameTransitionXFade : public PictureTransition {
public:
    GameTransitionXFade() : PictureTransition(kPictureDuration)
    {
        if (GameFlowManager::Get().GetCurrentState())
            capture.Take(true, true, false);
    }

    void Tick(float dt) override
    {
        if (!incoming) {
            if (!IsDone())
                EndEarly();
            return;
        }
        GameTransition::Tick(dt);
        if (IsDone())
            capture.Release();
    }

    void Render() override
    {
        if (!incoming || !capture.picture)
            return;
        const auto alpha = static_cast<uint32_t>(std::clamp(1.0f - GetFraction(), 0.0f, 1.0f) * 255.0f);
        capture.AddQuad(alpha << 24 | 0x00FFFFFFu);
        quads::Flush(capture.picture);
    }
};

} // namespace

GameTransition* CreateSwirlTransition(const std::string& name) { return new GameTransitionSwirl(util::ToLower(name) == "swirl_all"); }

GameTransition* CreateCrossFadeTransition(const std::string& /*name*/) { return new GameTransitionXFade; }

} // namespace gameflow
