/*
 * Lets the gameflow code run a BGScene through its own StateScene interface. InstallStateScenes
 * registers one maker, whose Create gives a new StateBGScene; that object holds its scene by
 * value, so both end together. Calls are passed straight on, with input cut down to the codes and
 * positions the scene takes.
 */
#include "engine/background/bg_state_scene.h"

#include "engine/background/bg_scene.h"
#include "engine/input/mouse.h"

namespace background {

namespace {

// A state's scene: its input reaches the scene's own handlers, a release
// as the end of a click.
class StateBGScene : public gameflow::StateScene {
public:
    bool Load(const std::string& file) override { return scene_.Load(file); }
    void Tick(float dt) override { scene_.Tick(dt); }
    void SetViewPos(const math::Vec2& pos) override { scene_.SetViewPos(pos); }
    void RenderBack(float zoom) override { scene_.Render(zoom); }
    void RenderFront(float zoom) override { scene_.RenderFront(zoom); }
    bool IsEditorOpen() const override { return scene_.IsEditorOpen(); }
    void EdgeScroll(const math::Vec2& pointer, float dt) override { scene_.EdgeScroll(pointer, dt); }

    void OnPress(Button button, Pointer pointer) override { scene_.OnMouseDown(button.button, pointer.position); }
    void OnRelease(Button button, Pointer pointer) override
    {
        // The result is not looked at, so OnClick follows even when OnMouseUp has handled the
        // release.
        scene_.OnMouseUp(button.button, pointer.position);
        scene_.OnClick(button.button, pointer.position);
    }
    void OnWheel(int32_t step, Pointer /*pointer*/) override { scene_.OnWheel(step, 0); }
    // The scene wants the new position and the way moved: from x 0.2 to 0.5 the delta is 0.3.
    void OnMove(Pos from, Pos to) override { scene_.OnMouseMove(to, to - from); }
    void OnKeyDown(const input::KeyState& key) override { scene_.OnKeyDown(key.code); }
    void OnKeyHeld(const input::KeyState& key) override { scene_.OnKeyHeld(key.code); }

private:
    BGScene scene_;
};

class StateBGSceneMaker : public gameflow::SceneMaker {
public:
    std::unique_ptr<gameflow::StateScene> Create() override { return std::make_unique<StateBGScene>(); }
};

// Install is given this object's address, so it has static storage and outlasts any one state.
StateBGSceneMaker g_maker;

} // namespace

void InstallStateScenes() { gameflow::SceneMaker::Install(&g_maker); }

void UninstallStateScenes() { gameflow::SceneMaker::Install(nullptr); }

} // namespace background
