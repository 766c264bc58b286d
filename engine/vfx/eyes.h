#pragma once
// Eyes whose pupils glide towards a point of interest: a background picture
// (the eye), a pupil that moves inside it and a foreground picture (lids,
// glints) on top, for one eye at the centre or one at each eye offset.
// Where they look is decided by a pluggable behaviour (eye_behavior.h).
// The eyes item owns one, sets it up from its eyes record, ticks and draws
// it.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/vfx/sfx_set.h"

namespace vfx {

class VFXEyeBehavior;

class VFXEyes : public SFXSet {
public:
    VFXEyes();
    // The behaviour is detached and deleted.
    ~VFXEyes() override;

    // The three pictures (each a sprite-set entry when there is one, else a
    // file), the centre as the watched point, the pupils at rest, the glide
    // idle and no eye offsets.
    void Init(const std::string& background, const std::string& pupil, const std::string& foreground,
              const math::Vec2& centre, bool useMask, bool additive);
    // Ignored unless above 0; an idle glide stays idle.
    void SetDuration(float seconds);
    // Pupil offset factors for each side: the smaller bound becomes at most
    // 0, the larger at least 0.
    void SetRangeH(const math::Vec2& range);
    void SetRangeV(const math::Vec2& range);
    // The behaviour the text names ("name[args]") replaces the old one
    // (detached and deleted); none for an empty or unknown name.
    void SetBehavior(const std::string& behaviour);
    void AddEyeOffset(const math::Vec2& offset);
    // Moves the eyes and the watched point with them.
    void MoveTo(const math::Vec2& centre);
    // A new point starts a glide of the pupils towards it; with snap they
    // are there at once.
    void LookAt(const math::Vec2& point, bool snap);
    bool HitTest(const math::Vec2& point);

    void Update(float dt) override;
    void Render(const math::Vec2& offset, float scale) override;

    // Running while its remaining time is 0 or more; idle (-1) otherwise.
    const math::Counter& Glide() const { return glide_; }
    const math::Vec2& Centre() const { return centre_; }
    const math::Vec2& Target() const { return watched_; }
    const math::Vec2& PupilOffset() const { return pupil_; }
    VFXEyeBehavior* Behavior() const { return behaviour_.get(); }

private:
    // Each eye's position: the centre, or centre + each offset.
    std::vector<math::Vec2> EyePositions() const;
    void DrawCentred(ui::UISprite& sprite, const math::Vec2& at, float scale);

    std::unique_ptr<VFXEyeBehavior> behaviour_;
    ui::UISprite background_;
    ui::UISprite pupilSprite_;
    ui::UISprite foreground_;
    math::Vec2 centre_;
    math::Vec2 watched_;
    math::Vec2 pupil_; // offset now
    math::Vec2 from_;
    math::Vec2 to_;
    std::vector<math::Vec2> offsets_;
    math::Counter glide_;
    math::Vec2 rangeH_{-1.0f, 1.0f}; // minimum, maximum
    math::Vec2 rangeV_{-1.0f, 1.0f};
};

} // namespace vfx
