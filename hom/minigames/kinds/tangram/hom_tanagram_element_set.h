#pragma once
// The shapes of a tangram as room items: an element set is a group of
// elements (grid bases at positions and turns) around a centre, drawn
// element by element or as one whole picture. Pieces are the sets the
// player moves and turns; the layout (hom_tanagram_layout.h) is the figure
// they fill. The item's position is the set's top-left corner, its size
// the set's extent and its rotation the set's angle. Sets are not kept
// with the room's items: the tangram file places them. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_element_base.h"

namespace luaplus {
class Value;
}
namespace script {
class WriteLua;
}

namespace hom {

class TngGrid;

class TngElementSet : public HOMItem {
public:
    // A set needs its grid: one made without is logged and stays out of the room.
    TngElementSet(HOMRoom* room, TngGrid* grid);
    // Deletes the elements and takes the set out of the room.
    ~TngElementSet() override;

    // --- Operations of the room item ---------------------------------------------------
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    void RenderHighlight(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override
    {
        RenderBody(topLeft, offset, scale);
    }
    bool HitTest(const math::Vec2& point) override;
    void SetPos(const math::Vec2& pos, bool absolute) override;
    void SetImage(const std::string& name) override;

    // --- The set's operations, in slot order ----------------------------------------------
    // Null when an equal element is there already.
    virtual TngElement* AddElement(const TngElement& element);
    virtual void RemoveElement(const TngElement& element);
    virtual TngElement* GetElement(int32_t index) const;
    // The first own element of the same base, the same turn and the same
    // world position.
    virtual TngElement* FindElement(const TngElement& element) const;
    virtual int32_t GetElementCount() const { return static_cast<int32_t>(elements.size()); }
    virtual void SetAngle(float degrees);
    virtual std::string GetImageName() const { return wholeImage.name; }
    virtual bool Write(script::WriteLua* writer) const;
    virtual void Read(const luaplus::Value& table);
    virtual void RecomputeBounds();
    virtual void Clear();
    virtual TngElement* NewElement() const { return new TngElement; }

    // --- Plain operations ---------------------------------------------------------------------
    void SetRotationSteps(int32_t n);
    void RotateStep();
    int32_t GetRotationCount() const;
    void SetHighlighted(bool on);
    void ToggleElementAt(const math::Vec2& point, bool all);
    void MoveSpriteOffset(const math::Vec2& delta);
    // The elements' world positions from the centre and the angle.
    void UpdateWorldPositions();
    // The turn the element is counted with: the set's and its own.
    int32_t EffectiveRotation(const TngElement& element) const;
    void DeleteElements();

    std::vector<TngElement*> elements;
    TngGrid* grid;
    int32_t setRotation = 0;
    ui::UISprite wholeImage;
    int32_t colourIndex = 0;
    bool highlighted = false;
    bool editMark = false;
    math::Vec2 centre{-1.0f, -1.0f};
    math::Vec2 spriteOffset{0.0f, 0.0f};
    bool keepImageInPlace = false;
    // Where Read finds the set, named by its bad-data lines: the file and
    // the set's row in it.
    std::string sourceFile;
    std::string sourceRow;

protected:
    // False when the centre is not finite: it stays, and the line names
    // the outcome the set gives it.
    bool ReadHeader(const luaplus::Value& table, const std::string& withoutCentre);
    bool ReadPosition(const luaplus::Value& table, const char* key, math::Vec2& out, const std::string& row,
                      const std::string& outcome) const;
    void WriteHeader(script::WriteLua& writer) const;
    void DrawWholeImage(uint32_t colour);
    void DrawEditBounds() const;
};

// A set the player drags and turns.
class TngPiece : public TngElementSet {
public:
    using TngElementSet::TngElementSet;

    // The last answer of the layout's TryPlace for it.
    bool placed = false;
    // Where the file placed it: the solved position.
    math::Vec2 home{0.0f, 0.0f};
};

} // namespace hom
