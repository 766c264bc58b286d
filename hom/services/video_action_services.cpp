// The item action services' answers for video items.
#include "engine/gameflow/cutscene_videos.h"
#include "engine/ui/effect_entries.h"
#include "hom/services/hom_item_action_services.h"
#include "hom/items/video/hom_item_video.h"

namespace hom {

// Accepts only a video item that has its entry or still has one pending. An item holds one
// listener, so a second call replaces the first.
bool HOMItemActionServices::WatchVideoEnd(HOMItem* item, HOMAction* listener)
{
    auto* video = dynamic_cast<HOMItemVideo*>(item);
    if (!video || (!video->entry && !video->pending))
        return false;
    video->endListener = listener;
    return true;
}

// Clears the slot only while it still holds this listener, so a late call cannot drop one that has
// since taken its place.
void HOMItemActionServices::UnwatchVideoEnd(HOMItem* item, HOMAction* listener)
{
    auto* video = dynamic_cast<HOMItemVideo*>(item);
    if (video && video->endListener == listener)
        video->endListener = nullptr;
}

float HOMItemActionServices::PlayVideoOnce(HOMItem* item)
{
    auto* video = dynamic_cast<HOMItemVideo*>(item);
    float duration = 0.0f, time = 0.0f;
    // The answer is -1 for an item that is no video or gives no animation time.
    if (!video || !video->GetAnimationTime(duration, time))
        return -1.0f;
    video->entry->SetLooping(false);
    video->entry->Rewind();
    return duration;
}

// Fills out only when the answer is kFound; the other two answers leave it as it was.
ItemActionServices::VideoObject HOMItemActionServices::SampleVideoObject(HOMItem* item, const std::string& object,
                                                                        VideoObjectSample& out)
{
    auto* video = dynamic_cast<HOMItemVideo*>(item);
    const gameflow::CutsceneVideo* clip = video ? video->GetVideo() : nullptr;
    if (!clip)
        return VideoObject::kNoEntry;
    gameflow::VideoObjectState state;
    if (!clip->FindObject(object, state))
        return VideoObject::kMissing;
    // Brings alpha from 0..255 to 0..1: 51 becomes 0.2.
    out.alpha = static_cast<float>(state.alpha) / 255.0f;
    out.rotation = state.rotation;
    // Only the x scale counts: 0.5 on an item scaled by 2 gives 1.0.
    out.scale = state.scale.x * video->scale;
    out.screenPos = state.pos;
    out.size = state.size;
    return VideoObject::kFound;
}

} // namespace hom
