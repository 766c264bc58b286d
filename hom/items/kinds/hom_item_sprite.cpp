/*
 * Draws one picture as a room item and keeps it in step with the item's place, size, rotation and
 * colour. Init picks the picture's source and sizes it before the base set-up; afterwards
 * PreRender derives the picture's placement from the item's fields, so changes belong in those
 * fields and not in the picture. The alpha mask for hit tests is built when first needed. The uv
 * variant holds its texture window in its own fields and writes it into the picture after ticks
 * and before draws.
 */
#include "hom/items/kinds/hom_item_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/math/colour.h"
#include "engine/math/screen_metrics.h"
#include "engine/num/param_set.h"
#include "engine/render/image.h"
#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/sprite_registry.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "engine/util/scoped_restore.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/item_colours.h"
#include "hom/sys_opt/scene_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

const math::Vec2 kUvZero(0.0f, 0.0f);
const math::Vec2 kUvOne(1.0f, 1.0f);

void WarnIfSmaller(const std::string& texture, const char* what, uint32_t have, const char* column, int32_t want)
{
    // Compared as signed 64-bit numbers, so a wanted size of zero or less never warns, while a
    // texture 100 wide for a column of 128 does.
    if (static_cast<int64_t>(have) < want)
        LOG_MSG(util::MSG_WARNING, "hom_item_sprite") << texture << ": Image " << what << "(" << have
                                                      << ") is less than " << column << "(" << want
                                                      << ") defined in the lua file";
}

} // namespace

void RegisterSpriteKinds(HOMItemFactory& factory) { factory.AddKind("sprite", &MakeItemKind<HOMItemSprite>); }

// --- Loading ------------------------------------------------------------------------

void HOMItemSprite::LoadPicture(const std::string& itemImage, const std::string& itemParam)
{
    // A parameter overrides the image name altogether and skips the sprite-set preference below.
    if (!itemParam.empty()) {
        picture.Create(ResolveImagePath(itemParam), kUvZero, kUvOne, false);
        return;
    }
    const size_t dot = itemImage.rfind('.');
    if (dot == std::string::npos) {
        // A name without an extension is a sprite-set entry, as SetImage and
        // the layout's layered items take it; no file in the room's folder
        // can answer to it.
        picture.Create(itemImage, kUvZero, kUvOne, false);
        return;
    }
    HOMScenePolicy* opt = HOMScenePolicy::Get();
    // Having no policy object counts as sprite entries being allowed, but then only localized ones
    // are preferred over the image file.
    if (!opt || opt->UsesSpriteAnimations()) {
        const std::string entryName = itemImage.substr(0, dot);
        if (const ui::SpriteInstance* entry = ui::SpriteRegistry::Current().FindInstance(entryName)) {
            const bool entryLocalized = entry->Has(ui::SpriteInstance::kLocalized);
            const bool localizedOnly = !opt || opt->PrefersLocalizedSpritesOnly();
            const bool preferred = !localizedOnly || entryLocalized;
            if (preferred) {
                picture.Create(entryName, kUvZero, kUvOne, false);
                LOG_MSG(util::MSG_COMMENT, "hom_item_sprite") << "   - " << name << " : Preferring sprite '"
                                                              << entryName << "' over image '" << itemImage << "'...";
            }
            // This only logs. An unlocalized entry is still used if it was preferred above, and
            // otherwise the image file is loaded.
            if (Localized && !entryLocalized)
                LOG_MSG(util::MSG_ERROR, "hom_item_sprite") << "ERROR!! Item '" << name << "' is localized, but sprite '"
                                                            << entryName << "' isn't localized!!";
            if (preferred)
                return;
        }
    }
    std::string folder;
    // A localized item looks in the language's folder and not in the room's: with the language
    // "EN", door.png becomes en/door.png. With neither a localized flag nor a room the bare name
    // is used.
    if (Localized)
        folder = util::ToLower(ui::UIManager::Get().language) + "/";
    else if (room)
        folder = Site()->RoomFolder() + "/";
    picture.Create(folder + itemImage, kUvZero, kUvOne, false);
}

