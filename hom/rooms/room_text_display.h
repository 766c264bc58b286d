#pragma once
// Where a room's texts go: the stuck door's tooltip, a wrong pairing's
// message, an item's description under the pointer and the hint texts. A
// text is shown as it stands or, when it is a key of the string table, as
// that key's text. Mode 0 and above is a message; a mode below 0 is a hover
// text, which never replaces a message still on screen. The default shows
// nothing; the program installs its display (not owned) and null again
// before the display goes away, and a game may install its own.
#include <cstdint>
#include <string>

#include "engine/ui/service_slot.h"

namespace hom {

class HOMRoom;

class RoomTextDisplay : public ui::ServiceSlot<RoomTextDisplay> {
public:
    virtual ~RoomTextDisplay() = default;

    // For that many seconds; an empty message takes the text away.
    virtual void ShowText(HOMRoom* /*room*/, const std::string& /*text*/, float /*seconds*/, int32_t /*mode*/) {}
    virtual bool IsShowingText(HOMRoom* /*room*/) { return false; }
};

} // namespace hom
