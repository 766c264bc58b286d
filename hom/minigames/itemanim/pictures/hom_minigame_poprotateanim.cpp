/*
 * Animates single pieces of a minigame by writing their scale, position and rotation as time
 * passes. The pop half holds one timed record per piece and derives scale and spin from its
 * progress; at the end the piece is left at full size or hidden. The rotate half holds a queue of
 * turns per piece, plays the front one about its pivot and sends the arrival event once the queue
 * is empty. Start reads the settings from the parameter string, so it has to run before pieces are
 * handed over for those settings to apply.
 */
#include "hom/minigames/itemanim/pictures/hom_minigame_poprotateanim.h"

#include <algorithm>
#include <cmath>

#include "engine/math/screen_metrics.h"
#include "engine/num/param_set.h"
#include "engine/render/graphics.h"
#include "engine/util/data_bounds.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/minigames/itemanim/pictures/hom_minigame_videoanim.h"
#include "hom/minigames/itemanim/pictures/picture_kit.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr float kRadians = 3.14159265f / 180.0f;

// Brings an angle into 0 to 360 by whole turns: 370 becomes 10 and -90 becomes 270. Exactly 360 is
// left as it is. The remainder taken for far values keeps their sign, so the loops are still
// needed after it.
float IntoCircle(float degrees)
{
    // Far out, adding 360 no longer changes a float and the loops below
    // would never end; such values are brought near first.
    if (std::fabs(degrees) > 360.0f * 1000.0f)
        degrees = std::fmod(degrees, 360.0f);
    while (degrees < 0.0f)
        degrees += 360.0f;
    while (degrees > 360.0f)
        degrees -= 360.0f;
    return degrees;
}

} // namespace

// --- Pop -----------------------------------------------------------------------------------------

void HOMMinigamePopAnim::Start()
{
    // Without parameters the fields keep the values they already hold.
    if (params.empty())
        return;
    const num::ParamSet parameters(params);
    time = parameters.GetFloat("time", 0.5f);
    pop = parameters.GetFloat("pop", 0.2f);
    // Whole turns while popping; more than this is a blur at any frame rate.
    constexpr int32_t kMaxSpin = 100;
    spin = util::BoundDataInt({MinigameData::kFile, ItemAnimRow(*this)}, "ItemAnim spin", parameters.GetInt("spin", 0),
                              -kMaxSpin, kMaxSpin);
    // With "nostart" set, pieces do not pop in until some piece has popped out.
    popAtStart = !parameters.GetFlag("nostart", false);
}

bool HOMMinigamePopAnim::IsAnimatingItem(HOMItem* item, int32_t)
{
    return std::any_of(records.begin(), records.end(), [item](const auto& r) { return r->item == item; });
}

// Only the record goes: the piece keeps whatever scale and rotation the last tick gave it.
void HOMMinigamePopAnim::ForgetItem(HOMItem* item, int32_t)
{
    std::erase_if(records, [item](const auto& r) { return r->item == item; });
}

// False means no pop was begun, either for a null piece or because "nostart" still holds. PopOut
// lifts that hold for good: nothing here sets nothingPoppedOut back, not even Start or Stop.
bool HOMMinigamePopAnim::PopInUnlessWaiting(HOMItem* item)
{
    if (!item || (nothingPoppedOut && !popAtStart))
        return false;
    Pop(item, true);
    return true;
}

bool HOMMinigamePopAnim::PopOut(HOMItem* item)
{
    if (!item)
        return false;
    nothingPoppedOut = false;
    Pop(item, false);
    return true;
}

void HOMMinigamePopAnim::Pop(HOMItem* item, bool in)
{
    // Dropping an earlier record first keeps one record per piece, so a pop-in and a pop-out never
    // fight over the same scale.
    ForgetItem(item, 0);
    auto record = std::make_unique<PopRecord>();
    record->item = item;
    // Taken before the spin changes it, because Tick adds the spin to this angle and puts it back
    // when the time is up.
    record->rotation = item->rotation;
    record->counter.Start(time);
    record->popIn = in;
    records.push_back(std::move(record));
}

void HOMMinigamePopAnim::FinishAll()
{
    for (auto& record : records)
        record->counter.remaining = -1.0f;
    Tick(0.0f);
}

