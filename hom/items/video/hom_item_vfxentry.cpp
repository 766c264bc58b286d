/*
 * Runs an effect or video entry, borrowed from the shared entry source, as a room item. SetImage
 * and SetCustomState only note a file name; Update, called by Tick and OnVisibleChanged, has
 * LoadPending swap the entry, applies a waiting seekFrame, ticks the entry and keeps the sync
 * sound and the bars in step. Following another item and restoring a saved frame both hand over
 * their frame through seekFrame, which the next Update consumes. Persistent items record their
 * file and frame when their visibility changes or their actions finish.
 */
#include "hom/items/video/hom_item_vfxentry.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "engine/audio/audio_manager.h"
#include "engine/audio/sound_instance.h"
#include "engine/num/param_set.h"
#include "engine/ui/effect_entries.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/vfs_path.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_spec.h"
#include "hom/save/item_save_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/presentation/noninteractive_scenes_data.h"

namespace hom {

namespace {

constexpr float kSyncTolerance = 0.1f;
constexpr float kInvisible = 0.001f;

// The whole number of the leading digits; -1 for an empty text.
int32_t LeadingNumber(const std::string& text)
{
    if (text.empty())
        return -1;
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        // Capped at each digit, so a long run of digits stops at INT32_MAX and the 64-bit product
        // cannot overflow. "12a" gives 12 and "abc" gives 0.
        value = std::min<int64_t>(value * 10 + (c - '0'), INT32_MAX);
    }
    return static_cast<int32_t>(value);
}

} // namespace

std::vector<std::string> CutsceneEntryTypes()
{
    std::vector<std::string> types = ui::EffectEntrySource::Current().EntryTypes();
    const bool hasVideo = std::any_of(types.begin(), types.end(), [](const std::string& type) {
        return util::EqualsNoCase(type, ui::EffectEntrySource::kVideoType);
    });
    // Video counts as an entry type even if the current source does not list it.
    if (!hasVideo)
        types.emplace_back(ui::EffectEntrySource::kVideoType);
    return types;
}

bool IsCutsceneEntryType(const std::string& kind)
{
    const std::vector<std::string> types = CutsceneEntryTypes();
    return std::any_of(types.begin(), types.end(),
                       [&kind](const std::string& type) { return util::EqualsNoCase(type, kind); });
}

HOMItemVFXEntry::HOMItemVFXEntry(HOMRoom* room, const std::string& entryType)
    : HOMItem(room), entryType(entryType), bars(*this)
{
    HOMItemRegistry::Get().Event(HOMItemRegistry::kRemoved).Subscribe(this, &OnItemRemoved, nullptr);
}

HOMItemVFXEntry::~HOMItemVFXEntry()
{
    HOMItemRegistry::Get().Event(HOMItemRegistry::kRemoved).Unsubscribe(this);
    ReleaseEntry();
    bars.Show(false);
    syncSound.reset();
}

void HOMItemVFXEntry::OnItemRemoved(HOMItem* removed, void* self, void*)
{
    // The event reports other items too, so they are filtered out. An item may outlive its removal
    // from the room, so the bars are released now and not just in the destructor.
    if (removed == self)
        static_cast<HOMItemVFXEntry*>(self)->bars.Show(false);
}

bool HOMItemVFXEntry::HasParam(const char* flag) const
{
    return info && num::ParamSet(info->properties).GetFlag(flag, false);
}

void HOMItemVFXEntry::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y,
                           int32_t w, int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    if (!RoomTestLoadsNoAssets)
        SetImage(SourceName(itemParam, itemImage, itemName));
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    // SetCustomState has already made a restored item persistent, and the record's flag must not
    // undo that.
    if (!persistentRestored)
        persistent = HasParam("Persistent");
}

void HOMItemVFXEntry::ReleaseEntry()
{
    if (!entry)
        return;
    // The hook runs while entry is still set. The pointer is then cleared before the source takes
    // the entry back, so nothing reached from Release can find it here.
    OnEntryReleasing();
    ui::EffectEntrySource::Current().Release(std::exchange(entry, nullptr));
}

