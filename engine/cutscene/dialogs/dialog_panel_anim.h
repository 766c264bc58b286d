#pragma once
// How a dialog's panel appears, takes its texts and disappears: the panel
// animation kind named by the dialog setting "UIAnimation", made through
// DialogUIAnimFactory. The base ("default") shows and hides the panel at
// once; "slide_down" keeps it on screen between scenes and slides it up
// from below when a scene is shown and down again when an option is chosen,
// holding back a text that arrives while it moves. Main thread only.
#include <string>

#include "engine/num/meta_factory.h"

namespace ui {
class UIWidget;
}

namespace cutscene {

class Dialog;

class DialogUIAnim {
public:
    explicit DialogUIAnim(Dialog* dialog) : dialog(dialog) {}
    virtual ~DialogUIAnim() = default;
    DialogUIAnim(const DialogUIAnim&) = delete;
    DialogUIAnim& operator=(const DialogUIAnim&) = delete;

    // Once, right after creation.
    virtual void Start() {}
    virtual void Tick(float /*dt*/) {}
    virtual void Init(ui::UIWidget* panelWidget, ui::UIWidget* textBubbleWidget, ui::UIWidget* optionBubbleWidget,
                      ui::UIWidget* titleWidget);
    virtual void SetWidgets(ui::UIWidget* panelWidget, ui::UIWidget* textBubbleWidget,
                            ui::UIWidget* optionBubbleWidget);
    // Shows the options (with "DisableUIHide" only the bubbles come and go,
    // otherwise the whole panel), or hides them.
    virtual void ShowOptions(bool show);
    virtual void Hide();
    // On the widget, or the text bubble when none is given.
    virtual void SetText(const std::string& text, ui::UIWidget* widget);
    // On the widget, or the title widget when none is given.
    virtual void SetTitle(const std::string& text, ui::UIWidget* widget);
    // Shows an option widget with its text (on textWidget when given), or
    // hides one that gets no option when "HideOptions" is set.
    virtual void SetOption(ui::UIWidget* widget, bool show, ui::UIWidget* textWidget, const std::string& text);
    virtual void OnSceneShown() {}
    virtual void OnOptionChosen(ui::UIWidget* /*widget*/, ui::UIWidget* /*textWidget*/) {}
    virtual bool IsBusy() const { return false; }
    virtual bool KeepsPanelShown() const { return false; }

    Dialog* dialog;
    ui::UIWidget* panel = nullptr;
    ui::UIWidget* textBubble = nullptr;
    ui::UIWidget* title = nullptr;
    ui::UIWidget* optionBubble = nullptr;
};

class DialogUIGenAnim : public DialogUIAnim {
public:
    using DialogUIAnim::DialogUIAnim;
};

class DialogUIAnimSlide : public DialogUIGenAnim {
public:
    static constexpr float kSlideTime = 0.3f;
    static constexpr float kSettleTime = 0.05f;
    static constexpr float kOvershoot = -0.01f; // the panel rises a little past its place

    using DialogUIGenAnim::DialogUIGenAnim;

    void SetWidgets(ui::UIWidget* panelWidget, ui::UIWidget* textBubbleWidget,
                    ui::UIWidget* optionBubbleWidget) override;
    // Once the panel is still: a slide-in waiting for it starts, and a text
    // waiting for it is set.
    void ShowOptions(bool show) override;
    // Waits for the panel to be still (ShowOptions).
    void SetText(const std::string& text, ui::UIWidget* widget) override;
    void OnSceneShown() override { slideInPending = true; }
    void OnOptionChosen(ui::UIWidget* widget, ui::UIWidget* textWidget) override;
    bool KeepsPanelShown() const override { return true; }

    // Ends the panel's moves and queues the slide in or out.
    virtual void Slide(bool in);
    // One screen height below its place.
    virtual void PlaceOffscreen();

    ui::UIWidget* pendingWidget = nullptr; // null: no text waits
    std::string pendingText;
    bool slideInPending = false;
    bool slidesOff = false;
};

class DialogUIAnimFactory : public num::MetaFactory1<DialogUIAnim, Dialog*> {
public:
    // Built with "default" and "slide_down" at first call.
    static DialogUIAnimFactory& Get();

    // The kind of that key, started; the base kind for a key that is not
    // registered (logged unless empty). The caller owns it.
    DialogUIAnim* Create(const std::string& key, Dialog* dialog) const;

private:
    DialogUIAnimFactory();
};

} // namespace cutscene
