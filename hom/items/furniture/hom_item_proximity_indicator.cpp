/*
 * Measures how far a reference point is from the nearest target and turns that distance into
 * picture, alpha, scale and pulse. Init finds the record and loads the first picture; the target
 * names are resolved in Tick, once there is a room. Each enabled Tick then sets reference, calls
 * FindNearest, and passes the result on to Pulse and ChoosePictures, whose values RenderBody
 * draws. Targets are raw pointers into the room, so OnItemGone drops them when items go, and
 * nearest is reset whenever the list changes.
 */
#include "hom/items/furniture/hom_item_proximity_indicator.h"

#include <algorithm>
#include <cmath>

#include "engine/dd/dd_man.h"
#include "engine/input/mouse.h"
#include "engine/math/colour.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_spec.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_item_proximity_indicator";
constexpr float kPi = 3.14159f;
constexpr float kHalfPi = 1.57079f;
const math::Vec2 kUvZero(0.0f, 0.0f);
const math::Vec2 kUvOne(1.0f, 1.0f);

float Length(const math::Vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

std::string WithoutExtension(const std::string& name)
{
    // A dot before the last slash belongs to a folder: "a.b/pic" stays whole, while "a/pic.png"
    // becomes "a/pic".
    const size_t dot = name.rfind('.');
    const size_t slash = name.find_last_of("/\\");
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? name : name.substr(0, dot);
}

} // namespace

HOMItemProximityIndicator::~HOMItemProximityIndicator()
{
    // The registry holds this object's pointer while subscribed. The call does nothing if
    // ResolveTargets never ran.
    Subscribe(false);
    front.Release();
    back.Release();
}

void HOMItemProximityIndicator::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y,
                                     int32_t w, int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    const std::string recordName = SourceName(itemParam, itemImage, itemName);
    record = MinigameIndicatorData::Get().Find(recordName);
    if (!RoomTestLoadsNoAssets) {
        const std::string picture = itemImage.empty() ? itemName : WithoutExtension(itemImage);
        front.Create(picture, kUvZero, kUvOne, false);
        back.Create(picture, kUvZero, kUvOne, false);
        if (front.HasImage()) {
            const math::ScreenMetrics& screen = math::GetScreenMetrics();
            const math::Vec2 at(static_cast<float>(x) * screen.invWidth, static_cast<float>(y) * screen.invHeight);
            front.pos = back.pos = at;
            // The picture's own size replaces the w and h passed in, and LoadPicture gives it to
            // later pictures.
            homeSize = size = front.size;
            front.Tick(0.0f);
            back.Tick(0.0f);
        }
    }
    if (!record)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Cannot find data for proximity indicator " << name;
    else if (!record->itemSet.empty())
        targetsPending = true;
    if (record && record->ScaleIn.Count() > 0) {
        scaleMin = record->ScaleIn.GetFloat("min", 0.0f);
        scaleMax = record->ScaleIn.GetFloat("max", 1.0f);
    }
}

void HOMItemProximityIndicator::LoadPicture(ui::UISprite& picture, const std::string& pictureName)
{
    picture.Create(pictureName, kUvZero, kUvOne, false);
    if (!picture.HasImage())
        return;
    // A new picture takes the item's place and size, so switching between pictures does not move
    // or resize the gauge.
    picture.pos = pos;
    picture.size = size;
}

void HOMItemProximityIndicator::SetImage(const std::string& imageName)
{
    HOMItem::SetImage(imageName);
    LoadPicture(front, imageName);
}

bool HOMItemProximityIndicator::SetTargets(const std::vector<HOMItem*>& items)
{
    targets.clear();
    for (HOMItem* item : items)
        if (item)
            targets.push_back(item);
    // The old index pointed into the list just replaced.
    nearest = -1;
    return !targets.empty();
}

void HOMItemProximityIndicator::Enable() { enabled = true; }

void HOMItemProximityIndicator::Disable()
{
    enabled = false;
    nearest = -1;
    if (record && !record->spriteSets.empty())
        LoadPicture(front, record->spriteSets.front());
    // Without a back picture RenderBody draws the front one alone.
    back.Release();
}

