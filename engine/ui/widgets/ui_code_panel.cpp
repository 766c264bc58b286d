/*
 * Builds and tracks a flat group of widgets under one panel. CreatePanel chooses the panel; each
 * adder then goes through NewEntry, and only a freshly made widget is dressed, given its callback
 * and recorded. The recorded pointers do not own anything: a subscription to the UI manager's
 * destroyed notice, held from constructor to destructor, drops those that go. FitToContents
 * measures the entries present at that moment, so it belongs after the adders. ClearEntries, which
 * the destructor also runs, takes the callbacks back and may delete the panel.
 */
#include "engine/ui/widgets/ui_code_panel.h"

#include <algorithm>

#include "engine/math/screen_metrics.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widgets/ui_check_box.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/util/log.h"

namespace ui {

namespace {

// Pixels of one cell and of the margin around it.
constexpr float kItemWidth = 200.0f;
constexpr float kItemHeight = 15.0f;
constexpr float kMarginWidth = 5.0f;
constexpr float kMarginHeight = 2.0f;

// Any kind answers the search for an existing entry.
constexpr int32_t kAnyKind = -1;
// The horizontal slider's kind number.
constexpr int32_t kSliderKind = 3;

// The events that carry an entry's callback.
constexpr int32_t kCallbackEvents[] = {kEventLmbRelease, kEventTextEnter, kEventSliderChange};

// The image's natural size, loaded into a sprite of its own; false when
// nothing could be loaded.
bool MeasureImage(const std::string& imageName, math::Vec2& size)
{
    // On failure size is left untouched, which lets AddCheckBox try a second image with the same
    // variable.
    UISprite sprite;
    sprite.Create(imageName, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
    if (!sprite.HasImage())
        return false;
    size = sprite.GetScaledSize(1.0f);
    return true;
}

} // namespace

UICodePanel::UICodePanel()
{
    // The manager holds this address from here on, so the object must stay where it is until the
    // destructor unsubscribes it.
    UIManager::Get().widgetEvents[0].Subscribe(this, &UICodePanel::OnWidgetDestroyed, nullptr);
}

UICodePanel::~UICodePanel()
{
    // Clearing comes first, while the notice is still subscribed. Once the manager is destroyed
    // both steps are skipped, as there is no event left to unsubscribe from.
    ClearEntries();
    if (!UIManager::Destroyed())
        UIManager::Get().widgetEvents[0].Unsubscribe(this);
}

void UICodePanel::OnWidgetDestroyed(UIWidget* widget, void* codePanel, void*)
{
    auto* self = static_cast<UICodePanel*>(codePanel);
    // The entries live below the panel, so the whole list is dropped with it instead of waiting
    // for a notice for each.
    if (widget == self->panel) {
        self->panel = nullptr;
        self->entries.clear();
        return;
    }
    std::erase(self->entries, widget);
}

// A span includes the margins on both sides: one cell by one is 5 + 205 = 210 pixels wide and 2 +
// 17 = 19 high.
math::Vec2 UICodePanel::GetSpanSize(int32_t cols, int32_t rows) const { return GetCellPos(cols, rows); }

math::Vec2 UICodePanel::GetItemSize() const
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    return math::Vec2(kItemWidth * screen.invWidth, kItemHeight * screen.invHeight);
}

math::Vec2 UICodePanel::GetMargin() const
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    return math::Vec2(kMarginWidth * screen.invWidth, kMarginHeight * screen.invHeight);
}

math::Vec2 UICodePanel::GetCellPos(int32_t col, int32_t row) const
{
    const math::Vec2 margin = GetMargin();
    const math::Vec2 step = GetItemSize() + margin;
    // In pixels, cell (1, 2) starts at x = 5 + 205 * 1 = 210 and y = 2 + 17 * 2 = 36. The sizes
    // come from the virtual operations, so a derived panel that changes the cell or margin moves
    // the whole grid.
    return math::Vec2(margin.x + step.x * static_cast<float>(col), margin.y + step.y * static_cast<float>(row));
}