ui::EffectEntry* HOMItemVFXEntry::AcquireEntry(const std::string& name)
{
    return ui::EffectEntrySource::Current().Acquire(entryType, name);
}

void HOMItemVFXEntry::LoadPending()
{
    if (!pending)
        return;
    const std::string name = std::move(pendingFile);
    pendingFile.clear();
    pending = false;
    loadFailed = false;
    bars.Show(false);
    scene = nullptr;
    syncSound.reset();
    // An empty name takes away bars, scene and sync sound but keeps the entry already loaded.
    if (name.empty())
        return;
    HOMItem::SetImage(name);
    ReleaseEntry();
    entry = AcquireEntry(name);
    loadFailed = entry == nullptr;
    if (!entry)
        return;
    if (FollowsOtherItem())
        FollowLeader();
    OnEntryLoaded();
    scene = NonInteractiveScenesData::Get().Find(name);
    ReadParams();
    // Comes after ReadParams because the sound copies the entry's looping state, which ForceLoop
    // and ForceNoLoop may have changed.
    SetUpSyncSound(name);
    if (room) {
        PreloadResources();
        Site()->RequestRefresh();
    }
}

void HOMItemVFXEntry::ReadParams()
{
    if (!entry || !info)
        return;
    entry->SetCanSkip(HasParam("CanSkip"));
    // ForceLoop wins if both flags are set; with neither, the entry keeps its own looping state.
    if (HasParam("ForceLoop"))
        entry->SetLooping(true);
    else if (HasParam("ForceNoLoop"))
        entry->SetLooping(false);
}

void HOMItemVFXEntry::SetUpSyncSound(const std::string& file)
{
    if (!entry || file.empty())
        return;
    // A file with the base name "intro" looks for a sound called "intro_sync"; if there is none,
    // the item plays without a sync sound.
    const std::string sound = vfs::GetBaseName(file) + "_sync";
    if (!audio::AudioManager::Get().HasSound(sound))
        return;
    syncSound = std::make_unique<audio::SoundInstance>(sound, kSyncTolerance);
    syncSound->SetSound(sound, entry->IsLooping(), true);
}

void HOMItemVFXEntry::FollowLeader()
{
    HOMItem* leader = parent;
    const num::ParamSet params(info ? info->properties : std::string());
    // SyncTo takes precedence over the parent. A name that is missing, is this item itself or has
    // the wrong kind is logged, while an unsuitable parent is passed over silently.
    if (params.Find("SyncTo")) {
        const std::string syncTo = params.GetString("SyncTo", "");
        leader = room ? FindItemByName(Site()->RoomItems(), syncTo) : nullptr;
        if (!leader || leader == this || !IsCutsceneEntryType(leader->GetKindName())) {
            LOG_MSG(util::MSG_BADDATA, "hom_item_vfxentry")
                << "Unabled to sync vfx item '" << name << "' with item '" << syncTo << "' !!";
            return;
        }
    } else if (!leader || !IsCutsceneEntryType(leader->GetKindName())) {
        return;
    }
    // A matching kind name does not prove the class, so the cast is checked. A leader without an
    // entry has no time to follow.
    auto* followed = dynamic_cast<HOMItemVFXEntry*>(leader);
    if (!followed || !followed->entry)
        return;
    // The entry moves to the leader's time at once, and the waiting frame makes the next seek in
    // Update land on the same frame number.
    seekFrame = followed->GetCurrentFrame();
    entry->Seek(followed->entry->Time());
}

int32_t HOMItemVFXEntry::GetCurrentFrame() const { return entry ? entry->CurrentFrame() : 0; }

bool HOMItemVFXEntry::CountsAllObjects() const { return entry && entry->CanSkip(); }

bool HOMItemVFXEntry::IsAtEnd() const { return entry && entry->CurrentFrame() >= entry->FrameCount(); }

