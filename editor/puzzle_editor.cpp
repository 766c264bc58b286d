/*
 * Connects a puzzle to the editor framework. The constructor ties the digit keys to brush makers,
 * and clicks made without a brush are converted to puzzle points and tested against the puzzle's
 * objects and volumes to choose what to edit or remove. Splines drawn with the path brush come
 * back through AddSpline and become paths of the puzzle. The last functions install the maker
 * through which a puzzle gets an editor that has no host.
 */
#include "editor/puzzle_editor.h"

#include <memory>
#include <string>
#include <vector>

#include "editor/puzzle_brushes.h"
#include "editor/text_select.h"
#include "engine/math/spline.h"
#include "engine/puzzle/puzobj_base.h"
#include "engine/puzzle/puzzle.h"
#include "engine/puzzle/puzzle_path.h"
#include "engine/puzzle/puzzle_volume.h"

namespace puzzle {

namespace {

constexpr const char* kHelp = "Editor Help [H]:\t\t\t\t\t\t\n"
                              "(1) : Create object\t\t\t\t\n"
                              "(2) : Create paths\t\t\t\t\n"
                              "(3) : Create and edit volumes\t\t\t\n"
                              "\t\t\t\t\t\t\n"
                              "(4) : assign volumes\t\t\t\t\n"
                              "(5) : Set pivot point on object\t\t\n"
                              "(6) : Set initial rotation of object\t\t\n"
                              "(7) : Set Animations\t\t\t\t\n"
                              "\t\t\t\t\t\t\n"
                              "(F4) : Shutdown   \t\t\t\t\n"
                              "(F9) : Save\t\t\t\t\t\n"
                              "(F10) : Load\t\t\t\t\t\n";

// The cast is unchecked, so a maker built here may be registered only with an editor that really
// is a PuzzleEditor. It fits brushes whose constructor takes nothing but the editor; the others
// need a lambda of their own.
template <typename Brush> editor::EditorMain::BrushCreate Make()
{
    return [](editor::EditorMain& owner) -> std::unique_ptr<editor::EditorBrush> {
        return std::make_unique<Brush>(static_cast<PuzzleEditor&>(owner));
    };
}

class HostlessEditors : public PuzzleEditorMaker {
public:
    std::unique_ptr<PuzzleEditorLink> Create(Puzzle& puzzle) override
    {
        return std::make_unique<PuzzleEditor>(nullptr, &puzzle);
    }
};

} // namespace

PuzzleEditor::PuzzleEditor(editor::EditorMain* host, Puzzle* puzzle) : EditorPlugin(host, puzzle), puzzle_(puzzle)
{
    editorName = "puzzle";
    helpText = kHelp;
    // The pick list keeps only a plain pointer to the brush, which is valid here because the
    // unique_ptr moves out without moving the brush itself. Passing true sorts the kinds without
    // regard to case.
    RegisterBrush("PuzCreateObjectBrush", '1', [](editor::EditorMain& owner) -> std::unique_ptr<editor::EditorBrush> {
        auto brush = std::make_unique<PuzCreateObjectBrush>(static_cast<PuzzleEditor&>(owner));
        std::vector<std::string> kinds;
        PuzzleObjFactory::Get().ListPieceKinds(kinds);
        owner.OpenTextSelectPanel(brush.get(), "Bipeds")->SetEntries(kinds, true);
        return brush;
    });
    RegisterBrush("CreatePath", '2', Make<PuzPathBrush>());
    // With null the brush starts on no volume; OnLeftClickNoBrush makes the same brush with the
    // volume that was hit.
    RegisterBrush("PuzzleVolumeBrush", '3', [](editor::EditorMain& owner) -> std::unique_ptr<editor::EditorBrush> {
        return std::make_unique<PuzzleVolumeBrush>(static_cast<PuzzleEditor&>(owner), nullptr);
    });
    RegisterBrush("PuzAssignVolumesBrush", '4', Make<PuzAssignVolumesBrush>());
    RegisterBrush("PuzObjectPivot", '5', Make<PuzSetPivotBrush>());
    RegisterBrush("PuzSetRotationBrush", '6', Make<PuzSetRotationBrush>());
    RegisterBrush("PuzSetImageBrush", '7', Make<PuzSetImageBrush>());
}

// The brush has to go while this is still a PuzzleEditor: once the base destructor runs, the
// virtual AddSpline would no longer reach the override below and the drawn path would be lost.
PuzzleEditor::~PuzzleEditor()
{
    // A path brush hands its spline to this editor as it goes.
    SetBrush(nullptr);
    ClosePanel();
}

// The framework's edited_ and the typed puzzle_ name the same puzzle, so they must change
// together.
void PuzzleEditor::SetPuzzle(Puzzle* puzzle)
{
    puzzle_ = puzzle;
    edited_ = puzzle;
}

// Nothing is closed here. The flag is read through WantsClose, so the editor is still alive when
// this returns.
bool PuzzleEditor::OnKey(int32_t key)
{
    if (key != kCloseKey)
        return false;
    closeRequested = true;
    return true;
}

// Overlapping objects are decided by list order: the lowest index wins. Dead ones are passed over,
// and without a puzzle the loop ends before the list is touched, giving null.
PuzObjBase* PuzzleEditor::ObjectAt(const math::Vec2& point) const
{
    for (uint32_t i = 0; puzzle_ && i < puzzle_->objects.Count(); ++i)
        if (!puzzle_->objects[i]->IsDead() && puzzle_->objects[i]->ContainsPoint(point))
            return puzzle_->objects[i];
    return nullptr;
}

// Objects are tried before volumes, so where both lie under the pointer the object is taken. False
// means that there is no puzzle or that nothing live was hit.
bool PuzzleEditor::OnLeftClickNoBrush(const math::Vec2& position)
{
    if (!puzzle_)
        return false;
    const math::Vec2 point = puzzle_->ToPuzzle(position);
    if (PuzObjBase* object = ObjectAt(point)) {
        SetBrush(std::make_unique<PuzSetPosBrush>(*this, object));
        return true;
    }
    for (uint32_t i = 0; i < puzzle_->volumes.Count(); ++i)
        if (!puzzle_->volumes[i]->IsDead() && puzzle_->volumes[i]->Contains(point)) {
            SetBrush(std::make_unique<PuzzleVolumeBrush>(*this, puzzle_->volumes[i]));
            return true;
        }
    return false;
}

bool PuzzleEditor::OnEditorRightClick(const math::Vec2& position)
{
    if (GetBrush() || !puzzle_)
        return false;
    PuzObjBase* object = ObjectAt(puzzle_->ToPuzzle(position));
    if (!object)
        return false;
    // Only the mark is set; the object stays in the list, so indices and pointers to it hold for
    // now.
    object->dead = true;
    return true;
}

void PuzzleEditor::AddSpline(const math::Spline2D& spline)
{
    if (!puzzle_)
        return;
    // The spline belongs to the brush, which calls this from its destructor, so the path must copy
    // it rather than keep a reference.
    auto* path = new PuzzlePath(puzzle_);
    path->AssignFreeId();
    path->CopySpline(spline);
    puzzle_->paths.Add(path);
}

void PuzzleEditor::OnEditorButton(int32_t button, bool down, const math::Vec2& point)
{
    if (down)
        OnMouseDown(button, point);
    else
        OnMouseUp(button, point);
}

// The maker is a function static, so it outlives the call and the installed pointer stays good; a
// second call installs the same one.
void InstallPuzzleEditors()
{
    static HostlessEditors editors;
    PuzzleEditorMaker::Install(&editors);
}

void RemovePuzzleEditors() { PuzzleEditorMaker::Install(nullptr); }

} // namespace puzzle
