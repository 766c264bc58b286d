#pragma once
// The item kinds that play videos and cutscenes: "container", "video",
// "videoswitch", "cutscene", "stream" and one kind per cutscene entry type
// the entry source knows; and the cutscene element "roomitem". Made when
// the item factory is built; registering again adds the entry types of a
// source installed since (keys already taken stay as they are).
namespace hom {

class HOMItemFactory;

void RegisterVideoKinds(HOMItemFactory& factory);
// The cutscene bars' view of the video items' players; off goes back to
// the default, which has none.
void InstallVideoPlayers(bool on);

} // namespace hom