void HOMItemSprite::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                         int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    // The name is known to the log lines of the loading.
    name = itemName;
    LoadPicture(itemImage, itemParam);
    // A name that is neither a sprite-set entry nor an image file leaves the
    // picture empty without a word from the picture itself: the item would
    // stand in the room, clickable and invisible.
    if (!IsLoaded() && (!itemImage.empty() || !itemParam.empty()))
        LOG_MSG(util::MSG_BADDATA, "hom_item_sprite")
            << "Item '" << itemName << "' has no picture: '" << (itemParam.empty() ? itemImage : itemParam)
            << "' is neither a sprite nor an image file that loads!!";
    if (IsLoaded()) {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        const float W = static_cast<float>(screen.width);
        const float H = static_cast<float>(screen.height);
        // The layout gives pixels, the picture takes fractions of the screen: x = 256 on a screen
        // 1024 wide becomes 0.25.
        picture.pos = math::Vec2(static_cast<float>(x) * screen.invWidth, static_cast<float>(y) * screen.invHeight);
        // Unless both sides are given, the picture keeps its own size and both w and h are
        // replaced by it in whole pixels, even if one was set: a width of 0.125 on a screen 1024
        // wide gives w = 128.
        if (w > 0 && h > 0) {
            picture.size = math::Vec2(static_cast<float>(w) * screen.invWidth, static_cast<float>(h) * screen.invHeight);
        } else {
            w = static_cast<int32_t>(picture.size.x * W);
            h = static_cast<int32_t>(picture.size.y * H);
        }
        PreloadResources();
        if (const Image* texture = picture.Texture()) {
            const std::string textureName = picture.GetImageName();
            WarnIfSmaller(textureName, "width", texture->width, "Width", w);
            WarnIfSmaller(textureName, "height", texture->height, "Height", h);
        }
        picture.Tick(0.0f);
    }
    // The base set-up comes after the picture because w and h may just have been taken from it.
    // The item's record is consulted only after this call.
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    if (IsLoaded() && info) {
        picture.pointSampling = info->isMask;
        if (!info->disableInteraction)
            picture.CreateMask();
    }
}

// An item without a record wants a mask too. Init builds one only when there is a record, so
// SetActive and SetImage ask again through this test.
bool HOMItemSprite::WantsMask() const { return !(info && info->disableInteraction); }

void HOMItemSprite::SetImage(const std::string& newImage)
{
    HOMItem::SetImage(newImage);
    // A name without a dot is a sprite-set entry and starts with a fresh texture window; placement
    // comes from the item in both branches.
    if (newImage.find('.') == std::string::npos) {
        picture.Create(newImage, kUvZero, kUvOne, false);
        if (IsLoaded()) {
            picture.pos = pos;
            picture.size = size;
        }
    } else {
        // The item keeps its texture window across image files.
        const math::Vec2 keptMin = picture.uvMin;
        const math::Vec2 keptMax = picture.uvMax;
        picture.Create(ResolveImagePath(newImage), kUvZero, kUvOne, false);
        if (IsLoaded()) {
            picture.pos = pos;
            picture.size = size;
            picture.uvMin = keptMin;
            picture.uvMax = keptMax;
        }
    }
    if (!IsLoaded())
        return;
    picture.pointSampling = info && info->isMask;
    // An inactive item gets no mask here; SetActive builds it when the item is switched on.
    if (Active && !picture.mask && WantsMask())
        picture.CreateMask();
    PreloadResources();
}

void HOMItemSprite::RefreshImage()
{
    const bool roomLocalized = room && Site()->RoomRecord() && Site()->RoomRecord()->localized;
    // Only localized content can resolve to another file, through the item's own flag or that of
    // its room.
    if (!Localized && !roomLocalized)
        return;
    const std::string resolved = ResolveImagePath(image);
    // The path already in use, compared without case, is not loaded a second time.
    if (util::EqualsNoCase(resolved, image))
        return;
    // Create would otherwise replace the texture window, and the picture must reappear exactly
    // where it stood, so all four values are saved before it and put back after.
    const math::Vec2 keptMin = picture.uvMin;
    const math::Vec2 keptMax = picture.uvMax;
    const math::Vec2 keptPos = picture.pos;
    const math::Vec2 keptSize = picture.size;
    picture.Create(resolved, kUvZero, kUvOne, false);
    picture.uvMin = keptMin;
    picture.uvMax = keptMax;
    picture.pos = keptPos;
    picture.size = keptSize;
}

