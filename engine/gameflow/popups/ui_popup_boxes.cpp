// The prompt and the Yes/No box: popups of fixed names and widgets whose
// buttons answer through the caller's callbacks, and the popup link's
// forms of both.
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"

namespace gameflow {

namespace {

constexpr const char* kShownYesNo = "YesNo";

// The box may not open while the state changes, unless it is allowed to.
bool Refused(const UIPopup& popup) { return GameFlowManager::Get().IsChanging() && !popup.showDuringTransition; }

// The text goes to the button's "<name>_txt" child when it has one (the
// button's own text is emptied); that child, or null.
ui::UIWidget* SetButtonText(ui::UIWidget& button, const std::u16string& text)
{
    ui::UIWidget* inner = button.FindChild(button.GetName() + "_txt");
    if (inner == &button)
        inner = nullptr;
    if (inner) {
        inner->SetTextW(text);
        button.SetText("");
    } else {
        button.SetTextW(text);
    }
    return inner;
}

} // namespace

UIPopup* UIPopupManager::ShowPrompt(const std::u16string& title, const std::u16string& message,
                                    const std::u16string& button, const Callback& callback, bool immediate,
                                    bool takeFocus, bool modal)
{
    UIPopup* popup = FindPopup(kPromptName, false, true);
    if (!popup || !popup->root) {
        LOG_MSG(util::MSG_ERROR, "ui_popup") << "No valid prompt box created!";
        return nullptr;
    }
    if (Refused(*popup))
        return nullptr;
    popup->SetChildText("namebox", title, "");
    popup->SetChildText("messagebox", message, "");
    popup->SetChildText("btn_ok", button, "_txt");
    for (const char* buttonName : {"btn_ok", "close_btn"})
        if (ui::UIWidget* pressed = popup->FindChild(buttonName))
            pressed->SetEventCallback<&UIPopupManager::OnPromptButton>(ui::kEventLmbRelease, this);
    popup->ClearNavigation();
    popup->AddNavigationWidget("btn_ok");
    popup->modal = modal;
    popup->SetCloseWidget(popup->FindChild("btn_ok"), ui::kEventLmbRelease);
    ShowPopup(kPromptName, FlowCallback(), immediate, takeFocus);
    promptCallback = callback;
    return popup;
}

UIPopup* UIPopupManager::ShowYesNo(const std::u16string& question, const Callback& onYes, const Callback& onNo,
                                   bool immediate, const std::u16string& yesLabel, const std::u16string& noLabel,
                                   bool takeFocus, bool modal)
{
    UIPopup* popup = FindPopup(kYesNoName, false, true);
    if (!popup || !popup->root) {
        LOG_MSG(util::MSG_ERROR, "ui_popup") << "No valid yes/no box created!";
        return nullptr;
    }
    if (Refused(*popup))
        return nullptr;
    ui::UIWidget* no = popup->FindChild("NoWidget");
    ui::UIWidget* yes = popup->FindChild("YesWidget");
    ui::UIWidget* text = popup->FindChild("YesNoText");
    if (!no || !yes || !text) {
        LOG_MSG(util::MSG_ERROR, "ui_popup") << "The Yes/No box is missing required widgets!";
        return nullptr;
    }
    noButton = no;
    yesButton = yes;
    noText = SetButtonText(*no, noLabel);
    yesText = SetButtonText(*yes, yesLabel);
    for (ui::UIWidget* button : {no, yes, popup->FindChild("close_btn")})
        if (button)
            button->SetEventCallback<&UIPopupManager::OnYesNoButton>(ui::kEventLmbRelease, this);
    yesCallback = onYes;
    noCallback = onNo;
    text->SetTextW(question);
    popup->ClearNavigation();
    popup->AddNavigationWidget("YesWidget");
    popup->AddNavigationWidget("NoWidget");
    popup->modal = modal;
    // The back key answers no.
    popup->SetCloseWidget(no, ui::kEventLmbRelease);
    ShowPopup(kShownYesNo, FlowCallback(), immediate, takeFocus);
    return popup;
}

// Each answer is given once: the callbacks are let go before they run, so
// that none is kept for an object that may be gone by the next question,
// and a callback that asks again keeps its new question's callbacks.
void UIPopupManager::OnPromptButton(int32_t event, ui::UIWidget* widget)
{
    const Callback answer = promptCallback;
    promptCallback = Callback();
    if (answer.function)
        answer.function(answer.object, event, widget);
    HidePopup(kPromptName, FlowCallback(), false);
}

void UIPopupManager::OnYesNoButton(int32_t event, ui::UIWidget* widget)
{
    const Callback answer = widget && widget == yesButton ? yesCallback : noCallback;
    yesCallback = Callback();
    noCallback = Callback();
    if (answer.function)
        answer.function(answer.object, event, widget);
    HidePopup(kShownYesNo, FlowCallback(), false);
}

// --- PopupLink --------------------------------------------------------------------------

void UIPopupManager::ShowPrompt(const std::string& titleKey, const std::string& textKey,
                                const std::string& buttonKey)
{
    ShowPrompt(util::Utf8ToWide(titleKey), util::Utf8ToWide(textKey), util::Utf8ToWide(buttonKey), Callback(), false,
               true, true);
}

bool UIPopupManager::ShowYesNo(const std::string& textKey, const std::string& yesKey, const std::string& noKey,
                               Answer onYes, void* user)
{
    Callback yes;
    if (onYes) {
        yes.object = this;
        yes.function = &OnLinkYes;
    }
    if (!ShowYesNo(util::Utf8ToWide(textKey), yes, Callback(), false, util::Utf8ToWide(yesKey),
                   util::Utf8ToWide(noKey), true, true))
        return false;
    linkAnswer_ = onYes;
    linkUser_ = user;
    return true;
}

void UIPopupManager::OnLinkYes(void* self, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    auto* manager = static_cast<UIPopupManager*>(self);
    const Answer answer = manager->linkAnswer_;
    void* user = manager->linkUser_;
    manager->linkAnswer_ = nullptr;
    manager->linkUser_ = nullptr;
    if (answer)
        answer(user);
}

} // namespace gameflow
