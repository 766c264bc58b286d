#pragma once
// What draws and hit-tests a puzzle piece, made by key: "sprite" (an
// interface sprite drawn at the piece's position as a screen position),
// "biped" (a skeletal biped that follows the drawing offset and zoom) and
// "item" (an item of the current room, which the room layer registers).
// A visual has six numbered states, each naming an image (for a biped an
// animation); showing a new image sets the piece's size from it.
#include <cstdint>
#include <string>

#include "engine/bones/biped.h"
#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace puzzle {

class PuzObjBase;

class PuzzleVisBase {
public:
    static constexpr int32_t kStateCount = 6;

    explicit PuzzleVisBase(PuzObjBase* owner) : owner(owner) {}
    virtual ~PuzzleVisBase() = default;
    PuzzleVisBase(const PuzzleVisBase&) = delete;
    PuzzleVisBase& operator=(const PuzzleVisBase&) = delete;

    virtual void Render(const math::Vec2&, float) {}
    virtual void RenderOverlay(const math::Vec2&, float) {}
    virtual void Tick(float) {}
    // Stores the image; shows the state when it is the one shown or the
    // one shown has no image of its own. States above 5 are ignored.
    virtual void SetStateImage(int32_t n, const std::string& name);
    virtual bool HitTest(const math::Vec2&) { return false; }
    virtual void SetState(int32_t) {}
    virtual void SetPosition(const math::Vec2&) {}

    // The state's own image, else state 0's.
    const std::string& ImageOf(int32_t n) const;

    int32_t state = 0;
    PuzObjBase* owner;
    std::string key;
    std::string images[kStateCount];
};

class PuzzleVisSprite : public PuzzleVisBase {
public:
    using PuzzleVisBase::PuzzleVisBase;
    // Turned about the piece's position, which it takes as a screen
    // position: the view and zoom are not applied.
    void Render(const math::Vec2& view, float zoom) override;
    void Tick(float dt) override;
    // The picture's pixels, turned with the piece.
    bool HitTest(const math::Vec2& point) override;
    void SetState(int32_t n) override;

    ui::UISprite sprite;

private:
    void FollowPiece();
};

class PuzzleVisBiped : public PuzzleVisBase {
public:
    using PuzzleVisBase::PuzzleVisBase;
    void Render(const math::Vec2& view, float zoom) override;
    void Tick(float dt) override;
    bool HitTest(const math::Vec2& point) override;
    // Plays the state's animation; an animation that cannot be played
    // leaves the one before.
    void SetState(int32_t n) override;

    bones::Biped biped;
};

class PuzzleVisFactory : public num::MetaFactory1<PuzzleVisBase, PuzObjBase*> {
public:
    static PuzzleVisFactory& Get();

    // The visual of the kind for the piece, its key set; null (logged) for
    // an unknown key.
    PuzzleVisBase* CreateVisual(const std::string& visualKey, PuzObjBase* piece) const;

private:
    PuzzleVisFactory();
};

} // namespace puzzle
