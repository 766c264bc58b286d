/*
 * Puts an interface panel into a room as an item and, in two derived kinds, lets the game drive
 * gauges inside it. SetImage loads the panel and takes it from the interface manager; Tick then
 * feeds it mouse events worked out from the previous tick's pointer and button, and RenderBody
 * draws it. The gauge kinds find their gauges after the base load, then apply StartProgress and
 * the kept values. SetValue reaches the widget through SetGaugeValue and the save record through
 * KeepGaugeValue. Gauge pointers point into the panel, so they are dropped before it is deleted.
 */
#include "hom/items/furniture/hom_item_widget.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/num/param_set.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_dial.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/save/item_save_data.h"
#include "hom/tables/items/item_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_item_widget";

} // namespace

// --- The panel ---------------------------------------------------------------------------

HOMItemWidget::~HOMItemWidget() { DeletePanel(); }

void HOMItemWidget::DeletePanel()
{
    // Deleting null does nothing, so this also serves an item that never loaded a panel.
    delete panel;
    panel = nullptr;
}

math::Vec2 HOMItemWidget::MousePoint() const
{
    // Without a room there is no room space to convert to, and the raw cursor position is used.
    const math::Vec2 mouse = input::Mouse::Instance().GetCursorPos(0);
    return room ? ToRoomSpace(mouse) : mouse;
}

void HOMItemWidget::SetImage(const std::string& name)
{
    HOMItem::SetImage(name);
    // The new panel starts from the present pointer and an unpressed button, so its first tick
    // gets neither a jump from an old position nor a release for a press it never saw.
    lastMouse = MousePoint();
    pressed = false;
    DeletePanel();
    ui::UIManager& manager = ui::UIManager::Get();
    panel = manager.LoadPanel("ui/" + name + ".ui");
    if (!panel)
        return;
    // The item draws it and gives it the mouse from now on.
    manager.RemovePanel(panel, false);
    size = panel->GetSize();
    panel->SetLocalPos(pos);
    // OnVisibleChanged passes on only later changes, so a panel loaded into a hidden item has to
    // be told here.
    panel->SetVisible(IsVisible());
}

void HOMItemWidget::Tick(float dt)
{
    if (panel) {
        const math::Vec2 m = MousePoint();
        // Sliding off the item with the button held makes this false, so the panel gets a release
        // at the new point, just as if the button had been let go.
        const bool down = room && Site()->GetHoveredItem() == this && input::Mouse::Instance().pointers[0].buttons[0].down;
        if (Paused) {
            panel->Tick(0.0f);
        } else {
            bool heard = false;
            if (m.x != lastMouse.x || m.y != lastMouse.y) {
                panel->OnMouseMove(lastMouse, m);
                heard = true;
            }
            // This tick's state and the last one's choose the event: down after up is a press,
            // down after down is held, up after down is a release, and up after up sends nothing.
            if (down && pressed)
                panel->OnButtonHeld(m, ui::UIWidget::kLeftButton);
            else if (down)
                panel->OnPress(m, ui::UIWidget::kLeftButton);
            else if (pressed)
                panel->OnRelease(m, ui::UIWidget::kLeftButton);
            if (heard || down || pressed)
                panel->UpdateMouseOver(false);
            panel->Tick(dt);
        }
        // Updated during a pause as well, so pointer travel while paused is not reported as one
        // long move afterwards.
        lastMouse = m;
        pressed = down;
    }
    HOMItem::Tick(dt);
}

void HOMItemWidget::PreRender(const math::Vec2&, float)
{
    if (panel && (panel->GetPos().x != pos.x || panel->GetPos().y != pos.y))
        panel->SetLocalPos(pos);
}

void HOMItemWidget::RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale)
{
    if (!panel)
        return;
    // The item may be drawn away from pos. The panel is moved only for this draw and then put
    // back, because mouse events and hit tests work with it at pos.
    const bool moved = topLeft.x != pos.x || topLeft.y != pos.y;
    if (moved)
        panel->SetLocalPos(topLeft);
    panel->SetRenderTransform(offset, viewScale);
    panel->Render(false);
    if (moved)
        panel->SetLocalPos(pos);
}

bool HOMItemWidget::HitTest(const math::Vec2& point)
{
    // The item's own test comes first and takes the point unconverted; only the panel's test needs
    // room space. An enabled hotspot settles the hit without asking the panel.
    if (!panel || !HOMItem::HitTest(point))
        return false;
    return HasEnabledHotspot() || panel->ContainsPoint(room ? ToRoomSpace(point) : point);
}

void HOMItemWidget::OnVisibleChanged()
{
    HOMItem::OnVisibleChanged();
    if (panel)
        panel->SetVisible(Visible && !TempInvisible);
}

void HOMItemWidget::SetActive(bool active)
{
    HOMItem::SetActive(active);
    if (panel)
        panel->SetActive(active);
}

// --- Gauges ------------------------------------------------------------------------------

float HOMItemWidget::StartProgress() const
{
    // The -1 default stays distinct from a real start of 0, which the SetImage methods do apply.
    return info ? num::ParamSet(info->properties).GetFloat("StartProgress", -1.0f) : -1.0f;
}