void HOMItemSprite::SetActive(bool active)
{
    // Built before the item becomes active, so the first hit test on it can already use the mask.
    if (active && !picture.mask && WantsMask())
        picture.CreateMask();
    HOMItem::SetActive(active);
}

// --- Frame ---------------------------------------------------------------------------

void HOMItemSprite::Tick(float dt)
{
    if (!Paused)
        picture.Tick(dt);
    HOMItem::Tick(dt);
}

void HOMItemSprite::PreRender(const math::Vec2& offset, float viewScale)
{
    // With pos 0.5, offset 0.1 and a view scale of 2 the picture lands at 0.8; a size of 0.2 at
    // item scale 1.5 becomes 0.6. The item's scale affects the size only, not the position.
    picture.pos = (pos - offset) * viewScale;
    picture.size = size * (scale * viewScale);
}

void HOMItemSprite::Draw(const math::Vec2& topLeft, uint32_t argb, bool additiveBlend, const math::Vec2& offset,
                         float viewScale)
{
    picture.rotation = rotation;
    DrawItemSprite(this, picture, topLeft, size, rotation, scale, argb, additiveBlend, offset, viewScale, hasPivot);
}

void HOMItemSprite::RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale)
{
    // The item's alpha fades the fourth channel only; red, green and blue stay as they are.
    const uint32_t argb = math::MakeARGB(colour.x, colour.y, colour.z, colour.w * alpha);
    Draw(topLeft, argb, additive, offset, viewScale);
}

void HOMItemSprite::RenderHighlight(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale)
{
    // The highlight starts out additive whatever the item's own additive flag says.
    bool additiveBlend = true;
    const uint32_t argb = HighlightColour(*this, additiveBlend);
    Draw(topLeft, argb, additiveBlend, offset, viewScale);
}

bool HOMItemSprite::HitTest(const math::Vec2& point)
{
    // The base test can only rule the point out. After it an enabled hotspot settles the matter,
    // and only without one are the picture's pixels or rectangle asked.
    if (!HOMItem::HitTest(point))
        return false;
    if (HasEnabledHotspot())
        return true;
    // A mask item whose mask is absent is never hit, as falling back to its whole rectangle would
    // catch clicks far outside its shape.
    if (info && info->isMask && !picture.mask)
        return false;
    const float tolerance = info ? info->clickTolerance : 0.0f;
    // For a rotated picture the position is moved to the centre for this test alone: pos 0.2 with
    // size 0.4 is tested from 0.4, then restored on return.
    const bool rotated = picture.IsRotated();
    // Rotated pictures are drawn about their centre.
    const util::ScopedRestore<math::Vec2> keepPos(picture.pos, rotated ? picture.pos + picture.size * 0.5f : picture.pos);
    return picture.mask ? picture.HitTest(point, rotated, tolerance) : picture.Contains(point, rotated, tolerance);
}

// --- Queries -------------------------------------------------------------------------

void HOMItemSprite::GetResourceNames(std::vector<std::string>& out)
{
    if (IsLoaded())
        out.push_back(picture.GetImageName());
}

std::string HOMItemSprite::GetImagePath(bool& isName)
{
    // Without a picture the record's name stands in, and without a record the item's own name. A
    // path with no dot counts as a name: "door" does, "door.png" and an empty path do not.
    const std::string path = IsLoaded() ? picture.name : (info ? info->name : name);
    isName = !path.empty() && path.find('.') == std::string::npos;
    return path;
}

bool HOMItemSprite::GetAnimationTime(float& time, float& length)
{
    if (!IsLoaded())
        return false;
    length = picture.GetDuration();
    time = picture.GetAnimTime();
    return true;
}

void HOMItemSprite::SetAnimationTime(float time)
{
    if (!IsLoaded())
        return;
    // Times outside the animation are held at its ends: with a length of 2 seconds, 3.5 becomes 2
    // and -1 becomes 0. The tick of zero length lets the picture take up the new time without
    // advancing it.
    picture.SetAnimTime(std::clamp(time, 0.0f, picture.GetDuration()));
    picture.Tick(0.0f);
}

