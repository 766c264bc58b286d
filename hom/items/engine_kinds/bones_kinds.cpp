/*
 * Adapts the skeletal and vertex animation objects to the interfaces that room items use.
 * BonesKindMaker creates the adapters, and each holds its engine object by value, so the two live
 * and die together. Drawing settings are passed in on each draw, and the biped adapter also
 * remembers the last scale for hit tests.
 */
#include "hom/items/engine_kinds/bones_kinds.h"

#include "engine/bones/biped.h"
#include "engine/bones/vanim.h"

namespace hom {

namespace {

class BonesBiped : public SceneBiped {
public:
    bool SetAnimation(const std::string& name) override { return biped_.SetAnimation(name, false); }
    bool HasAnimation() const override { return biped_.GetAnimation() != nullptr; }
    void LoadPartImages() override { biped_.LoadPartImages(); }
    void SetImagesLoaded(bool loaded) override { biped_.SetImagesLoaded(loaded, false); }
    void Update(float dt) override { biped_.Update(dt); }

    void Render(const math::Vec2& origin, uint32_t argb, bool additive, float scale) override
    {
        // The caller's scale applies to this draw only. With an own scale of 0.5 and a scale of 2
        // the biped is drawn at 1.0; without restoring 0.5 the next frame would draw it at 2.0.
        const float own = biped_.scale;
        biped_.position = origin;
        biped_.colour = argb;
        biped_.additive = additive;
        biped_.scale = own * scale;
        biped_.Render({0.0f, 0.0f});
        biped_.scale = own;
        drawnScale_ = scale;
    }

    bool GetBounds(math::Vec2& min, math::Vec2& max) override { return biped_.GetBounds(min, max); }

    // Where and how large it was drawn last.
    bool HitTest(const math::Vec2& point, float tolerance) override
    {
        const float own = biped_.scale;
        // The biped got its own scale back after drawing, so the drawn size is set again for the
        // test. Before the first Render drawnScale_ is 1.
        biped_.scale = own * drawnScale_;
        const bool hit = biped_.HitTest(point, tolerance) != nullptr;
        biped_.scale = own;
        return hit;
    }

    float AnimationLength() const override { return biped_.GetDuration(); }
    // The biped counts time in frames and the interface in seconds: frame 45 at 30 fps reads as
    // 1.5, and SetAnimationTime multiplies it back to 45.
    float AnimationTime() const override { return biped_.GetTime() / biped_.fps; }
    void SetAnimationTime(float seconds) override { biped_.SetTime(seconds * biped_.fps); }

    void SetEventCallback(EventCallback callback, void* user) override
    {
        callback_ = callback;
        user_ = user;
        // The biped keeps a plain pointer to this adapter, so the adapter must stay at its address
        // while the callback is set.
        biped_.loopUserData = this;
        biped_.loopCallback = &OnLoop;
    }

    void GetPartImages(std::vector<std::string>& out) override { biped_.GetImageNames(out); }
    void* Object() override { return &biped_; }

private:
    // The end of each loop is the biped's animation event.
    static void OnLoop(bones::Biped*, const bones::BipedAnimation*, void* user)
    {
        auto* self = static_cast<BonesBiped*>(user);
        if (self->callback_)
            self->callback_(self->user_);
    }

    bones::Biped biped_;
    float drawnScale_ = 1.0f;
    EventCallback callback_ = nullptr;
    void* user_ = nullptr;
};

class BonesVertexAnim : public SceneVertexAnim {
public:
    void Load(const std::string& name) override { anim_.SetAnimation(name); }
    void Advance(float dt) override { anim_.Update(dt); }

    void Draw(const math::Vec2& anchor, uint32_t argb, bool additive, const math::Vec2& offset, float scale) override
    {
        anim_.position = anchor;
        anim_.additive = additive;
        // The colour belongs to the single entries and not to the animation, so it is written to
        // each of them before drawing.
        for (const std::unique_ptr<bones::VAnimEntry>& entry : anim_.Entries())
            entry->colour = argb;
        anim_.Render(offset, scale);
    }

    bool HitTest(const math::Vec2& point) override { return anim_.HitTest(point) != nullptr; }
    void* Object() override { return &anim_; }

private:
    bones::VAnim anim_;
};

} // namespace

BonesKindMaker& BonesKindMaker::Get()
{
    // Built on the first call and shared from then on. The operations it does not override keep
    // the base class's null answers.
    static BonesKindMaker maker;
    return maker;
}

// The caller owns the new object and may delete it through the interface, whose destructor is
// virtual.
SceneBiped* BonesKindMaker::CreateBiped() { return new BonesBiped; }

SceneVertexAnim* BonesKindMaker::CreateVertexAnim() { return new BonesVertexAnim; }

} // namespace hom
