/*
 * The classes override HOMItem's virtual methods and pass the calls on to the scene object they
 * hold. Ownership differs between them: the biped, vertex animation and character belong to their
 * item and are made in its constructor, the background is borrowed from the maker and handed back,
 * and the water layer stays with the room. Any of these pointers may be null, and GetKindData then
 * returns null, so callers must test its result before casting it.
 */
#pragma once
// The item kinds that put an engine animation object into a room: a
// background scene, a biped, a vertex animation, a cutscene character and
// the water-ripple layer. Each drives its object through engine_kind_links.h.
#include <memory>
#include <string>

#include "engine/math/counter.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/hom_item.h"

namespace hom {

class HOMAction;

// Obtains its scene in Init and not in the constructor, because the file name comes from Init's
// arguments. Until then, and when loading fails, ticking and drawing skip the scene.
class HOMItemBGScene : public HOMItem {
public:
    explicit HOMItemBGScene(HOMRoom* room);
    ~HOMItemBGScene() override;
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void Tick(float dt) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool HitTest(const math::Vec2& point) override;
    void OnClicked(const math::Vec2& point) override;
    void GetResourceNames(std::vector<std::string>& out) override;
    std::string GetKindName() const override { return "bgscene"; }
    void* GetKindData() override { return scene ? scene->Object() : nullptr; }

    // Handed out by the maker and given back to it in the destructor; never delete it here.
    SceneBackground* scene = nullptr;
    // True while Tick is showing a hidden scene for editing, so that it knows to hide it again
    // afterwards.
    bool hiddenForced = false;
    // Set when Init gets a scene and cleared by the first Tick, which runs the warm-up.
    bool preTickPending = false;
    // Comes from the item's properties. While false, HitTest fails everywhere, so clicks fall
    // through the background.
    bool CanClick = false;
};

// Treats the middle of the rectangle's bottom edge as the ground point: drawing and GetRect both
// start from there, so changing the item's size moves the figure.
class HOMItemBiped : public HOMItem {
public:
    explicit HOMItemBiped(HOMRoom* room);
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void Tick(float dt) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    void RenderHighlight(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool HitTest(const math::Vec2& point) override;
    void GetRect(math::Vec2& outPos, math::Vec2* outSize) override;
    void SetImage(const std::string& name) override;
    void GetResourceNames(std::vector<std::string>& out) override;
    bool GetAnimationTime(float& time, float& length) override;
    void SetAnimationTime(float time) override;
    std::string GetKindName() const override { return "biped"; }
    void* GetKindData() override { return biped ? biped->Object() : nullptr; }
    bool UsesRectHitTest() override { return false; }
    // The argument is ignored: the answer is the same for each index.
    bool IsAnimated(int32_t) override { return biped && biped->HasAnimation(); }

    // Null when the maker has no biped to offer; Init then logs it.
    std::unique_ptr<SceneBiped> biped;
    // Finished once, at the end of the animation playing (an animation
    // action waits on it); not owned.
    HOMAction* endListener = nullptr;

private:
    // The bottom centre, where the biped stands.
    math::Vec2 Origin(const math::Vec2& offset, float scale) const;
};

// Pins its animation to a chosen edge or the centre of the item's rectangle, so drawing and
// highlight share AnchorPoint.
class HOMItemVAnim : public HOMItem {
public:
    enum Anchor { kBottom, kTop, kLeft, kRight, kCenter };

    explicit HOMItemVAnim(HOMRoom* room);
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void Tick(float dt) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    void RenderHighlight(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool HitTest(const math::Vec2& point) override;
    void SetImage(const std::string& name) override;
    std::string GetKindName() const override { return "vanim"; }
    void* GetKindData() override { return anim ? anim->Object() : nullptr; }

    math::Vec2 AnchorPoint() const;

    // Set by Init from the item's data; the bottom is both the starting value and the fallback.
    Anchor anchor = kBottom;
    std::unique_ptr<SceneVertexAnim> anim;
};

// Leaves size, hit testing and clicks to the character it owns. Actions named by the character's
// events run on this item, so the item must not move in memory while the callback is connected.
class HOMItemCharacter : public HOMItem {
public:
    explicit HOMItemCharacter(HOMRoom* room);
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void Tick(float dt) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    void RenderHighlight(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool HitTest(const math::Vec2& point) override;
    void OnClicked(const math::Vec2& point) override;
    void SetImage(const std::string& name) override;
    std::string GetKindName() const override { return "character"; }
    void* GetKindData() override { return character ? character->Object() : nullptr; }

    std::unique_ptr<SceneCharacter> character;
};

// Makes ripples at the pointer on a timer, at once on a fresh press. It does not call the base
// Tick.
class HOMItemWaterFX : public HOMItem {
public:
    // Time between ripples when the layer gives no period of its own; 0.25 means four ripples per
    // unit of time.
    static constexpr float kRipplePeriod = 0.25f;

    explicit HOMItemWaterFX(HOMRoom* room);
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    // Water runs no actions and no state.
    void Tick(float dt) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    std::string GetKindName() const override { return "water"; }
    void* GetKindData() override { return layer_ ? layer_->Object() : nullptr; }
    // A ripple on the next tick.
    virtual void RippleNow() { rippleTimer.remaining = -1.0f; }

    // Counts down to the next ripple. Setting remaining below zero makes the next visible tick
    // ripple straight away.
    math::Counter rippleTimer;
    // The scroll offset used when the water was last drawn.
    math::Vec2 lastOffset{0.0f, 0.0f};
    // True from a successful start of the layer until the first tick.
    bool startPending = false;

private:
    // The room keeps the effect; the item only uses its layer.
    SceneWaterLayer* layer_ = nullptr;
};

} // namespace hom
