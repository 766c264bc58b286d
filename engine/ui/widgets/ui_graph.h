#pragma once
// A chart of a list of values (nodes) inside the widget: a filled area
// under the curve, the curve as a row of dots, vertical columns at chosen
// nodes, horizontal level bands and marks on single nodes, each drawn with
// a transformed sprite. The chart rises from its zero line to full height
// and drops back with an accelerating motion, and fires graph_risen and
// graph_dropped when either motion ends. A loaded graph lies flat until
// code starts a rise.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_trsprite.h"
#include "engine/ui/ui_widget.h"

namespace ui {

class UIGraph : public UIWidget {
public:
    static constexpr int32_t kKind = 15;
    enum Motion : int32_t { kRising = 0, kDropping = 1, kRisen = 2, kDropped = 3 };

    struct Level {
        float value = 0.0f;
        float y = 0.0f; // screen y at full height, computed
        math::Vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
        bool additive = false;
    };
    struct Mark {
        int32_t node = 0;
        math::Vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
        bool additive = false;
    };
    // The part of the widget the chart fills.
    struct Area {
        float left = 0.0f;
        float top = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        bool valid = false;
    };

    explicit UIGraph(UIWidget* parent = nullptr, const std::string& name = "");

    bool Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent) override;
    bool Load(const luaplus::Value& table) override;
    // The running rise or drop.
    bool Tick(float dt) override;
    // The common parts, then fill, columns, levels, dots and marks.
    bool Render(bool force) override;
    bool WriteProperties(script::WriteLua& writer) override;

    // Start a motion from where the chart stands, at the initial speed.
    void Rise();
    void Drop();
    void SetNodes(const std::vector<float>& values);
    void AddLevel(float value, const math::Vec4& colour, bool additive);
    // Marks on node indices outside the nodes are kept and not drawn.
    void AddMark(int32_t node, const math::Vec4& colour, bool additive);
    // The chart area from the widget's place and size, then the points.
    void Layout();
    // The screen x of node i.
    float NodeX(size_t i) const;
    // The screen y of the zero line.
    float ZeroY() const { return area.top + area.height + zeroHeight; }

    std::vector<float> nodes;
    bool rangeAuto = true;
    float rangeMin = 0.0f;
    float rangeMax = 100.0f;
    math::Vec2 tlOffset;
    math::Vec2 brOffset;
    float zeroHeight = 0.0f;
    float heightSpeed = 1.0f;
    float heightAcceleration = 1.0f;
    float heightFactor = 0.0f;
    float currentSpeed = 1.0f;
    int32_t motion = kDropped;
    TrSprite fill;
    TrSprite point;
    TrSprite column;
    TrSprite level;
    TrSprite mark;
    uint32_t fillColour = 0xFFFFFFFFu;
    uint32_t pointColour = 0xFFFFFFFFu;
    bool fillAdditive = false;
    bool pointAdditive = false;
    bool columnAdditive = false;
    math::Vec2 pointSize; // half a dot's width and height
    math::Vec4 columnColour{1.0f, 1.0f, 1.0f, 1.0f};
    float columnWidth = 0.0f;
    int32_t columnEvery = 1000;
    float levelHeight = 0.0f;
    float levelShift = 0.0f;
    math::Vec2 markSize;
    std::vector<Level> levels;
    std::vector<Mark> marks;
    Area area;
    std::vector<float> points; // each node's screen y at the current height

private:
    void ComputePoints();
    // One step of the rise (rising) or of the drop.
    void StepMotion(float dt, bool rising);
    void DrawFill();
    void DrawColumns();
    void DrawLevels();
    void DrawDots();
    void DrawMarks();
};

} // namespace ui
