#pragma once
// The effect manager behind the narrow effect interfaces of the layers
// built before it: the effects of the room's effect items and item states,
// the news of overlays shown, and the shatter effect a found item's flight
// ends in. Installed when the policy object's data is loaded, removed (and
// the manager emptied) when it shuts down.
namespace hom {

void InstallEffects();
void RemoveEffects();

} // namespace hom
