/*
 * Places drop effects in a background scene in three steps: origin, destination, then frequency
 * and gravity. The effect being placed is a real element owned by the scene, and preview only
 * points at it. Tick turns the pointer into the values of the current step and writes them to the
 * preview, and a click moves to the next step. After the third click the effect stays in the scene
 * and OnWheel(0) starts another.
 */
#include "editor/vfx_drop_brush.h"

#include <cmath>

#include "editor/editor_main.h"
#include "engine/background/bg_drop_fx.h"
#include "engine/background/bg_scene.h"
#include "engine/input/modifier_keys.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/vfx/drops/vfx_drops.h"

namespace editor {

namespace {

// Where a new line ends below its origin before the second click.
const math::Vec2 kFirstLine(0.0f, 0.1f);
constexpr float kTextX = 0.02f;
constexpr float kLineGap = 0.025f;

const char* const kHelp[] = {"Place Drop Origin", "Place Destination",
                             "Set Parameters; [CTRL] Accelerate Frequency [SHIFT] Accelerate Gravity"};

} // namespace

VFXDropBrush::VFXDropBrush(EditorMain* owner, background::BGScene* editedScene)
    : EditorBrush(owner, background::BGDropFX::kTypeName, kHelp[0]), scene(editedScene)
{
}

// The returned owner is dropped at once, which deletes the unfinished effect; finished ones are no
// longer the preview and stay.
VFXDropBrush::~VFXDropBrush()
{
    if (scene)
        TakePreview();
}

bool VFXDropBrush::LoadCollection(const std::string& path)
{
    if (!vfx::LoadDropCollection(path, presets))
        return false;
    // Direction 0 keeps the preset index and only makes the first preview.
    OnWheel(0);
    return true;
}

// Ownership passes from the scene to the caller, and preview is cleared. A caller that ignores the
// result deletes the effect.
std::unique_ptr<background::BGElement> VFXDropBrush::TakePreview()
{
    if (!preview || !scene)
        return nullptr;
    std::unique_ptr<background::BGElement> taken = scene->RemoveElement(preview);
    preview = nullptr;
    return taken;
}

void VFXDropBrush::RefreshHelp() { helpText = kHelp[step >= 0 && step < 3 ? step : 0]; }

void VFXDropBrush::ApplyPath()
{
    if (!preview)
        return;
    preview->drops.SetPath(origin, destination, gravity, frequency);
    preview->UpdateRadius();
}

void VFXDropBrush::Render(const math::Vec2& view, float zoom)
{
    if (!preview)
        return;
    preview->RenderBounds(view, zoom);
    if (editor && !editor->showInfo)
        return;
    FontManager& fonts = FontManager::Get();
    fonts.Printf(math::Vec2(kTextX, 0.675f),
                 "Layer : %.1f. [Up/Down for single steps, PgUp/PgDown for steps of 10]. >0 is above the game board, ",
                 layer);
    // The lines stack downwards: the layer at 0.675, the name if there is one at 0.7, and the
    // parameters 0.025 below the last of these, so at 0.725 or 0.7.
    float y = 0.675f;
    if (!preview->drops.name.empty()) {
        y = 0.7f;
        fonts.Printf(math::Vec2(kTextX, y), "Name : %s", preview->drops.name.c_str());
    }
    if (step == 2)
        fonts.Printf(math::Vec2(kTextX, y + kLineGap), "Frequency: %5.2f\nGravity: %5.2f", frequency, gravity);
}

void VFXDropBrush::Tick(float /*dt*/)
{
    switch (step) {
    case 0:
        origin = pointer;
        destination = pointer + kFirstLine;
        break;
    case 1:
        destination = pointer;
        // Shift holds the line to the axis with the larger distance: a pointer 0.3 across and 0.1
        // down from the origin gives a level line.
        if (input::IsShiftDown()) {
            if (std::fabs(pointer.x - origin.x) > std::fabs(pointer.y - origin.y))
                destination.y = origin.y;
            else
                destination.x = origin.x;
        }
        break;
    case 2:
        // The pointer's place sets both values: at (0.5, 0.5) with no key held, frequency is 5 and
        // gravity 0.5. Shift raises that gravity to 5.
        frequency = pointer.x * (input::IsCtrlDown() ? 1.0f : 10.0f);
        gravity = pointer.y * (input::IsShiftDown() ? 10.0f : 1.0f);
        RefreshHelp();
        break;
    default: break;
    }
    ApplyPath();
}

void VFXDropBrush::OnLeftClick()
{
    ApplyPath();
    if (step == 2) {
        // This must come before OnWheel, whose TakePreview would otherwise remove and delete the
        // effect just finished.
        preview = nullptr; // the scene keeps it
        OnWheel(0);
        return;
    }
    ++step;
    RefreshHelp();
}

bool VFXDropBrush::OnRightClick(const math::Vec2& point)
{
    if (!scene)
        return false;
    // The preview lies under the pointer, so it is taken out first; otherwise the removal could
    // hit it instead of a placed effect. It goes back in afterwards whether or not something was
    // deleted.
    std::unique_ptr<background::BGElement> held = TakePreview();
    auto* kept = static_cast<background::BGDropFX*>(held.get());
    const bool deleted = scene->RemoveElementAt(point);
    if (held) {
        scene->AddElement(std::move(held));
        preview = kept;
    }
    return deleted;
}

void VFXDropBrush::ChangeLayer(int32_t delta)
{
    if (!preview)
        return;
    layer += static_cast<float>(delta);
    preview->Sort = layer;
    if (!scene)
        return;
    std::unique_ptr<background::BGElement> held = TakePreview();
    // TakePreview cleared the pointer, so it is set again, and before the move, after which held
    // is empty. The element returns to the scene with its new Sort already set.
    preview = static_cast<background::BGDropFX*>(held.get());
    scene->AddElement(std::move(held));
}

// Replaces the preview with a new one and starts again at step 0, dropping a half-placed line but
// keeping the layer. The index wraps both ways: with three presets, up from 2 gives 0 and down
// from 0 gives 2. The early return also keeps the modulo from dividing by zero.
void VFXDropBrush::OnWheel(int32_t direction)
{
    if (presets.empty() || !scene)
        return;
    TakePreview();
    const int32_t count = static_cast<int32_t>(presets.size());
    if (direction > 0)
        presetIndex = (presetIndex + 1) % count;
    else if (direction < 0)
        presetIndex = presetIndex > 0 ? presetIndex - 1 : count - 1;
    auto made = std::make_unique<background::BGDropFX>(scene);
    made->drops.CopyFrom(*presets[static_cast<size_t>(presetIndex)]);
    made->Sort = layer;
    step = 0;
    origin = pointer;
    destination = pointer + kFirstLine;
    frequency = 1.0f;
    gravity = 1.0f;
    made->drops.SetPath(origin, destination, 1.0f, 1.0f);
    made->UpdateRadius();
    // The plain pointer has to be taken before made is moved into the scene.
    preview = made.get();
    scene->AddElement(std::move(made));
    RefreshHelp();
}

std::unique_ptr<EditorBrush> MakeDropBrush(background::BGEditor& editor)
{
    // The cast gives null if the background editor is not also an EditorMain; Render allows for a
    // brush without an editor. A collection that fails to load still yields a brush, but without a
    // first preview.
    auto brush = std::make_unique<VFXDropBrush>(dynamic_cast<EditorMain*>(&editor), editor.GetScene());
    brush->LoadCollection(VFXDropBrush::kCollection);
    return brush;
}

} // namespace editor
