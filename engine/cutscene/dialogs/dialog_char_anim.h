#pragma once
// How a dialog's characters come, go and change place: one animation object
// per character place, made by kind through DialogAnimFactory ("enter",
// "exit", "slide", "fadein", "fadeout"), started at once, ticked by the
// dialog (with dt = 0 while it is frozen) and finished and deleted on the
// first tick that reports done. Each lasts 0.5 seconds and moves linearly.
// Main thread only.
#include <cstdint>
#include <memory>

#include "engine/cutscene/actors/cutscene_element.h"
#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"

namespace cutscene {

struct DialogScene;

// One character place of a dialog as its animations see it; the dialog's
// character slot builds on it. The actor's size, as its last update
// measured it, and the place's anchor decide where the character stands:
// with the middle of its lower edge on the anchor.
struct DialogCharPlace {
    virtual ~DialogCharPlace() = default;

    // The upper left corner that puts the actor on its anchor.
    math::Vec2 GetTarget() const;
    math::Vec2 GetAnchor() const;
    bool IsOnStage() const { return actor && scene; }

    std::unique_ptr<CutsceneElement> actor;
    const DialogScene* scene = nullptr; // the scene it was last set up from
    int32_t index = -1;                 // its place 0..2
    math::Vec2 position{0.0f, 0.0f};    // the actor's upper left corner, screen fractions
    math::Vec4 colour{1.0f, 1.0f, 1.0f, 1.0f}; // w is the alpha the fades change
    bool mirrored = false;
    bool gone = false; // not drawn, and removed once no animation runs
};

class DialogAnim {
public:
    static constexpr float kDuration = 0.5f;

    explicit DialogAnim(DialogCharPlace* place);
    virtual ~DialogAnim() = default;
    DialogAnim(const DialogAnim&) = delete;
    DialogAnim& operator=(const DialogAnim&) = delete;

    virtual void Start() {}
    // Once, after the animation reported done and before it is deleted.
    virtual void Finish() {}
    // Runs the counter; done once it has run out.
    virtual void Tick(float dt);

    bool IsDone() const { return done; }

    DialogCharPlace* place;
    math::Counter counter;
    bool done = false;
};

// The moves of "enter", "exit" and "slide": from start to end in a line.
class DialogAnimMove : public DialogAnim {
public:
    using DialogAnim::DialogAnim;
    void Tick(float dt) override;

    math::Vec2 start{0.0f, 0.0f};
    math::Vec2 end{0.0f, 0.0f};
};

// From beyond the nearer side of the screen to the anchor; mirrored when it
// comes from the right.
class DialogAnimEnter : public DialogAnimMove {
public:
    using DialogAnimMove::DialogAnimMove;
    void Start() override;
    void Finish() override;
};

// From where the character stands out past the side of the screen its
// middle is nearer to; gone when it is out.
class DialogAnimExit : public DialogAnimMove {
public:
    using DialogAnimMove::DialogAnimMove;
    void Start() override;
    void Finish() override;
};

// From where the character stands to its new anchor, facing left on the
// right half.
class DialogAnimSlide : public DialogAnimMove {
public:
    using DialogAnimMove::DialogAnimMove;
    void Start() override;
    // Stands on its target, as an entered character does.
    void Finish() override;
};

// At the anchor, the alpha rising from 0 ("fadein") or falling from 1
// ("fadeout"; gone at its end).
class DialogAnimFade : public DialogAnim {
public:
    DialogAnimFade(DialogCharPlace* place, bool fadeOut) : DialogAnim(place), direction(fadeOut ? 1 : 0) {}
    void Start() override;
    void Tick(float dt) override;
    void Finish() override;

    math::Vec2 start{0.0f, 0.0f};
    int32_t direction; // 0 in, 1 out
};

class DialogAnimFactory : public num::MetaFactory1<DialogAnim, DialogCharPlace*> {
public:
    // Built with the five kinds at first call. Create gives null for a kind
    // that is not registered; the caller starts and owns the animation.
    static DialogAnimFactory& Get();

private:
    DialogAnimFactory();
};

} // namespace cutscene
