/*
 * Plays the effects that show an image, a fading image, flying pieces or a text. Start gathers the
 * picture or text and ends in HOMEffect::Start once it has what it needs. Tick hands the time to
 * the base first and moves the sprite, pieces or text only if the base has not finished the
 * effect. Render subtracts viewOffset and multiplies by viewScale, or passes both on to the object
 * that draws. The fading and shattering kinds share TakePicture and TakeDuration, which fill the
 * sprite and life that their later steps read.
 */
#include "hom/effects/hom_effect_pictures.h"

#include <algorithm>

#include "engine/math/colour.h"
#include "engine/num/param_set.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/vfx/shatter/shatter_fx.h"
#include "engine/vfx/text/simple_text_sfx.h"
#include "hom/effects/item_picture.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_effect";
const math::Vec2 kUvMin{0.0f, 0.0f};
const math::Vec2 kUvMax{1.0f, 1.0f};

} // namespace

// --- Sprite --------------------------------------------------------------------------------

bool HOMEffectSprite::IgnoresLifeTime() { return !record || record->Duration < 0.00001f; }

void HOMEffectSprite::Start()
{
    if (!record) {
        Abandon();
        return;
    }
    sprite.Create(record->File, kUvMin, kUvMax, false);
    if (!sprite.HasImage()) {
        Abandon();
        return;
    }
    HOMEffect::Start();
}

void HOMEffectSprite::Tick(float dt)
{
    HOMEffect::Tick(dt);
    // The current image stays as long as sprite.Tick returns true; a false moves the sequence on.
    if (finished || sprite.Tick(dt))
        return;
    const std::vector<std::string>& images = record->items;
    // Without a sequence the effect ends here only when it has no record duration to run out;
    // otherwise the image stays and the base decides the end.
    if (images.empty()) {
        if (IgnoresLifeTime())
            finished = true;
        return;
    }
    // The index starts at -1 for the File image, so two items run -1, 0, 1. At 2 the effect ends
    // if it has no duration, else it wraps to -1 and shows the File image again.
    ++imageIndex;
    if (imageIndex < static_cast<int32_t>(images.size())) {
        sprite.Create(images[static_cast<size_t>(imageIndex)], kUvMin, kUvMax, false);
    } else if (IgnoresLifeTime()) {
        finished = true;
    } else {
        imageIndex = -1;
        sprite.Create(record->File, kUvMin, kUvMax, false);
    }
}

void HOMEffectSprite::Render(const math::Vec2& viewOffset, float viewScale)
{
    // The image keeps its natural size and is centred on the effect's box, never stretched to it.
    // With position 100, size 40, viewOffset 20, scale 2 and a natural width of 30, drawn is 60
    // and at is 170, so the middle lies at 200.
    const math::Vec2 drawn = sprite.GetScaledSize(1.0f) * viewScale;
    const math::Vec2 at = (position + offset + size * 0.5f - viewOffset) * viewScale - drawn * 0.5f;
    sprite.SetTransform(at, drawn, 0.0f, 0xFFFFFFFFu);
    sprite.Render();
}

// --- Picture rules -------------------------------------------------------------------------

bool HOMEffectPicture::TakePicture()
{
    // The first source that applies wins and later ones are not tried. True means that a source
    // was found, not that the sprite holds an image, so callers still test HasImage.
    const std::string image = num::ParamSet(params).GetString("image", record ? record->File : std::string());
    if (!image.empty())
        sprite.Create(image, kUvMin, kUvMax, false);
    else if (widget)
        sprite = widget->stateSprites[0];
    else if (followedItem)
        PutItemImageOnSprite(sprite, followedItem);
    else {
        LOG_MSG(util::MSG_WARNING, kLog) << "Effect " << name << " needs to have valid image or target item!!";
        Abandon();
        return false;
    }
    return true;
}

float HOMEffectPicture::TakeDuration()
{
    // A record duration of zero or less counts as absent and gives 1 second. The lower bound keeps
    // life above zero: "duration" 0 becomes 0.01.
    const float fallback = record && record->Duration > 0.0f ? record->Duration : 1.0f;
    const float seconds = std::max(num::ParamSet(params).GetFloat("duration", fallback), 0.01f);
    life.Start(seconds);
    return seconds;
}

// --- FadeImage -----------------------------------------------------------------------------

void HOMEffectFadeImage::Start()
{
    // TakePicture has already abandoned the effect when it returns false, so leaving is enough.
    if (!TakePicture())
        return;
    TakeDuration();
    HOMEffect::Start();
}

void HOMEffectFadeImage::Tick(float dt)
{
    HOMEffect::Tick(dt);
    if (!finished)
        sprite.Tick(dt);
}

