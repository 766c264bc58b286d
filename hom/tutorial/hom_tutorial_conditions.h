#pragma once
// What the hidden-object game adds to the tutorial's tables, once, when the
// policy object's data is loaded: the conditions
//
//   keyword[expression]   the keyword expression holds in the profile
//   inventory[item]       the inventory holds the item (not while an item
//                         flies, unless the step pauses the game)
//   roomitem[item]        the item is gone from the active room's screen
//                         (not while an item flies, unless the step pauses)
//   room[name]            the active room has that name
//   minigame[name]        the top minigame's row has that name
//   minigame_type[kind]   the top minigame's row is of that kind
//   logic[expression]     the logic expression holds in the active room
//
// (existing entries are kept), the action "action" (the named action list
// on the target item, or the room's own list without a target), the step
// kinds "message", "message_over" and "dialog" (hom_tutorial_messages.h),
// and the tutorial panels, loaded hidden.
namespace hom {

void RegisterTutorialKinds();

} // namespace hom