void HOMMinigamePopAnim::Tick(float dt)
{
    if (!active)
        return;
    // Walking from the back lets a record be erased without skipping the ones still to be visited.
    for (size_t at = records.size(); at-- > 0;) {
        PopRecord& record = *records[at];
        HOMItem* item = record.item;
        record.counter.Tick(dt);
        if (record.counter.IsExpired()) {
            item->SetRotation(record.rotation, false);
            if (record.popIn) {
                item->scale = 1.0f;
                // A grown piece reuses its record for the bounce, with the counter restarted for
                // the pop time. The bounce flag stops this from happening twice, and a pop time of
                // zero or less goes without a bounce.
                if (!record.bounce && pop > 0.0f) {
                    record.bounce = true;
                    record.counter.Start(pop);
                    continue;
                }
            } else {
                // The scale stays as the last frame left it.
                SetTempInvisible(item, true);
            }
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
            continue;
        }
        const float p = record.counter.GetProgress();
        float scale;
        float turn = 0.0f;
        if (record.bounce) {
            // A triangle wave: the scale is 1.125 at a quarter of the bounce, 1.25 at half, and
            // back at 1 by the end.
            scale = 1.0f + 0.25f * (p < 0.5f ? 2.0f * p : 2.0f * (1.0f - p));
        } else if (record.popIn) {
            scale = p;
            // Spin counts whole turns, so the piece ends at the angle it began with. With a spin
            // of 2, a quarter of the time gives 180 degrees.
            turn = 360.0f * p * static_cast<float>(spin);
        } else {
            scale = 1.0f - p;
            turn = -360.0f * p * static_cast<float>(spin);
        }
        item->scale = scale;
        item->SetRotation(IntoCircle(record.rotation + turn), false);
    }
}

// --- Rotate --------------------------------------------------------------------------------------

void HOMMinigameRotateAnim::Start()
{
    const num::ParamSet parameters(params);
    turnSpeed = parameters.GetFloat("TurnSpeed", -1.0f);
    delayConstrain = parameters.GetFlag("DelayConstrain", false);
}

bool HOMMinigameRotateAnim::IsAnimatingItem(HOMItem* item, int32_t query)
{
    if (!item || pieces.empty() || query == 0 || query == 2)
        return false;
    return std::any_of(pieces.begin(), pieces.end(),
                       [item](const auto& p) { return p->item == item && !p->steps.empty(); });
}

// Queues a turn behind those the piece already has. While the animation is not active the angle is
// set at once and nothing is queued, so no arrival follows.
bool HOMMinigameRotateAnim::OnRotate(HOMItem* item, float from, float to, int32_t pivotX, int32_t pivotY,
                                     int32_t value, int32_t)
{
    if (!item)
        return false;
    if (!active) {
        item->SetRotation(to, false);
        return true;
    }
    auto found = std::find_if(pieces.begin(), pieces.end(), [item](const auto& p) { return p->item == item; });
    if (found == pieces.end()) {
        pieces.push_back(std::make_unique<RotatingPiece>());
        pieces.back()->item = item;
        found = pieces.end() - 1;
    }
    auto step = std::make_unique<RotationStep>();
    step->startAngle = from;
    step->tracker.current = from;
    step->tracker.target = to;
    // Speeds of 1 or less, the default -1 among them, mean 360 degrees per second.
    step->tracker.speed = turnSpeed > 1.0f ? turnSpeed : 360.0f;
    step->tracker.active = 0;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Pixels become fractions of the screen, the units of the piece's centre: pixel 512 on a
    // screen 1024 wide gives 0.5.
    const math::Vec2 pivot(static_cast<float>(pivotX) / static_cast<float>(screen.width),
                           static_cast<float>(pivotY) / static_cast<float>(screen.height));
    step->pivotOffset = item->GetCenter(true) - pivot;
    // The offset is stored with the piece's present rotation taken out, since earlier turns may
    // still change the angle at which this one begins. Tick turns it by the opposite of the start
    // angle when the step starts; equal angles cancel out.
    Graphics::RotateVector(step->pivotOffset, item->rotation * kRadians);
    step->value = value;
    (*found)->steps.push_back(std::move(step));
    return true;
}

void HOMMinigameRotateAnim::ForgetItem(HOMItem* item, int32_t)
{
    std::erase_if(pieces, [item](const auto& p) { return p->item == item; });
}

