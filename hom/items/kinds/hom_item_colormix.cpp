/*
 * Averages the colours poured into a mixer and draws an item's picture in the result, either as
 * one tinted picture or as a base with three channel layers over it. SetImage chooses between the
 * two forms, and PictureCount then limits ticking, placing and drawing to the pictures in use.
 * RenderBody asks the mixer for its colour at each draw, so a new entry shows at the next one.
 * Clicks are tested against the base picture alone.
 */
#include "hom/items/kinds/hom_item_colormix.h"

#include <algorithm>

#include "engine/math/colour.h"
#include "hom/items/hom_item_spec.h"

namespace hom {

// --- The mixer ---------------------------------------------------------------------------

void ColorMixer::Add(const math::Vec4& colour, uint32_t user)
{
    // Entries are not merged, so a colour added twice weighs twice in the average.
    entries_.push_back({colour, user});
    dirty_ = true;
}

void ColorMixer::Clear()
{
    entries_.clear();
    dirty_ = true;
}

// Only Add and Clear mark the mix as stale. A new defaultColour set after a call here therefore
// shows only once one of them has run.
const math::Vec4& ColorMixer::GetColor()
{
    if (!dirty_)
        return mixed_;
    dirty_ = false;
    math::Vec4 mix = defaultColour;
    if (!entries_.empty()) {
        mix = math::Vec4();
        for (const Entry& entry : entries_) {
            mix.x += entry.colour.x;
            mix.y += entry.colour.y;
            mix.z += entry.colour.z;
            mix.w += entry.colour.w;
        }
        // Red (1, 0, 0, 1) and blue (0, 0, 1, 1) average to (0.5, 0, 0.5, 1).
        const float share = 1.0f / static_cast<float>(entries_.size());
        mix = math::Vec4(mix.x * share, mix.y * share, mix.z * share, mix.w * share);
    }
    mixed_ = math::Vec4(std::clamp(mix.x, 0.0f, 1.0f), std::clamp(mix.y, 0.0f, 1.0f), std::clamp(mix.z, 0.0f, 1.0f),
                        std::clamp(mix.w, 0.0f, 1.0f));
    return mixed_;
}

// --- The item ----------------------------------------------------------------------------

namespace {

const math::Vec2 kUvZero(0.0f, 0.0f);
const math::Vec2 kUvOne(1.0f, 1.0f);

// The layered picture's files: "mix.png" gives "mix_bg.png", "mix_b.png"
// ...; a sprite-set name "mix" gives "mix_bg", "mix_b" ...
std::string LayerName(const std::string& name, const char* suffix)
{
    // A dot before the last slash belongs to a folder, not to an extension: "v1.2/mix" gives
    // "v1.2/mix_bg".
    const size_t dot = name.rfind('.');
    const size_t slash = name.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return name + suffix;
    return name.substr(0, dot) + suffix + name.substr(dot);
}

} // namespace

void HOMItemColorMix::SetImage(const std::string& spec)
{
    std::string pictureName, layered;
    SplitBracketed(spec, pictureName, layered);
    HOMItem::SetImage(pictureName);
    single = layered.empty();
    // All four are released, not just those in use, so that a change from layers to a single
    // picture leaves no old layers loaded.
    for (ui::UISprite& picture : pictures)
        picture.Release();
    if (single) {
        pictures[kBase].Create(ResolveImagePath(pictureName), kUvZero, kUvOne, false);
    } else {
        // In the order of the Picture enum, which also orders the colours in RenderBody.
        const char* suffixes[kPictures] = {"_bg", "_b", "_g", "_r"};
        for (int i = 0; i < kPictures; ++i)
            pictures[i].Create(ResolveImagePath(LayerName(pictureName, suffixes[i])), kUvZero, kUvOne, false);
    }
    for (int i = 0; i < PictureCount(); ++i) {
        pictures[i].pos = pos;
        pictures[i].size = size;
    }
}

void HOMItemColorMix::Tick(float dt)
{
    if (!Paused)
        for (int i = 0; i < PictureCount(); ++i)
            pictures[i].Tick(dt);
    HOMItem::Tick(dt);
}

void HOMItemColorMix::PreRender(const math::Vec2& offset, float viewScale)
{
    for (int i = 0; i < PictureCount(); ++i) {
        // From room to view: x 300 with an offset of 100 and a view scale of 2 gives 400.
        pictures[i].pos = (pos - offset) * viewScale;
        pictures[i].size = size * (scale * viewScale);
        pictures[i].rotation = rotation;
    }
}

void HOMItemColorMix::RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale)
{
    const math::Vec4& mix = mixer.GetColor();
    const float r = colour.x * mix.x;
    const float g = colour.y * mix.y;
    const float b = colour.z * mix.z;
    const float a = alpha * colour.w * mix.w;
    // The layers stay white and carry their channel's strength in the alpha: with an opaque white
    // item, a mix of (0.5, 0, 0.5, 1) draws blue and red at half strength and green at none.
    const uint32_t colours[kPictures] = {math::MakeARGB(r, g, b, a), math::MakeARGB(1.0f, 1.0f, 1.0f, b * a),
                                         math::MakeARGB(1.0f, 1.0f, 1.0f, g * a),
                                         math::MakeARGB(1.0f, 1.0f, 1.0f, r * a)};
    for (int i = 0; i < PictureCount(); ++i)
        DrawItemSprite(this, pictures[i], topLeft, size, rotation, scale, colours[i], i != kBase, offset, viewScale,
                       hasPivot);
}

bool HOMItemColorMix::HitTest(const math::Vec2& point)
{
    if (!HOMItem::HitTest(point))
        return false;
    // An enabled hotspot settles the click once the item's own test has passed; the picture is not
    // asked.
    if (HasEnabledHotspot())
        return true;
    ui::UISprite& picture = pictures[kBase];
    const bool rotated = picture.IsRotated();
    // Kept because the shift below is for this test alone; left in place, it would add up over
    // repeated tests.
    const math::Vec2 kept = picture.pos;
    if (rotated) {
        // A rotated picture turns about its centre.
        picture.pos = picture.pos + picture.size * 0.5f;
        picture.RefreshMask();
    }
    const bool hit = picture.mask ? picture.HitTest(point, rotated, 0.0f) : picture.Contains(point, rotated, 0.0f);
    picture.pos = kept;
    return hit;
}

void HOMItemColorMix::SetActive(bool active)
{
    ui::UISprite& picture = pictures[kBase];
    // The mask is made on activation and only if missing; without one, HitTest goes by the
    // picture's bounds.
    if (active && picture.HasImage() && !picture.mask)
        picture.CreateMask();
    HOMItem::SetActive(active);
}

} // namespace hom
