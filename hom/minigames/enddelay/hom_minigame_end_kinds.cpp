/*
 * Plays out the end of a minigame and announces when it is over. Start prepares the effect and
 * sets active; Tick then advances it, works out finished and either renews the click-to-continue
 * message or reports the end. Finish does not end an effect by itself: it records the request in
 * the object's state, and the following Tick acts on it. The visual kinds read their file or item
 * name from params in Start, so params must be set before that.
 */
#include "hom/minigames/enddelay/hom_minigame_end_kinds.h"

#include <vector>

#include "engine/audio/audio_manager.h"
#include "engine/bones/biped.h"
#include "engine/gameflow/cutscene_videos.h"
#include "engine/ui/effect_entries.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/vfx/particles/vfx_grid_set.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/items/hom_item.h"
#include "hom/items/video/hom_item_video.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/item_save_data.h"
#include "hom/sys_opt/minigame_policy.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_enddelay";
// The message and the empty text that clears it share this id; with two ids the clearing text
// would not address the message.
constexpr int32_t kClickMessageId = 9999;
// The framework's message duration, in seconds.
constexpr float kMessageSeconds = 4.0f;

// Without a policy object the wait is 2 seconds. The row's WinDelay can still replace either value
// in HOMMinigameEndDefault::Start.
float DefaultDuration()
{
    HOMMinigamePolicy* policy = HOMMinigamePolicy::Get();
    return policy ? policy->GetMinigameEndDuration() : 2.0f;
}

std::string RowName(const HOMMinigameBase* minigame)
{
    return minigame && minigame->data ? minigame->data->Name : std::string();
}

// A sound that the loaded sound bank lacks would play nothing, unnoticed.
void PlayEffectSound(const std::string& sound, const HOMMinigameBase* minigame)
{
    HOMAudioManager& audio = HOMAudioManager::Get();
    // The name can be checked only against a loaded bank; without one it goes to the manager as it
    // is.
    if (audio.GetBank() && !audio.GetLayer().HasSound(sound)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Sound " << sound << " of minigame " << RowName(minigame)
                                         << " does not exist in SoundBank!!!";
        return;
    }
    audio.PlaySoundAtVolume(sound, 1.0f);
}

} // namespace

// --- Shared ------------------------------------------------------------------------------------

HOMMinigameEndDelayKind::HOMMinigameEndDelayKind(HOMMinigameBase* owner)
    : HOMMinigameEndDelay(owner), duration(DefaultDuration()), remaining(duration)
{
}

// Rows without ClickContinue are left alone. For the others each unfinished Tick shows the message
// again for 4 seconds, so it stays up however long the effect runs.
void HOMMinigameEndDelayKind::Update()
{
    if (!minigame || !minigame->room || !minigame->data || !minigame->data->ClickContinue)
        return;
    HOMRoom* room = minigame->room;
    if (finished)
        room->ShowText("", 0.1f, kClickMessageId);
    else
        room->ShowMessageKey(room->GetClickToContinueKey(), kMessageSeconds, kClickMessageId, 0);
}

void HOMMinigameEndDelayKind::OnFinished()
{
    if (!finished)
        return;
    // finished is set by now, so this takes the clearing branch: the message goes before the
    // listeners hear of the end.
    Update();
    HOMMinigameEventHub::Get().EndEffectFinished.Notify(minigame, nullptr);
}

bool HOMMinigameEndDelayKind::RequireParams(const char* what)
{
    if (!params.empty())
        return true;
    LOG_MSG(util::MSG_BADDATA, kLog) << "No " << what << " specified for minigame " << RowName(minigame) << " !!!";
    finished = true;
    return false;
}

// --- default -----------------------------------------------------------------------------------

HOMMinigameEndDefault::HOMMinigameEndDefault(HOMMinigameBase* owner) : HOMMinigameEndDelayKind(owner)
{
    ticksCounter = true;
}

void HOMMinigameEndDefault::Start()
{
    if (minigame && minigame->data) {
        const MinigameInfo& row = *minigame->data;
        // A negative WinDelay keeps the policy's duration, while zero is a valid wait. With
        // WinDelay 1.0 and ticks of 0.5 the counter reads 0.5, then 0.0, and the third tick ends
        // it, because Tick tests for strictly below zero.
        if (row.WinDelay >= 0.0f)
            duration = remaining = row.WinDelay;
        // With ClickContinue time does not count down; remaining then drops below zero only
        // through Finish.
        ticksCounter = !row.ClickContinue;
    }
    remaining = duration;
    active = true;
    Update();
    HOMMinigameEventHub::Get().EndEffectStarted.Notify(minigame, nullptr);
}

