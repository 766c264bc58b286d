#pragma once
// A row of images in the manner of a cover browser: the entry at the
// strip's position stands in the middle at full size, the others stand to
// its sides as narrower trapezoids that recede towards it, each with a
// darkened mirror image below, and the row glides when the position moves
// towards a new target. Entries with a smaller index than the position
// stand to the right of the middle, larger ones to the left.
//
// The owner adds images, sets targets, updates and draws it every frame.
// Positions are screen fractions. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/vfx/widgets/vfx_scroll_entry.h"

namespace vfx {

class VFXScrollData {
public:
    // Spacing and entry size are pixel sizes of the screen at construction.
    VFXScrollData();
    ~VFXScrollData();
    VFXScrollData(const VFXScrollData&) = delete;
    VFXScrollData& operator=(const VFXScrollData&) = delete;

    void Clear();
    // The side entries, farthest first, then the middle entry.
    void Render(const math::Vec2& offset, float scale);
    // The position approaches the target at the scroll speed; then every
    // entry is laid out for it and its corners travel.
    void Update(float dt);
    // Takes the entry and gives it the next index.
    void AddEntry(std::unique_ptr<VFXScrollEntry> entry);
    // An image entry of that picture over its whole texture; an image that
    // cannot be loaded leaves the entry without one.
    void AddImage(const std::string& name);

    // Between whole entries only with partial movement; else the next
    // whole entry at or above t.
    void SetTarget(float t);
    // The first middle entry; -1 when none.
    int32_t FindCentre() const;
    // The middle entry when it holds the point, else the first entry in
    // index order that does; -1 when none.
    int32_t PickEntry(const math::Vec2& point) const;
    int32_t Count() const { return static_cast<int32_t>(entries.size()); }

    std::vector<std::unique_ptr<VFXScrollEntry>> entries;
    float position = 0.0f;
    float target = 0.0f;
    float spacing;          // between neighbouring slots
    math::Vec2 sideScale{0.5f, 0.5f}; // a side entry's size over the entry size
    float cornerSpeed = 5.0f; // screen fractions per second
    float scrollSpeed = 5.0f; // entries per second
    math::Vec2 areaMin{0.0f, 0.0f}; // the strip is centred in this rectangle
    math::Vec2 areaMax{1.0f, 1.0f};
    math::Vec2 entrySize; // of the middle entry
    bool partialMovement = false; // the row slides with the fraction of the position
};

} // namespace vfx
