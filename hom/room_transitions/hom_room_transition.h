#pragma once
// One half of a room change inside the hidden-object game state: the
// outgoing half covers or removes the room being left, the incoming half
// reveals the room being entered. A pair is made by the factory from a row
// of the transitions table; the game state changes the room between the
// halves. Each half may be sped up once by a button release when its row
// asks for it. Main thread only.
#include <string>

#include "engine/gameflow/transitions/game_transition.h"
#include "engine/input/mouse_listener.h"
#include "engine/math/vector.h"

class ImageCache;

namespace hom {

class PlayView;
class HOMRoom;
struct RoomTransitionInfo;

class HOMRoomTransition : public gameflow::GameTransition, public input::MouseListener {
public:
    HOMRoomTransition(const RoomTransitionInfo& row, const std::string& roomName, PlayView* state);
    // Starts the incoming half when this is the outgoing one.
    ~HOMRoomTransition() override;

    virtual void Start() {}
    void Tick(float dt) override;
    virtual bool AllowsRoomTick() const { return true; }
    virtual bool RendersSceneUnder() const { return true; }
    virtual float GetSpeedUp() const;
    virtual bool IsPlain() const { return true; }
    virtual bool TicksUnderPopup() const { return false; }
    // Called by the factory on the outgoing half right after the pair is made.
    virtual void Setup() {}
    // Called on the incoming half when the outgoing one goes away, before
    // the room change; kinds end with this base step.
    virtual void OnFromCompleted();

    void OnRelease(Button button, Pointer pointer) override;

    // Both counters set to -1: the half is over.
    void FinishNow();
    bool IsFinished() const { return IsDone(); }
    // The base tick of a kind whose outgoing half ends at once: ends an
    // outgoing half; true while the incoming half runs.
    bool TickIncoming(float dt);
    // The game state's current room; null without one.
    HOMRoom* CurrentRoom() const;

    PlayView* state;
    std::string roomName;
    HOMRoomTransition* previous = nullptr;
    HOMRoomTransition* next = nullptr;
    const RoomTransitionInfo* row;
    bool sameKind = false;
};

// A picture of the game state's current room in a render target of the
// screen's size rounded up to powers of two, drawn back over the screen
// with the screen's share of it as texture extent.
class RoomCapture {
public:
    RoomCapture() = default;
    ~RoomCapture() { Release(); }
    RoomCapture(const RoomCapture&) = delete;
    RoomCapture& operator=(const RoomCapture&) = delete;

    // Takes a target on first use; false when none can be had.
    bool Acquire(const char* function, int line);
    // The same for a picture of width x height pixels.
    bool Acquire(uint32_t width, uint32_t height, const char* function, int line);
    // Draws the room at the state's view into the target (opaque black
    // first); false without a target.
    bool Capture(PlayView* state);
    // The same for a room at that position and scale.
    bool Capture(HOMRoom* room, const math::Vec2& position, float scale);
    void Release();
    // Draws the picture at the offset, by default one screen in size, in
    // that colour.
    void Draw(const math::Vec2& offset, uint32_t colour, const math::Vec2& size = {1.0f, 1.0f}) const;

    ImageCache* picture = nullptr;
    math::Vec2 extent{1.0f, 1.0f};
};

// The colour white with the alpha of a fraction 0..1.
uint32_t WhiteWithAlpha(float alpha);

} // namespace hom
