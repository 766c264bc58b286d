// The timers of the reaction puzzle: turning hands and playing videos, and
// the factory that makes them by kind name.
#include <algorithm>
#include <cmath>

#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/items/video/hom_item_video.h"
#include "hom/minigames/kinds/selection/hom_minigame_timer.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_timer";
// One turn takes at most an hour: a longer one is a slip in the data.
constexpr float kLongestTurn = 3600.0f;
// Also stands in for a Time that is missing, below 0.1 or no finite number.
constexpr float kDefaultTurn = 5.0f;

// Brings an angle from the data into 0 to 360 by clamping first and then lifting negative values
// by one turn: -90 becomes 270 and -360 becomes 0. 360 stays 360, so a window from 0 to 360 covers
// the whole turn.
float WindowAngle(int32_t degrees)
{
    const int32_t clamped = std::clamp(degrees, -360, 360);
    return static_cast<float>(clamped < 0 ? clamped + 360 : clamped);
}

// The video item the timer drives; null for any other kind of item.
HOMItemVideo* VideoOf(HOMItem* item)
{
    // Both the kind name and the real class must fit; callers get null for anything else and have
    // to test for it.
    if (!item || item->GetKindName() != "video")
        return nullptr;
    return dynamic_cast<HOMItemVideo*>(item);
}

HOMMinigameTimer::TIMER_ITEM_BASE* CreateRotate(const ItemListEntry& entry, HOMItem* item)
{
    return new HOMMinigameTimer::TIMER_ITEM_ROTATE(item, &entry);
}

HOMMinigameTimer::TIMER_ITEM_BASE* CreateVideo(const ItemListEntry& entry, HOMItem* item)
{
    return new HOMMinigameTimer::TIMER_ITEM_VIDEO(item, &entry);
}

} // namespace

// --- Turning hands ----------------------------------------------------------------------------

HOMMinigameTimer::TIMER_ITEM_ROTATE::TIMER_ITEM_ROTATE(HOMItem* item, const ItemListEntry* entry)
    : TIMER_ITEM_BASE(item, entry)
{
    const num::ParamSet params(entry->params);
    angle1 = WindowAngle(params.GetInt("Angle1", 0));
    angle2 = WindowAngle(params.GetInt("Angle2", 0));
    // Two equal angles would leave a window of a single angle, so they give way to the half turn
    // from 0 to 180. This also happens when both are missing, or with -90 and 270, which
    // WindowAngle makes equal.
    if (std::fabs(angle1 - angle2) < 0.01f) {
        angle1 = 0.0f;
        angle2 = 180.0f;
    }
    float period = params.GetFloat("Time", 0.0f);
    // A NaN passes every comparison as false, so it needs its own test. An infinite or NaN Time
    // becomes 5 s, while 7200 is cut to 3600.
    if (!std::isfinite(period) || period > kLongestTurn) {
        const float bounded = std::isfinite(period) ? kLongestTurn : kDefaultTurn;
        LOG_MSG(util::MSG_BADDATA, kLog) << "Item list entry " << entry->item << ": Time " << period
                                         << " is outside 0.1 to " << static_cast<int>(kLongestTurn)
                                         << " s; a turn takes " << static_cast<int>(bounded) << " s";
        period = bounded;
    }
    if (period < 0.1f)
        period = kDefaultTurn;
    counter.Start(period);
}

void HOMMinigameTimer::TIMER_ITEM_ROTATE::Tick(float dt)
{
    if (!running || !item)
        return;
    counter.Advance(dt);
    // A finished turn starts again at its full length, so the hand keeps turning until it is
    // stopped; the time past the end is not carried over.
    if (counter.remaining < 0.0f)
        counter.remaining = counter.duration;
    item->SetRotation(counter.GetProgress() * 360.0f, false);
}

bool HOMMinigameTimer::TIMER_ITEM_ROTATE::IsInWindow()
{
    if (!item)
        return false;
    const float r = item->rotation;
    // With Angle1 90 and Angle2 180 the window is the stretch between them. With 300 and 60 it
    // runs through zero, so the test below accepts 350 and 30 and refuses 180.
    if (angle2 > angle1)
        return angle1 <= r && r <= angle2;
    return r < angle2 || r > angle1;
}

// --- Playing videos ---------------------------------------------------------------------------

HOMMinigameTimer::TIMER_ITEM_VIDEO::TIMER_ITEM_VIDEO(HOMItem* item, const ItemListEntry* entry)
    : TIMER_ITEM_BASE(item, entry), frames(util::ParseRangeList(num::ParamSet(entry->params).GetString("Frames", "")))
{
}

void HOMMinigameTimer::TIMER_ITEM_VIDEO::Start()
{
    if (HOMItemVideo* video = VideoOf(item))
        video->Paused = false;
    // Set even when the item is no video, so the timer's running flag does not depend on the item.
    running = true;
}

void HOMMinigameTimer::TIMER_ITEM_VIDEO::Stop()
{
    if (HOMItemVideo* video = VideoOf(item)) {
        video->Paused = true;
        // Seeking to the first frame rewinds the video even while it is
        // paused; the item's own reset would put back its place and image.
        if (resetOnStop)
            video->seekFrame = 0;
    }
    running = false;
}

bool HOMMinigameTimer::TIMER_ITEM_VIDEO::IsInWindow()
{
    const HOMItemVideo* video = VideoOf(item);
    if (!video)
        return false;
    const int32_t frame = video->GetCurrentFrame();
    // Both ends of a range belong to it: a range 10 to 20 accepts frames 10 and 20. With no ranges
    // at all the window never opens.
    return std::any_of(frames.begin(), frames.end(),
                       [frame](const auto& range) { return range.first <= frame && frame <= range.second; });
}

// --- The factory ------------------------------------------------------------------------------

HOMMinigameTimerFactory& HOMMinigameTimerFactory::Instance()
{
    // Built on the first call and shared by all later ones, so the kinds are registered exactly
    // once.
    static HOMMinigameTimerFactory factory;
    return factory;
}

HOMMinigameTimerFactory::HOMMinigameTimerFactory()
{
    // A new kind of timer needs its own maker function and an entry here under the name the data
    // uses.
    entries_.Add("rotate", new TIMER_FUNC{"rotate", &CreateRotate});
    entries_.Add("video", new TIMER_FUNC{"video", &CreateVideo});
}

HOMMinigameTimer::TIMER_ITEM_BASE* HOMMinigameTimerFactory::Create(const std::string& kind,
                                                                   const ItemListEntry& entry, HOMItem* item) const
{
    // An empty or unknown kind gives null, which the caller must expect. The item is passed on
    // unchecked, as the timers test it for null each time they use it.
    const TIMER_FUNC* found = kind.empty() ? nullptr : entries_.Find(kind);
    return found ? found->create(entry, item) : nullptr;
}

} // namespace hom
