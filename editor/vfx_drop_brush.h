#pragma once
// The background editor's tool for placing drops: it reads the collection
// "infos/vfx_drops.lua", shows the current preset as a live preview in the
// scene and sets its line in three clicks: the origin, the destination,
// then frequency and gravity from the pointer (Ctrl and Shift speed each
// up). The third click leaves the drops in the scene and starts a fresh
// preview of the same preset; the wheel changes the preset; a right click
// deletes the element under the pointer, never the preview; Shift held
// while placing the destination keeps the line horizontal or vertical.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_brush.h"
#include "engine/background/bg_editor.h"
#include "engine/math/vector.h"

namespace background {
class BGDropFX;
class BGElement;
class BGScene;
} // namespace background
namespace vfx {
class VFXDrops;
}

namespace editor {

class VFXDropBrush : public EditorBrush {
public:
    static constexpr const char* kCollection = "infos/vfx_drops.lua";

    VFXDropBrush(EditorMain* owner, background::BGScene* editedScene);
    ~VFXDropBrush() override;

    // Reads the collection and makes the first preview; false (logged)
    // when it does not load, the brush then staying without presets.
    bool LoadCollection(const std::string& path);

    void Render(const math::Vec2& view, float zoom) override;
    void Tick(float dt) override;
    void OnLeftClick() override;
    bool OnRightClick(const math::Vec2& point) override;
    void ChangeLayer(int32_t delta) override;
    void OnWheel(int32_t direction) override;

    background::BGDropFX* Preview() const { return preview; }
    int32_t Step() const { return step; }
    int32_t PresetIndex() const { return presetIndex; }
    size_t PresetCount() const { return presets.size(); }

    int32_t step = 0;
    math::Vec2 origin{0.0f, 0.0f};
    math::Vec2 destination{0.0f, 0.0f};
    float frequency = 1.0f;
    float gravity = 1.0f;
    float layer = 1.0f;

private:
    void RefreshHelp();
    void ApplyPath();
    // The preview out of the scene, or null.
    std::unique_ptr<background::BGElement> TakePreview();

    std::vector<std::unique_ptr<vfx::VFXDrops>> presets;
    background::BGDropFX* preview = nullptr; // in the scene while it exists
    int32_t presetIndex = 0;
    background::BGScene* scene; // not owned; null outside the background editor
};

// The brush of the element kind "VFXDrop" for a background editor.
std::unique_ptr<EditorBrush> MakeDropBrush(background::BGEditor& editor);

} // namespace editor
