/*
 * Plays cutscene videos as room items and moves other room items along with objects inside the
 * video. AcquireEntry finds the entry or the placeholder, OnEntryLoaded hooks the item to the
 * clip's events, end signal, voice and sync rows, and OnEntryReleasing takes the item's hooks off
 * the clip again. Each Update passes on a skip request, runs the base update and then moves the
 * linked items. A play's end arrives at OnFinished, which the switch extends to close one
 * triggered play. The clip is given raw pointers to the item and its lip sync, so the hooks must
 * go before either is destroyed.
 */
#include "hom/items/video/hom_item_video.h"

#include "engine/app/game_application.h"
#include "engine/audio/vo_lip_sync.h"
#include "engine/gameflow/cutscene_videos.h"
#include "engine/ui/effect_entries.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/trigger_item_queue.h"
#include "hom/tables/presentation/video_data.h"

namespace hom {

namespace {

constexpr const char* kPlaceholderVideo = "temp_video";

// Settled at the first missing video of the run: the placeholder stands in
// while the game runs, until it is found missing itself.
enum class Placeholder { kUnsettled, kAllowed, kRefused };
Placeholder placeholder = Placeholder::kUnsettled;

} // namespace

// --- The links to room items ---------------------------------------------------------------

bool VideoItemSync::RowActive(const VideoSyncInfo& row, int32_t frame)
{
    // FrameTo is exclusive. With 10 and 20 the row holds for frames 10 to 19; with 10 and -1 it
    // holds from 10 on, since an end below the start counts as open; with 10 and 10 it never
    // holds.
    if (row.FrameFrom < 0)
        return row.FrameTo < 0 || frame < row.FrameTo;
    return frame >= row.FrameFrom && (row.FrameTo < row.FrameFrom || frame < row.FrameTo);
}

void VideoItemSync::Bind()
{
    bindings.clear();
    if (!video.room || !video.GetVideo())
        return;
    for (const auto& row : rows.entries) {
        HOMItem* item = FindItemByName(video.Site()->RoomItems(), row->Target);
        gameflow::VideoObjectState state;
        // A row whose item or object is not found now stays unbound for the life of these links,
        // as Tick calls Bind once.
        if (item && video.GetVideo()->FindObject(row->VideoObj, state))
            bindings.push_back({row->VideoObj, item, row.get()});
    }
}

bool VideoItemSync::Tick()
{
    gameflow::CutsceneVideo* clip = video.GetVideo();
    if (!clip || rows.entries.empty())
        return false;
    if (bindPending) {
        // Binding waits for the room to load; returning true keeps Update from dropping the links
        // meanwhile.
        if (video.room && video.Site()->IsLoading())
            return true;
        bindPending = false;
        Bind();
    }
    const int32_t frame = video.GetCurrentFrame();
    for (const Binding& binding : bindings) {
        const VideoSyncInfo& row = *binding.row;
        HOMItem* item = binding.item;
        gameflow::VideoObjectState object;
        // Contains must come first: the bound item may have been removed since, and only then may
        // its pointer be followed.
        if (!RowActive(row, frame) || !HOMItemRegistry::Get().Contains(item) || !item->IsVisible() ||
            !clip->FindObject(binding.object, object))
            continue;
        if (row.SyncPos) {
            // Puts the item's align point on the object's. An object at x 100 and 40 wide, an item
            // 20 wide and both aligns 0.5 give 100 + 20 - 10 = 110.
            const math::Vec2 at{object.pos.x + row.alignSrc.x * object.size.x - row.alignTarget.x * item->size.x,
                                object.pos.y + row.alignSrc.y * object.size.y - row.alignTarget.y * item->size.y};
            item->SetPos(at, true);
        }
        if (row.SyncRot)
            item->SetRotation(object.rotation, false);
        if (row.SyncScale)
            item->scale = object.scale.x;
        if (row.SyncAlpha)
            item->alpha = static_cast<float>(object.alpha) / 255.0f;
    }
    return true;
}

// --- The video item ------------------------------------------------------------------------

HOMItemVideo::HOMItemVideo(HOMRoom* room) : HOMItemVFXEntry(room, ui::EffectEntrySource::kVideoType) {}

// Once the base destructor runs, a virtual call no longer reaches this class's OnEntryReleasing,
// and lipSync is already freed, so the clip has to be unhooked here.
HOMItemVideo::~HOMItemVideo()
{
    // The entry goes back while the item is still a video item.
    OnEntryReleasing();
}

gameflow::CutsceneVideo* HOMItemVideo::GetVideo() const
{
    return entry ? gameflow::CutsceneVideos::Current().VideoOfEntry(entry) : nullptr;
}

bool HOMItemVideo::IsPlaying() const
{
    const gameflow::CutsceneVideo* clip = GetVideo();
    return clip && clip->IsPlaying();
}

ui::EffectEntry* HOMItemVideo::AcquireEntry(const std::string& fileName)
{
    links.reset();
    missingReported = false;
    ui::EffectEntrySource& source = ui::EffectEntrySource::Current();
    ui::EffectEntry* found = source.Acquire(ui::EffectEntrySource::kVideoType, fileName);
    // If no game application exists at the first missing video, the placeholder is refused for the
    // rest of the run. When the placeholder is found, missingVideo stays false and its own end
    // finishes the item.
    if (!found && placeholder == Placeholder::kUnsettled)
        placeholder = GameApp::Get() ? Placeholder::kAllowed : Placeholder::kRefused;
    if (!found && placeholder == Placeholder::kAllowed) {
        found = source.Acquire(ui::EffectEntrySource::kVideoType, kPlaceholderVideo);
        if (!found)
            placeholder = Placeholder::kRefused;
    }
    missingVideo = found == nullptr;
    return found;
}

void HOMItemVideo::OnEntryReleasing()
{
    if (gameflow::CutsceneVideo* clip = GetVideo()) {
        clip->SetEventHandler(nullptr, nullptr);
        clip->finished.Unsubscribe(this);
        if (lipSync)
            clip->SetVoice("", nullptr, "");
    }
}

void HOMItemVideo::OnVideoEvent(const std::string& actionList, void* self)
{
    auto* item = static_cast<HOMItemVideo*>(self);
    if (item->room && !actionList.empty())
        item->Site()->RunNamedActions(actionList, false, "", false);
}

void HOMItemVideo::OnVideoFinished(gameflow::CutsceneVideo* clip, void* self, void*)
{
    auto* item = static_cast<HOMItemVideo*>(self);
    // An end signal from a clip the item no longer holds must not finish the current play.
    if (clip == item->GetVideo())
        item->OnFinished();
}

void HOMItemVideo::OnEntryLoaded()
{
    gameflow::CutsceneVideo* clip = GetVideo();
    if (!clip)
        return;
    clip->SetEventHandler(&OnVideoEvent, this);
    clip->finished.Subscribe(this, &OnVideoFinished, nullptr);
    if (const VideoSyncSet* rows = VideoSyncData::Get().Find(image); rows && !rows->entries.empty())
        links = std::make_unique<VideoItemSync>(*this, *rows);
    if (lipSync)
        clip->SetVoice(voiceSound, lipSync.get(), voiceVisual);
}

void HOMItemVideo::Update(float dt, bool force)
{
    if (skipFlags.skipRequested && entry)
        entry->RequestSkip();
    skipFlags.skipRequested = false;
    HOMItemVFXEntry::Update(dt, force);
    if (links && !links->Tick())
        links.reset();
    // Without a clip no end signal can come, so the end is reported from here, once time passes
    // while the item is shown. The flag is set before the call so that a nested update cannot
    // report twice.
    if (missingVideo && !missingReported && dt > 0.0f && IsVisible()) {
        missingReported = true;
        OnFinished();
    }
}

void HOMItemVideo::OnFinished()
{
    HOMItemRegistry::Get().Notify(HOMItemRegistry::kAnimationSignal, this);
    FinishEndListener(endListener);
    finished.Notify(entry);
}

void HOMItemVideo::SetVoice(const std::string& visualName, const std::string& soundName, int32_t levels)
{
    gameflow::CutsceneVideo* clip = GetVideo();
    // The clip must let go of the old lip sync before the reset below frees it.
    if (clip)
        clip->SetVoice("", nullptr, "");
    lipSync.reset();
    voiceVisual.clear();
    voiceSound.clear();
    if (visualName.empty() || soundName.empty() || levels < 2)
        return;
    auto made = std::make_unique<audio::VOLipSync>();
    if (!made->Setup(levels, nullptr))
        return;
    lipSync = std::move(made);
    voiceVisual = visualName;
    voiceSound = soundName;
    // With no clip yet, the stored names and lip sync wait for OnEntryLoaded to attach them.
    if (clip)
        clip->SetVoice(voiceSound, lipSync.get(), voiceVisual);
}

// --- The switch ----------------------------------------------------------------------------

void HOMItemVideoSwitch::ReadParams()
{
    returnOnEnd = HasParam("ReturnOnEnd");
    if (entry) {
        entry->SetLooping(false);
        entry->SetCanSkip(false);
    }
    TriggerItemQueue::Get().Remove(this);
    playing = finishedPlay = false;
}

// Zero time holds the frame between plays, while the base update and the linked items still get
// their turn.
void HOMItemVideoSwitch::Update(float dt, bool force) { HOMItemVideo::Update(playing ? dt : 0.0f, force); }

void HOMItemVideoSwitch::OnVisibleChanged()
{
    HOMItemVideo::OnVisibleChanged();
    // A deferred change is not settled yet, so the play survives it. A real hide drops both the
    // play and a finish nobody has read.
    if (!visibilityDeferred && !IsVisible()) {
        TriggerItemQueue::Get().Remove(this);
        playing = finishedPlay = false;
    }
}

void HOMItemVideoSwitch::OnFinished()
{
    if (playing) {
        playing = false;
        finishedPlay = true;
        if (returnOnEnd && entry)
            seekFrame = 0;
    }
    HOMItemVideo::OnFinished();
}

bool HOMItemVideoSwitch::Trigger()
{
    if (playing)
        return false;
    if (entry) {
        entry->Rewind();
        playing = true;
    } else {
        // With nothing to play the trigger counts as finished at once, so a caller polling
        // IsTriggerDone is not left waiting.
        finishedPlay = true;
    }
    return true;
}

bool HOMItemVideoSwitch::IsTriggerDone()
{
    if (!finishedPlay)
        return false;
    finishedPlay = false;
    return true;
}

} // namespace hom