void HOMItemVFXEntry::Update(float dt, bool force)
{
    const bool wasUpdating = updating;
    updating = true;
    LoadPending();
    if (!entry) {
        bars.Show(false);
        syncSound.reset();
        updating = wasUpdating;
        return;
    }
    // A value of -1 means that no seek is waiting. Frame 45 at 0.04 seconds a frame seeks to 1.8
    // seconds, and the reset makes it happen once.
    if (seekFrame >= 0) {
        entry->Seek(entry->FrameTime() * static_cast<float>(seekFrame));
        seekFrame = -1;
        if (room)
            Site()->RequestRefresh();
    }
    const int32_t before = GetCurrentFrame();
    // A forced update ticks the entry even when paused, so an item shown while paused is still
    // brought up to date.
    if (force || !Paused) {
        entry->Tick(dt, force);
        if (syncSound)
            syncSound->SyncToTime(entry->Time(), false);
        if (room && (force || IsPlaying() || GetCurrentFrame() != before))
            Site()->RequestRefresh();
    } else {
        // The entry is still ticked with zero time, then set back to the frame it had before, so a
        // paused item stays on that frame.
        entry->Tick(0.0f, false);
        entry->Seek(entry->FrameTime() * static_cast<float>(before));
        if (syncSound)
            syncSound->SyncToTime(entry->Time(), true);
    }
    updating = wasUpdating;
    // A nested call finds updating still true and leaves the held-back visibility change to the
    // outermost one.
    if (visibilityDeferred && !updating) {
        visibilityDeferred = false;
        OnVisibleChanged();
    }
    // The entry is tested again because the replayed visibility change runs Update once more and
    // may have changed it. Zero time hides the bars, so after a forced update they wait for a
    // normal tick.
    if (scene && entry)
        bars.Show(!Paused && dt > 0.0f && !IsAtEnd(), scene);
}

void HOMItemVFXEntry::Tick(float dt)
{
    // A hidden item is not updated, so a file named meanwhile waits until the item is shown or its
    // animation time is asked for.
    if (IsVisible() || zoomHidden)
        Update(dt, false);
    else
        bars.Show(false);
    HOMItem::Tick(dt);
}

void HOMItemVFXEntry::RenderDebugInfo(const math::Vec2& offset, float viewScale, bool detailed)
{
    HOMItem::RenderDebugInfo(offset, viewScale, detailed);
    if (entry)
        entry->DrawDebug(offset, viewScale);
}

void HOMItemVFXEntry::PreRender(const math::Vec2&, float)
{
    if (entry)
        entry->PreRender();
}

void HOMItemVFXEntry::RenderBody(const math::Vec2&, const math::Vec2& offset, float viewScale)
{
    if (!IsVisible() || !entry)
        return;
    // The item's alpha scales that of its colour: 0.5 and 0.5 draw at 0.25.
    entry->SetColour({colour.x, colour.y, colour.z, alpha * colour.w});
    entry->Draw(offset, viewScale);
}

bool HOMItemVFXEntry::HitTest(const math::Vec2& point)
{
    if (!entry)
        return false;
    // An enabled hotspot replaces the entry's own shape. Without one the item must be visible,
    // active unless inactive items are included, and not almost transparent.
    if (HasEnabledHotspot())
        return HOMItem::HitTest(point);
    if (!IsVisible() || (!Active && !HitTestIncludesInactive) || alpha < kInvisible)
        return false;
    return entry->HitTest(ToRoomSpace(point), CountsAllObjects());
}

void HOMItemVFXEntry::OnClicked(const math::Vec2& point)
{
    // On a skippable entry a click asks for the skip and does not reach the item's normal click
    // handling.
    if (entry && entry->CanSkip())
        entry->RequestSkip();
    else
        HOMItem::OnClicked(point);
}

