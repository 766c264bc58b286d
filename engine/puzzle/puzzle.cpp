/*
 * Runs a puzzle from its Lua file to its solution: it fills the three lists, ticks and draws them,
 * and sends input to an open editor or, without one, uses presses to choose the held piece. Update
 * moves the pieces first, then deletes dead pieces, volumes and paths in that order, cutting the
 * links to each before it goes. Render stores the view and zoom that later pointer presses are
 * mapped with.
 */
#include "engine/puzzle/puzzle.h"

#include <memory>

#include "engine/app/game_application.h"
#include "engine/puzzle/puzobj_base.h"
#include "engine/puzzle/puzzle_editor.h"
#include "engine/puzzle/puzzle_path.h"
#include "engine/puzzle/puzzle_volume.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_state.h"

namespace puzzle {

namespace {

// A piece whose box, with its full size on each side, reaches into the
// screen grown by one screen all round is drawn.
constexpr float kDrawMin = -1.0f;
constexpr float kDrawMax = 2.0f;

// Without an application object the developer tools are allowed.
bool IsDeveloperMode()
{
    const GameApp* app = GameApp::Get();
    return !app || app->AllowsDeveloperTools();
}

// Every element of the list, last first, within one walk.
template <typename T, typename Visit> void WalkBackwards(num::ObjectList<T>& list, Visit visit)
{
    // Going backwards, removing the element being visited leaves the indices still to come
    // unchanged.
    list.BeginWalk();
    for (uint32_t i = list.Count(); i-- > 0;)
        visit(list[i]);
    list.EndWalk();
}

// Deletes, within one walk, the elements that are dead and may go, each
// after `forget` has cut what pointed at it.
template <typename T, typename Forget> void DeleteDead(num::ObjectList<T>& list, Forget forget)
{
    WalkBackwards(list, [&](T* element) {
        if (!element->IsDead() || !element->CanDelete())
            return;
        forget(element);
        list.Remove(element, true);
    });
}

template <typename T> T* FindById(const num::ObjectList<T>& list, int32_t id)
{
    if (id < 0)
        return nullptr;
    // Load adds to what is there, so two elements may carry the same id; searching from the end
    // finds the one added later.
    for (uint32_t i = list.Count(); i-- > 0;)
        if (list[i]->id == id && !list[i]->IsDead())
            return list[i];
    return nullptr;
}

} // namespace

Puzzle::Puzzle() = default;

Puzzle::~Puzzle()
{
    // The editor was made from a reference to this puzzle, so it goes while the lists are still
    // filled.
    EditorClosed();
    Clear();
}

// --- The file ------------------------------------------------------------------------

bool Puzzle::Save(const std::string& path)
{
    script::WriteLua writer;
    if (!writer.Open(path))
        return false;
    Write(writer);
    return writer.Close();
}

void Puzzle::Write(script::WriteLua& writer)
{
    writer.BeginTable("Volumes");
    for (uint32_t i = 0; i < volumes.Count(); ++i)
        volumes[i]->Save(writer);
    writer.EndTable(false);
    writer.BeginTable("Paths");
    for (uint32_t i = 0; i < paths.Count(); ++i)
        paths[i]->Save(writer);
    writer.EndTable(false);
    writer.BeginTable("Objects");
    for (uint32_t i = 0; i < objects.Count(); ++i)
        objects[i]->Save(writer);
    writer.EndTable(false);
}

bool Puzzle::Load(const std::string& path)
{
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, path)) {
        LOG_MSG(util::MSG_ERROR, "puzzle") << "\t Error loading Puzzle system object " << path;
        return false;
    }
    Read(*state);
    return true;
}

// Volumes and paths come first: pieces find theirs by id as they load.
void Puzzle::Read(luaplus::State& state)
{
    script::ForEachTable(script::GetGlobal(&state, "Volumes"), [this](const luaplus::Value& entry) {
        auto* volume = new PuzzleVolume(this);
        volume->Load(entry);
        volumes.Add(volume);
    });
    script::ForEachTable(script::GetGlobal(&state, "Paths"), [this](const luaplus::Value& entry) {
        auto* path = new PuzzlePath(this);
        path->Load(entry);
        paths.Add(path);
    });
    script::ForEachTable(script::GetGlobal(&state, "Objects"), [this](const luaplus::Value& entry) {
        // An entry for which the factory returns null is skipped, and the rest of the file still
        // loads.
        PuzObjBase* piece = PuzzleObjFactory::Get().CreatePiece(script::ReadString(entry, "Type", ""), this);
        if (!piece)
            return;
        piece->Load(entry);
        objects.Add(piece);
    });
}

// Pieces go after the volumes and before the paths, and touch neither as
// they are deleted.
bool Puzzle::Clear()
{
    // The held piece belongs to objects, so the pointer must not outlive the list's contents.
    held = nullptr;
    volumes.Clear();
    objects.Clear();
    paths.Clear();
    return true;
}

// --- Per frame -----------------------------------------------------------------------

void Puzzle::Update(float dt)
{
    WalkBackwards(objects, [dt](PuzObjBase* piece) { piece->Update(dt); });
    DeleteDead(objects, [this](PuzObjBase* piece) {
        // Volumes keep plain pointers to their occupants, so each one is told. A held pointer left
        // set would lead RaiseHeld to a deleted piece.
        for (uint32_t i = 0; i < volumes.Count(); ++i)
            volumes[i]->RemoveOccupant(piece);
        if (held == piece)
            held = nullptr;
    });
    // Pieces deleted above are already gone, so ForgetVolume and ForgetPath visit only those still
    // in the list.
    DeleteDead(volumes, [this](PuzzleVolume* volume) { ForgetVolume(volume); });
    DeleteDead(paths, [this](PuzzlePath* path) { ForgetPath(path); });
    RaiseHeld();
    // The editor asked to close during the last frame: it goes before it
    // would tick again.
    if (editor && editor->WantsClose())
        EditorClosed();
    if (editor)
        editor->Update(dt);
}