void HOMMinigameEndDefault::Reset()
{
    HOMMinigameEndDelay::Reset();
    // Finish may have left -1 here and also answers from this value, so without the refill it
    // would report an end before the next run.
    remaining = duration;
}

// Pushes remaining below zero rather than setting finished, so that Tick still passes through
// OnFinished and the event is sent. An unforced call during a plain countdown changes nothing and
// only tells whether the time is up.
bool HOMMinigameEndDefault::Finish(bool force)
{
    if (active || force) {
        active = true;
        if (force || (minigame && minigame->data && minigame->data->ClickContinue))
            remaining = -1.0f;
    }
    return remaining < 0.0f;
}

void HOMMinigameEndDefault::Tick(float dt)
{
    // Stopping on finished makes this kind announce its end once per run.
    if (finished || !active)
        return;
    if (ticksCounter)
        remaining -= dt;
    if (remaining < 0.0f) {
        finished = true;
        OnFinished();
    } else {
        Update();
    }
}

// --- graphfx -----------------------------------------------------------------------------------

HOMMinigameEndGraphFX::HOMMinigameEndGraphFX(HOMMinigameBase* owner)
    : HOMMinigameEndDelayKind(owner), grids(std::make_unique<vfx::VFXGridSet>())
{
}

// Defined here because the header only forward-declares VFXGridSet, and the unique_ptr needs the
// complete type to delete it.
HOMMinigameEndGraphFX::~HOMMinigameEndGraphFX() = default;

void HOMMinigameEndGraphFX::Start()
{
    if (!RequireParams("graphfx file"))
        return;
    // The first part names the effect file and the optional second a sound: "sparks:win" loads
    // effects/sparks.lua and plays "win". Further parts are ignored.
    const std::vector<std::string> parts = util::Tokenize(params, ":,|;");
    if (!parts.empty())
        grids->Load("effects/" + parts[0] + ".lua");
    if (parts.size() >= 2)
        PlayEffectSound(parts[1], minigame);
    active = true;
    Update();
}

void HOMMinigameEndGraphFX::Reset()
{
    HOMMinigameEndDelay::Reset();
    grids->Clear();
    forced = false;
}

bool HOMMinigameEndGraphFX::Finish(bool force)
{
    if (!active && !force)
        return forced;
    active = true;
    // A looping set has no end to wait for, so a plain request is enough to stop it. Other sets
    // play on until IsFinished unless the caller forces the end.
    forced = force || grids->Looping;
    return forced;
}

void HOMMinigameEndGraphFX::Tick(float dt)
{
    if (!active)
        return;
    grids->Update(dt);
    finished = forced || grids->IsFinished();
    if (finished)
        OnFinished();
    else
        Update();
}

void HOMMinigameEndGraphFX::RenderTop(const math::Vec2& offset, float scale)
{
    if (active)
        grids->Render(offset, scale);
}

// --- video -------------------------------------------------------------------------------------

bool HOMMinigameEndVideoFX::AtEnd() const
{
    // With 120 frames, frame 119 is still playing and 120 is the end. Without a video this stays
    // false, so only a forced Finish ends the effect.
    return video && video->CurrentFrame() >= video->FrameCount();
}

void HOMMinigameEndVideoFX::Start()
{
    if (!RequireParams("video file"))
        return;
    video = gameflow::CutsceneVideos::Current().GetVideo("cutscenes/" + params + ".lua");
    // With no video there is nothing to wait for, so the effect counts as finished and stays
    // inactive.
    if (!video) {
        finished = true;
        return;
    }
    active = true;
    Update();
    HOMMinigameEventHub::Get().EndEffectStarted.Notify(minigame, nullptr);
}

void HOMMinigameEndVideoFX::Reset()
{
    HOMMinigameEndDelay::Reset();
    // Start asks for no rewind, so playback goes back to the beginning here. A failed restart is
    // only logged.
    if (video && !video->Restart())
        LOG_MSG(util::MSG_WARNING, kLog) << "Video of minigame " << RowName(minigame)
                                         << " cannot restart, it plays on from where it is !!";
    forced = false;
}

