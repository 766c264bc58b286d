#pragma once
// The background scene's editor: the editor framework over a scene, with
// brushes for decals (1), tiles (2), particle systems (3), bipeds (4), the
// spline (5), soft bodies (6), drops (7), vertex animations (8), waypoints
// (W) and the prefab rectangle (F7), and the brushes of the extra element
// kinds under their keys. Up and Down move the brush's layer by 1, Page Up
// and Page Down by 10; Left and Right turn the brush by a quarter turn. A
// right click without a brush deletes the topmost element under the
// pointer, else the waypoint, else the spline there. While the brush holds
// a particle system, held Insert and Delete move the start of its particle
// generation, twenty seconds per second held, rather than the alpha. The grid is the
// scene's: 32 pixels each way from the origin. InstallEditors
// makes it the scenes' editor and gives the engine's element kinds their
// brushes; the program calls it at start-up and RemoveEditors at shut-down.
#include <cstdint>
#include <vector>

#include "editor/editor_main.h"
#include "engine/background/bg_editor.h"

namespace editor {

class BGSceneEditor : public EditorMain, public background::BGEditor {
public:
    explicit BGSceneEditor(background::BGScene& scene);
    // Switches the interface's drawing back on.
    ~BGSceneEditor() override;
    // The open background editor; null while none is.
    static BGSceneEditor* Open();

    void RegisterBrush(const std::string& name, int32_t key, background::BrushMaker maker) override;
    void DropBrush() override { SetBrush(nullptr); }
    background::BGScene* GetScene() override { return &scene_; }
    void Tick(float dt) override;
    void Render(const math::Vec2& view, float zoom) override { EditorMain::Render(view, zoom); }
    bool HidesScene() const override { return IsPanelShowing(); }
    bool ShowsOverlay() const override { return IsDebugDrawOn(); }

    bool OnKeyDown(int32_t key) override;
    void OnKeyHeld(int32_t key) override;
    void OnMouseMove(const math::Vec2& point, const math::Vec2& delta) override;
    bool OnMouseDown(int32_t button, const math::Vec2& point) override;
    bool OnMouseUp(int32_t button, const math::Vec2& point) override;
    bool OnClick(int32_t button, const math::Vec2& point) override;
    void OnWheel(int32_t step, int32_t second) override;

    void AddSpline(const math::Spline2D& spline) override;
    bool OnEditorRightClick(const math::Vec2& position) override;
    void Activate() override {}

private:
    void FollowScene();

    background::BGScene& scene_;
    std::vector<int32_t> builtInKeys_;
};

// The scenes' editor and the brushes of the engine's element kinds; the
// program removes them again at shut-down.
void InstallEditors();
void RemoveEditors();

} // namespace editor
