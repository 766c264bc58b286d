#pragma once
// A value from 0 to 1 shown with two images: the empty image over the
// whole widget and the full image over the filled part, cut across or
// down by the value, faded by it, or both. The value may move toward a new
// target at a set speed. Loading screens and heads-up displays use it.
#include <cstdint>
#include <string>

#include "engine/ui/ui_widget.h"

namespace ui {

class UIProgress : public UIWidget {
public:
    static constexpr int32_t kKind = 2;
    static constexpr int32_t kFullSprite = 3;
    static constexpr int32_t kEmptySprite = 4;
    enum Type : int32_t { kHorz = 0, kVert = 1, kFade = 2, kFadeHorz = 3, kFadeVert = 4 };

    explicit UIProgress(UIWidget* parent = nullptr, const std::string& name = "");

    bool Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent) override;
    bool Load(const luaplus::Value& table) override;
    // The images' animations and the move toward the target.
    bool Tick(float dt) override;
    // Both images take the colour too.
    void SetColorRGBA(float r, float g, float b, float a) override;
    UIWidget* Clone() override;
    bool WriteProperties(script::WriteLua& writer) override;

    // Clamped into 0..1, and 0 for NaN and infinities. With a speed and not
    // immediate, only the target changes and the value moves toward it.
    void SetValue(float newValue, bool immediate);
    // The value shown (current), else where it is heading.
    float GetValue(bool current) const;
    // The names of the types, as layouts give them.
    static const char* TypeName(int32_t type);

    int32_t progressType = kHorz;
    float value = 0.0f;
    float target = 0.0f;
    float speed = -1.0f; // value change per second; not above 0: immediate
    bool flipped = false;  // cut from the other side
    bool flipFade = false; // fade by 1 - value
    uint32_t fullColour = 0xFFFFFFFFu;
    uint32_t emptyColour = 0xFFFFFFFFu;

protected:
    // The empty image, then the full one cut or faded by the value; a
    // disabled progress with a disabled image shows that image alone,
    // without its text.
    void DrawBackground() override;
    void DrawText() override;

private:
    // Inactive with an image in the disabled sprite.
    bool ShowsDisabledImage() const;
};

} // namespace ui
