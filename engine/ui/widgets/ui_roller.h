#pragma once
// A reel of images, like one wheel of a mechanical counter: it shows one
// entry and rolls vertically, one entry per step, to a target entry,
// slowing down as it nears it. Counter displays roll their digits with it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/ui_widget.h"

namespace ui {

class UIRollerWidget : public UIWidget {
public:
    static constexpr int32_t kKind = 21;

    struct Entry {
        std::string name;
        UISprite sprite;
    };

    explicit UIRollerWidget(UIWidget* parent = nullptr, const std::string& name = "");

    bool Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent) override;
    bool Load(const luaplus::Value& table) override;
    // The entries' animations and the step under way.
    bool Tick(float dt) override;
    // Nothing while there are no entries.
    bool Render(bool force) override;
    // A roller showing the same entries in the same state.
    UIWidget* Clone() override;
    bool WriteProperties(script::WriteLua& writer) override;

    // An image name over the whole image.
    void AddEntry(const std::string& imageName);
    bool IsRolling() const { return currentIndex >= 0 && targetIndex >= 0; }
    // Limited to the entries. Immediate jumps there; otherwise the roll
    // heads there, a step under way finishing first.
    void RollTo(int32_t index, bool immediate);
    int32_t Count() const { return static_cast<int32_t>(entries.size()); }

    std::vector<std::unique_ptr<Entry>> entries;
    int32_t currentIndex = -1; // -1 only while there are no entries
    int32_t targetIndex = -1;  // -1 when not rolling
    int32_t fixedDir = 1;      // 1 forward, -1 backward, 0 the shorter way
    int32_t stepDir = 0;       // the step under way: 1, -1, or 0 for none
    math::Counter stepTimer;

protected:
    // The background, then the entry shown (two of them during a step).
    void DrawBackground() override;

private:
    // Steps from the current entry to the target in a direction.
    int32_t StepsLeft(int32_t dir) const;
    int32_t ChooseDir() const;
    int32_t Wrapped(int32_t index) const;
};

} // namespace ui