void HOMItemWidget::KeepGaugeValue(const std::string& gaugeName, float value)
{
    // A NaN or infinite value leaves the previously kept one in place.
    if (!std::isfinite(value))
        return;
    const float kept = std::clamp(value, 0.0f, 1.0f);
    // Names match without regard to case, and an entry keeps the spelling it was first stored
    // with.
    auto same = [&gaugeName](const auto& entry) { return util::EqualsNoCase(entry.first, gaugeName); };
    const auto found = std::find_if(keptValues.begin(), keptValues.end(), same);
    if (found != keptValues.end())
        found->second = kept;
    else
        keptValues.emplace_back(gaugeName, kept);
    // The whole list is written each time, not just the changed gauge. While the room loads, or
    // without a room, the value stays in memory only.
    if (room && !Site()->IsLoading())
        HOMItemSaveData::Current().SetItemText(this, HOMItemSaveData::kCustom, KeptValuesText());
}

void HOMItemWidget::SetKeptValues(ui::UIWidget* (HOMItemWidget::*find)(const std::string& name))
{
    // A name the panel lacks yields null, which SetGaugeValue ignores. Setting instantly also
    // keeps the change sounds silent.
    for (const auto& [gaugeName, value] : keptValues)
        SetGaugeValue((this->*find)(gaugeName), value, true);
}

std::string HOMItemWidget::KeptValuesText() const
{
    std::string text;
    for (const auto& [gaugeName, value] : keptValues) {
        char number[32];
        // to_chars writes the shortest text that reads back as the same float and ignores the
        // locale, so the decimal mark is always a point. Gauges a at 0.5 and b at 1 give
        // "a=0.5;b=1".
        const auto written = std::to_chars(number, number + sizeof number, value);
        text += (text.empty() ? "" : ";") + gaugeName + "=" + std::string(number, written.ptr);
    }
    return text;
}

void HOMItemWidget::ReadKeptValues(const std::string& text)
{
    keptValues.clear();
    size_t at = 0;
    while (at < text.size()) {
        // The last entry has no ';', so npos is cut to the text's size. In "a=0.5;b=2" the first
        // stop is 5 and the second is 9; b is then clamped to 1.
        const size_t stop = std::min(text.find(';', at), text.size());
        const std::string entry = text.substr(at, stop - at);
        const size_t equals = entry.find('=');
        float value = 0.0f;
        const char* number = equals != std::string::npos ? entry.c_str() + equals + 1 : nullptr;
        const char* end = entry.c_str() + entry.size();
        // The number must fill the rest of the entry, so "a=0.5x" and "a=" are refused. from_chars
        // also accepts "inf" and "nan", hence the finite test.
        if (number && std::from_chars(number, end, value).ptr == end && number != end && std::isfinite(value))
            keptValues.emplace_back(entry.substr(0, equals), std::clamp(value, 0.0f, 1.0f));
        else
            LOG_MSG(util::MSG_BADDATA, kLog) << "Item '" << name << "': saved gauge value '" << entry << "' ignored";
        at = stop + 1;
    }
}

bool HOMItemWidget::TakeAsGauge(ui::UIWidget* widget)
{
    // Not a pure test: a slider is switched to ignore input, so that only the game moves it. Null
    // gives false.
    if (auto* slider = dynamic_cast<ui::UISliderBase*>(widget)) {
        slider->inputEnabled = false;
        return true;
    }
    return dynamic_cast<ui::UIProgress*>(widget) || dynamic_cast<ui::UIDialWidget*>(widget);
}

float HOMItemWidget::GetGaugeValue(const ui::UIWidget* gauge)
{
    if (const auto* progress = dynamic_cast<const ui::UIProgress*>(gauge))
        return progress->GetValue(true);
    if (const auto* slider = dynamic_cast<const ui::UISliderBase*>(gauge))
        return slider->GetValue();
    if (const auto* dial = dynamic_cast<const ui::UIDialWidget*>(gauge))
        return dial->GetValue(false);
    return 0.0f;
}

void HOMItemWidget::SetGaugeValue(ui::UIWidget* gauge, float value, bool instant)
{
    if (!gauge)
        return;
    std::string change, up, down;
    // Instant changes skip reading the properties, which leaves the sound names empty and the
    // change silent.
    if (!instant && info) {
        const num::ParamSet properties(info->properties);
        change = properties.GetString("ChangeSound", "");
        up = properties.GetString("ChangeUpSound", "");
        down = properties.GetString("ChangeDownSound", "");
    }
    const bool sounds = !change.empty() || !up.empty() || !down.empty();
    // Must be read before the gauge is set below, or there would be no old value to compare with.
    const float old = sounds ? GetGaugeValue(gauge) : 0.0f;
    if (auto* progress = dynamic_cast<ui::UIProgress*>(gauge))
        progress->SetValue(value, instant);
    else if (auto* slider = dynamic_cast<ui::UISliderBase*>(gauge))
        slider->SetValue(value);
    else if (auto* dial = dynamic_cast<ui::UIDialWidget*>(gauge))
        dial->SetValue(value, instant);
    if (!sounds)
        return;
    const float now = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    ItemServices& services = GetItemServices();
    // A rise or fall prefers its own sound and falls back to ChangeSound. With only ChangeUpSound
    // and ChangeSound given, 0.2 to 0.6 plays the first and 0.6 to 0.2 the second.
    if (!up.empty() && now > old)
        services.PlaySound(up);
    else if (!down.empty() && now < old)
        services.PlaySound(down);
    else if (!change.empty() && !math::NearlyEqual(now, old))
        services.PlaySound(change);
}