void HOMEffectFadeImage::Render(const math::Vec2& viewOffset, float viewScale)
{
    if (!sprite.HasImage())
        return;
    // Growth and fading share one progress value. At t 0.5 with endScale 1.5, k is 1.25: a size of
    // 100 is drawn at 125, moved back by 12.5 to stay centred, with alpha 0.5.
    const float t = life.GetProgress();
    const float k = (endScale - 1.0f) * t + 1.0f;
    const math::Vec2 drawn = size * k;
    const math::Vec2 topLeft = position + (size - drawn) * 0.5f;
    sprite.SetTransform((topLeft - viewOffset) * viewScale, drawn * viewScale, 0.0f,
                        math::MakeARGB(1.0f, 1.0f, 1.0f, 1.0f - t));
    sprite.Render();
}

// --- Shatter -------------------------------------------------------------------------------

HOMEffectShatter::HOMEffectShatter(const EffectInfo* record) : HOMEffectPicture(record) {}

// Defined here, where shatter_fx.h is included, because the unique_ptr needs the complete type to
// delete it and the header only declares it.
HOMEffectShatter::~HOMEffectShatter() = default;

void HOMEffectShatter::Start()
{
    if (!TakePicture())
        return;
    const float seconds = TakeDuration();
    if (sprite.HasImage()) {
        num::ParamSet set(params);
        const bool rect = set.GetString("type", "") == "rect";
        // The bound is applied before the cast, so a negative number becomes 2 instead of wrapping
        // to a huge count.
        const auto columns = static_cast<uint32_t>(std::max(set.GetInt("width", 4), 2));
        const auto rows = static_cast<uint32_t>(std::max(set.GetInt("height", 4), 2));
        // Keeps the low end from passing the high one by lowering it: "minspeed" 0.8 with no
        // "maxspeed" gives 0.8 and 0.5, which becomes 0.5 and 0.5.
        auto range = [&set](const char* low, float lowDefault, const char* high, float highDefault) {
            math::Vec2 r{set.GetFloat(low, lowDefault), set.GetFloat(high, highDefault)};
            if (!(r.y > r.x))
                r.x = r.y;
            return r;
        };
        const math::Vec2 speed = range("minspeed", 0.25f, "maxspeed", 0.5f);
        const math::Vec2 spin = range("minrot", 30.0f, "maxrot", 180.0f);
        const bool fade = !set.GetFlag("nofade", false);
        if (rect)
            shatter = std::make_unique<vfx::VFXShatterRectFX>(fade);
        else
            shatter = std::make_unique<vfx::VFXShatterTriFX>(fade);
        shatter->SetupFromSprite(sprite, columns, rows);
        // The position is copied once; Tick and Render below do not refresh it.
        shatter->position = position;
        shatter->Start(speed, {seconds * 0.5f, seconds}, spin, {0.0f, 0.0f});
    }
    HOMEffect::Start();
}

void HOMEffectShatter::Tick(float dt)
{
    HOMEffect::Tick(dt);
    if (!finished && shatter)
        shatter->Update(dt);
}

void HOMEffectShatter::Render(const math::Vec2& viewOffset, float viewScale)
{
    if (shatter)
        shatter->Render(viewOffset, viewScale);
}

// --- Text ----------------------------------------------------------------------------------

HOMEffectText::HOMEffectText(const EffectInfo* record) : HOMEffect(record) {}

HOMEffectText::~HOMEffectText() = default;

void HOMEffectText::Start()
{
    if (!record)
        return;
    if (record->File.empty()) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Effect " << name << " needs to have valid font!!";
        Abandon();
        return;
    }
    // Here params is the text itself, not a set of named values as in the picture kinds.
    if (params.empty()) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Effect " << name << " does not have any text to show!!";
        Abandon();
        return;
    }
    const float seconds = record->Duration > 0.0f ? record->Duration : 1.0f;
    life.Start(seconds);
    // The text gets the same seconds as life, so both run over one duration. File names the font.
    // animated and colour are read only here, so they must be set before Start.
    text = std::make_unique<vfx::SimpleTextSFX>(0u, record->File, seconds, 1, animated, false);
    text->AddText(params, position + size * 0.5f, colour);
    HOMEffect::Start();
}

void HOMEffectText::Tick(float dt)
{
    HOMEffect::Tick(dt);
    if (!finished && text)
        text->Update(dt);
}

void HOMEffectText::Render(const math::Vec2& viewOffset, float viewScale)
{
    if (text)
        text->Render(viewOffset, viewScale);
}

} // namespace hom
