/*
 * Turns panel widgets and keys into edits of a snow effect's layers, and the mouse position into
 * its wind. Both brushes fetch the effect through Snow() when they need it and cope with a null
 * result. In the layer brush, callbacks and keys write to the effect or the current layer, and
 * Refresh reads the values back into the panel. The layer index is what persists between edits;
 * the layer pointer is borrowed and derived from it, so a change to the layer list must be
 * followed by Refresh. The wind brush has no panel and does its work in Render.
 */
#include "editor/cutscene/vfx_snow_brushes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "editor/cutscene/vfx_snow_editor.h"
#include "editor/editor_spriteset.h"
#include "engine/cutscene/effects/vfx_snow_layer.h"
#include "engine/dd/dd_man.h"
#include "engine/math/angles.h"
#include "engine/math/screen_metrics.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_check_box.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/util/log.h"
#include "engine/vfx/cyclic/snow.h"
#include "platform/win32/virtual_keys.h"

namespace cutscene {

namespace {

#define SNOW_EDITOR_LOG(level) LOG_MSG((level), "snow_editor")

constexpr float kCellWidth = 150.0f;
constexpr float kCellHeight = 20.0f;
// A slider position s from 0 to 1 stands for the size 0.3 + 0.7 * s, so its ends give 0.3 and 1.0.
// OnRange applies this and Refresh the inverse; both must use the same pair of constants.
constexpr float kRangeLow = 0.3f;
constexpr float kRangeSpan = 0.7f;
const math::Vec2 kNewLayerRange(0.7f, 1.0f);
const math::Vec2 kPanelPos(0.01f, 0.1f);
const math::Vec2 kCentre(0.5f, 0.5f);
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kDarkGrey = 0xFF323232u;
constexpr const char* kSpriteScript = "effects/sprites.lua";

constexpr int32_t kKeyN = 'N';
constexpr int32_t kKeyT = 'T';

constexpr const char* kLayerHelp = "Editing snow layers\nN: New particle layer\nDEL: Delete particle layer\n"
                                   "UP/DOWN: Change current layer\nT: Set Texture\n";
constexpr const char* kWindHelp = "Editing wind for the entire system\nMove the mouse to change the wind angle. "
                                  "Distance of arrow is force\nLMB and move to set the random aspect of the wind\n";

bool TextHasFocus() { return ui::UIManager::Get().IsTextInputActive(); }

} // namespace

// --- The panel ---------------------------------------------------------------------------------

math::Vec2 SnowBrushPanel::GetItemSize() const
{
    // Turns the pixel size into fractions of the screen, so cells keep their pixel size at any
    // resolution: on a screen 1500 pixels wide, 150 pixels become 0.1.
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    return math::Vec2(kCellWidth * screen.invWidth, kCellHeight * screen.invHeight);
}

math::Vec2 SnowBrushPanel::GetCellPos(int32_t col, int32_t row) const
{
    const math::Vec2 cell = GetItemSize();
    const math::Vec2 margin = GetMargin();
    // Neighbouring cells lie one cell plus one margin apart. Column 1 starts exactly one cell
    // width in, and column 0 one margin before zero; rows work the same way.
    return math::Vec2(static_cast<float>(col) * cell.x + static_cast<float>(col - 1) * margin.x,
                      static_cast<float>(row) * cell.y + static_cast<float>(row - 1) * margin.y);
}

// --- The base ----------------------------------------------------------------------------------

SnowEditorBrushBase::SnowEditorBrushBase(VFXSnowEditor& owner, const std::string& help)
    : EditorBrush(&owner, "", help), owner_(owner)
{
}

vfx::VFXSnow* SnowEditorBrushBase::Snow() const
{
    return owner_.GetEntry() ? owner_.GetEntry()->GetSnow() : nullptr;
}

// --- Layers ------------------------------------------------------------------------------------

SnowEditLayerBrush::SnowEditLayerBrush(VFXSnowEditor& owner) : SnowEditorBrushBase(owner, kLayerHelp)
{
    // A panel of this name may still be registered, so it is removed before a new one is created
    // under the same name.
    ui::UIManager& manager = ui::UIManager::Get();
    if (ui::UIWidget* left = manager.FindPanel(kPanelName))
        manager.RemovePanel(left, true);
    panel_.removePanelOnDestroy = true;
    panel_.CreatePanel(kPanelName, kPanelPos, nullptr);
    const math::Vec2 cell(-1.0f, -1.0f);
    // The order of the labels fixes the rows: the widget beside label n is placed with at(n)
    // below. A new row needs a label, a higher loop bound and its widget together.
    const char* labels[] = {"Layers", "PreInit", "SpeedScale", "PartC", "RangeMin", "RangeMax", "Texture"};
    for (int32_t row = 0; row < 7; ++row)
        panel_.AddLabel(std::string(labels[row]) + "LBL", labels[row], panel_.GetCellPos(0, row), cell);
    const auto at = [this](int32_t row) { return panel_.GetCellPos(1, row); };
    // Refresh and the callbacks look the widgets up by these names. A name changed in one place
    // only fails silently, because the setters skip a widget that is not found.
    panel_.AddLabel("WIDGET_LAYERC", "", at(0), cell);
    panel_.AddCheckBox("m_pPreInit", at(1), ui::UICodePanel::MakeCallback<&SnowEditLayerBrush::OnPreInit>(this), false);
    panel_.AddSlider("m_pSpeedSlider", at(2), cell, ui::UICodePanel::MakeCallback<&SnowEditLayerBrush::OnSpeed>(this));
    panel_.AddTextEntry("WIDGET_PARTC", at(3), cell, ui::UICodePanel::MakeCallback<&SnowEditLayerBrush::OnCount>(this));
    panel_.AddSlider("m_pSliderX", at(4), cell, ui::UICodePanel::MakeCallback<&SnowEditLayerBrush::OnRange>(this));
    panel_.AddSlider("m_pSliderY", at(5), cell, ui::UICodePanel::MakeCallback<&SnowEditLayerBrush::OnRange>(this));
    panel_.AddLabel("WIDGET_TEXTURE", "", at(6), cell);
    panel_.FitToContents(false);
    Refresh();
}

SnowEditLayerBrush::~SnowEditLayerBrush() = default;

ui::UIWidget* SnowEditLayerBrush::Find(const char* name) const
{
    return panel_.panel ? panel_.panel->FindChild(name) : nullptr;
}

void SnowEditLayerBrush::SetText(const char* name, const std::string& text) const
{
    if (ui::UIWidget* widget = Find(name))
        widget->SetText(text);
}

void SnowEditLayerBrush::SetSlider(const char* name, float value) const
{
    if (auto* slider = dynamic_cast<ui::UISliderBase*>(Find(name)))
        slider->SetValue(value);
}

float SnowEditLayerBrush::SliderValue(const char* name) const
{
    const auto* slider = dynamic_cast<const ui::UISliderBase*>(Find(name));
    // A missing slider reads as 0, which OnRange turns into the smallest size, 0.3.
    return slider ? slider->GetValue() : 0.0f;
}

// Derives the layer pointer from the index again, then fills every widget. Callers may leave the
// index past the end, since it is clamped here: with three layers, index 3 becomes 2 and the
// counter shows "3/3". Without an effect or layers the pointer is null, the index 0 and the
// layer's widgets are blank or zero.
void SnowEditLayerBrush::Refresh()
{
    vfx::VFXSnow* snow = Snow();
    auto* preInit = dynamic_cast<ui::UICheckBox*>(Find("m_pPreInit"));
    if (!snow) {
        layer_ = nullptr;
        index_ = 0;
        SetText("WIDGET_LAYERC", "");
        if (preInit)
            preInit->SetChecked(false);
        SetSlider("m_pSpeedSlider", 0.0f);
    } else {
        const auto count = static_cast<int32_t>(snow->layers.size());
        // Handled apart because std::clamp needs a lower bound no greater than the upper one, and
        // here the upper one would be -1.
        if (count == 0) {
            layer_ = nullptr;
            index_ = 0;
        } else {
            index_ = std::clamp(index_, 0, count - 1);
            layer_ = snow->layers[static_cast<size_t>(index_)].get();
        }
        char counter[32];
        std::snprintf(counter, sizeof counter, "%i/%i", count == 0 ? 0 : index_ + 1, count);
        SetText("WIDGET_LAYERC", counter);
        if (preInit)
            preInit->SetChecked(snow->startOnAdd);
        SetSlider("m_pSpeedSlider", snow->intensity);
    }
    if (layer_) {
        SetText("WIDGET_PARTC", std::to_string(layer_->Particles().size()));
        SetText("WIDGET_TEXTURE", layer_->textureName);
        // The inverse of OnRange: a size of 0.65 puts the slider at 0.5.
        SetSlider("m_pSliderX", (layer_->sizeRange.x - kRangeLow) / kRangeSpan);
        SetSlider("m_pSliderY", (layer_->sizeRange.y - kRangeLow) / kRangeSpan);
    } else {
        SetText("WIDGET_PARTC", "");
        SetText("WIDGET_TEXTURE", "");
        SetSlider("m_pSliderX", 0.0f);
        SetSlider("m_pSliderY", 0.0f);
    }
}

void SnowEditLayerBrush::OnPreInit(int32_t, ui::UIWidget* widget)
{
    const auto* box = dynamic_cast<const ui::UICheckBox*>(widget);
    if (vfx::VFXSnow* snow = Snow(); snow && box)
        snow->startOnAdd = box->IsChecked();
}

// Takes the leading number of the text, so "12abc" counts as 12. Text without a number, zero and
// negative values change nothing, and the closing Refresh puts the layer's real count back into
// the entry.
void SnowEditLayerBrush::OnCount(int32_t, ui::UIWidget* widget)
{
    if (!layer_ || !widget) {
        Refresh();
        return;
    }
    const std::string text = widget->GetText();
    char* end = nullptr;
    const long count = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() && count > 0) {
        // The limit is applied while the value is still a long, so a huge entry cannot overflow
        // the narrowing cast.
        int32_t flakes = static_cast<int32_t>(std::min<long>(count, VFXSnowLayer::kMaxFlakes));
        if (count > VFXSnowLayer::kMaxFlakes)
            SNOW_EDITOR_LOG(util::MSG_WARNING) << "A snow layer holds at most " << VFXSnowLayer::kMaxFlakes
                                               << " particles, not " << count;
        // The flakes are made anew only when their number changes.
        if (static_cast<size_t>(flakes) != layer_->Particles().size())
            layer_->SetCapacity(flakes);
    }
    Refresh();
}

