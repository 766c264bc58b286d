/*
 * Shows two pictures through a splash and answers whether a point lies under one of its blots.
 * Setup copies the pictures, chooses the splash for the renderer and spans the item over them.
 * RenderBody remembers the view it draws with, and Tick uses that same view to place the pictures
 * before it updates the splash. Once the minigame sets finishing, Tick lowers the splash's cover
 * as the reveal counter advances. The item owns the splash; Tick, RenderBody and HitTest do
 * nothing useful until Setup has made one.
 */
#include "hom/minigames/kinds/drawing/hom_minigame_inkblot_item.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/vfx/splash/splash_primitive.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/items/kinds/hom_item_sprite.h"

namespace hom {

namespace {

void PlaySplashSound(const std::string& name)
{
    if (!name.empty())
        HOMAudioManager::Get().PlaySoundAtVolume(name, 1.0f);
}

// The loaded picture of a sprite item, else null.
const ui::UISprite* PictureOf(HOMItem* item)
{
    auto* sprite = dynamic_cast<HOMItemSprite*>(item);
    return sprite && sprite->IsLoaded() ? &sprite->picture : nullptr;
}

} // namespace

void HOMSplashFX::OnPrimitiveAdded(vfx::VFXSplashPrimitive* /*primitive*/) { PlaySplashSound(soundName); }

void HOMAltSplashFX::OnPrimitiveAdded(vfx::VFXSplashPrimitive* primitive)
{
    // This override replaces the base's handling of a new primitive, so the base has to be called
    // explicitly.
    VFXSplashNoRT::OnPrimitiveAdded(primitive);
    PlaySplashSound(soundName);
}

HOMMinigameInkBlotItem::HOMMinigameInkBlotItem(HOMRoom* owner) : HOMItem(owner)
{
    // Made afresh by its minigame each time: the profile keeps nothing of it.
    RecordChanges = false;
    RestoreFromSave = false;
    // Sets the length of the fade. The counter is advanced only while finishing is set, and the
    // minigame restarts it at that moment.
    reveal.Start(1.0f);
}

// The splash was given pointers to the two picture members. They are destroyed after this body, so
// they outlive it.
HOMMinigameInkBlotItem::~HOMMinigameInkBlotItem() { delete splash; }

bool HOMMinigameInkBlotItem::Setup(HOMItem* from, HOMItem* to)
{
    const ui::UISprite* pictureFrom = PictureOf(from);
    const ui::UISprite* pictureTo = PictureOf(to);
    if (!pictureFrom || !pictureTo)
        return false;
    const math::Vec2 corner(std::min(from->pos.x, to->pos.x), std::min(from->pos.y, to->pos.y));
    const math::Vec2 extent(std::max(from->size.x, to->size.x), std::max(from->size.y, to->size.y));
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const auto width = static_cast<float>(screen.width);
    const auto height = static_cast<float>(screen.height);

    // A second Setup discards the former splash together with its blots.
    delete splash;
    const Graphics* graphics = Graphics::Get();
    if (graphics && graphics->RenderTargetsEnabled())
        splash = new HOMSplashFX(screen.width, screen.height);
    else
        splash = new HOMAltSplashFX(screen.width, screen.height);
    // Copies are needed because Place rewrites position and size for each view, which must not
    // disturb the items' own sprites.
    pictureFrom_ = *pictureFrom;
    pictureTo_ = *pictureTo;
    // Each picture keeps its distance from the common corner: with x at 0.1 and 0.2 the corner is
    // 0.1 and the distances are 0 and 0.1.
    fromCorner_ = from->pos - corner;
    fromSize_ = from->size;
    toCorner_ = to->pos - corner;
    toSize_ = to->size;
    splash->SetPictures(&pictureFrom_, &pictureTo_);
    // Hands a name set earlier on to the splash just created.
    SetSplashSound(soundName);

    // Init takes pixels here. The corner is rounded to the nearest and the size upwards: on a
    // width of 1024, 0.1 becomes 102 and 0.3 becomes 308.
    Init(from->name + "_splashfx", from->image, static_cast<int32_t>(std::floor(corner.x * width + 0.5f)),
         static_cast<int32_t>(std::floor(corner.y * height + 0.5f)), static_cast<int32_t>(std::ceil(extent.x * width)),
         static_cast<int32_t>(std::ceil(extent.y * height)), from->layer, std::string());
    from->TempInvisible = true;
    from->RefreshVisibility(true);
    return true;
}

// The two splash classes each declare their own soundName, hence the casts. With a null splash
// both casts fail and the name is merely kept for Setup.
void HOMMinigameInkBlotItem::SetSplashSound(const std::string& name)
{
    soundName = name;
    if (auto* withTarget = dynamic_cast<HOMSplashFX*>(splash))
        withTarget->soundName = name;
    else if (auto* withGrid = dynamic_cast<HOMAltSplashFX*>(splash))
        withGrid->soundName = name;
}

// Needs a splash. With topLeft 0.5, offset 0.2 and scale 2, the item lands at 0.6 and the origin
// is -0.3; a blot at 0.1 then lands at (0.1 + 0.3) x 2 = 0.8.
void HOMMinigameInkBlotItem::Place(const math::Vec2& topLeft)
{
    const math::Vec2 at = (topLeft - viewOffset_) * viewScale_;
    pictureFrom_.pos = at + fromCorner_ * viewScale_;
    pictureFrom_.size = fromSize_ * viewScale_;
    pictureTo_.pos = at + toCorner_ * viewScale_;
    pictureTo_.size = toSize_ * viewScale_;
    // A blot at b from the item lands at (b - origin) x scale = at + b x scale.
    splash->origin = viewOffset_ - topLeft;
    splash->scale = viewScale_;
}

void HOMMinigameInkBlotItem::Tick(float dt)
{
    HOMItem::Tick(dt);
    if (!splash)
        return;
    if (finishing) {
        reveal.Advance(dt);
        // The cover is the counter's complement: a progress of 0.25 leaves 0.75.
        splash->cover = 1.0f - reveal.GetProgress();
    } else {
        splash->cover = 1.0f;
    }
    Place(pos);
    splash->Update(dt);
}

void HOMMinigameInkBlotItem::RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale)
{
    if (!splash)
        return;
    // Stored before Place, which reads both, and kept for the next Tick.
    viewOffset_ = offset;
    viewScale_ = viewScale;
    Place(topLeft);
    splash->Render(splash->origin, viewScale);
}

bool HOMMinigameInkBlotItem::HitTest(const math::Vec2& point)
{
    if (!splash)
        return false;
    for (const vfx::VFXSplashPrimitive* primitive : splash->Primitives()) {
        const auto* blot = dynamic_cast<const vfx::VFXSplashSprite*>(primitive);
        if (!blot)
            continue;
        const math::Vec2 half = blot->Sprite.GetScaledSize(blot->GetScale()) * 0.5f;
        // A blot without extent covers nothing and would cause a division by zero below.
        if (half.x <= 0.0f || half.y <= 0.0f)
            continue;
        const math::Vec2 d = point - (pos + blot->GetPosition());
        const float nx = d.x / half.x;
        const float ny = d.y / half.y;
        // With half sizes 0.1 and 0.05, an offset of (0.06, 0.03) gives 0.72 and hits, while
        // (0.08, 0.04) gives 1.28 and misses although it is inside the rectangle.
        if (nx * nx + ny * ny <= 1.0f)
            return true;
    }
    return false;
}

} // namespace hom
