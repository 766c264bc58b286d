/*
 * Ties room items to animation objects supplied by the current SceneKindMaker. A constructor or
 * Init obtains the object, Init loads its data alongside the base HOMItem::Init, Tick advances it,
 * and the render methods draw it at a place worked out from the item's position and size. The
 * object can be null, so the methods test for it, and ReportMissingEngine logs the kind. Events
 * come back through plain functions that receive the item as a void pointer. A replacement maker
 * has to be installed before the items are built, because some constructors already ask it for
 * their objects.
 */
#include "hom/items/engine_kinds/engine_kinds.h"

#include <set>
#include <utility>

#include "engine/input/mouse.h"
#include "engine/math/colour.h"
#include "engine/num/param_set.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/util/data_bounds.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_hotspot.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/item_colours.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/warm_up.h"

namespace hom {

namespace {

// Serves whenever no other maker is installed, so GetSceneKindMaker can return a reference without
// a null case.
SceneKindMaker defaultMaker;
SceneKindMaker* installedMaker = nullptr;

// Nothing for an item without a record.
std::string Property(const HOMItem& item, const char* key, const char* fallback)
{
    return item.info ? num::ParamSet(item.info->properties).GetString(key, fallback) : fallback;
}

// The listener is taken out of the item before anything else runs. Code reached by the
// notification can therefore set a new endListener without it being wiped here, and the old one
// cannot be finished twice. The item is not touched after the notification.
void BipedEvent(void* user)
{
    auto* item = static_cast<HOMItemBiped*>(user);
    HOMAction* listener = std::exchange(item->endListener, nullptr);
    HOMItemRegistry::Get().Notify(HOMItemRegistry::kAnimationSignal, item);
    HOMItem::FinishEndListener(listener);
}

// An event with run false is dropped without a trace.
void CharacterEvent(void* user, const std::string& action, bool run)
{
    if (run)
        static_cast<HOMItem*>(user)->RunAction(action);
}

} // namespace

SceneKindMaker& GetSceneKindMaker() { return installedMaker ? *installedMaker : defaultMaker; }

// Null brings back the default maker. The pointer is stored without ownership, so the maker must
// outlive its use here.
void SetSceneKindMaker(SceneKindMaker* maker) { installedMaker = maker; }

void ReportMissingEngine(const char* kind)
{
    // Lives for the whole run and compares the text of the name, so a room with twenty bipeds logs
    // one warning, and so does the next room.
    static std::set<std::string> reported;
    if (reported.insert(kind).second)
        LOG_MSG(util::MSG_WARNING, "hom_item")
            << "Item kind '" << kind << "' has no engine object yet: its items load and run without drawing";
}

// --- Background scene ----------------------------------------------------------

HOMItemBGScene::HOMItemBGScene(HOMRoom* room) : HOMItem(room) { hitClass = 2; }

HOMItemBGScene::~HOMItemBGScene()
{
    if (!scene)
        return;
    // The site is given the object held inside the scene, so this has to come before the scene is
    // handed back. An item without a room was never added in Init.
    if (room)
        Site()->RemoveBackground(static_cast<background::BGScene*>(scene->Object()));
    // The release goes to the maker installed at this moment, so that has to be the one the scene
    // was acquired from.
    GetSceneKindMaker().ReleaseBackground(scene);
}

void HOMItemBGScene::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                          int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    // With asset loading turned off the scene stays null, and no missing-engine warning is logged.
    if (!RoomTestLoadsNoAssets) {
        // The parameter wins over the item name: name "lake" with an empty parameter gives
        // "backgrounds/lake.lua", while parameter "lake_dusk" gives "backgrounds/lake_dusk.lua".
        const std::string file = "backgrounds/" + (itemParam.empty() ? itemName : itemParam) + ".lua";
        scene = GetSceneKindMaker().AcquireBackground(file);
        if (scene) {
            PreloadResources();
            if (room)
                Site()->AddBackground(static_cast<background::BGScene*>(scene->Object()));
            // The warm-up waits for the first Tick, because it reads info, which this method
            // consults only after the base Init.
            preTickPending = true;
        } else {
            ReportMissingEngine("bgscene");
        }
    }
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    // An item without a record is not clickable, whatever its scene contains.
    CanClick = info && num::ParamSet(info->properties).GetFlag("CanClick", false);
}

