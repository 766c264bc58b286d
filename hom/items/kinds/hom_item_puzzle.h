#pragma once
// The room item "puzzle": it owns one physical puzzle read from
// "puzzle/<name>.lua", hands it the pointer and the frame time, draws it as
// its body, is hit over the pieces the player can take (everywhere while
// one is held), and plays its correct-item sound on every release of the
// button once the puzzle is solved, its wrong-item sound before. Main
// thread only.
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/puzzle/puzzle.h"
#include "hom/items/hom_item.h"

namespace hom {

class HOMItemFactory;

// Registers the item kind "puzzle" and the puzzle visual "item", which
// shows a room item as a piece.
void RegisterPuzzleKinds(HOMItemFactory& factory);

class HOMItemPuzzle : public HOMItem {
public:
    using HOMItem::HOMItem;

    // Loads the first non-empty of the parameter, the image and the name.
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void Tick(float dt) override;
    void RenderDebugInfo(const math::Vec2& offset, float scale, bool detailed) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool HitTest(const math::Vec2& point) override;
    bool UsesRectHitTest() override { return false; }
    // Adds the puzzle file of the name to the puzzle; the item's image stays.
    void SetImage(const std::string& name) override;
    std::string GetKindName() const override { return "puzzle"; }
    void* GetKindData() override { return puzzle.get(); }

    virtual void ResetPuzzle();

    // False when the puzzle file did not load.
    bool LoadPuzzle(const std::string& name);
    bool IsSolved() { return puzzle && puzzle->IsSolved(); }
    bool IsHolding() const { return puzzle && puzzle->held; }

    std::unique_ptr<puzzle::Puzzle> puzzle;
    math::Vec2 lastPointer{0.0f, 0.0f};
    // The left button as last handed to the puzzle.
    bool pressed = false;
};

} // namespace hom
