#pragma once
// The base of the tools of the in-game editors: a brush has a name and a
// help text, paints with an alpha, and hears the wheel through the
// editor, which forwards it to the brush's own wheel operation.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace editor {

class EditorBrush {
public:
    EditorBrush(std::string brushName, std::string help) : name(std::move(brushName)), helpText(std::move(help)) {}
    virtual ~EditorBrush() = default;

    // The brush's own answer to the wheel; nothing in the base.
    virtual void OnWheel(int32_t /*amount*/) {}
    // What the editor calls for a wheel step.
    void ForwardWheel(int32_t amount) { OnWheel(amount); }
    // Alpha moves by delta and stays within [0, 1]; a delta that is no
    // number leaves it as it was.
    void AdjustAlpha(float delta)
    {
        const float moved = Alpha + delta;
        if (std::isnan(moved))
            return;
        Alpha = moved < 0.0f ? 0.0f : (moved > 1.0f ? 1.0f : moved);
    }

    std::string name;
    std::string helpText;
    float Alpha = 1.0f;
};

} // namespace editor
