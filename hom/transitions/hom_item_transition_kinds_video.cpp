// The kind that plays a short cutscene video in place of the item.
#include <cmath>

#include "engine/gameflow/cutscene_videos.h"
#include "engine/util/log.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/tables/items/item_data.h"
#include "hom/transitions/hom_item_transition_kinds.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_transition";

// A bare name is a cutscene description of the cutscene folder.
std::string VideoFile(std::string name)
{
    // Both tests look at the whole string: "intro" becomes "cutscenes/intro.lua", "extra/intro"
    // becomes "extra/intro.lua", and "extra/intro.lua" passes unchanged.
    if (name.find('/') == std::string::npos)
        name = "cutscenes/" + name;
    if (name.find('.') == std::string::npos)
        name += ".lua";
    return name;
}

std::string InventoryNameOf(const ItemInfo* record)
{
    // An empty name stands for "nothing to deliver", also for a null record or one that is not an
    // inventory item.
    return record && record->isInventory ? DeliveredName(*record) : std::string();
}

} // namespace

void HOMItemTransitionVideo::OnStart()
{
    std::string name = params;
    if (name.empty())
        name = item ? item->name : (info ? info->name : std::string());
    if (name.empty()) {
        LOG_MSG(util::MSG_WARNING, kLog) << "No video name, cannot start video transition!!";
    } else {
        video = gameflow::CutsceneVideos::Current().GetVideo(VideoFile(name));
        if (!video)
            LOG_MSG(util::MSG_WARNING, kLog) << "Cannot find video '" << name << "' for video transition!!";
    }
    deliveredName = InventoryNameOf(info);
    if (deliveredName.empty())
        deliveredName = InventoryNameOf(item ? item->info : nullptr);
    // The unit is added now without being shown, and delivered in OnComplete. When the inventory
    // refuses it the name is cleared, which keeps OnComplete from delivering something that was
    // not added.
    if (!deliveredName.empty() && HOMInventory::HasCurrent() &&
        !HOMInventory::Current().AddItem(deliveredName, false, 1))
        deliveredName.clear();
    HideItem();
}

void HOMItemTransitionVideo::Tick(float dt)
{
    if (video) {
        video->Advance(dt);
        elapsed += dt;
        const float frameTime = video->FrameTime();
        const float frames = static_cast<float>(video->FrameCount());
        // Rounding up ends the video once its last frame begins: with 50 frames of 0.04 seconds,
        // 1.95 seconds give 49 and play on, 1.97 give 50 and finish. A frame time of zero or less
        // counts as fully played, which avoids the division.
        const float played = frameTime > 0.0f ? std::ceil(elapsed / frameTime) : frames;
        if (played < frames)
            return;
    }
    // Without a video the first tick already ends the transition.
    Finish();
}

void HOMItemTransitionVideo::Render(const math::Vec2& offset, float scale)
{
    if (video)
        video->Render(offset * -scale);
}

void HOMItemTransitionVideo::OnComplete()
{
    if (!deliveredName.empty() && HOMInventory::HasCurrent())
        DeliverToInventory(room, deliveredName);
}

} // namespace hom
