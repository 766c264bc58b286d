// The scene's input: pointer buttons go to a widget under the pointer
// first, then to the open editor; the editor key opens and closes the
// editor while developer tools are allowed.
#include "engine/app/game_application.h"
#include "engine/background/bg_editor.h"
#include "engine/background/bg_scene.h"
#include "engine/background/custom_component_factory.h"
#include "engine/ui/ui_manager.h"

namespace background {

namespace {

bool DeveloperToolsAllowed()
{
    const GameApp* app = GameApp::Get();
    return !app || app->AllowsDeveloperTools();
}

} // namespace

bool BGScene::OnMouseDown(int32_t button, const math::Vec2& point)
{
    if (ui::UIManager::Get().IsOverUI(point))
        return true;
    return editor && editor->OnMouseDown(button, point);
}

bool BGScene::OnMouseUp(int32_t button, const math::Vec2& point)
{
    if (ui::UIManager::Get().IsOverUI(point))
        return true;
    return editor && editor->OnMouseUp(button, point);
}

bool BGScene::OnClick(int32_t button, const math::Vec2& point)
{
    if (ui::UIManager::Get().IsOverUI(point))
        return true;
    return editor && editor->OnClick(button, point);
}

void BGScene::OnMouseMove(const math::Vec2& point, const math::Vec2& delta)
{
    if (editor)
        editor->OnMouseMove(point, delta);
}

void BGScene::OnWheel(int32_t step, int32_t second)
{
    if (editor)
        editor->OnWheel(step, second);
}

bool BGScene::OnKeyDown(int32_t key)
{
    if (key == editorKey && DeveloperToolsAllowed()) {
        if (editor) {
            editor.reset();
        } else if ((editor = BGEditorMaker::Current().Create(*this))) {
            CustomComponentFactory::Get().RegisterBrushes(*editor);
        }
    }
    return editor && editor->OnKeyDown(key);
}

void BGScene::OnKeyHeld(int32_t key)
{
    if (editor)
        editor->OnKeyHeld(key);
}

} // namespace background