// --- Targets ----------------------------------------------------------------------------------

void HOMItemProximityIndicator::Subscribe(bool on)
{
    if (on == subscribed_)
        return;
    subscribed_ = on;
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    for (const HOMItemRegistry::Channel channel : {HOMItemRegistry::kDestroyed, HOMItemRegistry::kRemoved}) {
        if (on)
            registry.Event(channel).Subscribe(this, &OnItemGone, nullptr);
        else
            registry.Event(channel).Unsubscribe(this);
    }
}

void HOMItemProximityIndicator::OnItemGone(HOMItem* item, void* self, void*)
{
    auto* owner = static_cast<HOMItemProximityIndicator*>(self);
    if (item == owner)
        return;
    // With tracked null, Tick measures from the pointer instead.
    if (owner->tracked == item)
        owner->tracked = nullptr;
    const auto found = std::find(owner->targets.begin(), owner->targets.end(), item);
    if (found != owner->targets.end()) {
        owner->targets.erase(found);
        // Erasing shifts the later entries, so the index may name another item; FindNearest sets
        // it again.
        owner->nearest = -1;
    }
}

void HOMItemProximityIndicator::ResolveTargets()
{
    const auto find = [this](const std::string& itemName) {
        HOMItem* item = FindItemByName(Site()->RoomItems(), itemName);
        if (!item)
            LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find item '" << itemName << "' in room!!";
        return item;
    };
    targets.clear();
    for (const std::string& itemName : record->itemSet) {
        HOMItem* item = find(itemName);
        // An item named twice is kept once, which OnItemGone relies on, as it erases a single
        // match.
        if (item && std::find(targets.begin(), targets.end(), item) == targets.end())
            targets.push_back(item);
    }
    if (!record->Target.empty())
        tracked = find(record->Target);
    Subscribe(true);
    // Names that were not found are logged once and not looked up again.
    targetsPending = false;
}

// --- Measuring ----------------------------------------------------------------------------------

void HOMItemProximityIndicator::Tick(float dt)
{
    HOMItem::Tick(dt);
    if (!enabled)
        return;
    if (targetsPending && room && record)
        ResolveTargets();
    if (targets.empty() || !record)
        return;
    // MaxDistance is a divisor below, so zero or less ends the tick here.
    if (record->MaxDistance <= 0.0f) {
        util::ProgrammerAssert(kLog, __LINE__, "proximity indicator with no MaxDistance");
        return;
    }
    if (tracked) {
        std::vector<math::Vec2> outline;
        if (tracked->GetHitPoints(outline) > 0) {
            math::Vec2 sum(0.0f, 0.0f);
            for (const math::Vec2& point : outline)
                sum = sum + point;
            // The mean of the outline's points; an item without hit points gives its centre
            // instead.
            reference = sum * (1.0f / static_cast<float>(outline.size()));
        } else {
            reference = tracked->GetCenter(true);
        }
    } else {
        const math::Vec2 mouse = input::Mouse::Instance().GetCursorPos(0);
        reference = room ? ToRoomSpace(mouse) : mouse;
    }
    const float distance = FindNearest();
    const int32_t names = static_cast<int32_t>(record->spriteSets.size());
    // The index of the last picture, and also the number of bands MaxDistance is cut into. With 4
    // names and a MaxDistance of 0.75 each band is 0.25 wide, so a distance of 0.375 gives band
    // 1.5: picture 1 in front, picture 2 behind, and with FadeIn an alpha of 0.5. The max with 0
    // is needed because FindNearest can return a negative distance.
    const int32_t farthest = names <= 2 ? 1 : names - 1;
    const float band = std::max(0.0f, distance / (record->MaxDistance / static_cast<float>(farthest)));
    const float whole = std::floor(band);
    if (record->FadeIn)
        alpha = 1.0f - (band - whole);
    const float t = std::clamp(distance / record->MaxDistance, 0.0f, 1.0f);
    // Largest when near: with a range of 0.5 to 1, t = 0 gives 1, t = 0.5 gives 0.75 and t = 1
    // gives 0.5.
    if (record->ScaleIn.Count() > 0)
        scale = scaleMax - (scaleMax - scaleMin) * t;
    Pulse(dt, t);
    if (names >= 3)
        ChoosePictures(whole, farthest);
}