void HOMItemBGScene::Tick(float dt)
{
    // Cleared before the work, so the warm-up happens once, even when the item starts paused or
    // hidden.
    if (preTickPending) {
        preTickPending = false;
        const float preTick =
            scene && info ? util::BoundDataFloat({ItemData::kFile, info->name}, "PreTick",
                                                 num::ParamSet(info->properties).GetFloat("PreTick", -1.0f),
                                                 util::kNoLowerBound, kMaxWarmUpSeconds, -1.0f)
                          : -1.0f;
        // Runs in fixed steps of 0.1 until the total reaches PreTick, so the time is rounded up:
        // 0.25 takes three steps and simulates 0.3. A missing property gives -1 and skips the
        // loop. The upper bound passed above keeps a large data value from stalling the first
        // frame.
        if (preTick > 0.0f) {
            float done = 0.0f;
            do {
                scene->Tick(0.1f);
                done += 0.1f;
            } while (done < preTick);
        }
    }
    // The normal step follows in the same frame as the warm-up.
    if (scene && !Paused)
        scene->Tick(dt);
    // A hidden scene is shown while it is being edited. hiddenForced records that the change was
    // made here, so a scene that was visible beforehand is not hidden when editing ends.
    if (scene && scene->IsEditing() && !IsVisible()) {
        hiddenForced = true;
        SetVisible(true);
    } else if (scene && !scene->IsEditing() && hiddenForced) {
        hiddenForced = false;
        SetVisible(false);
    }
    HOMItem::Tick(dt);
}

void HOMItemBGScene::RenderBody(const math::Vec2&, const math::Vec2& offset, float viewScale)
{
    if (!scene)
        return;
    if (scene->IsEditing()) {
        // Shared by every scene item and kept to the end of the run: it is
        // never released after the renderer has gone.
        static ui::UISprite* const blackBackground = new ui::UISprite;
        // Created on first use, and tried again on a later frame if no image came of it.
        if (!blackBackground->HasImage())
            blackBackground->Create("ui_img/black_bg.png", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        blackBackground->SetTransform({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f,
                                      math::MakeARGB(20 / 255.0f, 20 / 255.0f, 20 / 255.0f, 150 / 255.0f));
        // Drawn before the scene, so the translucent dark sheet covers what is already on screen
        // and leaves the edited scene clear on top.
        blackBackground->Render();
    }
    // Both passes below use this view position, so it has to be set first.
    scene->SetViewPos(offset);
    scene->Render(viewScale);
    scene->RenderFront(viewScale);
}

bool HOMItemBGScene::HitTest(const math::Vec2& point) { return scene && CanClick && scene->HitTest(point); }

void HOMItemBGScene::OnClicked(const math::Vec2& point)
{
    // The scene reacts to the click first; the item's own click handling follows in either case.
    if (scene)
        scene->Click(point);
    HOMItem::OnClicked(point);
}

void HOMItemBGScene::GetResourceNames(std::vector<std::string>& out)
{
    // The suffix marks the entry as a scene: one called "lake" is listed as "lake[bgscene]".
    if (scene)
        out.push_back(scene->GetName() + "[bgscene]");
}

// --- Biped ---------------------------------------------------------------------------

HOMItemBiped::HOMItemBiped(HOMRoom* room) : HOMItem(room), biped(GetSceneKindMaker().CreateBiped()) {}

void HOMItemBiped::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                        int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    if (!biped)
        ReportMissingEngine("biped");
    // An empty parameter leaves the biped without an animation. The methods below that need one
    // ask HasAnimation first.
    if (!RoomTestLoadsNoAssets && !itemParam.empty())
        SetImage(itemParam);
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
}

void HOMItemBiped::SetImage(const std::string& newImage)
{
    HOMItem::SetImage(newImage);
    if (!biped)
        return;
    biped->SetAnimation(newImage);
    biped->LoadPartImages();
    // The biped keeps a bare pointer to this item. That holds because the item owns the biped, and
    // so the two go away together.
    if (biped->HasAnimation())
        biped->SetEventCallback(&BipedEvent, this);
    PreloadResources();
}

void HOMItemBiped::Tick(float dt)
{
    // While the item is paused or hidden its animation stands still, so whatever waits in
    // endListener goes on waiting.
    if (biped && !Paused && Visible)
        biped->Update(dt);
    HOMItem::Tick(dt);
}

math::Vec2 HOMItemBiped::Origin(const math::Vec2& offset, float viewScale) const
{
    // Scrolls first, then scales. With pos (0.4, 0.2), size (0.2, 0.5), offset (0.1, 0) and scale
    // 2, the foot point (0.5, 0.7) becomes (0.4, 0.7) and is drawn at (0.8, 1.4).
    return (pos + math::Vec2(size.x / 2.0f, size.y) - offset) * viewScale;
}

void HOMItemBiped::RenderBody(const math::Vec2&, const math::Vec2& offset, float viewScale)
{
    if (biped)
        biped->Render(Origin(offset, viewScale), ItemColour(*this), false, viewScale);
}

void HOMItemBiped::RenderHighlight(const math::Vec2&, const math::Vec2& offset, float viewScale)
{
    if (!biped)
        return;
    bool additive = true;
    // Fetched in a statement of its own because additive is also passed in and may be changed;
    // Render has to see the final value.
    const uint32_t argb = HighlightColour(*this, additive);
    biped->Render(Origin(offset, viewScale), argb, additive, viewScale);
}

bool HOMItemBiped::HitTest(const math::Vec2& point)
{
    // The base test must pass first. An enabled hotspot then settles the matter, and only without
    // one is the figure itself tested.
    if (!HOMItem::HitTest(point))
        return false;
    if (HasEnabledHotspot())
        return true;
    if (!biped)
        return false;
    // The test below works on the part images, so they are requested here first.
    biped->SetImagesLoaded(true);
    return biped->HitTest(point, GetClickTolerance());
}

void HOMItemBiped::GetRect(math::Vec2& outPos, math::Vec2* outSize)
{
    math::Vec2 min, max;
    // Without a biped or usable bounds the item's own rectangle is reported.
    if (!biped || !biped->GetBounds(min, max)) {
        HOMItem::GetRect(outPos, outSize);
        return;
    }
    // The bounds are relative to the foot point. With pos (0.4, 0.2) and size (0.2, 0.5) that
    // point is (0.5, 0.7); bounds from (-0.1, -0.6) to (0.1, 0) then give a corner at (0.4, 0.1)
    // and a size of (0.2, 0.6).
    outPos = pos + math::Vec2(size.x / 2.0f, size.y) + min;
    if (outSize)
        *outSize = max - min;
}

void HOMItemBiped::GetResourceNames(std::vector<std::string>& out)
{
    if (biped)
        biped->GetPartImages(out);
}

bool HOMItemBiped::GetAnimationTime(float& time, float& length)
{
    // On false both outputs are left as the caller had them.
    if (!biped || !biped->HasAnimation())
        return false;
    length = biped->AnimationLength();
    time = biped->AnimationTime();
    return true;
}

void HOMItemBiped::SetAnimationTime(float)
{
    // A biped jumps to the end of its animation.
    if (!biped || !biped->HasAnimation() || biped->AnimationLength() <= 0.0f)
        return;
    biped->SetAnimationTime(biped->AnimationLength());
    // A step of zero length lets the biped take up the new time without running past it.
    biped->Update(0.0f);
}

// --- Vertex animation ------------------------------------------------------------------

HOMItemVAnim::HOMItemVAnim(HOMRoom* room) : HOMItem(room), anim(GetSceneKindMaker().CreateVertexAnim()) {}

void HOMItemVAnim::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                        int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    if (!anim)
        ReportMissingEngine("vanim");
    if (!RoomTestLoadsNoAssets && !itemParam.empty())
        SetImage(itemParam);
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    // Read after the base Init, since Property needs info. Case does not matter, and a missing or
    // unknown word falls back to the bottom, so "Top" gives kTop and "middle" gives kBottom.
    const std::string text = util::ToLower(Property(*this, "anchor", ""));
    anchor = text == "top" ? kTop : text == "left" ? kLeft : text == "right" ? kRight : text == "center" ? kCenter
                                                                                                        : kBottom;
}