void SnowEditLayerBrush::OnRange(int32_t, ui::UIWidget*)
{
    if (!layer_)
        return;
    // The layer puts the pair in order and holds both ends to 0.3..1.
    layer_->SetSizeRange(math::Vec2(kRangeLow + kRangeSpan * SliderValue("m_pSliderX"),
                                    kRangeLow + kRangeSpan * SliderValue("m_pSliderY")));
}

void SnowEditLayerBrush::OnSpeed(int32_t, ui::UIWidget*)
{
    // The effect's speed is what the file keeps; every layer takes it.
    if (vfx::VFXSnow* snow = Snow())
        snow->SetIntensity(SliderValue("m_pSpeedSlider"));
}

bool SnowEditLayerBrush::OnKeyDown(int32_t key)
{
    // Typing N, T or Delete into the count entry must not edit layers; false reports the key as
    // not handled.
    if (TextHasFocus())
        return false;
    vfx::VFXSnow* snow = Snow();
    switch (key) {
    case platform::VK_UP:
        if (index_ > 0)
            --index_;
        Refresh();
        return true;
    case platform::VK_DOWN:
        // May step past the last layer; Refresh brings it back.
        ++index_;
        Refresh();
        return true;
    case platform::VK_DELETE:
        if (snow && !snow->layers.empty() && index_ >= 0 && static_cast<size_t>(index_) < snow->layers.size()) {
            // Removal may destroy the layer, so the pointer is dropped first. Refresh then picks
            // the layer now at this index, or the last one: deleting index 2 of three leaves index
            // 1 current.
            layer_ = nullptr;
            snow->RemoveLayer(static_cast<size_t>(index_));
        }
        Refresh();
        return true;
    case kKeyN:
        if (!snow)
            return true;
        // A file holds no more layers than this: one more would be lost on
        // the next load.
        if (snow->layers.size() >= static_cast<size_t>(VFXSnowLayer::kMaxLayers)) {
            SNOW_EDITOR_LOG(util::MSG_WARNING) << "A snow effect holds at most " << VFXSnowLayer::kMaxLayers
                                               << " layers";
            return true;
        }
        snow->AddLayer(newTexture_, kNewLayerParticles, kNewLayerRange);
        // Makes the new layer current, taking it to be the last in the list.
        index_ = static_cast<int32_t>(snow->layers.size()) - 1;
        Refresh();
        return true;
    case kKeyT:
        if (editor::UISpriteSet* sprites = owner_.OpenSpriteSetPanel(this, "Texture"))
            sprites->LoadSpriteScript(kSpriteScript, true);
        return true;
    default: return false;
    }
}

