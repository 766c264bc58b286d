#pragma once
// A piece of a physical puzzle: a rectangle with a centre, a size and a
// turning angle, drawn and hit-tested by its visual, linked to volumes
// each marked correct or not, able to say whether it sits where it belongs
// and to put itself there. The kinds (puzobj_kinds.h) differ in what the
// held pointer does to them; the piece factory makes them by key.
//
// A piece is held while it is its puzzle's held piece and the left mouse
// button is down; the kinds read the pointer from the mouse in Update.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/angles.h"
#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"

namespace luaplus {
class Value;
}
namespace script {
class WriteLua;
}

namespace puzzle {

class Puzzle;
class PuzzlePath;
class PuzzleVisBase;
class PuzzleVolume;

class PuzObjBase {
public:
    struct VolumeLink {
        PuzzleVolume* volume; // not owned
        bool correct;
    };

    explicit PuzObjBase(Puzzle* owner) : owner(owner) {}
    virtual ~PuzObjBase();
    PuzObjBase(const PuzObjBase&) = delete;
    PuzObjBase& operator=(const PuzObjBase&) = delete;

    virtual void Render(const math::Vec2& view, float zoom);
    // The turned rectangle in white, a yellow stroke to its top, and the
    // visual's overlay.
    virtual void RenderDebug(const math::Vec2& view, float zoom);
    // A line from each linked volume: green when marked correct, else red.
    virtual void RenderVolumeLinks(const math::Vec2& view, float zoom);
    // The visual's tick, then the rotation's.
    virtual void Update(float dt);
    virtual void Save(script::WriteLua& writer);
    virtual void Load(const luaplus::Value& table);
    virtual void SetState(int32_t n);
    virtual bool CanDelete() { return true; }
    virtual bool IsDead() { return dead; }
    virtual bool IsMarked() { return marked; }
    virtual void SetStateImage(int32_t n, const std::string& name);
    // Replaces the visual by one of the key and shows the piece's state;
    // null (the factory logs) leaves the piece without one.
    virtual PuzzleVisBase* SetVisual(const std::string& key);
    virtual bool IsCorrect() { return false; }
    virtual bool Solve() { return false; }
    virtual bool UsesVolumes() { return true; }
    // Replaces any link to the volume; null is ignored.
    virtual void AddVolume(PuzzleVolume* volume, bool correct);
    virtual void RemoveVolume(PuzzleVolume* volume);
    virtual void MoveToVolume(PuzzleVolume* volume);
    virtual bool UsesPath() { return false; }
    virtual void SetPath(PuzzlePath*, const math::Vec2&) {}
    virtual void OnPathRemoved(PuzzlePath*) {}
    virtual bool IsPivot() { return false; }
    // Show the held and the displaced look; the state stays.
    virtual void Select();
    virtual void Deselect();
    virtual void SetMarked(bool flag) { marked = flag; }
    virtual bool IsHitTestable() { return hitTestable; }
    virtual void SetHitTestable(bool flag) { hitTestable = flag; }
    virtual bool IsMarkedAndHitTestable() { return marked && hitTestable; }
    virtual void OnStateChanged(int32_t, int32_t) {}
    virtual void SaveExtra(script::WriteLua&) {}
    virtual void LoadExtra(const luaplus::Value&) {}

    // pos, and the visual placed there.
    void SetPos(const math::Vec2& p);
    void SetSize(const math::Vec2& s) { size = s; }
    // The corners of the turned rectangle.
    void GetCorners(math::Vec2 out[4]) const;
    // Inside the unturned rectangle, and the visual agrees.
    bool ContainsPoint(const math::Vec2& p) const;
    // The linked volume whose centre is nearest (the first of a tie).
    PuzzleVolume* NearestVolume(const math::Vec2& p) const;
    void AssignFreeId();

    Puzzle* owner;
    std::string type;
    math::Vec2 size{0.1f, 0.1f};
    math::Vec2 pos{0.5f, 0.5f};
    // Saved and shown for the editor; pieces turn about pos.
    math::Vec2 pivot{0.5f, 0.2f};
    int32_t state = 2;
    bool marked = false;
    bool hitTestable = true;
    bool dead = false;
    math::Rotator rotation;
    uint32_t colour = 0xFFFFFFFFu;
    int32_t id = -1;
    float snapDistance = 0.0f;
    PuzzleVisBase* visual = nullptr; // owned
    std::vector<VolumeLink> volumes;

protected:
    // The puzzle's held piece while the left button is down.
    bool IsHeld() const;
    // The first link marked correct; null without one.
    PuzzleVolume* CorrectVolume() const;
    // A volume marked correct holds all four corners.
    bool InCorrectVolume() const;
};

// The pointer as the pieces read it: screen fractions, and the left button.
math::Vec2 PointerPosition();
bool LeftButtonDown();

class PuzzleObjFactory : public num::MetaFactory1<PuzObjBase, Puzzle*> {
public:
    static PuzzleObjFactory& Get();

    // The piece of the kind, its type set; null (logged) for an unknown key.
    PuzObjBase* CreatePiece(const std::string& key, Puzzle* puzzle) const;
    void ListPieceKinds(std::vector<std::string>& out) const;

private:
    PuzzleObjFactory();
};

} // namespace puzzle