// The point of the item's rectangle where the animation is pinned. For pos (0.2, 0.4) and size
// (0.4, 0.2), kTop gives (0.4, 0.4), kCenter (0.4, 0.5) and kBottom, through the default case,
// (0.4, 0.6).
math::Vec2 HOMItemVAnim::AnchorPoint() const
{
    switch (anchor) {
    case kTop: return pos + math::Vec2(size.x / 2.0f, 0.0f);
    case kLeft: return pos + math::Vec2(0.0f, size.y / 2.0f);
    case kRight: return pos + math::Vec2(size.x, size.y / 2.0f);
    case kCenter: return pos + size * 0.5f;
    default: return pos + math::Vec2(size.x / 2.0f, size.y);
    }
}

void HOMItemVAnim::Tick(float dt)
{
    if (anim && !Paused && Visible)
        anim->Advance(dt);
    HOMItem::Tick(dt);
}

void HOMItemVAnim::RenderBody(const math::Vec2&, const math::Vec2& offset, float viewScale)
{
    // Unlike the biped, the animation gets an unscrolled point and applies offset and scale
    // itself.
    if (anim)
        anim->Draw(AnchorPoint(), ItemColour(*this), false, offset, viewScale);
}

void HOMItemVAnim::RenderHighlight(const math::Vec2&, const math::Vec2& offset, float viewScale)
{
    if (!anim)
        return;
    bool additive = true;
    const uint32_t argb = HighlightColour(*this, additive);
    anim->Draw(AnchorPoint(), argb, additive, offset, viewScale);
}

