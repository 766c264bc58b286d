#pragma once
// The kinds of room transition the factory makes: a fade through black, a
// cross-fade of the old scene over the new room, pans (plain and eased)
// that slide the old room out and the new one in, a sweep with a soft
// edge, and the grid kinds that distort (swirl, vortex) or scale the room
// while it darkens. Progress p runs 0 to 1 in the outgoing half and 1 to 0
// in the incoming one.
#include <memory>
#include <string>

#include "engine/ui/sprites/ui_sprite.h"
#include "engine/vfx/grids/vert_grid.h"
#include "hom/room_transitions/hom_room_transition.h"

namespace hom {

class HOMGameTransitionFade : public HOMRoomTransition {
public:
    using HOMRoomTransition::HOMRoomTransition;
    void Render() override;
};

// The outgoing half waits 0.1 s; the incoming half captures the scene
// being left and fades it out over the live new room for 3 s.
class HOMGameTransitionCrossfade : public HOMRoomTransition {
public:
    static constexpr float kOutgoingSeconds = 0.1f;
    static constexpr float kFadeSeconds = 3.0f;

    HOMGameTransitionCrossfade(const RoomTransitionInfo& row, const std::string& room, PlayView* state);
    bool AllowsRoomTick() const override { return false; }
    void OnFromCompleted() override;
    void Render() override;

    RoomCapture captured;
    std::unique_ptr<ui::UISprite> sprite;
    bool started = false;
};

// The old room slides out along the direction, an optional picture
// passes, and the new room slides in after it.
class HOMGameTransitionPan : public HOMRoomTransition {
public:
    HOMGameTransitionPan(const RoomTransitionInfo& row, const std::string& room, PlayView* state,
                         const math::Vec2& direction);
    bool RendersSceneUnder() const override { return false; }
    void Tick(float dt) override;
    void OnFromCompleted() override;
    void Render() override;
    // Where the old room, the passing picture and the new room are drawn
    // now, in screen fractions.
    void Place(math::Vec2& oldAt, math::Vec2& spriteAt, math::Vec2& newAt) const;

    RoomCapture oldRoom;
    RoomCapture newRoom;
    math::Vec2 startOffset{0.0f, 0.0f};
    math::Vec2 direction;
    math::Vec2 gap{0.0f, 0.0f};
    ui::UISprite sprite;
    bool spriteLoaded = false;
};

// A pan that starts and ends slowly.
class HOMGameTransitionNaturalPan : public HOMGameTransitionPan {
public:
    using HOMGameTransitionPan::HOMGameTransitionPan;
    float GetProgress() const override;
};

class HOMGameTransitionSweep : public HOMRoomTransition {
public:
    HOMGameTransitionSweep(const RoomTransitionInfo& row, const std::string& room, PlayView* state, bool left)
        : HOMRoomTransition(row, room, state), left(left)
    {
    }
    void Tick(float dt) override;
    void OnFromCompleted() override;
    void Render() override;

    RoomCapture oldRoom;
    bool left;
};

// Each half captures the room current at its first tick and draws it
// through a vertex grid tinted from black.
class HOMGameTransitionGridBase : public HOMRoomTransition {
public:
    using HOMRoomTransition::HOMRoomTransition;
    bool RendersSceneUnder() const override { return false; }
    void Tick(float dt) override;
    void OnFromCompleted() override;
    void Render() override;
    virtual void CreateGrid() = 0;
    virtual void InitCache();

    RoomCapture roomImage;
    std::unique_ptr<vfx::VFXVertGrid> grid;
};

class HOMGameTransitionSwirl : public HOMGameTransitionGridBase {
public:
    using HOMGameTransitionGridBase::HOMGameTransitionGridBase;
    void CreateGrid() override;
};

class HOMGameTransitionVortex : public HOMGameTransitionGridBase {
public:
    using HOMGameTransitionGridBase::HOMGameTransitionGridBase;
    void CreateGrid() override;
};

// The room grows about the screen centre while it darkens (outgoing) or
// shrinks back while it brightens (incoming).
class HOMGameTransitionFadeScale : public HOMGameTransitionGridBase {
public:
    static constexpr float kDefaultScale = 1.15f;

    using HOMGameTransitionGridBase::HOMGameTransitionGridBase;
    void CreateGrid() override;
    void Tick(float dt) override;
    void Setup() override;

    float scale = kDefaultScale;
};

// Plays the row's sound through the hidden-object audio manager.
void PlayTransitionSound(const HOMRoomTransition& half);

} // namespace hom