void SnowEditLayerBrush::OnEntrySelected(const std::string& entry)
{
    if (!layer_)
        return;
    // Remembered as well as applied, so the next layer added with N starts with this texture.
    // Without a current layer the choice is dropped entirely.
    newTexture_ = entry;
    layer_->textureName = entry;
    layer_->LoadTexture(entry);
    Refresh();
}

// --- Wind --------------------------------------------------------------------------------------

SnowEditWindBrush::SnowEditWindBrush(VFXSnowEditor& owner) : SnowEditorBrushBase(owner, kWindHelp) {}

// Updates the wind every frame as well as drawing it, even when the mouse rests. With the button
// up, the arrow follows the mouse: at (0.75, 0.5) the wind is (0.25, 0). With it held, the wind
// stays as last aimed and only the spread changes.
void SnowEditWindBrush::Render(const math::Vec2& /*view*/, float /*zoom*/)
{
    const math::Vec2 m = GetWorldMousePos();
    vfx::VFXSnow* snow = Snow();
    if (owner_.IsLeftHeld()) {
        spread = math::AngleBetweenVectors(wind, m - kCentre);
        // The file keeps how far gusts turn as a share of 180 degrees.
        if (snow) {
            // The sign of the angle is dropped, as gusts are stored by size only: -45 degrees is
            // kept as 0.25.
            snow->wind.spread = std::clamp(std::fabs(spread) / 180.0f, 0.0f, 1.0f);
            snow->wind.gust.remaining = -1.0f;
        }
    } else {
        wind = m - kCentre;
        mouse = m;
        if (snow)
            snow->SetWind(wind);
    }
    dd::DdMan& draw = dd::DdMan::Instance();
    draw.AddLine2D(kCentre, kCentre + wind, kRed);
    // The grey lines mark the spread on both sides of the wind, so its sign does not affect the
    // picture.
    math::Vec2 left = wind, right = wind;
    left.Rotate(-spread);
    right.Rotate(spread);
    draw.AddLine2D(kCentre, kCentre + left, kDarkGrey);
    draw.AddLine2D(kCentre, kCentre + right, kDarkGrey);
}

} // namespace cutscene
