#pragma once
// "book_forward" and "book_reverse": the room left turns as a page to show
// the room entered, in a second whatever the row says; a click does not
// speed it up. The outgoing half ends at once; the incoming half takes the
// room left as one page at its start and the room entered as the other on
// its first tick after the change.
#include <memory>
#include <string>

#include "engine/vfx/book/vfx_book.h"
#include "hom/room_transitions/hom_room_transition.h"

namespace hom {

// A room drawn into a page of the book.
class HOMRoomBookObj : public vfx::VFXBookObj {
public:
    explicit HOMRoomBookObj(HOMRoom* room) : room(room) {}
    void RenderPage(const math::Vec2& position) override;
    HOMRoom* room;
};

class HOMGameTransitionBook : public HOMRoomTransition {
public:
    static constexpr float kFlipSeconds = 1.0f;

    HOMGameTransitionBook(const RoomTransitionInfo& row, const std::string& room, PlayView* state, bool forward);
    bool AllowsRoomTick() const override { return false; }
    bool RendersSceneUnder() const override { return sceneUnder; }
    float GetSpeedUp() const override { return -1.0f; }
    void Tick(float dt) override;
    void OnFromCompleted() override;
    void Render() override;

    RoomCapture oldRoom;
    std::unique_ptr<vfx::VFXBook> book;
    float flipTime = kFlipSeconds;
    bool started = false;
    bool flipping = false;
    bool sceneUnder = true;
    bool forward;
};

} // namespace hom
