/*
 * Shows, hides and moves a dialog's panel and puts texts on its widgets. The factory makes the
 * kind for a key and starts it before it has widgets; Init hands them over through the virtual
 * SetWidgets, which lets the sliding kind also park the panel below the screen. That kind notes
 * its work in slideInPending and pendingWidget, and ShowOptions carries it out when the panel has
 * no movers. ShowOptions therefore has to be called again after a move ends, or the waiting slide
 * and text stay undone.
 */
#include "engine/cutscene/dialogs/dialog_panel_anim.h"

#include "engine/cutscene/dialogs/dialog_scene_data.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"

namespace cutscene {

namespace {

void SetShown(ui::UIWidget* widget, bool shown)
{
    if (!widget)
        return;
    if (shown)
        widget->Show();
    else
        widget->Hide();
}

} // namespace

// --- The default kind ---------------------------------------------------------------

void DialogUIAnim::Init(ui::UIWidget* panelWidget, ui::UIWidget* textBubbleWidget, ui::UIWidget* optionBubbleWidget,
                        ui::UIWidget* titleWidget)
{
    SetWidgets(panelWidget, textBubbleWidget, optionBubbleWidget);
    title = titleWidget;
}

void DialogUIAnim::SetWidgets(ui::UIWidget* panelWidget, ui::UIWidget* textBubbleWidget,
                              ui::UIWidget* optionBubbleWidget)
{
    panel = panelWidget;
    textBubble = textBubbleWidget;
    optionBubble = optionBubbleWidget;
}

void DialogUIAnim::ShowOptions(bool show)
{
    // A kind that keeps its panel shown, as the sliding one does, turns ShowOptions(false) into a
    // show.
    const bool shown = show || KeepsPanelShown();
    if (DialogSceneData::Get().GetData().DisableUIHide) {
        SetShown(panel, true);
        SetShown(textBubble, shown);
        SetShown(optionBubble, shown);
    } else {
        SetShown(panel, shown);
    }
}

void DialogUIAnim::Hide() { SetShown(panel, false); }

void DialogUIAnim::SetText(const std::string& text, ui::UIWidget* widget)
{
    if (ui::UIWidget* target = widget ? widget : textBubble)
        target->SetText(text);
}

void DialogUIAnim::SetTitle(const std::string& text, ui::UIWidget* widget)
{
    if (ui::UIWidget* target = widget ? widget : title)
        target->SetText(text);
}

void DialogUIAnim::SetOption(ui::UIWidget* widget, bool show, ui::UIWidget* textWidget, const std::string& text)
{
    if (!show) {
        // Without HideOptions, a widget that gets no option is left just as it is, old text
        // included.
        if (widget && DialogSceneData::Get().GetData().HideOptions)
            widget->Hide();
        return;
    }
    if (widget)
        widget->Show();
    if (ui::UIWidget* target = textWidget ? textWidget : widget)
        target->SetText(text);
}

// --- "slide_down" -------------------------------------------------------------------

void DialogUIAnimSlide::SetWidgets(ui::UIWidget* panelWidget, ui::UIWidget* textBubbleWidget,
                                   ui::UIWidget* optionBubbleWidget)
{
    DialogUIGenAnim::SetWidgets(panelWidget, textBubbleWidget, optionBubbleWidget);
    PlaceOffscreen();
}

void DialogUIAnimSlide::ShowOptions(bool show)
{
    DialogUIGenAnim::ShowOptions(show);
    // While the panel still slides out, the next slide-in and its text both wait, so the old text
    // stays on the panel until it has left.
    if (!panel || panel->HasMovers())
        return;
    if (slideInPending) {
        Slide(true);
        slideInPending = false;
    }
    // The slide-in was queued just above, yet the text is set in this same call, so the panel
    // comes up already showing the new text.
    if (pendingWidget) {
        pendingWidget->SetText(pendingText);
        pendingWidget = nullptr;
        pendingText.clear();
    }
}

void DialogUIAnimSlide::SetText(const std::string& text, ui::UIWidget* widget)
{
    // One text can wait at a time: a second call before the panel is still replaces the first.
    pendingWidget = widget ? widget : textBubble;
    pendingText = text;
}

void DialogUIAnimSlide::OnOptionChosen(ui::UIWidget* /*widget*/, ui::UIWidget* /*textWidget*/)
{
    Slide(false);
    // Drops a slide-in that has not begun; the next OnSceneShown asks for one again.
    slideInPending = false;
}

void DialogUIAnimSlide::Slide(bool in)
{
    if (!panel)
        return;
    panel->ClearMovers();
    if (slidesOff)
        return;
    const math::Vec2 below(0.0f, 1.0f), above(0.0f, kOvershoot), home(0.0f, 0.0f);
    if (in) {
        // Going in, y runs from 1 to -0.01 in 0.3 seconds and settles at 0 in another 0.05, so
        // 0.35 in all; going out takes the same path backwards.
        ui::UIWidget::StartMove(panel, 0.0f, kSlideTime, below, above);
        ui::UIWidget::StartMove(panel, 0.0f, kSettleTime, above, home);
    } else {
        ui::UIWidget::StartMove(panel, 0.0f, kSettleTime, home, above);
        ui::UIWidget::StartMove(panel, 0.0f, kSlideTime, above, below);
    }
}

void DialogUIAnimSlide::PlaceOffscreen()
{
    if (panel)
        panel->SetLocalPos({0.0f, 1.0f});
}

// --- The factory --------------------------------------------------------------------

namespace {

template <typename Kind> DialogUIAnim* Make(Dialog* dialog) { return new Kind(dialog); }

} // namespace

DialogUIAnimFactory& DialogUIAnimFactory::Get()
{
    static DialogUIAnimFactory factory;
    return factory;
}

DialogUIAnimFactory::DialogUIAnimFactory()
{
    Register("default", &Make<DialogUIAnim>);
    Register("slide_down", &Make<DialogUIAnimSlide>);
}

DialogUIAnim* DialogUIAnimFactory::Create(const std::string& key, Dialog* dialog) const
{
    // Named through the base because a plain Create would find this method and call itself without
    // end.
    DialogUIAnim* anim = MetaFactory::Create(key, dialog);
    if (!anim) {
        if (!key.empty())
            LOG_MSG(util::MSG_BADDATA, "dialog")
                << "Unknown dialog panel animation " << key << ": the panel shows and hides at once";
        anim = new DialogUIAnim(dialog);
    }
    anim->Start();
    return anim;
}

} // namespace cutscene
