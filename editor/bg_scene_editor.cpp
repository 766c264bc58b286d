/*
 * Ties the general editor to one background scene. The constructor registers a brush for each
 * editing key, and the input methods divide keys and clicks between the current brush and the base
 * editor. The scene owns the view and zoom, so they are copied into the editor before ticks, mouse
 * moves and clicks are passed on. With no brush active, a right click removes things from the
 * scene itself. InstallEditors offers the editor to the engine, and RemoveEditors withdraws it.
 */
#include "editor/bg_scene_editor.h"

#include <algorithm>

#include "editor/bg_element_brush.h"
#include "editor/bg_scene_brushes.h"
#include "editor/spline_brush.h"
#include "editor/vfx_drop_brush.h"
#include "engine/math/screen_metrics.h"
#include "engine/ui/ui_manager.h"
#include "engine/background/bg_drop_fx.h"
#include "engine/background/bg_scene.h"
#include "engine/background/custom_component_factory.h"
#include "engine/util/frame_timer.h"
#include "platform/win32/virtual_keys.h"

namespace editor {

namespace {

constexpr int32_t kLayerStep = 1;
constexpr int32_t kLayerPage = 10;
constexpr int32_t kQuarterTurn = 90;
constexpr float kGridPixels = 32.0f;
constexpr int32_t kPrefabKey = platform::VK_F1 + 6; // F7
// A hundred times the pace at which the same keys move a brush's alpha.
constexpr float kParticleStartPerSecond = 20.0f;

// Each line padded with tabs to the help column.
constexpr const char* kHelp =
    "Editor Help [H]:\t\t\t\t\t\t\n"
    "(1) : Edit Decals\t\t\t\t\t\t\n"
    "(2) : Edit Background Tiles\t\t\t\n"
    "(3) : Edit Particles\t\t\t\t\t\n"
    "(4) : Edit BG animations\t\t\t\t\n"
    "(5) : Edit spline\t\t\t\t\t\t\n"
    "(6) : Edit Softbody Objects\t\t\t\n"
    "(7) : Edit Drops Objects\t\t\t\t\n"
    "(8) : Edit VAnim Objects\t\t\t\t\n"
    "(W) : Edit Waypoint\t\t\t\t\t\n"
    "(U) : Toggle UI off\t\t\t\t\t\n"
    "(H) : Toggle Help text off\t\t\t\n"
    "(G) : Toggle Snap To Grid on/off\t\t\n"
    "(D) : Toggle Debug Draw on/off\t\t\n"
    "(F7) : Store prefab\t\t\t\t\t\n"
    "(F8) : Load Background\t\t\t\t\t\n"
    "(F9) : Save\t\t\t\t\t\t\t\n"
    "(F10) : Load\t\t\t\t\t\t\t\n";

// The editor built last, or null. The constructor sets it, the destructor clears it, and Open()
// hands it out without ownership.
BGSceneEditor* openEditor = nullptr;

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
    helpText = kHelp;
    // The makers below run later, whenever a brush is chosen, so they capture the scene's address
    // and not this local. The scene has to outlive the editor.
    background::BGScene* edited = &scene_;
    // The calls name EditorMain on purpose: this class's own RegisterBrush would add a second help
    // line for keys that kHelp already lists.
    EditorMain::RegisterBrush("Spline", '5', [](EditorMain& e) { return std::make_unique<SplineBrush>(&e); });
    EditorMain::RegisterBrush("Waypoint", 'W',
                              [edited](EditorMain& e) { return std::make_unique<WayPointBrush>(&e, edited); });
    EditorMain::RegisterBrush("Prefab", kPrefabKey,
                              [edited](EditorMain& e) { return std::make_unique<PrefabSaveBrush>(&e, edited); });
    EditorMain::RegisterBrush("Decal", '1', [edited](EditorMain& e) { return MakeDecalBrush(e, edited); });
    EditorMain::RegisterBrush("Background", '2', [edited](EditorMain& e) { return MakeBackgroundBrush(e, edited); });
    EditorMain::RegisterBrush("Part2D", '3', [edited](EditorMain& e) {
        return MakeElementBrush(e, edited, "partsys", "Particles", "effects/*.p2d", false);
    });
    EditorMain::RegisterBrush("Biped", '4', [edited](EditorMain& e) {
        return MakeElementBrush(e, edited, "biped", "Bipeds", "bganim/*.sbp", true);
    });
    EditorMain::RegisterBrush("Softbody", '6', [edited](EditorMain& e) {
        return MakeElementBrush(e, edited, "softbody", "Softbody", "effects/*.sbd", false);
    });
    EditorMain::RegisterBrush("Drops", background::BGDropFX::kEditorKey,
                              [this](EditorMain&) { return MakeDropBrush(*this); });
    EditorMain::RegisterBrush("VAnim", '8', [edited](EditorMain& e) { return MakeVAnimBrush(e, edited); });
    // Must hold the same keys as the registrations above, because RegisterBrush uses this list to
    // turn away kinds that would take one of them.
    builtInKeys_ = {'5', 'W', kPrefabKey, '1', '2', '3', '4', '6', background::BGDropFX::kEditorKey, '8'};
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    gridOrigin = math::Vec2(0.0f, 0.0f);
    // Turns 32 pixels into screen units for each axis: with an invWidth of 1/1024 the horizontal
    // step is 0.03125.
    gridStep = math::Vec2(kGridPixels * screen.invWidth, kGridPixels * screen.invHeight);
    FollowScene();
    openEditor = this;
}

BGSceneEditor::~BGSceneEditor()
{
    // Turns the UI back on in case it was switched off while editing. The test comes first because
    // at shutdown the manager may already be gone.
    if (!ui::UIManager::Destroyed())
        ui::UIManager::Get().enabled = true;
    // If a newer editor has been opened meanwhile, the pointer belongs to that one and is left
    // alone.
    if (openEditor == this)
        openEditor = nullptr;
}

BGSceneEditor* BGSceneEditor::Open() { return openEditor; }

void BGSceneEditor::AddSpline(const math::Spline2D& spline) { scene_.AddPath(spline, -1); }

bool BGSceneEditor::OnEditorRightClick(const math::Vec2& position)
{
    // With a brush active the click is left to the brush.
    if (GetBrush())
        return false;
    // Reverses the drawing formula (world - view) * zoom: with a view at 0.5 and a zoom of 2,
    // screen position 0.4 is world position 0.7.
    const math::Vec2 point = GetView() + position * (1.0f / GetZoom());
    // One click removes one thing at most: an element first, then a waypoint, and a path only if
    // neither was hit.
    if (scene_.RemoveElementAt(point))
        return true;
    if (scene_.TakeWaypointAt(point))
        return true;
    return scene_.RemovePathAt(point);
}

void BGSceneEditor::RegisterBrush(const std::string& name, int32_t key, background::BrushMaker maker)
{
    // A kind whose key the editor serves itself adds nothing.
    if (!maker || std::find(builtInKeys_.begin(), builtInKeys_.end(), key) != builtInKeys_.end())
        return;
    // The base passes its makers an EditorMain, while this kind of maker expects the scene editor,
    // so the wrapper hands over this object. The maker is captured by value and may outlive the
    // caller's copy.
    EditorMain::RegisterBrush(name, key, [this, maker](EditorMain&) { return maker(*this); });
    // The key is printed as a character, so it should be one with a readable sign.
    helpText += "(" + std::string(1, static_cast<char>(key)) + ")   : " + name + "\n";
}

void BGSceneEditor::FollowScene() { SetView(scene_.GetView(), scene_.GetZoom()); }

void BGSceneEditor::Tick(float dt)
{
    // Comes before the base tick, which would otherwise work with the view of the previous frame.
    FollowScene();
    EditorMain::Tick(dt);
}

bool BGSceneEditor::OnKeyDown(int32_t key)
{
    // While text is being typed, letters such as W or H must not act as editor commands.
    if (ui::UIManager::Get().IsTextInputActive())
        return false;
    if (EditorBrush* brush = GetBrush()) {
        // The brush hears its keys before the editor's layer and turn keys.
        if (brush->OnKeyDown(key))
            return true;
        switch (key) {
        case platform::VK_UP: brush->ChangeLayer(kLayerStep); return true;
        case platform::VK_DOWN: brush->ChangeLayer(-kLayerStep); return true;
        case platform::VK_PRIOR: brush->ChangeLayer(kLayerPage); return true;
        case platform::VK_NEXT: brush->ChangeLayer(-kLayerPage); return true;
        // Left and Right send 90 units, which an element brush takes as a turn to a multiple of 90
        // and the background brush as one quarter turn. These six keys end here while a brush is
        // active.
        case platform::VK_LEFT: brush->Scroll(-kQuarterTurn); return true;
        case platform::VK_RIGHT: brush->Scroll(kQuarterTurn); return true;
        default: break;
        }
    }
    return EditorMain::OnKeyDown(key);
}

void BGSceneEditor::OnKeyHeld(int32_t key)
{
    const bool startKey = key == platform::VK_INSERT || key == platform::VK_DELETE;
    // While a plugin runs or a text entry has the focus, the framework
    // decides who hears the keys.
    if (startKey && !GetPlugin() && !ui::UIManager::Get().IsTextInputActive()) {
        if (auto* brush = dynamic_cast<ElementBrush*>(GetBrush())) {
            // Scaled by the frame time, so the pace does not depend on the frame rate: at 0.016
            // seconds a frame, the step is 0.32.
            const float step = kParticleStartPerSecond * util::FrameTimer::Instance().SmoothedDelta();
            // Any other held element returns false, and the key goes on to EditorMain below.
            if (brush->MoveParticleStart(key == platform::VK_INSERT ? step : -step))
                return;
        }
    }
    EditorMain::OnKeyHeld(key);
}

void BGSceneEditor::OnMouseMove(const math::Vec2& point, const math::Vec2& /*delta*/)
{
    FollowScene();
    EditorMain::OnMouseMove(point);
}

bool BGSceneEditor::OnMouseDown(int32_t button, const math::Vec2& point)
{
    // Refreshed before the point is passed on, so that it is interpreted with the scene's current
    // view and zoom; the other mouse handlers do the same.
    FollowScene();
    if (button == 0)
        EditorMain::OnLeftDown(point);
    // Other buttons are swallowed too: the press counts as handled although nothing was done with
    // it.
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

// A notch is five brush units, so that a brush tells it from a held arrow key.
void BGSceneEditor::OnWheel(int32_t step, int32_t /*second*/) { EditorMain::OnWheel(step, lastMouse); }

void InstallEditors()
{
    // Static because Install receives a plain pointer: the maker has to exist for as long as the
    // engine may call it, and a repeated call installs the same object.
    static SceneEditorMaker maker;
    background::BGEditorMaker::Install(&maker);
    background::CustomComponentFactory::Get().SetBrush(background::BGDropFX::kTypeName, &MakeDropBrush);
}

// Undoes both registrations of InstallEditors; anything added there needs its counterpart here.
void RemoveEditors()
{
    background::BGEditorMaker::Install(nullptr);
    background::CustomComponentFactory::Get().SetBrush(background::BGDropFX::kTypeName, nullptr);
}

} // namespace editor