void HOMItemVFXEntry::OnVisibleChanged()
{
    // Update would be re-entered from here, so a change that arrives while it runs is only noted;
    // Update calls this method again at its end.
    if (updating || visibilityDeferred) {
        visibilityDeferred = true;
        return;
    }
    HOMItem::OnVisibleChanged();
    if (!IsVisible()) {
        if (entry) {
            // Hiding rewinds the entry, so the next showing begins at the start unless a leader or
            // a restored frame says otherwise.
            entry->Rewind();
            entry->StopSounds();
        }
        if (syncSound)
            syncSound->Stop(false);
    } else {
        // Following comes before the restored frame. With a file still pending, LoadPending does
        // the following itself once the new entry exists.
        if (FollowsOtherItem() && entry && !pending)
            FollowLeader();
        else if (persistent && restoredFrame >= 0)
            seekFrame = restoredFrame;
        Update(0.0f, true);
    }
    // Recorded after the update above, so that a newly loaded file is the one named in the save.
    if (persistent)
        RecordSaveString();
}

void HOMItemVFXEntry::FinishActions()
{
    HOMItem::FinishActions();
    if (persistent)
        RecordSaveString();
    if (syncSound)
        syncSound->Stop(true);
}

void HOMItemVFXEntry::RecordSaveString()
{
    if (room)
        HOMItemSaveData::Current().SetItemText(this, HOMItemSaveData::kCustom, GetCustomState());
}

void HOMItemVFXEntry::SetImage(const std::string& fileName)
{
    pendingFile = fileName;
    pending = true;
}

void HOMItemVFXEntry::GetResourceNames(std::vector<std::string>& out)
{
    if (entry)
        out.push_back(entry->Name() + "[" + entryType + "]");
}

bool HOMItemVFXEntry::GetAnimationTime(float& duration, float& time)
{
    // The zero tick lets a newly loaded entry settle without advancing it before its times are
    // read.
    if (pending) {
        LoadPending();
        if (entry)
            entry->Tick(0.0f, false);
    }
    if (!entry)
        return false;
    // The length comes from the frames: 100 frames of 0.04 seconds make 4 seconds.
    duration = static_cast<float>(entry->FrameCount()) * entry->FrameTime();
    time = entry->Time();
    return true;
}

void HOMItemVFXEntry::SetAnimationTime(float t)
{
    if (!entry)
        return;
    const float duration = static_cast<float>(entry->FrameCount()) * entry->FrameTime();
    entry->Seek(std::clamp(t, 0.0f, duration));
}

bool HOMItemVFXEntry::IsAnimated(int32_t loop)
{
    // An entry at its last frame counts as not animated, even when it loops. Before that, a
    // nonzero loop asks whether it loops.
    if (!entry || entry->CurrentFrame() >= entry->FrameCount())
        return false;
    return loop ? entry->IsLooping() : true;
}

std::string HOMItemVFXEntry::GetCustomState()
{
    if (!persistent || !entry)
        return std::string();
    const std::string file = entry->Name();
    if (file.empty())
        return std::string();
    // While a restored frame still waits in seekFrame, the entry has not reached it, so the
    // waiting number is saved: with 30 waiting and the entry at 0, the text gets 30.
    const int32_t frame = (restoredFrame >= 1 && restoredFrame == seekFrame) ? restoredFrame : GetCurrentFrame();
    // This call also changes state: OnVisibleChanged seeks to this frame when a persistent item is
    // shown again.
    restoredFrame = frame;
    if (frame < 0)
        return file;
    // The frame is not negative here, so brackets, at most ten digits and the terminator fit. File
    // "intro" at frame 30 becomes "intro[30]".
    char number[16];
    std::snprintf(number, sizeof number, "[%i]", frame);
    return file + number;
}

void HOMItemVFXEntry::SetCustomState(const std::string& text)
{
    if (text.empty())
        return;
    // Reads back what GetCustomState wrote: "intro[30]" gives file "intro" and frame 30. Plain
    // "intro" gives frame -1, which restores no position, and without a closing bracket the rest
    // of the text is read as the number.
    const size_t open = text.find('[');
    std::string frameText;
    if (open != std::string::npos) {
        const size_t close = text.find(']', open + 1);
        frameText = text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    }
    // Only noted here; the entry is loaded by LoadPending, and the frame is applied when the item
    // is shown.
    pendingFile = text.substr(0, open);
    pending = true;
    persistent = true;
    persistentRestored = true;
    restoredFrame = LeadingNumber(frameText);
}

} // namespace hom
