#pragma once
// What the flow, the states and the application ask of the popup manager:
// carry out the queued show and hide requests once per frame, close the
// top popup on the back key, bind buttons that open popups, count the open
// popups, and show the engine's prompt and Yes/No boxes. The popup manager
// (ui_popup_manager.h) implements it; the application installs it. Without
// it there are no popups: the frame has nothing to carry out, the back key
// closes nothing, and a binding, a prompt or a Yes/No box is refused with a
// line in the log.
#include <cstdint>
#include <string>

#include "engine/gameflow/flow_callback.h"
#include "engine/ui/service_slot.h"

namespace ui { class UIWidget; }

namespace gameflow {

class PopupLink : public ui::ServiceSlot<PopupLink> {
public:
    using Answer = void (*)(void* user);

    virtual ~PopupLink() = default;

    virtual void Tick() {}
    // True when the back key closed a popup.
    virtual bool CloseTopPopup() { return false; }
    // Releasing the button runs `click` (with no argument), then shows the
    // popup with `result` as the request's callback.
    virtual void RegisterPopupButton(ui::UIWidget* button, const std::string& popup, const FlowCallback& click,
                                     const FlowCallback& result);
    virtual int32_t CountOpen() const { return 0; }
    // The prompt box; the keys are looked up in the text table.
    virtual void ShowPrompt(const std::string& titleKey, const std::string& textKey, const std::string& buttonKey);
    // The Yes/No box; `onYes` runs on a yes. False when no box was shown.
    virtual bool ShowYesNo(const std::string& textKey, const std::string& yesKey, const std::string& noKey,
                           Answer onYes, void* user);
};

} // namespace gameflow
