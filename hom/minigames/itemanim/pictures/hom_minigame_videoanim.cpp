/*
 * Drives a room video in stretches: each newly correct piece moves markIndex to a later entry of
 * the row's frame list, and Tick lets the video run until it reaches that frame. Start resolves
 * the row and the video item, and either leaves both usable or sets finished. OnCorrect only
 * changes the target; pausing and resuming afterwards belong to Tick.
 */
#include "hom/minigames/itemanim/pictures/hom_minigame_videoanim.h"

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/video/hom_item_vfxentry.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/presentation/video_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_videoanim";

} // namespace

void HOMMinigameVideoAnim::Start()
{
    HOMRoom* room = owner ? owner->room : nullptr;
    if (params.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Need video item name for video ItemAnim!";
        finished = true;
        return;
    }
    if (!room) {
        finished = true;
        return;
    }
    data = VideoAnimData::Get().Find(params);
    if (!data) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Cannot find data entry " << params << " for video ItemAnim!";
        finished = true;
        return;
    }
    HOMItem* item = room->FindItem(data->Video, false, nullptr);
    if (!item) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Cannot find video item " << data->Video << " for video ItemAnim!";
        finished = true;
        return;
    }
    // A wrong kind name and a failed cast both end as null, so the one check below covers them.
    video = util::EqualsNoCase(item->GetKindName(), "video") ? dynamic_cast<HOMItemVFXEntry*>(item) : nullptr;
    if (!video) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Item " << data->Video << " should have video type!";
        finished = true;
        return;
    }
    // With marks 10 and 25, Start makes 10 the target at once and the first correct piece selects
    // 25; without Start the first correct piece selects 10.
    markIndex = data->Start ? 0 : -1;
    video->Paused = data->Start;
}

int32_t HOMMinigameVideoAnim::CurrentMark() const
{
    // The index may run past the list: with three marks, index 3 gives -1, which Tick treats as
    // nothing left to play.
    if (!data || markIndex < 0 || markIndex >= static_cast<int32_t>(data->frames.size()))
        return -1;
    return data->frames[static_cast<size_t>(markIndex)];
}

bool HOMMinigameVideoAnim::IsBusy() { return video && !video->Paused; }

bool HOMMinigameVideoAnim::IsAnimatingItem(HOMItem*, int32_t) { return data && data->IsBlocking && IsBusy(); }

void HOMMinigameVideoAnim::Tick(float)
{
    if (!video)
        return;
    const int32_t mark = CurrentMark();
    const bool play = mark >= 0 && video->GetCurrentFrame() < mark;
    // Equal values mean the video is in the wrong state, so the flag is written only when it has
    // to flip.
    if (video->Paused == play)
        video->Paused = !play;
}

bool HOMMinigameVideoAnim::OnCorrect(HOMItem* item, int32_t)
{
    // The set makes a repeated report of the same piece harmless; names that differ only in case
    // count as one piece.
    if (!item || !correct.insert(util::ToLower(item->name)).second)
        return false;
    ++markIndex;
    const int32_t mark = CurrentMark();
    // A restored state shows the mark's frame without playing up to it.
    if (!active && video && mark >= 0)
        video->seekFrame = mark;
    return false;
}

} // namespace hom
