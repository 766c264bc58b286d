#pragma once
// What the item action kinds share: how they read their row's text
// arguments, and the creation callback the factory keeps for each key.
#include <string>

namespace hom {

class HOMAction;
class HOMItem;
class HOMRoom;
struct ActionInfo;

// A yes/no argument: yes when not empty and not beginning with "0".
inline bool IsYes(const std::string& text) { return !text.empty() && text[0] != '0'; }

// The factory's creation callback for a kind, with the variant's fixed
// constructor arguments after the item, row and room.
template <typename Kind, auto... Variant> HOMAction* MakeKind(HOMItem* item, ActionInfo* row, HOMRoom* room)
{
    return new Kind(item, row, room, Variant...);
}

} // namespace hom