UIWidget* UICodePanel::CreatePanel(const std::string& name, const math::Vec2& pos, UIWidget* parent)
{
    UIManager& manager = UIManager::Get();
    if (UIWidget* existing = manager.FindWidget(name)) {
        LOG_MSG(util::MSG_WARNING, "ui_code_panel") << "Panel already exists!";
        // A reused panel is only moved: it keeps its own parent, size and image, and the parent
        // argument has no effect.
        existing->SetLocalPos(pos);
        panel = existing;
        return panel;
    }
    UIWidget* created = nullptr;
    if (parent) {
        created = new UIWidget(parent, name);
        created->Init(name, pos, math::Vec2(1.0f, 1.0f));
        // A refused widget belongs to nobody and is deleted here; the panel member keeps its
        // earlier value.
        if (!parent->AddChild(created)) {
            delete created;
            return nullptr;
        }
        created->SetLocalPos(pos);
    } else {
        created = manager.CreateWidget(name);
        created->Init(name, pos, math::Vec2(1.0f, 1.0f));
    }
    // Until FitToContents runs, a new panel has the full extent of 1 by 1.
    created->SetImage(UIWidget::kMouseNone, GetBackgroundImage());
    panel = created;
    return panel;
}

math::Vec2 UICodePanel::SizeOr(const math::Vec2& size) const
{
    // One negative component replaces both: (0.3, -1) becomes a full default cell, not one 0.3
    // wide. Zero is kept as given.
    return size.x < 0.0f || size.y < 0.0f ? GetItemSize() : size;
}

template <typename Kind>
Kind* UICodePanel::NewEntry(const std::string& name, int32_t searchKind, UIWidget*& answer)
{
    // Two results leave this method: the return value is non-null only for a new entry that still
    // needs dressing, while answer is what the adder hands to its own caller.
    answer = nullptr;
    if (!panel)
        return nullptr;
    // A search limited to one kind can miss a name in use: a slider called "a" is not found when a
    // check box "a" is wanted. AddChild then refuses the new widget and the slider is answered, so
    // callers must not assume the kind of the result.
    answer = searchKind == kAnyKind ? panel->FindChild(name) : panel->FindChildOfKind(name, searchKind);
    if (answer)
        return nullptr;
    auto* entry = new Kind(panel, name);
    if (!panel->AddChild(entry)) {
        // Never left outside the tree: the sibling holding the name answers.
        delete entry;
        answer = panel->Find(name);
        return nullptr;
    }
    // Recorded only once the panel has accepted it, so the list never holds a widget deleted
    // above.
    entries.push_back(entry);
    answer = entry;
    return entry;
}

void UICodePanel::DressText(UIWidget& entry, const math::Vec2& pos, const math::Vec2& size)
{
    entry.SetFont(GetFontName());
    entry.SetHJust(GetTextHAlign());
    entry.SetVJust(GetTextVAlign());
    entry.SetSize(size);
    entry.SetLocalPos(pos);
}

UIWidget* UICodePanel::AddButton(const std::string& name, const std::string& text, const math::Vec2& pos,
                                 const math::Vec2& size, const Callback& callback)
{
    const math::Vec2 extent = SizeOr(size);
    UIWidget* answer = nullptr;
    UIWidget* entry = NewEntry<UIWidget>(name, kAnyKind, answer);
    if (!entry)
        return answer;
    DressText(*entry, pos, extent);
    entry->SetText(text);
    entry->SetImage(UIWidget::kMouseNone, GetButtonImage());
    entry->SetImage(UIWidget::kMouseOver, GetButtonOverImage());
    entry->SetImage(UIWidget::kMousePressed, GetButtonClickImage());
    entry->SetTextEditable(false);
    // ClearEntries empties just the events listed in kCallbackEvents. An adder that uses another
    // event must add it there, or its callback outlives the code panel.
    entry->SetEventCallback(kEventLmbRelease, callback.object, callback.function);
    return entry;
}

UIWidget* UICodePanel::AddTextEntry(const std::string& name, const math::Vec2& pos, const math::Vec2& size,
                                    const Callback& callback)
{
    const math::Vec2 extent = SizeOr(size);
    UIWidget* answer = nullptr;
    UIWidget* entry = NewEntry<UIWidget>(name, kAnyKind, answer);
    if (!entry)
        return answer;
    DressText(*entry, pos, extent);
    entry->SetImage(UIWidget::kMouseNone, GetEntryImage());
    entry->SetTextEditable(true);
    entry->SetEventCallback(kEventTextEnter, callback.object, callback.function);
    return entry;
}

