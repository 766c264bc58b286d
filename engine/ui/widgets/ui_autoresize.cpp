/*
 * Grows panels to fit their text, always computing from a recorded layout. AddPanel comes first,
 * then SetBase and AddFollower record positions and sizes, and SetText measures the new text
 * against the recorded one and places everything from the records. Records are found by panel name
 * and lose widgets as the UI manager reports them destroyed.
 */
#include "engine/ui/widgets/ui_autoresize.h"

#include <algorithm>

#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"

namespace ui {

UIAutoResize& UIAutoResize::Get()
{
    static UIAutoResize instance;
    return instance;
}

UIAutoResize::UIAutoResize()
{
    UIManager::Get().widgetEvents[0].Subscribe(this, &UIAutoResize::OnWidgetDestroyed, this);
}

UIAutoResize::~UIAutoResize()
{
    if (!UIManager::Destroyed())
        UIManager::Get().widgetEvents[0].Unsubscribe(this);
}

UIAutoResize::WidgetRecord UIAutoResize::Record(UIWidget* widget)
{
    WidgetRecord record;
    record.widget = widget;
    // A null widget yields a record with a null pointer, which SetText checks for the base and the
    // text before doing anything.
    if (widget) {
        record.pos = widget->GetLocalPos();
        record.size = widget->GetSize();
    }
    return record;
}

UIAutoResize::UIResizeInfo* UIAutoResize::Find(const UIWidget* panel) const
{
    if (!panel)
        return nullptr;
    UIResizeInfo* info = records_.Find(panel->GetName());
    // The name is only the key; the pointer comparison keeps another widget of the same name from
    // getting this panel's record.
    return info && info->panel == panel ? info : nullptr;
}

bool UIAutoResize::AddPanel(UIWidget* panel, int32_t mode)
{
    // Uniqueness goes by name, so a second panel with a name already in use is refused as well.
    if (!panel || records_.Find(panel->GetName()))
        return false;
    auto* info = new UIResizeInfo;
    info->mode = mode;
    info->panel = panel;
    return records_.Add(panel->GetName(), info);
}

void UIAutoResize::AddFollower(UIWidget* panel, UIWidget* widget)
{
    UIResizeInfo* info = Find(panel);
    if (info && widget)
        info->followers.push_back(Record(widget));
}

void UIAutoResize::SetBase(UIWidget* panel, UIWidget* base, UIWidget* text)
{
    UIResizeInfo* info = Find(panel);
    if (!info)
        return;
    // These sizes become the floor for later texts, so they must be taken before SetText has grown
    // the widgets.
    info->base = Record(base);
    info->text = Record(text);
    if (base && base->GetSkinElementName().empty())
        LOG_MSG(util::MSG_COMMENT, "ui_autoresize")
            << "Base for panel " << panel->GetName()
            << " isn't using a UISkin; autoresize may not look good without a UISkin...";
}

void UIAutoResize::SetText(UIWidget* panel, const std::string& utf8)
{
    UIResizeInfo* info = Find(panel);
    if (!info || !info->base.widget || !info->text.widget)
        return;
    UIWidget* text = info->text.widget;
    text->SetTextW(util::Utf8ToWide(utf8));
    const bool horizontal = info->mode == kRight || info->mode == kRightShifted;
    text->FitToText(!horizontal);
    const math::Vec2 grown = text->GetSize() - info->text.size;
    // Only growth along the mode's axis counts. In kDown a text recorded 20 high and fitted to 50
    // gives (0, 30); one fitted to 15 gives zero, which brings back the recorded layout.
    const math::Vec2 growth = horizontal ? math::Vec2(std::max(grown.x, 0.0f), 0.0f)
                                         : math::Vec2(0.0f, std::max(grown.y, 0.0f));
    math::Vec2 shift(0.0f, 0.0f);
    if (info->mode == kDownShifted)
        shift.x = -growth.y;
    else if (info->mode == kRightShifted)
        shift.x = -growth.x;
    // Starting from the recorded values keeps repeated texts from adding up. The text's fitted
    // size is replaced too, by its recorded size plus the growth.
    for (WidgetRecord* record : {&info->base, &info->text}) {
        record->widget->SetLocalPos(record->pos + shift);
        record->widget->SetSize(record->size + growth);
    }
    for (const WidgetRecord& follower : info->followers)
        follower.widget->SetLocalPos(follower.pos + growth);
}

void UIAutoResize::OnWidgetDestroyed(UIWidget* widget, void* /*subscriber*/, void* user)
{
    static_cast<UIAutoResize*>(user)->Forget(widget);
}

void UIAutoResize::Forget(UIWidget* widget)
{
    bool panelGone = false;
    for (auto item : records_) {
        UIResizeInfo* info = item.value;
        panelGone = panelGone || info->panel == widget;
        // Clearing the base or the text makes SetText do nothing for this panel until SetBase is
        // called again.
        for (WidgetRecord* record : {&info->base, &info->text})
            if (record->widget == widget)
                *record = WidgetRecord{};
        // Removes every match, since AddFollower does not refuse a widget added twice.
        std::erase_if(info->followers, [widget](const WidgetRecord& r) { return r.widget == widget; });
    }
    // The record is removed after the loop, so the set is not changed during the walk. The
    // widget's name must still be readable at this point and be the one it was registered under.
    if (panelGone)
        records_.Remove(widget->GetName(), true);
}

} // namespace ui
