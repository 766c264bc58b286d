#pragma once
// What the main menu and the game state ask of the play-screen display:
// that it exists, whether one of its panels slides, a global hint and the
// goal notice. The display installs itself here; until one does, the
// default answers that no panel slides and that it shows no hint (the
// room then shows the hint itself), and does nothing else.
#include <string>

#include "engine/ui/service_slot.h"

class WyrHudLink : public ui::ServiceSlot<WyrHudLink> {
public:
    virtual ~WyrHudLink() = default;

    // The menu's first entry: the display is made when it is missing.
    virtual void EnsureDisplay() {}
    // True while a panel of the display slides in or out.
    virtual bool IsPanelSliding() const { return false; }
    // Shows the hint's text as the display's global hint; false when the
    // display did not show it.
    virtual bool ShowGlobalHint(const std::string& /*textKey*/) { return false; }
    // The menu's refresh clears the goal notice.
    virtual void ClearGoalNotice() {}
};
