// Where an item meets the player's item save data: recording a change,
// applying the saved record at initialisation, dropping it at a reset, and
// suspending recording around the unsaved setters. The save data joins here
// once the profile data holds it; until then an item records nothing.
#include "hom/hom_item.h"

namespace hom {

void HOMItem::RecordState() {}

void HOMItem::RestoreSavedState() {}

void HOMItem::ForgetSavedState() {}

int32_t HOMItem::SuspendRecording() { return 0; }

void HOMItem::ResumeRecording(int32_t) {}

} // namespace hom
