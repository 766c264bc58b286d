#pragma once
// A physical puzzle: pieces the player drags, turns, slides, swaps or spins
// with the pointer, drop zones (volumes) that say where pieces belong, and
// paths that sliding pieces follow. It owns the three lists, reads and
// writes them as one Lua file (globals Volumes, Paths, Objects), hands a
// press to the piece under the pointer, ticks and draws everything and
// says whether every piece sits where it belongs.
//
// Positions are screen fractions. Render stores the drawing offset `view`
// and the `zoom`: a puzzle point p is drawn at (p - view) * zoom, and a
// pointer position s is the puzzle point view + s / zoom. Main thread only.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/editor/game_base.h"
#include "engine/math/vector.h"
#include "engine/num/object_list.h"

namespace luaplus {
class State;
}
namespace script {
class WriteLua;
}

namespace puzzle {

class PuzObjBase;
class PuzzleEditorLink;
class PuzzlePath;
class PuzzleVolume;

class Puzzle : public editor::GameBase {
public:
    // F4 in virtual-key numbers: opens the puzzle editor in developer mode.
    static constexpr int32_t kEditorKey = 115;

    Puzzle();
    ~Puzzle() override;
    Puzzle(const Puzzle&) = delete;
    Puzzle& operator=(const Puzzle&) = delete;

    // --- The editor interface --------------------------------------------------
    // False when the file cannot be written.
    bool Save(const std::string& path) override;
    // Adds the file's contents to what the puzzle holds; false (logged) when
    // the file does not run.
    bool Load(const std::string& path) override;
    // Empties the volumes, then the pieces, then the paths.
    bool Clear() override;
    std::string GetTypeName() const override { return "puzzle"; }

    // --- Per frame ----------------------------------------------------------------
    virtual void Update(float dt);
    virtual void Render(const math::Vec2& view, float zoom);
    // The debug drawing of every list that is enabled.
    virtual void RenderOverlay(const math::Vec2& view, float zoom);
    // The piece on top under the point becomes the held piece.
    virtual void OnMouseDown(int32_t button, const math::Vec2& point);
    virtual void OnMouseUp(int32_t button, const math::Vec2& point);
    // The pieces read the pointer themselves.
    // (An open editor hears them.)
    virtual void OnMouseMove(const math::Vec2& from, const math::Vec2& to);
    virtual void OnKeyHeld(int32_t key);
    virtual void OnWheel(int32_t steps);
    virtual void OnKeyDown(int32_t key);

    // The three lists as the file's globals.
    void Write(script::WriteLua& writer);
    void Read(luaplus::State& state);

    // --- Solving -----------------------------------------------------------------
    // Every piece is correct; true without pieces.
    bool IsSolved();
    // Solves the incorrect pieces in order until one cannot be solved.
    bool SolveAll();
    // Solves the first incorrect piece; false when none is left.
    bool SolveOne();

    // The first piece holding the point: from the top when fromTop is
    // negative, else from the bottom; null while the pieces are disabled.
    PuzObjBase* ObjectAt(const math::Vec2& point, int32_t fromTop) const;
    // The volume or path of that id, searched from the last; dead ones are
    // skipped. Null for a negative id.
    PuzzleVolume* FindVolume(int32_t id) const;
    PuzzlePath* FindPath(int32_t id) const;

    // The maker's host-less editor becomes the puzzle's own.
    void OpenEditor();
    // Deletes the puzzle's own editor.
    void EditorClosed();
    // Every piece drops its links to the volume, or to the path.
    void ForgetVolume(PuzzleVolume* volume);
    void ForgetPath(PuzzlePath* path);

    // Puzzle point to screen and back, with the stored view and zoom.
    math::Vec2 ToScreen(const math::Vec2& point) const { return (point - view) * zoom; }
    math::Vec2 ToPuzzle(const math::Vec2& screen) const { return view + screen / zoom; }

    // First drawn first; the last is on top.
    num::ObjectList<PuzObjBase> objects{true};
    num::ObjectList<PuzzleVolume> volumes{true};
    num::ObjectList<PuzzlePath> paths{true};
    // The piece the player holds; not owned.
    PuzObjBase* held = nullptr;
    math::Vec2 view{0.0f, 0.0f};
    // 1 until the first Render, so that a press before it maps the pointer.
    float zoom = 1.0f;
    // The puzzle's own editor (owned); null while none is open.
    PuzzleEditorLink* editor = nullptr;

private:
    void RaiseHeld();
};

// The smallest non-negative id that no element of the list carries.
template <typename T> int32_t FreeId(const num::ObjectList<T>& list)
{
    std::vector<int32_t> taken;
    for (uint32_t i = 0; i < list.Count(); ++i)
        taken.push_back(list[i]->id);
    int32_t free = 0;
    while (std::find(taken.begin(), taken.end(), free) != taken.end())
        ++free;
    return free;
}

} // namespace puzzle
