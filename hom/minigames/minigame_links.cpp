/*
 * Supplies the default answers of the minigame services: most requests log a warning and return
 * false, null or nothing, so callers must cope with a refusal. The save record queries are the
 * exception and go on to HOMMinigameSaveData, and releasing a layer item acts on the item itself.
 */
#include "hom/minigames/minigame_links.h"

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame";

// Joins two fragments into one sentence, so what must end in its own verb and consequence must
// follow the minigame's name: "Item animation layers are" with layer 3 ends in "draws nothing at
// layer 3".
void LogMissing(const char* what, const HOMMinigameBase& minigame, const std::string& consequence)
{
    LOG_MSG(util::MSG_WARNING, kLog) << what << " not available in this build: minigame '" << minigame.GetName()
                                     << "' " << consequence;
}

} // namespace

bool MinigameLinks::OpenMinigameOver(HOMRoom* room, const std::string& name)
{
    // A null room is allowed and shows as an empty name.
    LOG_MSG(util::MSG_WARNING, kLog) << "Minigame overlays are not available in this build: minigame '" << name
                                     << "' does not open over room '" << (room ? room->GetName() : std::string())
                                     << "'";
    return false;
}

void MinigameLinks::OpenChained(HOMMinigameHolder& /*from*/, const std::string& name, const std::string& /*args*/)
{
    LOG_MSG(util::MSG_WARNING, kLog) << "Minigame overlays are not available in this build: the next minigame '"
                                     << name << "' does not open";
}

// The count and item appear only in the warning; no inventory is changed here.
void MinigameLinks::RequestReward(const std::string& item, int32_t count, HOMRoom* /*room*/)
{
    LOG_MSG(util::MSG_WARNING, kLog) << "The reward popup is not available in this build: " << count << " of '"
                                     << item << "' not given";
}

// The text is not parsed, so a malformed one gets the same null as a good one.
HOMMinigameEndDelay* MinigameLinks::CreateEndEffect(const std::string& text, HOMMinigameBase& minigame)
{
    LogMissing("End effects are", minigame, "plays no end effect '" + text + "'");
    return nullptr;
}

HOMMinigameItemAnim* MinigameLinks::CreateItemAnim(const std::string& text, HOMMinigameBase& minigame)
{
    LogMissing("Item animations are", minigame, "has no item animation '" + text + "'");
    return nullptr;
}

HOMItem* MinigameLinks::CreateItemAnimLayer(HOMMinigameBase& minigame, int32_t layer)
{
    LogMissing("Item animation layers are", minigame, "draws nothing at layer " + std::to_string(layer));
    return nullptr;
}

// Accepts null because CreateItemAnimLayer here returns it, so a caller can hand back whatever it
// got. The item is killed, not deleted, and the caller's pointer is not reset.
void MinigameLinks::ReleaseItemAnimLayer(HOMItem* layer)
{
    if (!layer)
        return;
    layer->Kill();
}

// The registry is asked by the row's address, here and in GetSaveRecord, so both should be given
// the same row object.
bool MinigameLinks::HasSaveRecordKind(const MinigameInfo& row) { return HOMMinigameSaveData::Instance().HasRecordKind(&row); }

AbstractMinigameSave* MinigameLinks::GetSaveRecord(const MinigameInfo& row)
{
    return HOMMinigameSaveData::Instance().GetRecord(&row);
}

// No overlay starts, so nothing here will call the minigame back about the video's end; a caller
// that waits for it has to check for null.
HOMVideoOverlay* MinigameHintVideos::Start(HOMMinigameBase& minigame, const std::string& video,
                                           const std::string& /*panel*/)
{
    LogMissing("Video overlays are", minigame, "shows no hint video '" + video + "'");
    return nullptr;
}

// The room is only named in the warning, and its actions are left untouched.
void MinigameLinks::SkipRoomActions(HOMRoom* room)
{
    LOG_MSG(util::MSG_WARNING, kLog) << "Skipping actions is not available in this build: room '"
                                     << (room ? room->GetName() : std::string()) << "' runs its actions on";
}

// False tells the caller that nothing was switched off, so there is nothing to switch on again.
bool MinigameLinks::DisableTouchScroll(HOMMinigameBase& minigame)
{
    LogMissing("Touch scrolling is", minigame, "has none to switch off");
    return false;
}

} // namespace hom