bool HOMItemVAnim::HitTest(const math::Vec2& point)
{
    if (HasEnabledHotspot())
        return true;
    return anim && anim->HitTest(point);
}

void HOMItemVAnim::SetImage(const std::string& newImage)
{
    HOMItem::SetImage(newImage);
    if (anim)
        anim->Load(newImage);
}

// --- Cutscene character ------------------------------------------------------------------

HOMItemCharacter::HOMItemCharacter(HOMRoom* room) : HOMItem(room), character(GetSceneKindMaker().CreateCharacter())
{
}

void HOMItemCharacter::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y,
                            int32_t w, int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    if (!character) {
        ReportMissingEngine("character");
    } else {
        if (!RoomTestLoadsNoAssets && !itemParam.empty())
            character->Load(itemParam);
        // Connected even when no file was loaded, so a character that gets its content later can
        // still run the item's actions.
        character->SetItemEventCallback(&CharacterEvent, this);
    }
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
}

void HOMItemCharacter::Tick(float dt)
{
    if (character) {
        if (!Paused)
            character->Update(dt);
        // The character decides the item's size. It is read again on each tick, also while paused,
        // so the w and h given to Init do not last.
        size = character->GetSize();
    }
    HOMItem::Tick(dt);
}

void HOMItemCharacter::RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale)
{
    if (character)
        character->Draw(topLeft, offset, viewScale);
}

void HOMItemCharacter::RenderHighlight(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale)
{
    // There is no highlight colour for this kind; the character is simply drawn again.
    RenderBody(topLeft, offset, viewScale);
}

bool HOMItemCharacter::HitTest(const math::Vec2& point) { return character && character->HitTest(point); }

void HOMItemCharacter::OnClicked(const math::Vec2& point)
{
    // The character takes over the click, and HOMItem::OnClicked is not called.
    if (character)
        character->Click(point);
}

void HOMItemCharacter::SetImage(const std::string& newImage)
{
    HOMItem::SetImage(newImage);
    if (character)
        character->SetImage(newImage);
}

// --- Water ripples ---------------------------------------------------------------------------

HOMItemWaterFX::HOMItemWaterFX(HOMRoom* room) : HOMItem(room) { rippleTimer.Start(kRipplePeriod); }

void HOMItemWaterFX::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                          int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    if (!RoomTestLoadsNoAssets && room) {
        // The parameter goes between the brackets, so "pond" asks for "water[pond]".
        layer_ = GetSceneKindMaker().StartWater(room, "water[" + itemParam + "]");
        if (layer_) {
            layer_->SetLayer(itemLayer);
            startPending = true;
        } else {
            ReportMissingEngine("waterfx");
        }
    }
    // Replaces the rectangle the base Init was given: the water covers the unit square from (0,
    // 0), whatever x, y, w and h were.
    pos = homePos = math::Vec2(0.0f, 0.0f);
    size = homeSize = math::Vec2(1.0f, 1.0f);
}

void HOMItemWaterFX::Tick(float dt)
{
    if (!layer_)
        return;
    startPending = false;
    // The return comes before the timer is advanced, so a hidden layer also keeps its ripple
    // countdown where it was.
    if (!IsVisible()) {
        layer_->SetEnabled(false);
        return;
    }
    const input::ButtonState& left = input::Mouse::Instance().pointers[0].buttons[0];
    // A fresh press expires the timer, so its ripple appears in this frame and not at the end of
    // the period.
    if (left.changed && left.down)
        rippleTimer.remaining = -1.0f;
    if (rippleTimer.IsExpired()) {
        layer_->Ripple(input::Mouse::Instance().GetCursorPos(0), left.down);
        const float period = layer_->RipplePeriod();
        // The layer may change its period between ripples. Zero or less means it has none, and
        // kRipplePeriod stands in, which keeps the timer from expiring on each frame.
        rippleTimer.Start(period > 0.0f ? period : kRipplePeriod);
    } else {
        rippleTimer.Advance(dt);
    }
    layer_->SetEnabled(true);
}

void HOMItemWaterFX::RenderBody(const math::Vec2&, const math::Vec2& offset, float viewScale)
{
    if (!layer_ || (room && Site()->IsEditing()))
        return;
    layer_->Draw(offset, viewScale);
    // Not updated while the site is being edited, so it holds the offset of the last frame that
    // drew water.
    lastOffset = offset;
}

} // namespace hom
