#pragma once
// A value between 0 and 1 shown as the angle of a turning needle image, as
// on a gauge. The needle sweeps an arc of a given size centred on an
// offset angle and turns toward a new value at a fixed angular speed by
// the shorter way round. Item indicators and counters drive it.
#include <cstdint>
#include <string>

#include "engine/math/angles.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_widget.h"

namespace ui {

class UIDialWidget : public UIWidget {
public:
    static constexpr int32_t kKind = 24;
    // The state sprite that holds the needle.
    static constexpr int32_t kNeedleSprite = 5;
    static constexpr float kDefaultSpeed = 180.0f;
    // The value of a needle pointing straight along its image.
    static constexpr float kDefaultValue = 0.5f;

    explicit UIDialWidget(UIWidget* parent = nullptr, const std::string& name = "");

    bool Load(const luaplus::Value& table) override;
    // The needle's animation and its turn toward the target.
    bool Tick(float dt) override;
    // The needle over the common drawing.
    bool Render(bool force) override;
    UIWidget* Clone() override;
    bool WriteProperties(script::WriteLua& writer) override;

    // Clamped into 0..1, and the default value for NaN and infinities;
    // immediate turns the needle there at once.
    void SetValue(float value, bool immediate);
    // The value the needle heads for (ofTarget), else the one it shows.
    float GetValue(bool ofTarget) const;
    // Kept unless above 0.
    void SetSpeed(float degreesPerSecond);

    // Degrees in [0, 360) of a value, and back.
    float ValueToAngle(float value) const;
    float AngleToValue(float angle) const;
    // Where the needle's centre is drawn and its angle there.
    void NeedlePlacement(math::Vec2& centre, float& degrees) const;

    math::Rotator needle;
    float angleOffset = 0.0f;
    float maxAngle = 180.0f;
    math::Vec2 dialOffset; // the pivot from the widget's centre
    math::Vec2 dialAxis;   // the needle image's point on the pivot, from its centre
    bool reversed = false;
};

} // namespace ui
