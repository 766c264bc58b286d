#pragma once
// The effect kinds that show a picture, a text or a video instead of
// particles: "sprite" (an image or a sequence of them), "fadeimage" (an
// image that grows and fades out), "shatter" (an image breaking into flying
// pieces), "text", "video" / "video_centered" (a cutscene video entry) and
// "stream" (a video stream drawn as a quad). Fadeimage and shatter take the
// picture of the item or widget they follow when no image is named.
#include <cstdint>
#include <memory>

#include "engine/ui/sprites/ui_sprite.h"
#include "hom/effects/hom_effect.h"

class TheoraStream;

namespace ui {
class EffectEntry;
}
namespace vfx {
class SimpleTextSFX;
class VFXShatterFXBase;
}

namespace hom {

class HOMEffectSprite : public HOMEffect {
public:
    using HOMEffect::HOMEffect;
    void Start() override;
    bool IgnoresLifeTime() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& viewOffset, float viewScale) override;

    ui::UISprite sprite;
    // -1: the File image; else the index of the Items image shown.
    int32_t imageIndex = -1;
};

// Base of the kinds that take their picture by the image rule and their
// life by the duration rule.
class HOMEffectPicture : public HOMEffect {
public:
    using HOMEffect::HOMEffect;

protected:
    // The "image" parameter (else File), else the followed widget's or
    // item's picture; logs and finishes with none. False then.
    bool TakePicture();
    // The "duration" parameter (else the record's, else 1), at least 0.01.
    float TakeDuration();

    ui::UISprite sprite;
};

class HOMEffectFadeImage : public HOMEffectPicture {
public:
    using HOMEffectPicture::HOMEffectPicture;
    void Start() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& viewOffset, float viewScale) override;

    float endScale = 1.5f;
};

class HOMEffectShatter : public HOMEffectPicture {
public:
    explicit HOMEffectShatter(const EffectInfo* record);
    ~HOMEffectShatter() override;
    void Start() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& viewOffset, float viewScale) override;

    std::unique_ptr<vfx::VFXShatterFXBase> shatter;
};

class HOMEffectText : public HOMEffect {
public:
    explicit HOMEffectText(const EffectInfo* record);
    ~HOMEffectText() override;
    void Start() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& viewOffset, float viewScale) override;

    std::unique_ptr<vfx::SimpleTextSFX> text;
    uint32_t colour = 0xFFFFFFFFu;
    bool animated = true;
};

class HOMEffectVideo : public HOMEffect {
public:
    HOMEffectVideo(const EffectInfo* record, bool centred) : HOMEffect(record), centred(centred) {}
    ~HOMEffectVideo() override;
    void Start() override;
    void Restart() override;
    void Expire() override { finished = true; }
    bool IgnoresLifeTime() override { return true; }
    void Tick(float dt) override;
    void Render(const math::Vec2& viewOffset, float viewScale) override;

    // From the cutscene effects' source, given back when the effect goes.
    ui::EffectEntry* video = nullptr;
    bool centred = false;
};

class HOMEffectStream : public HOMEffect {
public:
    explicit HOMEffectStream(const EffectInfo* record);
    ~HOMEffectStream() override;
    void Start() override;
    void Restart() override { pendingReplays = 1; }
    void Expire() override { finished = true; }
    bool IgnoresLifeTime() override { return true; }
    void Tick(float dt) override;
    void Render(const math::Vec2& viewOffset, float viewScale) override;

    std::unique_ptr<TheoraStream> stream;
    math::Vec2 textureExtent{1.0f, 1.0f};
    math::Vec2 frameSize{0.0f, 0.0f};
    int32_t pendingReplays = 0;
};

} // namespace hom
