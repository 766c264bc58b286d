#pragma once
// What the overlay animation tests share: a recording renderer of the
// design size with a pool of fake render targets, an overlay that counts
// how often it is drawn, and a minigame overlay whose minigame has the
// bounds a test gives.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/math/screen_metrics.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/overlays/minigame/hom_minigame_overlay.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "tests/engine/render/fake_image_cache.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"

namespace animkit {

class CountingOverlay : public hom::HOMOverlay {
public:
    explicit CountingOverlay(const std::string& name = "panel") : HOMOverlay(name, nullptr) {}
    void Render(const math::Vec2&, float) override { ++renders; }
    bool IsSceneDirty() override { return dirty; }
    int renders = 0;
    bool dirty = true;
};

class Board : public hom::HOMMinigameBase {
public:
    using HOMMinigameBase::HOMMinigameBase;
    bool IsRoundComplete() override { return false; }
    void UpdateProgress() override {}
    void OnComplete() override {}
};

// A minigame overlay over min..max.
inline hom::HOMMinigameOverlay* MinigameOverlay(const math::Vec2& min, const math::Vec2& max)
{
    auto* overlay = new hom::HOMMinigameOverlay(nullptr, false);
    auto* board = new Board(nullptr);
    board->boundsMin = min;
    board->boundsMax = max;
    overlay->holder->minigame = board;
    overlay->pos = min;
    overlay->scale = max - min;
    return overlay;
}

class AnimTest : public ::testing::Test {
protected:
    AnimTest()
    {
        graphics.imageCachePool = std::make_unique<testkit::FakeCachePool>();
        math::SetScreenSize(1366, 768);
    }
    ~AnimTest() override
    {
        stack.CloseAll(false);
        stack.Tick(0.0f);
    }
    testkit::FakeCachePool& Pool() { return static_cast<testkit::FakeCachePool&>(*graphics.imageCachePool); }
    // The colour and the pixel rectangle of the last quad drawn.
    struct Quad {
        uint32_t colour;
        float left, top, right, bottom;
    };
    Quad LastQuad() const
    {
        const auto& v = graphics.draws.back().vertices;
        Quad quad{v[0].colour, v[0].x, v[0].y, v[0].x, v[0].y};
        for (const ScreenVertex& corner : v) {
            quad.left = std::min(quad.left, corner.x);
            quad.top = std::min(quad.top, corner.y);
            quad.right = std::max(quad.right, corner.x);
            quad.bottom = std::max(quad.bottom, corner.y);
        }
        return quad;
    }

    testkit::RecordingGraphics graphics{1366, 768};
    testkit::LogCapture log;
    HOMPopupManager& stack = HOMPopupManager::Get();
};

} // namespace animkit
