#pragma once
// Fills what the save store and the checkpoint code ask of the hidden-object
// layer with the answers of the subsystems that exist: the game state, the
// room cache, the current inventory and the global hints. It also makes the
// room cache and the item registry tell the checkpoint tracker of rooms
// released and items destroyed, so that nothing there points at them. The
// hooks that no subsystem answers yet keep their defaults.
namespace hom {

class HOMRoom;

void InstallProgressLinks();
void RemoveProgressLinks();

// A room-bound keyword's room counts as active: it is the active room of the
// running game state, or the active room is its child or stands above it,
// entered under the same game state.
bool IsKeywordRoomActive(HOMRoom* room);

} // namespace hom
