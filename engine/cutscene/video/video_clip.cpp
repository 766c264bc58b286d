/*
 * Lets the game flow drive cutscene videos through a thin adapter per video, and shares one
 * running video among requests for the same file. A request by name first drops held pointers the
 * cache no longer lists as in use, then looks for a held video with the same path, and only then
 * acquires one. Because the cache may delete videos, a held pointer is checked against its in-use
 * list before it is followed or released. Key events reach the game flow through a static callback
 * that forwards to the handler last set.
 */
#include "engine/cutscene/video/video_clip.h"

#include <algorithm>

#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/cutscene/video/vid_keyframe_sequence.h"
#include "engine/cutscene/video/vidobj_base.h"
#include "engine/cutscene/video/video.h"
#include "engine/util/string_utils.h"

namespace cutscene {

// --- One video ----------------------------------------------------------------------------

int32_t VideoClip::FrameCount() const { return video_.frameCount; }

float VideoClip::FrameTime() const { return video_.frameDuration; }

int32_t VideoClip::CurrentFrame() const { return video_.GetCurrentFrame(); }

void VideoClip::Advance(float dt) { video_.Tick(dt, false); }

void VideoClip::Render(const math::Vec2& pos) { video_.Render(pos, 1.0f); }

// Looping wins over the end test: a looping video on its last frame still plays, while a paused
// one never does.
bool VideoClip::IsPlaying() const { return !video_.paused && (video_.looping || !video_.IsAtEnd()); }

bool VideoClip::Restart()
{
    video_.Restart();
    return true;
}

void VideoClip::SetEventHandler(EventHandler handler, void* user)
{
    handler_ = handler;
    user_ = user;
    // Callback and user pointer change together, so a null handler detaches the clip from the
    // video completely.
    video_.triggerCallback = handler ? &OnTrigger : nullptr;
    video_.triggerUser = handler ? this : nullptr;
}

int32_t VideoClip::OnTrigger(VidObjBase* /*object*/, const VidKeyframe* key, void* self)
{
    auto* clip = static_cast<VideoClip*>(self);
    // Keys without an event name are passed over in silence.
    if (clip->handler_ && key && !key->triggerEvent.empty())
        clip->handler_(key->triggerEvent, clip->user_);
    return 0;
}

bool VideoClip::FindObject(const std::string& name, gameflow::VideoObjectState& out) const
{
    const VidObjBase* object = video_.FindObject(name);
    if (!object)
        return false;
    out.pos = object->position;
    out.size = object->size;
    out.rotation = object->rotation;
    out.scale = object->scale;
    // Alpha is the top byte of the colour: 0x80FFFFFF gives 128.
    out.alpha = static_cast<uint8_t>(object->colour >> 24);
    return true;
}

void VideoClip::SetVoice(const std::string& sound, audio::VOLipSync* lipSync, const std::string& visual)
{
    video_.SetVoice(visual, lipSync, sound);
}

// --- The service --------------------------------------------------------------------------

VideoClips& VideoClips::Get()
{
    static VideoClips clips(VFXEntryCacheSet::Get());
    return clips;
}

gameflow::CutsceneVideo* VideoClips::GetVideo(const std::string& name)
{
    // Videos the cache deleted meanwhile (a clear at shut-down) are gone.
    const VFXEntryCache* cache = caches_.FindCache(Video::kKind);
    // Compares addresses only and never follows the pointer, which may be dangling. With no cache
    // for the kind, nothing counts as in use.
    const auto inUse = [cache](const Video* video) {
        return cache && std::find(cache->inUse.begin(), cache->inUse.end(), video) != cache->inUse.end();
    };
    // Must come before the search below, which reads fileName through each pointer left in the
    // list.
    held_.erase(std::remove_if(held_.begin(), held_.end(), [&](const Video* v) { return !inUse(v); }), held_.end());

    const std::string path = VFXEntryCache::MakePath(name);
    for (Video* video : held_) {
        if (util::EqualsNoCase(video->fileName, path)) {
            video->Restart();
            return &video->Clip();
        }
    }
    VFXEntry* entry = caches_.Acquire(Video::kKind, name);
    auto* video = dynamic_cast<Video*>(entry);
    if (!video) {
        caches_.Release(entry);
        return nullptr;
    }
    held_.push_back(video);
    return &video->Clip();
}

gameflow::CutsceneVideo* VideoClips::VideoOfEntry(ui::EffectEntry* entry)
{
    auto* video = dynamic_cast<Video*>(entry);
    return video ? &video->Clip() : nullptr;
}

void VideoClips::ReleaseAll()
{
    const VFXEntryCache* cache = caches_.FindCache(Video::kKind);
    std::vector<Video*> held;
    // Emptying the member first means held_ no longer names these videos while they are being
    // released.
    held.swap(held_);
    for (Video* video : held)
        if (cache && std::find(cache->inUse.begin(), cache->inUse.end(), video) != cache->inUse.end())
            caches_.Release(video);
}

} // namespace cutscene
