/*
 * Mouse and key tools that edit the live puzzle: they create, place and turn pieces, set their
 * pivots and images, link them to volumes, and edit volumes and paths. The piece brushes share one
 * selection, object, which PickObject fills from the mouse position and the handlers test before
 * they act. The volume and path brushes work on the puzzle's own lists instead. Names picked in a
 * side panel come back through OnEntrySelected. Help text is a stored string, so handlers that
 * change what it shows must call RefreshHelp afterwards.
 */
#include "editor/puzzle_brushes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "editor/editor_main.h"
#include "editor/editor_spriteset.h"
#include "editor/puzzle_editor.h"
#include "editor/text_select.h"
#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/puzzle/puzobj_base.h"
#include "engine/puzzle/puzobj_kinds.h"
#include "engine/puzzle/puzzle.h"
#include "engine/puzzle/puzzle_path.h"
#include "engine/puzzle/puzzle_vis.h"
#include "engine/puzzle/puzzle_volume.h"
#include "engine/util/frame_timer.h"
#include "engine/util/string_utils.h"

namespace puzzle {

namespace {

constexpr uint32_t kYellow = 0xFFFFFF00u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr float kMouseBoxPixels = 5.0f;
constexpr const char* kVisualKinds[] = {"sprite", "biped", "item"};

// Pivot and rotation steps are multiplied by this, which makes their constants rates per second
// rather than amounts per call.
float FrameTime() { return util::FrameTimer::Instance().SmoothedDelta(); }

// A true result is what permits the static casts to PuzObjPivot further down, so a piece of
// another class must not carry this type name. Case is ignored.
bool IsPivotJoint(const PuzObjBase& object) { return util::EqualsNoCase(object.type, "pivot"); }

// The first volume holding the point; null for none.
PuzzleVolume* VolumeAt(const Puzzle& puzzle, const math::Vec2& point)
{
    // Where volumes overlap, the earliest in the list wins. Dead volumes can still be in the list
    // and have to be skipped.
    for (uint32_t i = 0; i < puzzle.volumes.Count(); ++i)
        if (!puzzle.volumes[i]->IsDead() && puzzle.volumes[i]->Contains(point))
            return puzzle.volumes[i];
    return nullptr;
}

std::string Whole(float value)
{
    char text[32];
    // The cast drops the fraction instead of rounding, so 359.9 reads 359. That agrees with the
    // truncated angles the rotation brush stores in a joint.
    std::snprintf(text, sizeof text, "%i", static_cast<int>(value));
    return text;
}

} // namespace

int32_t& CurrentVisualSlot()
{
    // One slot serves the whole program, so the choice outlives the brush that made it. Callers
    // change it through the returned reference.
    static int32_t slot = 0;
    return slot;
}

const char* VisualSlotName(int32_t slot)
{
    // The table must grow with kStateCount: a slot without a name here would be a null pointer,
    // which the help text cannot turn into a string. Slots 0 and 1 share the name "idle".
    static const char* const kNames[PuzzleVisBase::kStateCount] = {"idle", "idle", "start", "moving", "correct", "action"};
    return slot >= 0 && slot < PuzzleVisBase::kStateCount ? kNames[slot] : "";
}

// --- PuzObjectBrush ---------------------------------------------------------------------------

PuzObjectBrush::PuzObjectBrush(PuzzleEditor& editor, const std::string& help)
    : EditorBrush(&editor, "", help), owner(editor)
{
}

// The pointer is not checked, so the editor must hold a puzzle for as long as its brushes are
// used.
Puzzle& PuzObjectBrush::TheScene() const { return *owner.GetPuzzle(); }

// A miss leaves the earlier selection in place, and so does a disabled object list; callers cannot
// take a set object as proof of a hit. Where pieces overlap, the first live one in the list is
// taken.
void PuzObjectBrush::PickObject()
{
    const Puzzle& puzzle = TheScene();
    if (!puzzle.objects.enabled)
        return;
    const math::Vec2 mouse = GetWorldMousePos();
    for (uint32_t i = 0; i < puzzle.objects.Count(); ++i)
        if (!puzzle.objects[i]->IsDead() && puzzle.objects[i]->ContainsPoint(mouse)) {
            object = puzzle.objects[i];
            return;
        }
}

PuzzlePath* PuzObjectBrush::PathAtMouse() const
{
    const Puzzle& puzzle = TheScene();
    const math::Vec2 mouse = GetWorldMousePos();
    for (uint32_t i = 0; i < puzzle.paths.Count(); ++i)
        if (!puzzle.paths[i]->IsDead() && puzzle.paths[i]->HitTest(mouse))
            return puzzle.paths[i];
    return nullptr;
}

// Does nothing for a piece that uses no path or when no live path lies under the mouse. A path
// attached earlier is not removed here.
void PuzObjectBrush::AttachPathAtMouse()
{
    if (!object || !object->UsesPath())
        return;
    if (PuzzlePath* path = PathAtMouse())
        object->SetPath(path, GetWorldMousePos());
}

void PuzObjectBrush::RenderObjectOnTop(const math::Vec2& view, float zoom)
{
    if (!object)
        return;
    object->Render(view, zoom);
    object->Render(view, zoom);
}

// --- PuzCreateObjectBrush -----------------------------------------------------------------------

PuzCreateObjectBrush::PuzCreateObjectBrush(PuzzleEditor& editor) : PuzObjectBrush(editor, "") {}

// The new piece joins the puzzle as soon as its kind is chosen, not at the click that drops it. It
// starts as a sprite with an empty image in state 0. A kind the factory cannot make leaves the
// selection as it was.
void PuzCreateObjectBrush::OnEntrySelected(const std::string& kind)
{
    Puzzle& puzzle = TheScene();
    PuzObjBase* made = PuzzleObjFactory::Get().CreatePiece(kind, &puzzle);
    if (!made)
        return;
    made->SetPos(GetWorldMousePos());
    if (made->SetVisual("sprite"))
        made->SetStateImage(0, "");
    made->AssignFreeId();
    puzzle.objects.Add(made);
    object = made;
}

void PuzCreateObjectBrush::Render(const math::Vec2&, float)
{
    // Nothing is drawn here; the draw call serves to keep the new piece under the mouse until the
    // click.
    if (object)
        object->SetPos(GetWorldMousePos());
}

void PuzCreateObjectBrush::OnLeftClick()
{
    if (!object)
        return;
    PickObject();
    AttachPathAtMouse();
    done = true;
}

// --- PuzSetPosBrush ------------------------------------------------------------------------------

PuzSetPosBrush::PuzSetPosBrush(PuzzleEditor& editor, PuzObjBase* placed)
    : PuzObjectBrush(editor, "Select an Object using the LMB. \n")
{
    name = "PuzSetPosBrush";
    object = placed;
}

void PuzSetPosBrush::Tick(float)
{
    if (object)
        object->SetPos(GetWorldMousePos());
}

void PuzSetPosBrush::Render(const math::Vec2& view, float zoom)
{
    if (!object)
        return;
    object->Render(view, zoom);
    // Paths are shown only for a piece that can use one, since the click that drops it also
    // attaches it to a path under the mouse.
    if (object->UsesPath()) {
        const Puzzle& puzzle = TheScene();
        for (uint32_t i = 0; i < puzzle.paths.Count(); ++i)
            puzzle.paths[i]->RenderDebug(view, zoom);
    }
}

void PuzSetPosBrush::OnLeftClick()
{
    AttachPathAtMouse();
    done = true;
}

// --- PuzAssignVolumesBrush -------------------------------------------------------------------------

PuzAssignVolumesBrush::PuzAssignVolumesBrush(PuzzleEditor& editor) : PuzObjectBrush(editor, "") { RefreshHelp(); }

void PuzAssignVolumesBrush::RefreshHelp()
{
    helpText = object ? "Assigning target volumes to Objects: \nLMB to add an optional volume to the currently selected "
                        "object \nCTRL+LMB to add a correct volume to the currently selected object \nRMB to remove a "
                        "volume from the currently selected object\n"
                      : "Assigning target volumes to Objects: \nSelect an Object using the LMB. \n";
}

void PuzAssignVolumesBrush::OnLeftClick()
{
    // The first click that hits a piece selects it; every later click is about volumes and never
    // changes the piece. With Ctrl held, the volume is added as a correct one, otherwise as
    // optional.
    if (!object) {
        PickObject();
        RefreshHelp();
        return;
    }
    if (PuzzleVolume* volume = VolumeAt(TheScene(), GetWorldMousePos()))
        object->AddVolume(volume, editor::IsCtrlHeld());
}

bool PuzAssignVolumesBrush::OnRightClick(const math::Vec2&)
{
    if (object)
        if (PuzzleVolume* volume = VolumeAt(TheScene(), GetWorldMousePos()))
            object->RemoveVolume(volume);
    return true;
}

void PuzAssignVolumesBrush::Render(const math::Vec2& view, float zoom)
{
    // The click accepts any piece, so the selection is vetted here: one that uses no volumes is
    // dropped at the next draw and the help asks for a piece again. The calls that follow must
    // therefore cope with a null object.
    if (object && !object->UsesVolumes()) {
        object = nullptr;
        RefreshHelp();
    }
    RenderObjectOnTop(view, zoom);
    const Puzzle& puzzle = TheScene();
    for (uint32_t i = 0; i < puzzle.volumes.Count(); ++i)
        puzzle.volumes[i]->RenderDebug(view, zoom);
    if (object)
        object->RenderVolumeLinks(view, zoom);
}

// --- PuzSetPivotBrush -----------------------------------------------------------------------------------

PuzSetPivotBrush::PuzSetPivotBrush(PuzzleEditor& editor)
    : PuzObjectBrush(editor, "Select an Object using the LMB. \nUse Up/Down and Left/Right to adjust the pivot-point of "
                             "it\nUse Ctrl to center pivot\n")
{
}

void PuzSetPivotBrush::Render(const math::Vec2& view, float zoom) { RenderObjectOnTop(view, zoom); }

void PuzSetPivotBrush::OnLeftClick()
{
    // A click on a piece whose IsPivot is false goes back to the previous selection, so a stray
    // click does not lose the piece being adjusted.
    PuzObjBase* previous = object;
    PickObject();
    if (object && !object->IsPivot())
        object = previous;
}

void PuzSetPivotBrush::OnVerticalStep(int32_t step)
{
    // The pivot is a fraction of the box, hence the clamp to 0 and 1. In a frame of 0.02 seconds,
    // a step of 1 moves it by a fiftieth of kPivotPerSecond.
    if (object)
        object->pivot.y = std::clamp(object->pivot.y + FrameTime() * static_cast<float>(step) * kPivotPerSecond, 0.0f, 1.0f);
}

void PuzSetPivotBrush::OnWheel(int32_t step)
{
    // The same sum along x: this handler serves the Left/Right of the help text.
    if (object)
        object->pivot.x = std::clamp(object->pivot.x + FrameTime() * static_cast<float>(step) * kPivotPerSecond, 0.0f, 1.0f);
}

// The pivot is a point of the object's box in fractions of its size: its
// centre is the middle of the box.
void PuzSetPivotBrush::OnCtrl()
{
    if (object)
        object->pivot = math::Vec2(0.5f, 0.5f);
}

// --- PuzSetRotationBrush ----------------------------------------------------------------------------------

PuzSetRotationBrush::PuzSetRotationBrush(PuzzleEditor& editor) : PuzObjectBrush(editor, "") { RefreshHelp(); }

void PuzSetRotationBrush::RefreshHelp()
{
    if (!object || !object->visual) {
        helpText = "Select an Object using the LMB. Note that bipeds can't be rotated.\n";
        return;
    }
    helpText = "Position/Rotation\n";
    helpText += "Note that bipeds can't be rotated, and that only pivot joints have a target rotation\n";
    helpText += "Left/Right to change rotation : " + Whole(rotation) + "\n";
    // Only pivot joints have a second angle and a snap, so the lines on Ctrl and Up/Down are left
    // out for other pieces.
    if (isPivotJoint) {
        helpText += "CTRL : Toggle between Initial and Target rotation :  ";
        helpText += editingInitial ? "initial" : "destination";
        helpText += "\nUP/DOWN: Setup snap to nearest degree : " + Whole(snap) + "\n";
    }
}

void PuzSetRotationBrush::Render(const math::Vec2& view, float zoom) { RenderObjectOnTop(view, zoom); }

void PuzSetRotationBrush::OnLeftClick()
{
    PickObject();
    if (object && object->visual) {
        isPivotJoint = IsPivotJoint(*object);
        if (isPivotJoint) {
            const auto& joint = static_cast<const PuzObjPivot&>(*object);
            snap = joint.snapAngle;
            rotation = editingInitial ? joint.initialRotation : joint.targetRotation;
            object->rotation.Snap(rotation);
        }
        // Bipeds cannot be turned.
        if (object->visual->key == "biped") {
            // The step and Ctrl handlers test object, not the kind of its visual, so clearing the
            // selection is what keeps them from turning a biped.
            object = nullptr;
            isPivotJoint = false;
        } else {
            editingInitial = true;
        }
    }
    RefreshHelp();
}

void PuzSetRotationBrush::OnCtrl()
{
    if (object && isPivotJoint) {
        // Switching loads the other stored angle and turns the piece to it at once, so the next
        // step continues from the angle on screen.
        editingInitial = !editingInitial;
        const auto& joint = static_cast<const PuzObjPivot&>(*object);
        rotation = editingInitial ? joint.initialRotation : joint.targetRotation;
        object->rotation.Snap(rotation);
    } else {
        editingInitial = true;
    }
    RefreshHelp();
}

void PuzSetRotationBrush::OnVerticalStep(int32_t step)
{
    if (!object || !isPivotJoint)
        return;
    // The brush keeps the fraction while the joint gets whole degrees, so small steps add up.
    // Three steps of 0.4 from 10 give 10.4, 10.8 and 11.2, stored as 10, 10 and 11. Reading the
    // value back from the joint each time would lose them. A positive step lowers the snap.
    snap = std::clamp(snap - FrameTime() * static_cast<float>(step) * kDegreesPerSecond, 0.0f, kMaxSnap);
    static_cast<PuzObjPivot&>(*object).snapAngle = std::trunc(snap);
    RefreshHelp();
}

void PuzSetRotationBrush::OnWheel(int32_t step)
{
    if (!object)
        return;
    // One correction is enough as long as a step is less than a full turn: 350 plus 15 gives 365
    // and wraps to 5, and 3 minus 8 gives -5 and wraps to 355. Exactly 360 is left as it is.
    rotation += FrameTime() * static_cast<float>(step) * kDegreesPerSecond;
    if (rotation < 0.0f)
        rotation += 360.0f;
    else if (rotation > 360.0f)
        rotation -= 360.0f;
    // The piece turns by the unrounded angle, while the joint below stores whole degrees: 45.7 is
    // shown and 45 is kept.
    object->rotation.Snap(rotation);
    if (isPivotJoint) {
        auto& joint = static_cast<PuzObjPivot&>(*object);
        (editingInitial ? joint.initialRotation : joint.targetRotation) = std::trunc(rotation);
    }
    RefreshHelp();
}

// --- PuzSetImageBrush ---------------------------------------------------------------------------------------

PuzSetImageBrush::PuzSetImageBrush(PuzzleEditor& editor) : PuzObjectBrush(editor, "") { RefreshHelp(); }

void PuzSetImageBrush::RefreshHelp()
{
    if (!object || !object->visual) {
        helpText = "Select an Object using the LMB. \n";
        return;
    }
    const PuzzleVisBase& visual = *object->visual;
    helpText = "Updating image:\n";
    helpText += "CTRL : Toggle between Biped Animation and Sprite  : " + visual.key + "\n";
    helpText += std::string("SHIFT : Toggle which animation you're currently setting: ") +
                VisualSlotName(CurrentVisualSlot()) + "\n";
    helpText += "Enter to set Image/Animation\n\n";
    for (int32_t slot = 0; slot < PuzzleVisBase::kStateCount; ++slot)
        helpText += std::string(VisualSlotName(slot)) + " : " + visual.images[slot] + "\n";
}

void PuzSetImageBrush::Render(const math::Vec2& view, float zoom) { RenderObjectOnTop(view, zoom); }

void PuzSetImageBrush::OnLeftClick()
{
    PickObject();
    RefreshHelp();
    // Puts the piece in the state being edited, so the picture on screen is the one that a chosen
    // name will replace.
    if (object && object->visual)
        object->visual->SetState(CurrentVisualSlot());
}

void PuzSetImageBrush::OnShift()
{
    int32_t& slot = CurrentVisualSlot();
    // Steps through the slots and returns to 0 after the last. This writes the shared slot, so it
    // takes effect even with no piece selected.
    slot = slot + 1 >= PuzzleVisBase::kStateCount ? 0 : slot + 1;
    if (object && object->visual)
        object->visual->SetState(slot);
    RefreshHelp();
}

void PuzSetImageBrush::OnCtrl()
{
    if (!object)
        return;
    // The kinds go round in table order: sprite, biped, item, then sprite again. A piece without a
    // visual, or with a kind not in the table, becomes a biped.
    std::string next = "biped";
    if (object->visual)
        for (size_t i = 0; i < std::size(kVisualKinds); ++i)
            if (object->visual->key == kVisualKinds[i])
                next = kVisualKinds[(i + 1) % std::size(kVisualKinds)];
    // State 0 starts with an empty image after a successful change; the name to show is then
    // chosen with Enter.
    if (object->SetVisual(next))
        object->SetStateImage(0, "");
    RefreshHelp();
}

void PuzSetImageBrush::OnEnter()
{
    // With no piece or no visual, the sprite list opens. The panel is given this brush, and the
    // name picked there arrives in OnEntrySelected.
    const std::string kind = object && object->visual ? object->visual->key : "sprite";
    if (kind == "sprite") {
        editor::UISpriteSet* panel = owner.OpenSpriteSetPanel(this, "Sprite");
        // Each script is loaded without clearing, so the six lists add up in one panel in this
        // order.
        for (const char* script : {"sprites/sprites.lua", "img/sprites.lua", "ui_img/sprites.lua", "decals/sprites.lua",
                                   "swap/sprites.lua", "puzzle/sprites.lua"})
            panel->LoadSpriteScript(script, false);
    } else if (kind == "biped") {
        editor::TextSelect* panel = owner.OpenTextSelectPanel(this, "Bipeds");
        panel->AddFiles("bganim/*.sbp", false, true);
        panel->AddFiles("anim/*.sbp", false, false);
    } else if (kind == "item") {
        editor::UISpriteSet* panel = owner.OpenSpriteSetPanel(this, "Items");
        for (const char* script : {"puzzle/sprites.lua", "swap/sprites.lua", "ui_img/sprites.lua"})
            panel->LoadSpriteScript(script, false);
    }
}

void PuzSetImageBrush::OnEntrySelected(const std::string& name)
{
    // The name goes to the slot that is current when it is picked, not when the panel opened, so
    // pressing Shift in between redirects it.
    if (object && object->visual)
        object->visual->SetStateImage(CurrentVisualSlot(), name);
    RefreshHelp();
}

// --- PuzzleVolumeBrush ---------------------------------------------------------------------------------------

PuzzleVolumeBrush::PuzzleVolumeBrush(PuzzleEditor& editor, PuzzleVolume* edited)
    : EditorBrush(&editor, "PuzzleVolumeBrush",
                  "Volume creator and editor\nLMB to select volume for edit\nLMB click-drag to add a sub-volume \nRMB "
                  "to delete a sub-volume\t\t\nCTRL+LMB to create a new volume\t\nArrows to resize selected "
                  "volume\nCTRL+Arrows to move selected volume\nSpace to exit volume creator\n"),
      volume(edited), owner(editor)
{
}

void PuzzleVolumeBrush::OnLeftDown()
{
    // Repeated presses during a drag are ignored; otherwise the start corner would follow the
    // mouse, and holding Ctrl would create a volume each time.
    if (dragging)
        return;
    if (editor::IsCtrlHeld()) {
        Puzzle& puzzle = *owner.GetPuzzle();
        auto* made = new PuzzleVolume(&puzzle);
        made->AssignFreeId();
        puzzle.volumes.Add(made);
        // The new volume has no box added yet. Because the drag starts in the same press, Ctrl and
        // a drag create the volume and its first box in one gesture.
        volume = made;
    }
    dragStart = GetWorldMousePos();
    dragging = true;
}

void PuzzleVolumeBrush::OnLeftClick()
{
    const math::Vec2 mouse = GetWorldMousePos();
    // Both sides must exceed kLeastDrag, so a long drag with no height counts as a click and
    // selects the volume under the release point. A drag with no volume selected also only
    // selects, and a click that hits nothing keeps the selection.
    if (volume && std::fabs(mouse.x - dragStart.x) > kLeastDrag && std::fabs(mouse.y - dragStart.y) > kLeastDrag) {
        volume->AddBox(dragStart, mouse);
    } else if (PuzzleVolume* picked = VolumeAt(*owner.GetPuzzle(), mouse)) {
        volume = picked;
    }
    dragging = false;
}

bool PuzzleVolumeBrush::OnRightClick(const math::Vec2&)
{
    if (volume) {
        if (const PuzzleVolume::Box* box = volume->BoxAt(GetWorldMousePos()))
            volume->RemoveBox(box);
        // The selection is dropped whether or not a box was hit, so deleting a second box needs
        // the volume to be selected again.
        volume = nullptr;
    }
    return true;
}

// With Ctrl the whole volume moves. Without it, each box keeps its Min corner and only Max shifts:
// a box from 0.2 to 0.4 nudged by 0.1 then runs from 0.2 to 0.5. The boxes are changed directly,
// so the volume's bounds have to be recomputed afterwards.
void PuzzleVolumeBrush::Nudge(const math::Vec2& d)
{
    if (!volume || volume->boxes.empty())
        return;
    if (editor::IsCtrlHeld()) {
        volume->Translate(d);
        return;
    }
    for (PuzzleVolume::Box& box : volume->boxes)
        box.Max = box.Max + d;
    volume->RecomputeBounds();
}

void PuzzleVolumeBrush::OnVerticalStep(int32_t step)
{
    Nudge(math::Vec2(0.0f, static_cast<float>(step) * kStepPerUnit));
}

void PuzzleVolumeBrush::OnWheel(int32_t step) { Nudge(math::Vec2(static_cast<float>(step) * kStepPerUnit, 0.0f)); }

void PuzzleVolumeBrush::Render(const math::Vec2& view, float zoom)
{
    const Puzzle& puzzle = *owner.GetPuzzle();
    for (uint32_t i = 0; i < puzzle.volumes.Count(); ++i)
        puzzle.volumes[i]->RenderDebug(view, zoom);
    dd::DdMan& draw = dd::DdMan::Instance();
    // Takes a world point to the screen: with the view at 1 and a zoom of 2, a point at 1.5 lands
    // at 1.
    const auto screen = [&](const math::Vec2& p) { return (p - view) * zoom; };
    if (volume)
        draw.AddBox2D(screen(volume->boundsMin), screen(volume->boundsMax), kYellow);
    const math::Vec2 mouse = GetWorldMousePos();
    if (dragging)
        draw.AddBox2D(screen(dragStart), screen(mouse), kRed, true);
    const math::ScreenMetrics& metrics = math::GetScreenMetrics();
    // Half the size of the mouse box, as a fraction of the screen and scaled by the zoom. On a
    // screen 1000 pixels wide at zoom 1 it is 5 / 1000 = 0.005 to each side.
    const math::Vec2 reach(kMouseBoxPixels * metrics.invWidth * zoom, kMouseBoxPixels * metrics.invHeight * zoom);
    draw.AddBox2D(screen(mouse) - reach, screen(mouse) + reach, kRed);
}

// --- PuzPathBrush -------------------------------------------------------------------------------------------------

PuzPathBrush::PuzPathBrush(PuzzleEditor& editor) : SplineBrush(&editor), owner(editor) {}

bool PuzPathBrush::OnRightClick(const math::Vec2& point)
{
    const Puzzle& puzzle = *owner.GetPuzzle();
    for (uint32_t i = 0; i < puzzle.paths.Count(); ++i)
        if (!puzzle.paths[i]->IsDead() && puzzle.paths[i]->HitTest(point)) {
            // The path is only marked dead and keeps its place in the list, which is why the
            // searches test IsDead. One click marks one path; a click that hits none goes to the
            // spline brush.
            puzzle.paths[i]->SetDead(true);
            return true;
        }
    return SplineBrush::OnRightClick(point);
}

void PuzPathBrush::Render(const math::Vec2& view, float zoom)
{
    SplineBrush::Render(view, zoom);
    const Puzzle& puzzle = *owner.GetPuzzle();
    // The puzzle's existing paths are drawn along with the spline, since a right click on one of
    // them deletes it.
    for (uint32_t i = 0; i < puzzle.paths.Count(); ++i)
        puzzle.paths[i]->RenderDebug(view, zoom);
}

} // namespace puzzle
