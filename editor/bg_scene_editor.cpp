#include "editor/bg_scene_editor.h"

#include "editor/vfx_drop_brush.h"
#include "engine/background/bg_drop_fx.h"
#include "engine/background/bg_scene.h"
#include "engine/background/custom_component_factory.h"
#include "platform/win32/virtual_keys.h"

namespace editor {

namespace {

constexpr int32_t kLayerStep = 1;
constexpr int32_t kLayerPage = 10;

class SceneEditorMaker : public background::BGEditorMaker {
public:
    std::unique_ptr<background::BGEditor> Create(background::BGScene& scene) override
    {
        return std::make_unique<BGSceneEditor>(scene);
    }
};

} // namespace

BGSceneEditor::BGSceneEditor(background::BGScene& scene) : EditorMain(&scene, "background"), scene_(scene)
{
    editorName = "Background";
    dialogFolder = "backgrounds";
    helpText = "Editor Help [H]:\n(D)   : Toggle Debug Draw on/off\n(F9)  : Save\n(F10) : Load\n";
    FollowScene();
}

void BGSceneEditor::RegisterBrush(const std::string& name, int32_t key, background::BrushMaker maker)
{
    if (!maker)
        return;
    EditorMain::RegisterBrush(name, key, [this, maker](EditorMain&) { return maker(*this); });
    helpText += "(" + std::string(1, static_cast<char>(key)) + ")   : " + name + "\n";
}

void BGSceneEditor::FollowScene() { SetView(scene_.GetView(), scene_.GetZoom()); }

void BGSceneEditor::Tick(float dt)
{
    FollowScene();
    EditorMain::Tick(dt);
}

bool BGSceneEditor::OnKeyDown(int32_t key)
{
    if (EditorBrush* brush = GetBrush()) {
        switch (key) {
        case platform::VK_UP: brush->ChangeLayer(kLayerStep); return true;
        case platform::VK_DOWN: brush->ChangeLayer(-kLayerStep); return true;
        case platform::VK_PRIOR: brush->ChangeLayer(kLayerPage); return true;
        case platform::VK_NEXT: brush->ChangeLayer(-kLayerPage); return true;
        default: break;
        }
    }
    return EditorMain::OnKeyDown(key);
}

void BGSceneEditor::OnMouseMove(const math::Vec2& point, const math::Vec2& /*delta*/)
{
    FollowScene();
    EditorMain::OnMouseMove(point);
}

bool BGSceneEditor::OnMouseDown(int32_t button, const math::Vec2& point)
{
    FollowScene();
    if (button == 0)
        EditorMain::OnLeftDown(point);
    return true;
}

bool BGSceneEditor::OnMouseUp(int32_t button, const math::Vec2& point)
{
    FollowScene();
    if (button == 0)
        EditorMain::OnLeftUp(point);
    return true;
}

bool BGSceneEditor::OnClick(int32_t button, const math::Vec2& point)
{
    FollowScene();
    if (button == 0)
        EditorMain::OnLeftClick(point);
    else if (button == 1)
        EditorMain::OnRightClick(point);
    return true;
}

void BGSceneEditor::OnWheel(int32_t step, int32_t /*second*/) { EditorMain::OnWheel(step); }

void InstallEditors()
{
    static SceneEditorMaker maker;
    background::BGEditorMaker::Install(&maker);
    background::CustomComponentFactory::Get().SetBrush(background::BGDropFX::kTypeName, &MakeDropBrush);
}

void RemoveEditors()
{
    background::BGEditorMaker::Install(nullptr);
    background::CustomComponentFactory::Get().SetBrush(background::BGDropFX::kTypeName, nullptr);
}

} // namespace editor