// --- One gauge ---------------------------------------------------------------------------

void HOMItemIndicator::SetImage(const std::string& name)
{
    // The base call deletes the old panel and this widget with it, so the pointer is cleared
    // first.
    gauge = nullptr;
    HOMItemWidget::SetImage(name);
    if (!panel)
        return;
    gauge = panel->FindChild("indicator");
    if (!gauge) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "UI Panel " << name << " does not contain any widgets named 'indicator' !!";
        return;
    }
    if (TakeAsGauge(gauge))
        LOG_MSG(util::MSG_COMMENT, kLog) << "Indicator is type " << ui::UIManager::KindName(gauge->GetKind());
    else
        LOG_MSG(util::MSG_BADDATA, kLog) << "Indicator is not the correct type!!";
    // The start value goes in before the kept values, so a value the game has set wins over
    // StartProgress.
    if (const float start = StartProgress(); start >= 0.0f)
        SetGaugeValue(gauge, start, true);
    SetKeptValues(static_cast<ui::UIWidget* (HOMItemWidget::*)(const std::string&)>(&HOMItemIndicator::Gauge));
}

void HOMItemIndicator::SetValue(float value, bool instant)
{
    SetGaugeValue(gauge, value, instant);
    if (gauge)
        KeepGaugeValue(gauge->GetName(), value);
}

void HOMItemIndicator::SetCustomState(const std::string& text)
{
    // The values are stored even without a gauge; SetImage applies them once a panel loads.
    ReadKeptValues(text);
    if (gauge)
        SetKeptValues(static_cast<ui::UIWidget* (HOMItemWidget::*)(const std::string&)>(&HOMItemIndicator::Gauge));
}

float HOMItemIndicator::GetValue() const { return GetGaugeValue(gauge); }

// --- A set of gauges ---------------------------------------------------------------------

void HOMItemIndicatorSet::SetImage(const std::string& name)
{
    // Cleared before the base call, which deletes the widgets these entries point to.
    gauges.Clear();
    firstGauge = nullptr;
    HOMItemWidget::SetImage(name);
    if (panel)
        Collect(panel);
    singleGauge = gauges.Count() == 1;
    LOG_MSG(util::MSG_COMMENT, kLog) << "Found " << gauges.Count() << " indicators in panel '" << name << "'";
    if (const float start = StartProgress(); start >= 0.0f)
        for (const auto& entry : gauges)
            SetGaugeValue(entry.value->gauge, start, true);
    SetKeptValues(static_cast<ui::UIWidget* (HOMItemWidget::*)(const std::string&)>(&HOMItemIndicatorSet::Gauge));
}

ui::UIWidget* HOMItemIndicatorSet::Gauge(const std::string& gaugeName)
{
    const ItemIndicatorNode* node = gauges.Find(gaugeName);
    return node ? node->gauge : nullptr;
}

void HOMItemIndicatorSet::SetCustomState(const std::string& text)
{
    ReadKeptValues(text);
    SetKeptValues(static_cast<ui::UIWidget* (HOMItemWidget::*)(const std::string&)>(&HOMItemIndicatorSet::Gauge));
}

void HOMItemIndicatorSet::Collect(ui::UIWidget* widget)
{
    // TakeAsGauge runs before the name check, so a slider with a repeated name loses its input
    // too, although it is not added.
    if (TakeAsGauge(widget) && !gauges.Has(widget->GetName())) {
        gauges.Add(widget->GetName(), new ItemIndicatorNode{widget});
        // The walk visits a widget before its children, so this is the first gauge in that order,
        // and the panel itself can be it.
        if (!firstGauge)
            firstGauge = widget;
    }
    std::vector<ui::UIWidget*> children;
    widget->GetChildren(children, false);
    for (ui::UIWidget* child : children)
        Collect(child);
}

void HOMItemIndicatorSet::SetValue(const std::string& name, float value, bool instant)
{
    ui::UIWidget* gauge = nullptr;
    // With a single gauge the name is not checked: in a set holding only "a", setting "b" moves
    // "a" and is kept under "a".
    if (singleGauge || name.empty()) {
        gauge = firstGauge;
    } else if (const ItemIndicatorNode* node = gauges.Find(name)) {
        gauge = node->gauge;
    }
    SetGaugeValue(gauge, value, instant);
    if (gauge)
        KeepGaugeValue(gauge->GetName(), value);
}

} // namespace hom
