#pragma once
// The hidden-object tutorial's step kinds that show something:
//
//   "message"       the record's message on the panel "tutorial"
//   "message_over"  the same on "tutorial_over"; a click on its bubble
//                   "main_panel" ends the step at once
//   "dialog"        the dialog scene named by the record's Message, over
//                   the active room (none without a room); a Message
//                   naming no scene is bad data and ends the step
//
// Each shows when it fires and is done on the first update after what it
// showed, once seen open, is gone (an end condition may end it earlier).
// A message whose white list names only items of the active room that are
// gone for good is done before it fires: the click it asks for was made.
// While a tutorial message or a dialog shows, the step refuses interrupts.
// Any overlay of the kind counts, not only the step's own. Main thread only.
#include <cstdint>
#include <string>

#include "engine/tutorial/tutorial_event_kinds.h"

namespace ui {
class UIWidget;
}

namespace hom {

class HOMTutorialUI;

// What the kinds share: the record's Message shown when the step fires,
// the step done once what it showed was seen open and is gone.
class HOMTutorialShownStep : public tutorial::TutorialGenMessage {
public:
    using TutorialGenMessage::TutorialGenMessage;

    bool AllowsInterrupt() override { return !IsShowing(); }
    void Update(float dt) override;
    void Fire() override;
    virtual void Show(const std::string& text) = 0;
    virtual bool IsShowing() = 0;

    bool WasShown() const { return shown; }
    bool WasSeen() const { return seen; }

protected:
    bool shown = false;
    bool seen = false;
};

class HOMTutorialMessage : public HOMTutorialShownStep {
public:
    using HOMTutorialShownStep::HOMTutorialShownStep;

    void Update(float dt) override;
    void Show(const std::string& text) override;
    bool IsShowing() override;
};

class HOMTutorialOverMessage : public HOMTutorialMessage {
public:
    using HOMTutorialMessage::HOMTutorialMessage;
    ~HOMTutorialOverMessage() override;

    void Cancel() override;
    void Show(const std::string& text) override;
    void OnClicked(int32_t event, ui::UIWidget* widget);

private:
    ui::UIWidget* mainPanel_ = nullptr; // not owned
    HOMTutorialUI* overlay_ = nullptr;  // owned by the overlay stack
};

class HOMTutorialDialog : public HOMTutorialShownStep {
public:
    using HOMTutorialShownStep::HOMTutorialShownStep;

    void Show(const std::string& text) override;
    bool IsShowing() override;
};

// Adds the three kinds to the step factory, each only while its key is free.
void RegisterTutorialMessageKinds();

} // namespace hom
