#pragma once
// "pageflip[item,picture]": one room item turns a page to a new picture
// over a second. The page-turn driver comes through the narrow link below
// until the item page turns exist; without one the effect does not start.
#include <memory>
#include <string>

#include "engine/ui/service_slot.h"
#include "hom/room_fx/hom_room_fx.h"

namespace hom {

class HOMItem;

// A page turn of one item to a new picture.
class RoomPageTurn {
public:
    virtual ~RoomPageTurn() = default;
    virtual void Tick(float dt) = 0;
    virtual bool IsDone() const = 0;
    virtual void Render() = 0;
};

class RoomPageTurnLinks : public ui::ServiceSlot<RoomPageTurnLinks> {
public:
    virtual ~RoomPageTurnLinks() = default;
    // Null when no page turn can be made.
    virtual RoomPageTurn* MakePageTurn(HOMItem* /*item*/, const std::string& /*picture*/, float /*seconds*/,
                                       bool /*reverse*/)
    {
        return nullptr;
    }
};

class HOMRoomPageFlip : public HOMRoomFX {
public:
    static constexpr float kSeconds = 1.0f;
    using HOMRoomFX::HOMRoomFX;
    void OnStart() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& position, float scale) override;
    const void* GetEffectObject() const override { return driver.get(); }

    std::unique_ptr<RoomPageTurn> driver;
};

} // namespace hom
