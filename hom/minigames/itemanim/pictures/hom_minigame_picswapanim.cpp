#include "hom/minigames/itemanim/pictures/hom_minigame_picswapanim.h"

#include <algorithm>
#include <cmath>

#include "engine/math/colour.h"
#include "engine/math/easing.h"
#include "engine/math/spline_cache.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/minigames/itemanim/pictures/picture_kit.h"
#include "hom/rooms/hom_layout.h"

namespace hom {

namespace {

constexpr float kPi = 3.14159265f;

} // namespace

// --- Picswap -----------------------------------------------------------------------------------

void HOMMinigamePicswapAnim::Start()
{
    parameters.Parse(params, true);
    const std::string easingName = parameters.GetString("Easing", "");
    // Without a name the easing keeps its initial value and its two parameters are not read;
    // GetProgress treats the value 0 as linear.
    if (easingName.empty())
        return;
    easing = math::EaseFromString(easingName);
    easingParam1 = parameters.GetFloat("EasingParam1", 0.0f);
    easingParam2 = parameters.GetFloat("EasingParam2", 0.0f);
}

void HOMMinigamePicswapAnim::Stop()
{
    // The records end without Land, so no arrival is announced.
    for (auto& record : records)
        OnRecordFinished(*record);
    records.clear();
}

bool HOMMinigamePicswapAnim::IsAnimatingItem(HOMItem* item, int32_t)
{
    return item && std::any_of(records.begin(), records.end(),
                               [item](const auto& r) { return r->a == item || r->b == item; });
}

void HOMMinigamePicswapAnim::FinishAll()
{
    // Forces the swaps under way to their end, then lands them through the virtual Tick, so a kind
    // with its own Tick lands them its own way. A swap that a listener starts meanwhile keeps its
    // full time.
    for (auto& record : records)
        record->counter.remaining = -1.0f;
    Tick(0.0f);
}

bool HOMMinigamePicswapAnim::OnSwap(HOMItem* a, HOMItem* b, bool flagA, bool flagB, math::Vec2 targetA,
                                    math::Vec2 targetB, int32_t, int32_t)
{
    // A piece cannot swap with itself: both ends of the record would move the same item.
    if (!a || !b || a == b)
        return false;
    auto record = std::make_unique<SwapRecord>();
    record->a = a;
    record->b = b;
    // The destinations are also the starting points: a travels from destinationB to destinationA
    // and b the other way, so a is expected to stand at targetB when the swap begins.
    record->destinationB = targetB;
    record->destinationA = targetA;
    record->landingA = flagA;
    record->landingB = flagB;
    record->counter.Start(parameters.GetFloat("time", 0.5f));
    // Half the distance, at right angles to the travel.
    const math::Vec2 d = targetA - targetB;
    // The result is (d.y, -d.x) / 2. For d = (0.4, 0) the angle is 270 degrees and the offset (0,
    // -0.2). Equal targets give a zero offset.
    const float angle = (std::atan2(d.x, d.y) * 180.0f / kPi + 180.0f) * kPi / 180.0f;
    record->arcOffset = math::Vec2(-std::cos(angle), std::sin(angle)) * (std::hypot(d.x, d.y) * 0.5f);
    SetTempInvisible(a, true);
    SetTempInvisible(b, true);
    // The hook runs before the record is stored and may still change it; the path kind picks its
    // route and restarts the counter here.
    OnRecordStarted(*record);
    records.push_back(std::move(record));
    return true;
}

void HOMMinigamePicswapAnim::ForgetItem(HOMItem* item, int32_t)
{
    for (size_t at = records.size(); at-- > 0;) {
        SwapRecord& record = *records[at];
        if (record.a != item && record.b != item)
            continue;
        // The other piece lands at once.
        HOMItem* other = record.a == item ? record.b : record.a;
        // It is placed and shown without an arrival notice, since the swap was not completed.
        if (other && other != item) {
            other->SetPos(other == record.a ? record.destinationA : record.destinationB, true);
            SetTempInvisible(other, false);
        }
        OnRecordFinished(record);
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

num::NotifyEvent<HOMItem>* HOMMinigamePicswapAnim::GetArrivalEvent(const std::string& key)
{
    // There is a single arrival event, found under no key or "0"; other keys get null.
    return key.empty() || key == "0" ? &arrived : nullptr;
}

void HOMMinigamePicswapAnim::OnItemArrived(HOMItem* item, bool)
{
    if (item)
        arrived.Notify(item);
}

// Returns true once the swap is over. The test is strict, so a counter at exactly 0 runs for one
// more tick.
bool HOMMinigamePicswapAnim::TickRecord(SwapRecord& record, float dt)
{
    record.counter.remaining -= dt;
    return record.counter.remaining < 0.0f;
}

float HOMMinigamePicswapAnim::GetProgress(const SwapRecord& record) const
{
    const float p = record.counter.GetProgress();
    return easing != 0 ? math::Ease(easing, p, easingParam1, easingParam2) : p;
}

void HOMMinigamePicswapAnim::ArcPositions(const SwapRecord& record, math::Vec2& a, math::Vec2& b) const
{
    // The sine is 0 at both ends and 1 in the middle, so the pieces start and land on the line and
    // bow to opposite sides. From (0.2, 0.5) to (0.6, 0.5) with offset (0, -0.2), a is at (0.4,
    // 0.3) half way and b at (0.4, 0.7).
    const float t = GetProgress(record);
    const float s = std::sin(kPi * t);
    a = record.destinationB + (record.destinationA - record.destinationB) * t + record.arcOffset * s;
    b = record.destinationA + (record.destinationB - record.destinationA) * t - record.arcOffset * s;
}

void HOMMinigamePicswapAnim::GetRecordPositions(SwapRecord& record, math::Vec2& a, math::Vec2& b)
{
    ArcPositions(record, a, b);
}

void HOMMinigamePicswapAnim::RenderRecord(SwapRecord& record, const math::Vec2& offset, float scale)
{
    math::Vec2 a, b;
    GetRecordPositions(record, a, b);
    // The items keep their old positions during the swap; just their bodies are drawn elsewhere,
    // although they are hidden in the room.
    DrawHiddenBody(record.a, a, offset, scale);
    DrawHiddenBody(record.b, b, offset, scale);
}

void HOMMinigamePicswapAnim::RenderMain(const math::Vec2& offset, float scale)
{
    for (auto& record : records)
        RenderRecord(*record, offset, scale);
}

void HOMMinigamePicswapAnim::Land(SwapRecord& record)
{
    // Both pieces are placed and shown before the first notice goes out, so a listener called for
    // one finds the other in place too.
    record.a->SetPos(record.destinationA, true);
    record.b->SetPos(record.destinationB, true);
    SetTempInvisible(record.a, false);
    SetTempInvisible(record.b, false);
    OnItemArrived(record.a, record.landingA);
    OnItemArrived(record.b, record.landingB);
    OnRecordFinished(record);
}

void HOMMinigamePicswapAnim::Tick(float dt)
{
    for (size_t at = records.size(); at-- > 0;) {
        if (!TickRecord(*records[at], dt))
            continue;
        // The landing may start or end other swaps through the listeners.
        std::unique_ptr<SwapRecord> record = std::move(records[at]);
        // The record leaves the list before Land, so listeners may change the list freely. The
        // index is then clamped: if they empty it, at becomes 0 and the loop ends.
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
        Land(*record);
        at = std::min(at, records.size());
    }
}

// --- Picswaplock -------------------------------------------------------------------------------

void HOMMinigamePicswapLockAnim::OnItemArrived(HOMItem* item, bool landing)
{
    // Listeners are told first, and for both pieces; the effect below follows only for a piece
    // whose landing flag is set.
    HOMMinigamePicswapAnim::OnItemArrived(item, landing);
    if (!item || !landing)
        return;
    bool isName = false;
    const std::string picture = item->GetDisplayImage(false, isName);
    if (picture.empty())
        return;
    auto effect = std::make_unique<LockEffect>();
    effect->sprite.Create(picture, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    const math::Vec2 natural = effect->sprite.GetSize();
    // The natural size is the fallback, which also avoids dividing by zero below. Otherwise the
    // sprite shows the part the item covers: an item 0.1 wide with a picture 0.2 wide gets a uvMax
    // of 0.5.
    effect->size = natural;
    if (effect->sprite.HasImage() && natural.x > 0.0f && natural.y > 0.0f) {
        effect->size = item->size;
        effect->sprite.uvMax = {item->size.x / natural.x, item->size.y / natural.y};
    }
    // Place and size are copied and no item pointer is kept, so the effect can outlast the item.
    effect->centre = item->GetPos(true) + item->size * 0.5f;
    effect->counter.Start(1.0f);
    lockEffects.push_back(std::move(effect));
}

void HOMMinigamePicswapLockAnim::Stop()
{
    HOMMinigamePicswapAnim::Stop();
    lockEffects.clear();
}

void HOMMinigamePicswapLockAnim::Tick(float dt)
{
    // The swaps go first, so an effect created by a landing is already ticked in this call.
    HOMMinigamePicswapAnim::Tick(dt);
    for (size_t at = lockEffects.size(); at-- > 0;) {
        lockEffects[at]->counter.Tick(dt);
        if (lockEffects[at]->counter.IsExpired())
            lockEffects.erase(lockEffects.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void HOMMinigamePicswapLockAnim::RenderMain(const math::Vec2& offset, float scale)
{
    // The effects are drawn after the moving pieces and so lie over them.
    HOMMinigamePicswapAnim::RenderMain(offset, scale);
    for (auto& effect : lockEffects) {
        const float p = effect->counter.GetProgress();
        // The copy grows about its centre from full size to 1.5 times while it fades from 0.75 to
        // 0: half way it is 1.25 times as large with alpha 0.375.
        effect->sprite.SetTransform((effect->centre - offset) * scale, effect->size * scale * (1.0f + 0.5f * p), 0.0f,
                                    math::MakeARGB(1.0f, 1.0f, 1.0f, 0.75f * (1.0f - p)));
        effect->sprite.RenderRotated();
    }
}

// --- Itemswap ----------------------------------------------------------------------------------

bool HOMMinigameItemswapAnim::OnSwap(HOMItem* a, HOMItem* b, bool flagA, bool flagB, math::Vec2 targetA,
                                     math::Vec2 targetB, int32_t valueA, int32_t valueB)
{
    if (!HOMMinigamePicswapAnim::OnSwap(a, b, flagA, flagB, targetA, targetB, valueA, valueB))
        return false;
    // The room draws the moving items.
    SetTempInvisible(a, false);
    // The base call has just hidden both pieces; here the items themselves travel, so that is
    // undone.
    SetTempInvisible(b, false);
    return true;
}

// Replaces the base loop: SetPos moves the items on each tick, and Land sets the exact end. The
// record is taken out before landing for the same reason as in the base.
void HOMMinigameItemswapAnim::Tick(float dt)
{
    for (size_t at = records.size(); at-- > 0;) {
        SwapRecord& record = *records[at];
        record.counter.Tick(dt);
        if (!record.counter.IsExpired()) {
            math::Vec2 a, b;
            GetRecordPositions(record, a, b);
            record.a->SetPos(a, true);
            record.b->SetPos(b, true);
            continue;
        }
        std::unique_ptr<SwapRecord> landed = std::move(records[at]);
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
        Land(*landed);
        at = std::min(at, records.size());
    }
}

// --- Pathswap ----------------------------------------------------------------------------------

void HOMMinigamePathswapAnim::OnRecordStarted(SwapRecord& record)
{
    // With no path the positions fall back to the arc and the "time" duration stays.
    record.path = nullptr;
    HOMLayout* layout = owner ? owner->layout : nullptr;
    if (!layout)
        return;
    std::vector<PathInfo*> paths;
    layout->GetPathsWithWaypoint(nullptr, paths);
    for (PathInfo* path : paths) {
        if (path->points.empty())
            continue;
        const math::Vec2 first = path->points.front()->GetPos();
        const math::Vec2 last = path->points.back()->GetPos();
        // The first path with one end under each piece wins. The offsets run from a piece's
        // position to the path end it covers: an end at (0.25, 0.55) and a piece at (0.2, 0.5)
        // give (0.05, 0.05).
        if (record.a->HitTestForced(first) && record.b->HitTestForced(last)) {
            record.startOffset = first - record.destinationB;
            record.endOffset = last - record.destinationA;
            record.reverse = false;
        } else if (record.a->HitTestForced(last) && record.b->HitTestForced(first)) {
            record.startOffset = last - record.destinationB;
            record.endOffset = first - record.destinationA;
            // Piece a stands at the path's last point, so it runs the spline backwards.
            record.reverse = true;
        } else {
            continue;
        }
        record.path = path;
        break;
    }
    if (!record.path || !record.path->spline)
        return;
    const float speed = parameters.GetFloat("speed", -1.0f);
    const float length = record.path->spline->GetLength();
    // A positive speed replaces the duration set in OnSwap: a length of 0.6 at speed 0.3 takes 2
    // seconds.
    if (speed > 0.0f && length > 0.0f)
        record.counter.Start(length / speed);
}

void HOMMinigamePathswapAnim::GetRecordPositions(SwapRecord& record, math::Vec2& a, math::Vec2& b)
{
    math::SplineCache2D* spline = record.path ? record.path->spline.get() : nullptr;
    const int count = spline ? spline->GetPointCount() : 0;
    // A single cached point gives no route to follow, so the arc is used.
    if (count <= 1) {
        ArcPositions(record, a, b);
        return;
    }
    const float t = GetProgress(record);
    const float last = static_cast<float>(count - 1);
    // The offset blends from one end's to the other's, so each piece leaves its place and reaches
    // its destination without a jump, even if it covers the two ends differently.
    const math::Vec2 offsetA = record.startOffset + (record.endOffset - record.startOffset) * t;
    const math::Vec2 offsetB = record.endOffset + (record.startOffset - record.endOffset) * t;
    const float along = record.reverse ? 1.0f - t : t;
    // Progress becomes an index into the cached points: with 101 points and t = 0.25, a is at 25
    // and b at 75, or the other way round when reversed.
    a = spline->GetCachePointAt(along * last) - offsetA;
    b = spline->GetCachePointAt((1.0f - along) * last) - offsetB;
}

void RegisterPicswapItemAnims(HOMMinigameItemAnimFactory& factory)
{
    factory.Register("picswap", &MakeItemAnim<HOMMinigamePicswapAnim>);
    factory.Register("picswaplock", &MakeItemAnim<HOMMinigamePicswapLockAnim>);
    factory.Register("itemswap", &MakeItemAnim<HOMMinigameItemswapAnim>);
    factory.Register("pathswap", &MakeItemAnim<HOMMinigamePathswapAnim>);
    factory.Register("vidpathswap", &MakeItemAnim<HOMMinigameVideoPathswapAnim>);
}

} // namespace hom
