#pragma once
// "fadestory[scene[..]action[..]]": the room fades to black, then a story
// overlay opens over it; once that overlay begins to close, the black fades
// out three times as fast. While it runs the room and the effects started
// before it are held. The story overlay comes through the narrow link below
// until the story screens exist; without one the black fades straight out.
#include <string>

#include "engine/ui/service_slot.h"
#include "hom/room_fx/hom_room_fx.h"

namespace hom {

class HOMOverlay;

class RoomStoryLinks : public ui::ServiceSlot<RoomStoryLinks> {
public:
    virtual ~RoomStoryLinks() = default;
    // A story overlay set up with the scene and action, not yet pushed; null
    // when it cannot be set up.
    virtual HOMOverlay* MakeStoryOverlay(HOMRoom* /*room*/, const std::string& /*scene*/,
                                         const std::string& /*action*/)
    {
        return nullptr;
    }
};

class HOMRoomFadeToStory : public HOMRoomFX {
public:
    using HOMRoomFX::HOMRoomFX;
    ~HOMRoomFadeToStory() override;
    void OnStart() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& position, float scale) override;
    bool ShowsEffectsBelow() const override { return false; }
    bool ShowsRoomItems() const override { return alpha < 0.99f; }
    bool PausesRoom() const override { return true; }

    HOMOverlay* overlay = nullptr; // the stack's once pushed
    std::string scene;
    std::string action;
    float alpha = 0.0f;
    float speed = 1.0f;
    bool fadingIn = true;

private:
    static void OnOverlayClosing(HOMOverlay* closing, void* self, void* user);
    void Forget();
};

} // namespace hom
