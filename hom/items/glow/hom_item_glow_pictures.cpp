/*
 * Shows another picture in the item's place, or switches the item's own image while highlighted.
 * The sprite, postcat and button kinds load pictures of their own and draw them in RenderOver with
 * the item's size, rotation and scale. The animate and video kinds draw nothing here: they
 * remember what the item showed, set the parameter as its image in TurnOn and put the remembered
 * one back in TurnOff.
 */
#include "hom/items/glow/hom_item_glow_pictures.h"

#include <algorithm>
#include <vector>

#include "engine/bones/biped.h"
#include "engine/input/mouse.h"
#include "engine/math/colour.h"
#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"

namespace hom {

namespace {

bool LeftButtonHeld() { return input::Mouse::Instance().pointers[0].buttons[0].down; }

// Opacity is the product of both alphas: a colour alpha of 0.5 on an item with alpha 0.5 gives
// 0.25.
uint32_t ItemTint(const HOMItem& item)
{
    return math::MakeARGB(item.colour.x, item.colour.y, item.colour.z, item.colour.w * item.alpha);
}

std::string LoadedName(const ui::UISprite& sprite) { return sprite.HasImage() ? sprite.GetImageName() : std::string(); }

} // namespace

void DrawInItemPlace(HOMItem& item, ui::UISprite& shown, const math::Vec2& topLeft, uint32_t argb,
                     const math::Vec2& offset, float scale)
{
    HOMItem::DrawItemSprite(&item, shown, topLeft, item.size, item.rotation, item.scale, argb, false, offset, scale,
                            false);
}

// --- Selection sprite --------------------------------------------------------------

void HOMItemSelectionSprite::LoadPicture(const std::string& name)
{
    picture.Create(name, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
}

void HOMItemSelectionSprite::Init()
{
    if (parameter.empty())
        return;
    LoadPicture(parameter);
    // Set after loading, so the picture is stretched over the item whatever its own size.
    picture.size = item->size;
}

bool HOMItemSelectionSprite::RenderOver(const math::Vec2& topLeft, const math::Vec2& offset, float scale)
{
    if (picture.HasImage())
        DrawInItemPlace(*item, picture, topLeft, ItemTint(*item), offset, scale);
    // Claims the highlight pass even when no picture was loaded, so a missing image shows nothing.
    return true;
}

std::string HOMItemSelectionSprite::GetImage() const { return LoadedName(picture); }

// --- Postcat ------------------------------------------------------------------------

void HOMItemSelectionSpritePostcat::Init()
{
    if (parameter.empty())
        LOG_MSG(util::MSG_BADDATA, "hom_item_glow")
            << "Error! Glowfx 'postcat' has empty param for item " << item->name << " !!";
    LoadDerived();
}

void HOMItemSelectionSpritePostcat::TurnOn()
{
    on = true;
    // The name derives from the item's current image, so it is worked out again at each turn-on in
    // case that image has changed since Init.
    LoadDerived();
}

void HOMItemSelectionSpritePostcat::LoadDerived()
{
    bool isName = false;
    const std::string path = item->GetImagePath(isName);
    const size_t dot = path.rfind('.');
    const bool setName = isName || dot == std::string::npos;
    // The parameter goes before the extension: "room/lamp.png" with "_on" becomes
    // "room/lamp_on.png". A set name or a path without a dot just gets it appended.
    const std::string name = setName ? path + parameter : path.substr(0, dot) + parameter + path.substr(dot);
    LoadPicture(name);
    if (setName) {
        picture.size = item->size;
        return;
    }
    // Has to be read before the size is overwritten, since the texture range below depends on it.
    const math::Vec2 natural = picture.size;
    if (natural.x <= 0.0f || natural.y <= 0.0f)
        return;
    picture.size = item->size;
    picture.uvMin = math::Vec2(0.0f, 0.0f);
    // Crops instead of stretching: a picture 128 wide on an item 100 wide shows its left 0.78. An
    // item larger than the picture is capped at 1 and so stretches it.
    picture.uvMax = math::Vec2(std::min(1.0f, std::max(0.0f, item->size.x / natural.x)),
                               std::min(1.0f, std::max(0.0f, item->size.y / natural.y)));
}

// --- Button -------------------------------------------------------------------------

void HOMItemButton::Init()
{
    // The first name is the normal picture, the second the pressed one; "up.png" alone gives a
    // button that looks the same while held.
    const std::vector<std::string> names = util::Tokenize(parameter, ",;|");
    if (names.size() > 1)
        pressed.Create(names[1], math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
    if (!names.empty())
        normal.Create(names[0], math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
}

ui::UISprite& HOMItemButton::Chosen() { return LeftButtonHeld() && pressed.HasImage() ? pressed : normal; }

// Must choose as the overload above does, so that GetImage names the picture being drawn.
const ui::UISprite& HOMItemButton::Chosen() const
{
    return LeftButtonHeld() && pressed.HasImage() ? pressed : normal;
}

bool HOMItemButton::RenderOver(const math::Vec2& topLeft, const math::Vec2& offset, float scale)
{
    ui::UISprite& shown = Chosen();
    if (!shown.HasImage())
        return true;
    const uint32_t argb = HOMItem::IsHighlighted(item) ? 0xFFFFFFFFu : ItemTint(*item);
    DrawInItemPlace(*item, shown, topLeft, argb, offset, scale);
    return true;
}

std::string HOMItemButton::GetImage() const { return LoadedName(Chosen()); }

// --- Animate ------------------------------------------------------------------------

bool HOMItemSelectionAnim::HasSkeleton() const
{
    // The kind name is what justifies the cast to Biped in Init, so it is tested along with the
    // pointer.
    return item->GetKindName() == "biped" && item->GetKindData() != nullptr;
}

void HOMItemSelectionAnim::Init()
{
    if (HasSkeleton())
        savedAnimation = static_cast<const bones::Biped*>(item->GetKindData())->GetAnimationName();
}

void HOMItemSelectionAnim::TurnOn()
{
    on = true;
    // TurnOff tests the same conditions, so an empty parameter leaves the animation alone both
    // ways. What comes back is the animation noted in Init.
    if (!parameter.empty() && HasSkeleton())
        item->SetImage(parameter);
}

void HOMItemSelectionAnim::TurnOff()
{
    on = false;
    if (!parameter.empty() && HasSkeleton())
        item->SetImage(savedAnimation);
}

// --- Video --------------------------------------------------------------------------

void HOMItemSelectionVideo::TurnOn()
{
    on = true;
    if (item->GetKindName() != "video")
        return;
    // Noted at turn-on, before SetImage replaces it.
    savedVideo = item->image;
    item->SetImage(parameter);
}

void HOMItemSelectionVideo::TurnOff()
{
    on = false;
    // Nothing is set when no video was saved or the saved one is already showing.
    if (item->GetKindName() == "video" && !savedVideo.empty() && item->image != savedVideo)
        item->SetImage(savedVideo);
}

} // namespace hom
