#pragma once
// What the application and its window handler ask of the game flow
// manager: one frame of the current state, the focus notices and the focus
// time stamp, whether the current state lets sound resume, the engine's
// Yes/No box, and the manager's shut-down. The manager implements it and
// installs itself; until then the default draws and ticks nothing.
#include <string>

#include "engine/ui/service_slot.h"

namespace app {

class FlowLink : public ui::ServiceSlot<FlowLink> {
public:
    using Answer = void (*)(void* user);

    virtual ~FlowLink() = default;

    // One frame: popups, transition, the current state's tick, input
    // dispatch, rendering, the pending state change, audio and video.
    virtual void Tick();
    // Exits the current state and deletes every state.
    virtual void Shutdown();

    // The frame timer's total when the window gained focus; the states stay
    // paused for a moment after it.
    virtual void SetFocusTime(float seconds);
    // The current state's focus hooks; nothing without a current state.
    virtual void OnFocusLost();
    virtual void OnFocusGained();
    // True without a current state.
    virtual bool AllowsAudioResume() const;

    // Shows the engine's Yes/No box with text keys; `onYes` runs when the
    // player answers yes. False when no box could be shown.
    virtual bool ShowYesNo(const std::string& textKey, const std::string& yesKey, const std::string& noKey,
                           Answer onYes, void* user);
};

} // namespace app