// Bounds are kept only with an owner, with the option on, and while the owner is not skipped.
bool HOMMinigameRotateAnim::MayKeepInBounds() const { return owner && minigameOption && !owner->skipped; }

void HOMMinigameRotateAnim::Tick(float dt)
{
    for (size_t at = pieces.size(); at-- > 0;) {
        RotatingPiece& piece = *pieces[at];
        if (piece.steps.empty())
            continue;
        HOMItem* item = piece.item;
        RotationStep& step = *piece.steps.front();
        if (!step.started) {
            Graphics::RotateVector(step.pivotOffset, -step.startAngle * kRadians);
            step.started = true;
        }
        const float queued = static_cast<float>(piece.steps.size());
        const float before = (step.startAngle - step.tracker.current) * kRadians;
        // Longer queues play faster: three queued turns triple the elapsed time, or multiply it by
        // nine in the square variant.
        step.tracker.Tick(dt * (square ? queued * queued : queued));
        const float after = (step.startAngle - step.tracker.current) * kRadians;
        math::Vec2 turnedBefore = step.pivotOffset;
        math::Vec2 turnedAfter = step.pivotOffset;
        Graphics::RotateVector(turnedBefore, before);
        Graphics::RotateVector(turnedAfter, after);
        // The centre is shifted by the difference between the old and new offsets rather than set
        // from a fixed pivot, so a correction made by KeepItemInBounds is carried on instead of
        // being undone in the next tick.
        const math::Vec2 centre = item->GetCenter(true) - turnedBefore + turnedAfter;
        item->SetPos(centre - item->size * 0.5f, true);
        item->SetRotation(step.tracker.current, false);
        if (MayKeepInBounds() && !delayConstrain)
            owner->KeepItemInBounds(item);
        if (std::fabs(step.tracker.target - step.tracker.current) > 0.00001f)
            continue;
        piece.steps.erase(piece.steps.begin());
        if (!piece.steps.empty()) {
            // The next turn starts where the piece stands now.
            piece.steps.front()->startAngle = piece.steps.front()->tracker.current = item->rotation;
            continue;
        }
        // With the delay set, the bounds are applied once, after the last queued turn, and the
        // turns themselves may leave them.
        if (MayKeepInBounds() && delayConstrain)
            owner->KeepItemInBounds(item);
        // The piece leaves the list before the event is sent, so a handler already finds it gone
        // and can queue a new turn for it.
        std::unique_ptr<RotatingPiece> done = std::move(pieces[at]);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(at));
        arrived.Notify(item);
        // A handler may have shortened the list. Capping the index keeps the next step inside it:
        // if the list was emptied, the index becomes 0 and the loop ends.
        at = std::min(at, pieces.size());
    }
}

// Each pass sets the front turns to their targets and lets Tick(0) retire them, so arrivals are
// sent as in normal play. The passes go on until no queue holds a turn, including turns queued by
// arrival handlers.
void HOMMinigameRotateAnim::FinishAll()
{
    for (;;) {
        bool queued = false;
        for (auto& piece : pieces) {
            if (piece->steps.empty())
                continue;
            piece->steps.front()->tracker.current = piece->steps.front()->tracker.target;
            queued = true;
        }
        if (!queued)
            return;
        Tick(0.0f);
    }
}

num::NotifyEvent<HOMItem>* HOMMinigameRotateAnim::GetArrivalEvent(const std::string& key)
{
    return key == "1" ? &arrived : nullptr;
}

namespace {

// The factory is given plain functions that take the minigame alone, so the choice of square or
// linear speed-up is a template argument.
template <bool Square> HOMMinigameItemAnim* MakeRotate(HOMMinigameBase* minigame)
{
    return new HOMMinigameRotateAnim(minigame, Square);
}

} // namespace

void RegisterPopRotateVideoItemAnims(HOMMinigameItemAnimFactory& factory)
{
    factory.Register("popanim", &MakeItemAnim<HOMMinigamePopAnim>);
    factory.Register("rotate", &MakeRotate<false>);
    factory.Register("rotate_q", &MakeRotate<true>);
    factory.Register("video", &MakeItemAnim<HOMMinigameVideoAnim>);
}

} // namespace hom
