#pragma once
// The kinds that draw copies of pieces while the pieces change: "teleport"
// fades a moved piece out at its old place and in at its new one,
// "fadeswap" (1 s, "_f" 0.5 s, "_f2" 0.25 s) leaves fading copies of two
// swapped pieces behind, and "toggle_sprite" plays the sprite-set
// transition "<item>_to_on" or "<item>_to_off" over a toggled piece.
#include <memory>
#include <vector>

#include "engine/math/counter.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/minigames/hom_minigame_itemanim.h"

namespace hom {

class HOMMinigameItemAnimTeleport : public HOMMinigameItemAnim {
public:
    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    // Shows every piece again and drops every entry.
    void Stop() override;
    bool IsBusy() override { return !entries.empty(); }
    bool IsAnimatingItem(HOMItem* item, int32_t value) override;
    void Tick(float dt) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    bool OnMove(HOMItem* item, math::Vec2 target, HOMItem* other, WaypointInfo* waypoint) override;
    bool OnSwap(HOMItem* a, HOMItem* b, bool flagA, bool flagB, math::Vec2 targetA, math::Vec2 targetB,
                int32_t valueA, int32_t valueB) override;
    void ForgetItem(HOMItem* item, int32_t value) override;

    struct TeleportEntry {
        TeleportEntry() : phases(0.0f, 1.0f) { phases.AddBreak(0.5f); }
        HOMItem* item = nullptr;
        ui::UISprite sprite;
        math::Counter timer;
        math::PhaseTrack phases;
        math::Vec2 source;
        math::Vec2 destination;
        math::Vec2 size;
    };
    std::vector<std::unique_ptr<TeleportEntry>> entries;

private:
    bool Teleport(HOMItem* item, const math::Vec2& destination);
};

class HOMMinigameItemAnimFadeSwap : public HOMMinigameItemAnim {
public:
    HOMMinigameItemAnimFadeSwap(HOMMinigameBase* minigame, float seconds)
        : HOMMinigameItemAnim(minigame), duration(seconds)
    {
    }

    void Stop() override { entries.clear(); }
    bool IsBusy() override { return !entries.empty(); }
    bool IsAnimatingItem(HOMItem* item, int32_t value) override;
    void Tick(float dt) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    bool OnSwap(HOMItem* a, HOMItem* b, bool flagA, bool flagB, math::Vec2 targetA, math::Vec2 targetB,
                int32_t valueA, int32_t valueB) override;
    void ForgetItem(HOMItem* item, int32_t value) override;

    struct FadeSwapEntry {
        HOMItem* a = nullptr;
        HOMItem* b = nullptr;
        ui::UISprite spriteA;
        ui::UISprite spriteB;
        math::Vec2 pointA; // A's old place
        math::Vec2 pointB; // B's old place
        math::Counter timer;
    };
    std::vector<std::unique_ptr<FadeSwapEntry>> entries;
    float duration;
};

class HOMMinigameItemAnimToggleSprite : public HOMMinigameItemAnim {
public:
    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    bool IsBusy() override { return !entries.empty(); }
    bool IsAnimatingItem(HOMItem* item, int32_t value) override;
    void Tick(float dt) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    bool OnToggle(HOMItem* item, const std::string& image, bool flag, int32_t valueA, int32_t valueB) override;
    void ForgetItem(HOMItem* item, int32_t value) override;

    struct ToggleEntry {
        HOMItem* item = nullptr;
        ui::UISprite sprite;
        math::Vec2 position;
        math::Vec2 size;
    };
    std::vector<ToggleEntry> entries;
};

} // namespace hom
