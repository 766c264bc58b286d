#include "engine/ui/ui_enabler.h"

#include <algorithm>

#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"

namespace ui {

UIEnabler& UIEnabler::Get()
{
    static UIEnabler enabler;
    return enabler;
}

UIEnabler::UIEnabler() { UIManager::Get().widgetEvents[0].Subscribe(this, &UIEnabler::OnWidgetDestroyed, this); }

UIEnabler::~UIEnabler()
{
    if (!UIManager::Destroyed())
        UIManager::Get().widgetEvents[0].Unsubscribe(this);
}

void UIEnabler::OnWidgetDestroyed(UIWidget* widget, void* /*subscriber*/, void* user)
{
    static_cast<UIEnabler*>(user)->Remove(widget);
}

void UIEnabler::Add(UIWidget* widget, int32_t minLevel)
{
    if (!widget || minLevel < 0)
        return;
    Remove(widget);
    entries_.push_back({widget, minLevel, true});
    // A widget made while a tutorial holds a lower level is locked with the
    // others; otherwise it stays as its layout made it.
    if (level_ >= 0 && minLevel > level_)
        Apply(entries_.back(), false);
}

void UIEnabler::Remove(const UIWidget* widget)
{
    std::erase_if(entries_, [widget](const Entry& entry) { return entry.widget == widget; });
}

int32_t UIEnabler::LevelOf(const UIWidget* widget) const
{
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [widget](const Entry& entry) { return entry.widget == widget; });
    return found == entries_.end() ? -1 : found->minLevel;
}

void UIEnabler::Apply(Entry& entry, bool reveal)
{
    entry.widget->SetActive(reveal);
    entry.widget->SetVisible(reveal);
    entry.revealed = reveal;
}

void UIEnabler::SetLevel(int32_t level)
{
    // Showing or hiding a widget may destroy others, and their entries.
    const std::vector<Entry> entries = entries_;
    for (const Entry& was : entries) {
        const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                        [&was](const Entry& e) { return e.widget == was.widget; });
        if (entry != entries_.end())
            Apply(*entry, level == -1 || level >= entry->minLevel);
    }
    if (level == -1 && level_ != -1)
        return;
    level_ = level;
}

} // namespace ui
