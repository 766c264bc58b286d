#include "hom/rooms/hom_room_text_widget.h"

#include "engine/ui/movers/ui_mover.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"

namespace hom {

namespace {

// Takes the text away and hides the widget once its seconds have passed.
class TextTimeout : public ui::UIMover {
public:
    TextTimeout(ui::UIWidget* target, float seconds) : UIMover(target, seconds, 0.0f) {}

    bool BlocksInput() const override { return false; }
    void Apply(float /*dt*/) override {}
    void Finish() override
    {
        if (done)
            return;
        widget->SetText("");
        widget->SetVisible(false);
        UIMover::Finish();
    }
};

} // namespace

HOMRoomTextWidget& HOMRoomTextWidget::Get()
{
    static HOMRoomTextWidget display;
    return display;
}

ui::UIWidget* HOMRoomTextWidget::FindWidget()
{
    ui::UIWidget* widget = ui::UIManager::Get().FindWidget(kWidgetName);
    if (!widget && !missingReported_)
        LOG_MSG(util::MSG_BADDATA, "hom_room") << "No widget " << kWidgetName << " shows the rooms' texts";
    missingReported_ = !widget;
    return widget;
}

void HOMRoomTextWidget::ShowText(HOMRoom* room, const std::string& text, float seconds, int32_t mode)
{
    ui::UIWidget* widget = FindWidget();
    if (!widget)
        return;
    // A hover text waits until the message on screen has had its time.
    if (mode < 0 && shownMode_ >= 0 && IsShowingText(room))
        return;
    widget->ClearMovers();
    shownMode_ = mode;
    if (text.empty()) {
        widget->SetText("");
        widget->SetVisible(false);
        return;
    }
    // The pointer resting on an item asks for its text every frame.
    if (widget->GetText() != text)
        widget->SetText(text);
    widget->SetVisible(true);
    ui::UIMover::Queue(new TextTimeout(widget, seconds));
}

bool HOMRoomTextWidget::IsShowingText(HOMRoom* /*room*/)
{
    const ui::UIWidget* widget = ui::UIManager::Get().FindWidget(kWidgetName);
    return widget && widget->IsVisible() && !widget->GetText().empty();
}

} // namespace hom
