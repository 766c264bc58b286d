#pragma once
// What the item transitions ask of subsystems that are built after them:
// where the list of the room's hidden-object scene shows an entry (the
// minigame interfaces' lists answer), the visual effects that break a
// found item's picture apart, and whether the letterbox bars are asked
// for. Each subsystem may install its
// side (not owned) and null again before it goes away. An ask that finds
// nothing says so in the log: a found item with no list entry then pops in
// place instead of flying to the list, and an image that
// should break apart on the effects' layer just goes. A sprite breaks apart
// through the engine's shatter effect unless the installed side says
// otherwise.
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace ui {
class UISprite;
}

namespace hom {

class HOMRoom;

class HOListTargets : public ui::ServiceSlot<HOListTargets> {
public:
    virtual ~HOListTargets() = default;

    // The screen position of the entry named so in the list of an open
    // minigame interface of the room (the one shown now first); false when
    // none lists it. The default finds none.
    virtual bool GetItemListPos(HOMRoom* room, const std::string& name, math::Vec2& pos);
};

// A picture breaking apart, advanced and drawn by the transition that
// started it.
class TransitionShatter {
public:
    virtual ~TransitionShatter() = default;
    virtual void Update(float dt) = 0;
    virtual void Draw(const math::Vec2& offset, float scale) = 0;
};

class TransitionEffects : public ui::ServiceSlot<TransitionEffects> {
public:
    virtual ~TransitionEffects() = default;

    // The sprite's picture at its top-left corner pos, cut into 5 x 5
    // pieces that fly out from its centre at 0.25 to 0.5 screens a second,
    // live 0.5 to 1 second and spin 90 to 360 degrees a second either way.
    virtual std::unique_ptr<TransitionShatter> ShatterSprite(const ui::UISprite& sprite, const math::Vec2& pos);
    // A one-second "shatter" effect of the image over the rectangle, on the
    // effects' layer 1.
    virtual void ShatterImage(const std::string& image, const math::Vec2& topLeft, const math::Vec2& size);
};

// The letterbox bars of the scenes the player only watches: item
// transitions are not drawn while the bars are asked for (those that run
// under popups excepted). Until the bars answer they never are.
class TransitionBars : public ui::ServiceSlot<TransitionBars> {
public:
    virtual ~TransitionBars() = default;

    virtual bool BarsRequested() { return false; }
};

} // namespace hom