bool HOMItemSprite::GetUVRect(math::Vec2& uvMin, math::Vec2& uvMax)
{
    uvMin = picture.uvMin;
    uvMax = picture.uvMax;
    return true;
}

// Plain image files and entries with a single frame are not animated.
bool HOMItemSprite::IsAnimated(int32_t) { return picture.instance && picture.instance->frameCount > 1; }

// --- UV sprite ---------------------------------------------------------------------------

void HOMItemUVSprite::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                           int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    // Cleared first so that a SetImage call during the base set-up takes the new picture's window
    // and not one left from before. The property itself can be read only once the record is there.
    persistentUV = false;
    HOMItemSprite::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    persistentUV = info && num::ParamSet(info->properties).GetFlag("PersistentUV", false);
    InitUV();
}

void HOMItemUVSprite::InitUV()
{
    // Without a picture the window and the frame count keep their earlier values.
    if (!IsLoaded())
        return;
    if (picture.instance && picture.instance->frameCount > 1) {
        frameCount = picture.instance->frameCount;
        // An animated entry starts from the window of frame 0, the reference from which ApplyUV
        // measures its shift.
        picture.instance->GetFrameUV(0, uv1, uv2);
    } else {
        uv1 = picture.uvMin;
        uv2 = picture.uvMax;
        frameCount = 1;
    }
}

void HOMItemUVSprite::ApplyUV()
{
    // A count below 2 uses the window as it stands, with no shift for the animation frame.
    if (frameCount < 2 || !picture.instance) {
        picture.uvMin = uv1;
        picture.uvMax = uv2;
        return;
    }
    // The window is kept relative to frame 0 and follows the frame of the
    // picture's animation time. The picture's own rectangle may hold the
    // window applied earlier, so it is never read back as the frame's.
    math::Vec2 first0, first1, shown0, shown1;
    picture.instance->GetFrameUV(0, first0, first1);
    picture.instance->GetFrameUV(picture.GetFrameIndex(), shown0, shown1);
    // If frame 0 starts at u = 0 and the shown frame at u = 0.5, the shift is 0.5, and a window
    // from 0.05 to 0.2 is drawn from 0.55 to 0.7.
    const math::Vec2 shift = shown0 - first0;
    picture.uvMin = uv1 + shift;
    picture.uvMax = uv2 + shift;
}

void HOMItemUVSprite::Tick(float dt)
{
    // The base tick goes first, so the window follows the frame reached in this tick.
    HOMItemSprite::Tick(dt);
    ApplyUV();
}

void HOMItemUVSprite::PreRender(const math::Vec2& offset, float viewScale)
{
    HOMItemSprite::PreRender(offset, viewScale);
    // Applied again so that changes made to uv1 and uv2 since the tick show in this draw.
    ApplyUV();
}

void HOMItemUVSprite::SetImage(const std::string& newImage)
{
    // Read before the base call replaces the picture. A persistent window survives the change only
    // if there was a picture before; otherwise the window is taken from the new one.
    const bool wasLoaded = IsLoaded();
    HOMItemSprite::SetImage(newImage);
    if (wasLoaded && persistentUV)
        ApplyUV();
    else
        InitUV();
}

bool HOMItemUVSprite::GetUVRect(math::Vec2& uvMin, math::Vec2& uvMax)
{
    // Gives the item's own window without the frame shift, unlike the window held in the picture.
    uvMin = uv1;
    uvMax = uv2;
    return true;
}

bool HOMItemUVSprite::HasNamedPart(const std::string& partName) { return util::EqualsNoCase(partName, "uvsprite"); }

// The pointers lead straight into this item: they end with it, and values written through them
// reach the picture at the next ApplyUV.
void* HOMItemUVSprite::GetNamedPart(const std::string& partName)
{
    if (util::EqualsNoCase(partName, "uvsprite"))
        return this;
    if (util::EqualsNoCase(partName, "uv1"))
        return &uv1;
    if (util::EqualsNoCase(partName, "uv2"))
        return &uv2;
    if (util::EqualsNoCase(partName, "frame"))
        return &frameCount;
    return nullptr;
}

} // namespace hom
