// Where an item meets the player's item save data (the current profile's,
// else a set that is never written): recording a change, applying the saved
// record at initialisation, dropping it at a reset, keeping a picture an
// action left, and suspending recording around the unsaved setters.
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/hom_item.h"
#include "hom/save/item_save_data.h"

namespace hom {

void HOMItem::RecordState() { HOMItemSaveData::Current().UpdateItem(this); }

void HOMItem::RestoreSavedState() { HOMItemSaveData::Current().RestoreItem(this); }

void HOMItem::SetKeptImage(const std::string& name)
{
    SetImage(name);
    keptImage = name;
    // What the room does while it builds itself is no one's change.
    if (room && !Site()->IsLoading())
        HOMItemSaveData::Current().SetItemText(this, HOMItemSaveData::kImage, keptImage);
}

void HOMItem::ShowKeptImage()
{
    // A room loaded only to check its data loads no pictures.
    if (keptImage.empty() || RoomTestLoadsNoAssets)
        return;
    const std::string own = defaultImage;
    SetImage(keptImage);
    defaultImage = own;
}

void HOMItem::ForgetSavedState() { HOMItemSaveData::Current().RemoveItem(this); }

int32_t HOMItem::SuspendRecording()
{
    HOMItemSaveData& data = HOMItemSaveData::Current();
    const int32_t previous = data.GetMode();
    data.SetMode(HOMItemSaveData::kSuspended);
    return previous;
}

void HOMItem::ResumeRecording(int32_t previous) { HOMItemSaveData::Current().SetMode(previous); }

} // namespace hom