float HOMItemProximityIndicator::FindNearest()
{
    // Starting at MaxDistance means a target has to be strictly closer to count. If none is,
    // MaxDistance comes back and the gauge shows its farthest state.
    float best = record->MaxDistance;
    nearest = -1;
    for (size_t i = 0; i < targets.size(); ++i) {
        HOMItem* target = targets[i];
        if ((record->ActiveOnly && !target->Active) || (record->VisibleOnly && !target->IsVisible()))
            continue;
        float d = Length(target->GetCenter(true) - reference);
        // Takes off half the target's diagonal, so the distance runs roughly from its edge. A size
        // of 0.3 by 0.4 takes off 0.25, which makes a centre distance of 0.2 come out as -0.05.
        if (!record->UsePointDistance)
            d -= Length(target->size) * 0.5f;
        if (d < best) {
            best = d;
            nearest = static_cast<int32_t>(i);
        }
    }
    return best;
}

void HOMItemProximityIndicator::Pulse(float dt, float t)
{
    if (record->NearPulseRate <= 0.0f || record->FarPulseRate <= 0.0f) {
        pulse = 1.0f;
        return;
    }
    // One pulse is a phase of pi, over which the sine goes from 0 to 1 and back. With a near rate
    // of 6 and a far rate of 2, t = 0.5 gives 4, a pulse about every 0.79 seconds.
    const float rate = record->NearPulseRate + (record->FarPulseRate - record->NearPulseRate) * t;
    const float before = phase;
    phase += dt * rate;
    // Half pi is the brightest point of the pulse. The test has to come before the wrap, which
    // could take phase back below it and lose the sound.
    const bool crossed = before < kHalfPi && kHalfPi <= phase;
    // One wrap, not a loop of subtractions: a large phase would not change
    // when pi is taken from it.
    if (phase > kPi)
        phase = std::fmod(phase, kPi);
    pulse = std::sin(phase);
    if (record->PulseSound && crossed)
        GetItemServices().PlayItemEvent(info, kPulseEvent, false);
}

void HOMItemProximityIndicator::ChoosePictures(float band, int32_t farthest)
{
    // Needs at least three names, which Tick checks: only then is farthest a valid index into
    // spriteSets.
    const int32_t m = std::clamp(static_cast<int32_t>(band), 0, farthest);
    // Avoids loading the same pictures again on each tick spent in one band.
    if (util::EqualsNoCase(front.name, record->spriteSets[static_cast<size_t>(m)]))
        return;
    LoadPicture(front, record->spriteSets[static_cast<size_t>(m)]);
    // The last picture has no farther neighbour; m + 1 would run past the end of the list.
    if (m < farthest)
        LoadPicture(back, record->spriteSets[static_cast<size_t>(m) + 1]);
}

// --- Drawing --------------------------------------------------------------------------------------

void HOMItemProximityIndicator::RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale)
{
    const math::Vec4& c = colour;
    // Drawn first, so the front picture lies over it.
    if (back.HasImage())
        DrawItemSprite(this, back, topLeft, size, rotation, scale,
                       math::MakeARGB(c.x, c.y, c.z, (1.0f - alpha) * c.w * pulse), false, offset, viewScale, hasPivot);
    DrawItemSprite(this, front, topLeft, size, rotation, scale, math::MakeARGB(c.x, c.y, c.z, alpha * c.w * pulse),
                   false, offset, viewScale, hasPivot);
}

void HOMItemProximityIndicator::RenderDebugInfo(const math::Vec2& offset, float viewScale, bool detailed)
{
    HOMItem::RenderDebugInfo(offset, viewScale, detailed);
    // Besides -1 for no target, this keeps an index beyond the current list from being used.
    if (nearest < 0 || nearest >= static_cast<int32_t>(targets.size()))
        return;
    const math::Vec2 centre = targets[static_cast<size_t>(nearest)]->GetCenter(true);
    dd::DdMan::Instance().AddLine2D((reference - offset) * viewScale, (centre - offset) * viewScale, 0xff0000ffu);
}

} // namespace hom
