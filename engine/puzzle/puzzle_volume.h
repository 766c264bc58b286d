#pragma once
// A drop zone of a physical puzzle: axis-aligned boxes with their bounding
// box, an id the pieces find it by, and the swap pieces that call it home.
// A volume whose last box goes is dead and is deleted at the puzzle's next
// update.
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace luaplus {
class Value;
}
namespace script {
class WriteLua;
}

namespace puzzle {

class PuzObjBase;
class PuzObjSwap;
class Puzzle;

class PuzzleVolume {
public:
    struct Box {
        math::Vec2 Min;
        math::Vec2 Max;
    };

    explicit PuzzleVolume(Puzzle* owner) : owner(owner) {}
    virtual ~PuzzleVolume() = default;
    PuzzleVolume(const PuzzleVolume&) = delete;
    PuzzleVolume& operator=(const PuzzleVolume&) = delete;

    // Each box unfilled, with the id at its middle.
    virtual void RenderDebug(const math::Vec2& view, float zoom);
    // Nothing for a volume without boxes.
    virtual void Save(script::WriteLua& writer);
    // A box is taken only when its Max lies below its Min (greater y).
    virtual void Load(const luaplus::Value& table);
    virtual bool CanDelete() { return true; }
    virtual bool IsDead() { return dead; }

    // The first box holding the point (edges included).
    const Box* BoxAt(const math::Vec2& point) const;
    bool Contains(const math::Vec2& point) const { return BoxAt(point) != nullptr; }
    // Each of the piece's four corners lies in some box.
    bool ContainsObject(const PuzObjBase& piece) const;
    math::Vec2 Centre() const { return boundsMin + (boundsMax - boundsMin) * 0.5f; }

    // The box spanned by two opposite corners.
    void AddBox(const math::Vec2& a, const math::Vec2& b);
    void RemoveBox(const Box* box);
    void Translate(const math::Vec2& delta);
    // Each box grows by delta, half on each side.
    void Grow(const math::Vec2& delta);
    // Without a box left the volume dies and the puzzle forgets it.
    void RecomputeBounds();

    void AddOccupant(PuzObjSwap* piece);
    void RemoveOccupant(const PuzObjBase* piece);
    void AssignFreeId();

    Puzzle* owner;
    bool dead = false;
    math::Vec2 boundsMin{0.0f, 0.0f};
    math::Vec2 boundsMax{0.0f, 0.0f};
    std::vector<Box> boxes;
    int32_t id = -1;
    // Not owned, no duplicates.
    std::vector<PuzObjSwap*> occupants;
};

} // namespace puzzle