UIWidget* UICodePanel::AddLabel(const std::string& name, const std::string& text, const math::Vec2& pos,
                                const math::Vec2& size)
{
    const math::Vec2 extent = SizeOr(size);
    UIWidget* answer = nullptr;
    UIWidget* entry = NewEntry<UIWidget>(name, kAnyKind, answer);
    if (!entry)
        return answer;
    // Labels take no callback, yet they are recorded like the rest because FitToContents has to
    // measure them.
    entry->SetTextEditable(false);
    DressText(*entry, pos, extent);
    entry->SetText(text);
    entry->SetImage(UIWidget::kMouseNone, GetLabelImage());
    return entry;
}

UIWidget* UICodePanel::AddCheckBox(const std::string& name, const math::Vec2& pos, const Callback& callback,
                                   bool checked)
{
    UIWidget* answer = nullptr;
    UICheckBox* entry = NewEntry<UICheckBox>(name, UICheckBox::kKind, answer);
    if (!entry)
        return answer;
    math::Vec2 size;
    // The second image is measured only when the first fails; if both fail, size stays as it was
    // constructed.
    if (!MeasureImage(GetCheckedImage(), size))
        MeasureImage(GetUncheckedImage(), size);
    entry->SetSize(size);
    entry->SetLocalPos(pos);
    entry->SetStateImageAt(UICheckBox::kSpriteChecked, GetCheckedImage());
    entry->SetStateImageAt(UICheckBox::kSpriteUnchecked, GetUncheckedImage());
    entry->SetEventCallback(kEventLmbRelease, callback.object, callback.function);
    // SetChecked only writes the flag, so the callback installed just before is not called for the
    // initial state.
    entry->SetChecked(checked);
    return entry;
}

UIWidget* UICodePanel::AddSlider(const std::string& name, const math::Vec2& pos, const math::Vec2& size,
                                 const Callback& callback)
{
    const math::Vec2 extent = SizeOr(size);
    UIWidget* answer = nullptr;
    UISlider* entry = NewEntry<UISlider>(name, kSliderKind, answer);
    if (!entry)
        return answer;
    entry->SetSize(extent);
    entry->SetLocalPos(pos);
    entry->SetImage(UIWidget::kMouseNone, GetSliderImage());
    entry->LoadKnobImage(GetSliderKnobImage());
    entry->SetEventCallback(kEventSliderChange, callback.object, callback.function);
    return entry;
}

void UICodePanel::FitToContents(bool centre)
{
    if (!panel)
        return;
    const math::Vec2 origin = panel->GetPos();
    // Starting from the far corner of cell (0, 0) plus its margin gives an empty panel a minimum
    // size. Entries can only push the corner right or down, and no margin is added after the last:
    // with the origin at 0.1, an entry at 0.3 that is 0.2 wide gives a far edge of 0.5 and a width
    // of 0.4.
    math::Vec2 corner = origin + GetCellPos(1, 1);
    for (const UIWidget* entry : entries) {
        const math::Vec2 far = entry->GetPos() + entry->GetSize();
        corner.x = std::max(corner.x, far.x);
        corner.y = std::max(corner.y, far.y);
    }
    const math::Vec2 size = corner - origin;
    panel->SetSize(size);
    // A width of 0.4 puts the left edge at (1 - 0.4) * 0.5 = 0.3.
    if (centre)
        panel->SetScreenPos(math::Vec2((1.0f - size.x) * 0.5f, (1.0f - size.y) * 0.5f));
    panel->Show();
}

void UICodePanel::ClearEntries()
{
    if (UIManager::Destroyed())
        return; // the widgets went with it
    // The list does not record which adder made an entry, so all three events are emptied on each.
    // The widgets themselves stay in the tree unless the panel is removed below.
    for (UIWidget* entry : entries)
        for (const int32_t event : kCallbackEvents)
            entry->SetEventCallback(event, nullptr, nullptr);
    entries.clear();
    if (!removePanelOnDestroy || !panel)
        return;
    // The member is emptied before the deletion, so the destroyed notice finds neither a panel nor
    // entries to match. The local pointer is used again only when RemovePanel answers false, which
    // leaves a nested panel to be removed through its parent.
    UIWidget* going = panel;
    panel = nullptr;
    if (!UIManager::Get().RemovePanel(going, true) && going->GetParent())
        going->GetParent()->RemoveChild(going, true);
}

bool UICodePanel::IsShown() const { return panel && panel->IsVisible(); }

} // namespace ui
