#pragma once
// The figure of a tangram: a set whose elements are places, each
// remembering the piece elements that cover it. A piece snaps into the
// figure when every one of its elements matches a place (same base, a turn
// that looks the same, within half an image); the figure is filled when
// every place has exactly one occupant. Places covered twice are drawn
// once more with the overlay look. Main thread only.
#include <cstdint>

#include "hom/minigames/kinds/tangram/hom_tanagram_element_set.h"

namespace hom {

class TngLayout : public TngElementSet {
public:
    TngLayout(HOMRoom* room, TngGrid* grid);

    // --- Operations of the room item and the set ----------------------------------------------
    // Adds each place's number of occupants.
    void RenderDebugInfo(const math::Vec2& offset, float scale, bool detailed) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    // Only the picture, the centre and the picture's offset.
    bool Write(script::WriteLua* writer) const override;
    void Read(const luaplus::Value& table) override;
    TngElement* NewElement() const override { return new TngLayoutPlace; }
    virtual void SetShowGrid(bool on) { showGrid = on; }

    // --- Placement -------------------------------------------------------------------------------
    // Snaps the piece onto the places its elements match and records it
    // there; false (the piece where it was) when one element matches none.
    bool TryPlace(TngElementSet* piece);
    // The piece's elements leave every place.
    void Release(const TngElementSet* piece);
    void RenderOverlaps(const math::Vec2& offset, float scale);
    TngLayoutPlace* GetPlace(int32_t index) const { return static_cast<TngLayoutPlace*>(GetElement(index)); }
    // The first place the element of a piece turned by pieceRotation matches
    // within tolerance times the place's image size.
    TngLayoutPlace* FindMatch(const TngElement& element, int32_t pieceRotation, float tolerance) const;

    bool showGrid = false;
};

} // namespace hom