// The held piece goes on top, drawn last and found first.
void Puzzle::RaiseHeld()
{
    const uint32_t count = objects.Count();
    if (!held || count == 0 || objects[count - 1] == held)
        return;
    objects[count - 1]->Deselect();
    held->Select();
    // Passing false takes the piece out without deleting it, and Add puts it back at the end. A
    // list A, B, C with B held becomes A, C, B.
    objects.Remove(held, false);
    objects.Add(held);
}

void Puzzle::Render(const math::Vec2& drawView, float drawZoom)
{
    // Stored before the loop because ToScreen reads both.
    view = drawView;
    zoom = drawZoom;
    for (uint32_t i = 0; i < objects.Count(); ++i) {
        PuzObjBase* piece = objects[i];
        // At view 0 and zoom 1, a piece at x 2.1 with size 0.2 reaches from 1.9 to 2.3 and is
        // still drawn across, since 1.9 is not beyond 2.
        const math::Vec2 low = ToScreen(piece->pos - piece->size);
        const math::Vec2 high = ToScreen(piece->pos + piece->size);
        if (high.x >= kDrawMin && low.x <= kDrawMax && high.y >= kDrawMin && low.y <= kDrawMax)
            piece->Render(view, zoom);
    }
    if (editor)
        editor->Render(view, zoom);
}

void Puzzle::RenderOverlay(const math::Vec2& drawView, float drawZoom)
{
    if (objects.enabled)
        for (uint32_t i = 0; i < objects.Count(); ++i)
            objects[i]->RenderDebug(drawView, drawZoom);
    if (volumes.enabled)
        for (uint32_t i = 0; i < volumes.Count(); ++i)
            volumes[i]->RenderDebug(drawView, drawZoom);
    if (paths.enabled)
        for (uint32_t i = 0; i < paths.Count(); ++i)
            paths[i]->RenderDebug(drawView, drawZoom);
}

void Puzzle::OnMouseDown(int32_t button, const math::Vec2& point)
{
    // The button is not looked at without an editor: any press picks up a piece, and one on empty
    // space leaves held null.
    if (editor)
        editor->OnEditorButton(button, true, point);
    else
        held = ObjectAt(ToPuzzle(point), -1);
}

void Puzzle::OnMouseUp(int32_t button, const math::Vec2& point)
{
    if (editor)
        editor->OnEditorButton(button, false, point);
    else
        held = nullptr;
}

void Puzzle::OnMouseMove(const math::Vec2&, const math::Vec2& to)
{
    if (editor)
        editor->OnEditorMove(to);
}

void Puzzle::OnKeyDown(int32_t key)
{
    if (editor)
        editor->OnEditorKey(key);
    else if (key == kEditorKey && IsDeveloperMode())
        OpenEditor();
}

void Puzzle::OnKeyHeld(int32_t key)
{
    if (editor)
        editor->OnEditorKeyHeld(key);
}

void Puzzle::OnWheel(int32_t steps)
{
    if (editor)
        editor->OnEditorWheel(steps);
}

// --- Solving ----------------------------------------------------------------------------

bool Puzzle::IsSolved()
{
    for (uint32_t i = 0; i < objects.Count(); ++i)
        if (!objects[i]->IsCorrect())
            return false;
    return true;
}

bool Puzzle::SolveAll()
{
    bool solved = true;
    // Stops at the first refusal. True means that each Solve called succeeded, not that IsSolved
    // holds yet: pivots and swap pieces still travel to their places in later updates.
    for (uint32_t i = 0; i < objects.Count() && solved; ++i)
        if (!objects[i]->IsCorrect())
            solved = objects[i]->Solve();
    return solved;
}

bool Puzzle::SolveOne()
{
    for (uint32_t i = 0; i < objects.Count(); ++i)
        if (!objects[i]->IsCorrect())
            return objects[i]->Solve();
    return false;
}

// --- Lookups and links ----------------------------------------------------------------

PuzObjBase* Puzzle::ObjectAt(const math::Vec2& point, int32_t fromTop) const
{
    if (!objects.enabled)
        return nullptr;
    const uint32_t count = objects.Count();
    // With three pieces, a negative fromTop visits 2, 1, 0 and any other value visits 0, 1, 2.
    for (uint32_t n = 0; n < count; ++n) {
        PuzObjBase* piece = objects[fromTop < 0 ? count - 1 - n : n];
        if (piece->ContainsPoint(point))
            return piece;
    }
    return nullptr;
}

PuzzleVolume* Puzzle::FindVolume(int32_t id) const { return FindById(volumes, id); }

PuzzlePath* Puzzle::FindPath(int32_t id) const { return FindById(paths, id); }

void Puzzle::OpenEditor()
{
    // An editor already open is deleted before the next is made. Create may return null; input
    // then keeps going to the pieces, but the held one has been let go.
    EditorClosed();
    editor = PuzzleEditorMaker::Current().Create(*this).release();
    held = nullptr;
}

void Puzzle::EditorClosed()
{
    // Deleting null does nothing, so this may be called with no editor open. The reset to null is
    // what sends input back to the pieces.
    delete editor;
    editor = nullptr;
}

void Puzzle::ForgetVolume(PuzzleVolume* volume)
{
    for (uint32_t i = 0; i < objects.Count(); ++i)
        objects[i]->RemoveVolume(volume);
}

void Puzzle::ForgetPath(PuzzlePath* path)
{
    for (uint32_t i = 0; i < objects.Count(); ++i)
        objects[i]->OnPathRemoved(path);
}

} // namespace puzzle
