#pragma once
// "icon_move": a piece the minigame moves vanishes from the room; its
// picture cross-fades into its icon, which flies to the destination turning
// once and trailing the minigame's "_onfollow" effect. Two matched pieces
// fly to their meeting point, where "_onmatch" plays, and the first flies on
// to its slot, where its icon stays.
#include <memory>
#include <vector>

#include "engine/math/counter.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/minigames/hom_minigame_itemanim.h"

namespace hom {

class HOMEffect;

class HOMMinigameItemAnimIconMove : public HOMMinigameItemAnim {
public:
    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    bool IsBusy() override { return busy; }
    void Tick(float dt) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    int32_t RenderOverlay(const math::Vec2& offset, float scale) override;
    bool OnMove(HOMItem* item, math::Vec2 target, HOMItem* other, WaypointInfo* waypoint) override;
    bool OnChange(HOMItem*, const std::string&, int32_t, int32_t) override { return false; }
    bool MinigameHidesItems() override { return false; }

    struct IconFlight {
        math::Vec2 start;
        math::Vec2 end;
        math::Counter flight;
        math::Counter fade;
        ui::UISprite icon;
        ui::UISprite piece;
        float baseAngle = 0.0f;
        int32_t turns = 1;
        bool active = true;
        bool removeAtEnd = true;
        bool playMatchEffect = false;
        HOMEffect* trail = nullptr;
        IconFlight* next = nullptr;

        bool HasPicture() const { return piece.HasImage(); }
    };

    std::vector<std::unique_ptr<IconFlight>> flights;
    bool busy = false;

private:
    IconFlight* AddFlight(HOMItem* item, const math::Vec2& from, const math::Vec2& to, bool withPicture);
};

} // namespace hom