bool HOMMinigameEndVideoFX::Finish(bool force)
{
    if (!active && !force)
        return forced;
    active = true;
    // The end is tested here as well as in Tick, so a caller gets true as soon as the last frame
    // is reached.
    forced = force || AtEnd();
    return forced;
}

void HOMMinigameEndVideoFX::Tick(float dt)
{
    if (!active)
        return;
    if (video)
        video->Advance(dt);
    finished = forced || AtEnd();
    if (finished)
        OnFinished();
    else
        Update();
}

void HOMMinigameEndVideoFX::RenderTop(const math::Vec2& offset, float scale)
{
    if (active && video)
        video->Render(offset * scale);
}

// --- animobj -----------------------------------------------------------------------------------

bool HOMMinigameEndAnimObjFX::RestartAnimation()
{
    // Reset calls this too, possibly before Start has found an item.
    if (!item)
        return false;
    const std::string kind = item->GetKindName();
    if (util::EqualsNoCase(kind, "video")) {
        auto* videoItem = dynamic_cast<HOMItemVideo*>(item);
        if (videoItem && videoItem->entry) {
            videoItem->entry->Rewind();
            // The end is recognised by the frame number reaching the frame count; a looping video
            // could start over without being seen there.
            videoItem->entry->SetLooping(false);
        }
        return true;
    }
    if (util::EqualsNoCase(kind, "biped")) {
        if (auto* biped = static_cast<bones::Biped*>(item->GetKindData())) {
            biped->ResetTime();
            // Holds its last frame once played.
            biped->loop = false;
        }
        return true;
    }
    return false;
}

void HOMMinigameEndAnimObjFX::AdvanceAnimation(float dt)
{
    if (util::EqualsNoCase(item->GetKindName(), "video")) {
        auto* videoItem = dynamic_cast<HOMItemVideo*>(item);
        gameflow::CutsceneVideo* video = videoItem ? videoItem->GetVideo() : nullptr;
        if (video)
            video->Advance(dt);
        animationEnded = video && video->CurrentFrame() >= video->FrameCount();
        return;
    }
    // Every kind but "video" is read as a biped, so the kinds RestartAnimation accepts and those
    // handled here must change together.
    auto* biped = static_cast<bones::Biped*>(item->GetKindData());
    // animationEnded keeps its value without biped data, which leaves a forced Finish to end the
    // effect.
    if (!biped)
        return;
    biped->Update(dt);
    // The time counts frames from the start without wrapping: the animation
    // has played once it passed the last frame (at once without frames).
    animationEnded = biped->GetTime() >= static_cast<float>(biped->GetFrameCount());
}

void HOMMinigameEndAnimObjFX::Start()
{
    if (!RequireParams("item"))
        return;
    HOMRoom* room = minigame ? minigame->room : nullptr;
    item = nullptr;
    // The search does not stop at a match: if several items share the name, the last in the room's
    // list is used.
    if (room)
        for (HOMItem* candidate : room->items)
            if (util::EqualsNoCase(candidate->name, params))
                item = candidate;
    if (!item) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Could not find item " << params << " in minigame room "
                                         << (room ? room->GetName() : std::string()) << " !!";
        finished = true;
        return;
    }
    // A hidden item would animate unseen, so it is shown first, and the save data is updated with
    // its new state.
    if (!item->IsVisible()) {
        item->SetVisible(true);
        item->RefreshVisibility(true);
        HOMItemSaveData::Current().UpdateItem(item);
    }
    if (RestartAnimation()) {
        active = true;
        Update();
    } else {
        LOG_MSG(util::MSG_WARNING, kLog) << "Item " << params << " is not a valid animation object!!";
        finished = true;
    }
}

void HOMMinigameEndAnimObjFX::Reset()
{
    HOMMinigameEndDelay::Reset();
    RestartAnimation();
    forced = false;
    animationEnded = false;
}

bool HOMMinigameEndAnimObjFX::Finish(bool force)
{
    if (!active && !force)
        return forced;
    active = true;
    forced = force || animationEnded;
    return forced;
}

void HOMMinigameEndAnimObjFX::Tick(float dt)
{
    // AdvanceAnimation uses item unchecked, and a forced Finish sets active even if Start found
    // none.
    if (!active || !item)
        return;
    AdvanceAnimation(dt);
    finished = forced || animationEnded;
    if (finished)
        OnFinished();
    else
        Update();
}

} // namespace hom
