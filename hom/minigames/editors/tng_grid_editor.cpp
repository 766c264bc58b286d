/*
 * Edits a tangram grid through a list of views, sprites that stand for the grid's elements and for
 * their displaced copies. Tick finds the view under the pointer and keeps it in hovered, which
 * presses, keys and the wheel then act on; a drag moves only the view until the release writes it
 * to the grid through Apply. Views hold raw pointers to elements and to their anchor views, so
 * whatever removes elements must drop their views, and clear hovered and dragged, along with them.
 */
#include "hom/minigames/editors/tng_grid_editor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/editor_main.h"
#include "engine/dd/dd_man.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/ui/ui_manager.h"
#include "hom/minigames/editors/editor_help_text.h"
#include "hom/minigames/editors/held_arrow_step.h"
#include "hom/minigames/hom_minigame_editor_base.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_element_base.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_grid.h"
#include "platform/win32/virtual_keys.h"

namespace hom {

namespace {

constexpr float kBox = 0.005f;
constexpr uint32_t kCopyLineColour = 0xFF00FFFFu;
constexpr uint32_t kCopyBoxColour = 0xFF0000C8u;
constexpr uint32_t kElementBoxColour = 0xFF00FF00u;
constexpr size_t kShortestAnswer = 3;
const math::Vec2 kCloneOffset{0.05f, 0.05f};
constexpr int32_t kKeyComma = 188;
constexpr int32_t kKeyPeriod = 190;

void Box(const math::Vec2& at, uint32_t colour)
{
    const math::Vec2 half(kBox, kBox);
    dd::DdMan::Instance().AddBox2D(at - half, at + half, colour);
}

} // namespace

TngGridEditorPlugin::TngGridEditorPlugin(editor::EditorMain* host, TngGrid& edited)
    : EditorPlugin(host, &edited, "TngGrid"), grid(edited)
{
    helpText = PadHelpLines({"Editor Help [H]: ",
                             "(LMB dragging)\t: Move element (hold Ctrl to force 45 degree alignment)",
                             "(1)\t: Add new element (choose sprite)",
                             "(2)\t: Add clone of element under mouse",
                             "(Del)\t: Delete element under mouse",
                             "(Ctrl+Del)\t: Clear all",
                             "(<)\t: Rotate right",
                             "(>)\t: Rotate left",
                             "(wheel)\t: Increase/decrease rotation count",
                             "(arrows)\t: Move element under mouse",
                             "(F9)\t: Save",
                             "(F10)\t: Load",
                             "(E)\t: Stop editing grid"});
    dialogFolder = "tangram";
    defaultExtension = "lua";
    AfterLoad();
}

// Works with or without an earlier Deactivate, and leaves alone an editor that has since taken
// this one's place.
TngGridEditorPlugin::~TngGridEditorPlugin()
{
    if (grid.gridEditor == this)
        grid.DetachEditor();
}

void TngGridEditorPlugin::Deactivate()
{
    if (grid.gridEditor == this)
        grid.DetachEditor();
}

float TngGridEditorPlugin::Degrees(const TngGridElement& element) const
{
    // Rotation 3 with a count of 8 gives 135 degrees; a count below 1 is taken as 1, which keeps
    // the division valid.
    return static_cast<float>(element.rotation) * 360.0f / static_cast<float>(std::max(grid.RotationCount(), 1));
}

void TngGridEditorPlugin::AddViews(TngGridElement* element)
{
    auto own = std::make_unique<View>();
    own->element = element;
    if (element->base)
        own->sprite.Load(element->base->MainImage().name);
    own->sprite.pos = element->position;
    own->sprite.rotation = Degrees(*element);
    // Copies keep this address; it stays valid when views grows, because the vector moves the
    // unique_ptrs and not the views.
    View* anchor = own.get();
    views.push_back(std::move(own));
    for (size_t j = 0; j < element->displacements.size(); ++j) {
        auto copy = std::make_unique<View>();
        copy->element = element;
        copy->sprite.Load(anchor->sprite.name);
        copy->sprite.pos = element->position + element->displacements[j];
        copy->sprite.rotation = anchor->sprite.rotation;
        copy->anchor = anchor;
        copy->displacement = static_cast<int32_t>(j);
        views.push_back(std::move(copy));
    }
}

void TngGridEditorPlugin::AfterLoad()
{
    dragged = hovered = nullptr;
    views.clear();
    for (TngGridElement* element : grid.elements)
        if (element)
            AddViews(element);
}

// Snaps the line from o to the mouse to one of three directions by comparing its extents. From (0,
// 0), a mouse at (0.4, 0.1) gives (0.4, 0), and one at (0.4, 0.3) gives (0.4, 0.4), where y
// follows the signed x distance; (0.1, 0.4) gives (0, 0.4).
math::Vec2 TngGridEditorPlugin::AlignToAnchor(const math::Vec2& o, const math::Vec2& mouse)
{
    const float dx = std::fabs(o.x - mouse.x);
    const float dy = std::fabs(o.y - mouse.y);
    if (2.0f * dy < dx)
        return math::Vec2(mouse.x, o.y);
    if (dy < dx)
        return math::Vec2(mouse.x, o.y + (mouse.x - o.x));
    return math::Vec2(o.x, mouse.y);
}

// Writes a view's place to the grid. A copy is stored as a vector from its anchor: anchor (0.3,
// 0.3) and copy (0.35, 0.4) store (0.05, 0.1). An element's own view moves the element, and its
// copies follow by their unchanged vectors.
void TngGridEditorPlugin::Apply(View& view)
{
    if (view.anchor) {
        grid.SetDisplacement(view.element, view.sprite.pos - view.anchor->sprite.pos, view.displacement);
        return;
    }
    grid.MoveElement(view.element, view.sprite.pos);
    for (const auto& other : views)
        if (other->anchor == &view)
            other->sprite.pos = view.sprite.pos + grid.GetDisplacement(view.element, other->displacement);
}

void TngGridEditorPlugin::Tick(float dt)
{
    EditorPlugin::Tick(dt);
    const math::Vec2 mouse = worldMouse;
    // While dragging nothing is hovered, so arrows, Del and the wheel cannot act on the moving
    // view, and the grid still has the old place.
    if (dragged) {
        dragged->sprite.pos =
            dragged->anchor && editor::IsCtrlHeld() ? AlignToAnchor(dragged->anchor->sprite.pos, mouse) : mouse;
        hovered = nullptr;
        return;
    }
    hovered = nullptr;
    // The element base's own pixel test, turned as the view is drawn.
    for (const auto& view : views) {
        TngElementBase* base = view->element ? view->element->base : nullptr;
        // The first hit in list order wins where views overlap. The point is taken relative to the
        // view's centre.
        if (base && base->HitTest(mouse - view->sprite.pos, view->element->rotation, 0.0f)) {
            hovered = view.get();
            break;
        }
    }
    if (!hovered)
        return;
    math::Vec2 step(0.0f, 0.0f);
    if (!HeldArrowStep(kArrowStep, step))
        return;
    hovered->sprite.pos = hovered->sprite.pos + step;
    Apply(*hovered);
}

void TngGridEditorPlugin::Render(const math::Vec2& view, float scale)
{
    grid.RenderInstances(view, scale);
    EditorPlugin::Render(view, scale);
    const int32_t count = hovered && hovered->element && hovered->element->base ? hovered->element->base->symmetry
                                                                                 : grid.RotationCount();
    FontManager::Get().Printf(math::Vec2(0.0f, 0.0f), "Rotation count : %i\n", count);
    for (const auto& v : views) {
        v->sprite.RenderRotatedCentered();
        if (v->anchor) {
            dd::DdMan::Instance().AddLine2D(v->sprite.pos, v->anchor->sprite.pos, kCopyLineColour);
            Box(v->sprite.pos, kCopyBoxColour);
        } else {
            Box(v->sprite.pos, kElementBoxColour);
        }
    }
}

// The pressed view is the one the last Tick found, hence the unused position; a press on empty
// space leaves dragged null, and OnRelease then does nothing.
void TngGridEditorPlugin::OnPress(const math::Vec2& /*position*/)
{
    if (!dragged)
        dragged = hovered;
}

void TngGridEditorPlugin::OnRelease()
{
    if (!dragged)
        return;
    Apply(*dragged);
    dragged = nullptr;
}

// Over an element the wheel steps its base's symmetry through the divisors of the grid's count;
// elsewhere it changes that count. With 12 and a symmetry of 4, one step up tries 5 and settles on
// 6, one down gives 3.
void TngGridEditorPlugin::OnWheelStep(int32_t steps)
{
    const int32_t s = steps > 0 ? 1 : -1;
    TngElementBase* base = hovered && hovered->element ? hovered->element->base : nullptr;
    if (!base) {
        grid.SetRotationCount(grid.RotationCount() + s);
        return;
    }
    const int32_t limit = grid.RotationCount();
    int32_t b = base->symmetry + s;
    // Starting within 1 and limit is what lets the loop below end; a b of 0 would also divide by
    // zero.
    if (b <= 0 || b > limit)
        return;
    // The next count that divides the grid's: 1 and the grid's own always do.
    while (limit % b != 0)
        b += s;
    base->SetSymmetry(b);
}

void TngGridEditorPlugin::DeleteHovered()
{
    if (!hovered)
        return;
    View* gone = hovered;
    TngGridElement* element = gone->element;
    dragged = hovered = nullptr;
    // An element's own view takes its copies with it, and the views go before the element they
    // point to.
    if (!gone->anchor) {
        std::erase_if(views, [element](const auto& v) { return v->element == element; });
        grid.RemoveElement(element);
        return;
    }
    // The other copies keep their vectors and take their new places in the list.
    const int32_t index = gone->displacement;
    // Copied first because ClearDisplacements empties the list. Removing index 1 of three vectors
    // leaves the first and third; re-added with -1 they get indices 0 and 1, so the view numbered
    // 2 becomes 1 below.
    std::vector<math::Vec2> kept = element->displacements;
    if (index >= 0 && index < static_cast<int32_t>(kept.size()))
        kept.erase(kept.begin() + index);
    grid.ClearDisplacements(element);
    for (const math::Vec2& vector : kept)
        grid.SetDisplacement(element, vector, -1);
    for (const auto& v : views)
        if (v->element == element && v->displacement > index)
            --v->displacement;
    std::erase_if(views, [gone](const auto& v) { return v.get() == gone; });
}

void TngGridEditorPlugin::RotateHovered(int32_t delta)
{
    if (!hovered || !hovered->element)
        return;
    TngGridElement* element = hovered->element;
    // Rotation belongs to the element, so its own view and each copy turn together.
    grid.RotateElement(element, delta);
    for (const auto& v : views)
        if (v->element == element)
            v->sprite.rotation = Degrees(*element);
}

bool TngGridEditorPlugin::OnKeyDown(int32_t key)
{
    const bool handled = EditorPlugin::OnKeyDown(key);
    if (ui::UIManager::Get().IsTextInputActive())
        return handled;
    switch (key) {
    case platform::VK_DELETE:
        if (editor::IsCtrlHeld()) {
            dragged = hovered = nullptr;
            views.clear();
            grid.Clear();
        } else {
            DeleteHovered();
        }
        return true;
    case '1':
        AskForFile({false, "Select image", "png", "tangram"}, [this](const std::string& path) {
            if (path.size() <= kShortestAnswer)
                return;
            ui::UISprite sprite;
            sprite.Load(TngGrid::StoredName(path));
            // A picture that does not load adds no element.
            if (!sprite.HasImage())
                return;
            if (TngGridElement* element = grid.AddElement(sprite, 0))
                AddViews(element);
        });
        return true;
    case '2':
        if (hovered && hovered->element) {
            TngGridElement* element = hovered->element;
            // A clone is another displacement of the same element, not a new element, and hangs
            // from the element's own view even when a copy is hovered. An element at (0.2, 0.2)
            // puts it at (0.25, 0.25).
            View* anchor = hovered->anchor ? hovered->anchor : hovered;
            const int32_t index = grid.SetDisplacement(element, kCloneOffset, -1);
            auto copy = std::make_unique<View>();
            copy->element = element;
            copy->sprite.Load(anchor->sprite.name);
            copy->sprite.pos = element->position + kCloneOffset;
            copy->sprite.rotation = anchor->sprite.rotation;
            copy->anchor = anchor;
            copy->displacement = index;
            views.push_back(std::move(copy));
        }
        return true;
    // Only a request: deleting the editor here would destroy it while this method runs.
    case 'E': closeRequested = true; return true;
    case kKeyComma: RotateHovered(-1); return true;
    case kKeyPeriod: RotateHovered(1); return true;
    default: return handled;
    }
}

TngGridEditor* MakeTngGridEditor(HOMMinigameEditorBase* host, TngGrid& grid)
{
    return new TngGridEditorPlugin(host, grid);
}

} // namespace hom
