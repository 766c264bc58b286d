#pragma once
// Interface panels standing in a room as if they were scene objects:
// - "widget": a ".ui" panel placed at the item, drawn with the room, fed
//   the mouse while the item is under the pointer and hit-tested through;
// - "indicator": a widget whose panel holds one gauge named "indicator"
//   (a progress bar, a slider, a vertical slider or a dial) that the game
//   sets to a value from 0 to 1, with sounds on change;
// - "indicatorset": the same for every gauge of its panel, by widget name.
// The panel is named by the item's parameter, else its image, else its
// name ("ui/<name>.ui"). The item owns it; the interface manager does not
// draw it or route input to it. The item record's Properties give
// StartProgress (every gauge set to it at once when the panel loads) and
// the change sounds ChangeSound, ChangeUpSound and ChangeDownSound. The
// values the game sets on the gauges of the two gauge kinds are kept in the
// item's save record ("name=value;...") and set again, at once, when the
// panel loads after a restart. Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "engine/num/named_set.h"
#include "hom/items/hom_item.h"

namespace ui {
class UIWidget;
}

namespace hom {

class HOMItemWidget : public HOMItemSourced {
public:
    using HOMItemSourced::HOMItemSourced;
    ~HOMItemWidget() override;

    // Forwards the mouse to the panel, then the item's own tick.
    void Tick(float dt) override;
    void PreRender(const math::Vec2& offset, float viewScale) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale) override;
    bool HitTest(const math::Vec2& point) override;
    void OnVisibleChanged() override;
    void SetActive(bool active) override;
    // Loads "ui/<name>.ui" as the item's panel; the item takes its size.
    void SetImage(const std::string& name) override;
    std::string GetKindName() const override { return "widget"; }
    void* GetKindData() override { return panel; }
    bool CountsForRoomBounds() override { return false; }
    bool UsesRectHitTest() override { return false; }

    // Owned; null while no panel is loaded.
    ui::UIWidget* panel = nullptr;
    math::Vec2 lastMouse{0.0f, 0.0f};
    // The left button was down over the item at the last tick.
    bool pressed = false;

protected:
    // The values set on gauges, by gauge name, in the order first set.
    using GaugeValues = std::vector<std::pair<std::string, float>>;

    // The record's StartProgress; below 0 when there is none.
    float StartProgress() const;
    // The kept value of the gauge changes to `value`; a change made while
    // the room runs goes into the item's save record.
    void KeepGaugeValue(const std::string& gaugeName, float value);
    // Each kept value set on the gauge the kind finds for its name.
    void SetKeptValues(ui::UIWidget* (HOMItemWidget::*find)(const std::string& name));
    std::string KeptValuesText() const;
    void ReadKeptValues(const std::string& text);
    // Sets a gauge of the panel and plays the record's change sound for it.
    void SetGaugeValue(ui::UIWidget* gauge, float value, bool instant);
    static float GetGaugeValue(const ui::UIWidget* gauge);
    // Whether the widget is a gauge; a slider loses its input.
    static bool TakeAsGauge(ui::UIWidget* widget);

    GaugeValues keptValues;

private:
    void DeletePanel();
    // The pointer in the room's space.
    math::Vec2 MousePoint() const;
};

class HOMItemIndicator : public HOMItemWidget {
public:
    using HOMItemWidget::HOMItemWidget;

    void SetImage(const std::string& name) override;
    std::string GetKindName() const override { return "indicator"; }

    // Clamped to 0..1; unless instant the change sound plays.
    void SetValue(float value, bool instant);
    // 0 without a gauge.
    float GetValue() const;
    std::string GetCustomState() override { return KeptValuesText(); }
    void SetCustomState(const std::string& text) override;

    // The panel's widget named "indicator"; null without one.
    ui::UIWidget* gauge = nullptr;

private:
    ui::UIWidget* Gauge(const std::string&) { return gauge; }
};

class HOMItemIndicatorSet : public HOMItemWidget {
public:
    struct ItemIndicatorNode {
        ui::UIWidget* gauge = nullptr;
    };

    using HOMItemWidget::HOMItemWidget;

    void SetImage(const std::string& name) override;
    std::string GetKindName() const override { return "indicatorset"; }
    void* GetKindData() override { return &gauges; }

    // The gauge of that widget name; the first one when the set holds only
    // one or the name is empty. A name not in the set changes nothing.
    void SetValue(const std::string& name, float value, bool instant);
    std::string GetCustomState() override { return KeptValuesText(); }
    void SetCustomState(const std::string& text) override;

    // By widget name; the first of a name is kept.
    num::NamedSet<ItemIndicatorNode*> gauges{true, true, false};
    ui::UIWidget* firstGauge = nullptr;
    bool singleGauge = false;

private:
    void Collect(ui::UIWidget* widget);
    ui::UIWidget* Gauge(const std::string& name);
};

} // namespace hom
