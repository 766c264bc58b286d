#include "engine/tutorial/tutorial_event_kinds.h"

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/tutorial/tutorial.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"

namespace tutorial {

namespace {

using gameflow::UIPopupManager;

template <typename Kind> TutorialEvent* Make(Tutorial* tutorial, TutorialInfo* record)
{
    return new Kind(tutorial, record);
}

// A box that could not open would leave its step waiting for ever.
void LogNoBox(const TutorialInfo& record, const char* box)
{
    LOG_MSG(util::MSG_ERROR, "tutorial_event_kinds")
        << "Tutorial step " << record.Name << " cannot show its " << box << "; the step ends without an answer";
}

// The answer the box would give the step, if it still names the step.
void Forget(UIPopupManager::Callback& answer, const void* step)
{
    if (answer.object == step)
        answer = UIPopupManager::Callback();
}

} // namespace

void RegisterEngineEventKinds(TutorialEvent::Factory& factory)
{
    factory.Register("default", &Make<TutorialEventDefault>);
    factory.Register("prompt", &Make<TutorialPrompt>);
    factory.Register("starter", &Make<TutorialStarter>);
    factory.Register("wait", &Make<TutorialEvent>);
}

// --- default ---------------------------------------------------------------------

void TutorialEventDefault::Fire()
{
    TutorialEvent::Fire();
    done = true;
}

// --- prompt ----------------------------------------------------------------------

// The box goes with its step: left open, its OK would answer no one. A box
// asked for since by someone else is left alone.
TutorialPrompt::~TutorialPrompt()
{
    UIPopupManager& popups = UIPopupManager::Get();
    if (!asked_ || popups.promptCallback.object != this)
        return;
    popups.promptCallback = UIPopupManager::Callback();
    popups.showRequests.Remove(UIPopupManager::kPromptName, true);
    popups.HidePopup(UIPopupManager::kPromptName, gameflow::FlowCallback(), false);
}

void TutorialPrompt::Fire()
{
    TutorialEvent::Fire();
    if (record->Message.empty()) {
        done = true;
        return;
    }
    const UIPopupManager::Callback ok{this, &OnOk};
    asked_ = UIPopupManager::Get().ShowPrompt(util::Utf8ToWide(record->Name), util::Utf8ToWide(record->Message),
                                              u"OK_TXT", ok, false, true, true) != nullptr;
    if (!asked_) {
        LogNoBox(*record, "prompt box");
        done = true;
    }
}

void TutorialPrompt::OnOk(void* self, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    static_cast<TutorialPrompt*>(self)->done = true;
}

// --- starter ---------------------------------------------------------------------

TutorialStarter::~TutorialStarter()
{
    if (!asked_)
        return;
    UIPopupManager& popups = UIPopupManager::Get();
    Forget(popups.yesCallback, this);
    Forget(popups.noCallback, this);
}

void TutorialStarter::Fire()
{
    // The action and the step-fired notice wait for a yes.
    fired = true;
    if (record->Message.empty()) {
        done = true;
        return;
    }
    const UIPopupManager::Callback yes{this, &OnYes};
    const UIPopupManager::Callback no{this, &OnNo};
    asked_ = UIPopupManager::Get().ShowYesNo(util::Utf8ToWide(record->Message), yes, no, false, u"YES_TXT",
                                             u"NO_TXT", true, true) != nullptr;
    if (!asked_) {
        LogNoBox(*record, "yes/no question");
        done = true;
    }
}

// The step is marked done before the tutorial hears the answer: a tutorial
// may drop its steps in answer.
void TutorialStarter::OnYes(void* self, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    auto* step = static_cast<TutorialStarter*>(self);
    step->TutorialEvent::Fire();
    step->done = true;
    if (Tutorial* owner = step->tutorial)
        owner->OnAccepted();
}

void TutorialStarter::OnNo(void* self, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    auto* step = static_cast<TutorialStarter*>(self);
    step->done = true;
    if (Tutorial* owner = step->tutorial)
        owner->Decline();
}

} // namespace tutorial
