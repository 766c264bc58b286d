/*
 * Collects commands and marks for one record, then compares the marks with those behind the kept
 * picture. FindDamage must run before Settle, which moves the marks into the kept set and empties
 * the commands. Command storage outlives a record; used_ tells which entries count.
 */
#include "platform/d3d9/frame_record.h"

#include "platform/d3d9/image_store.h"
#include "platform/d3d9/texture.h"

namespace d3d9::detail {

FrameRecord::FrameRecord() = default;
FrameRecord::~FrameRecord() = default;

// The reference lasts only until the next Add, which may reallocate. A reused entry still has its
// old clear, state, flags and box, so the caller must set them.
FrameRecord::Command& FrameRecord::Add()
{
    if (used_ == commands_.size())
        commands_.emplace_back();
    opened_ = true;
    return commands_[used_++];
}

void FrameRecord::Mark(uint64_t signature, const Rect& box) { marks_.push_back({signature, box}); }

void FrameRecord::Opens(const Rect& area)
{
    if (!opened_)
        open_ = area;
}

bool FrameRecord::Reads(const GpuObject* store) const
{
    const auto reads = [store](const Ref<BaseTexture>& t) { return t && t->Store().get() == store; };
    for (size_t i = 0; i < used_; ++i) {
        const Command& c = commands_[i];
        for (const Ref<BaseTexture>& t : c.textures)
            if (reads(t))
                return true;
        for (uint32_t s = 0; s < c.slotCount; ++s)
            if (reads(c.slots[s]))
                return true;
    }
    return false;
}

void FrameRecord::FindDamage(const Rect& whole, Damage& damage) const
{
    const Rect compared = IntersectRects(open_, keptOpen_);
    // Also drops whatever the comparison may have added before giving up.
    if (!keptKnown_ || IsEmptyRect(compared) || !AddChangedMarks(kept_, marks_, kMaxChanges, damage)) {
        damage.Clear();
        damage.Add(whole);
        return;
    }
    // Outside the compared area every pixel is drawn again: the four bands
    // round it.
    damage.Add({whole.left, whole.top, whole.right, compared.top});
    damage.Add({whole.left, compared.bottom, whole.right, whole.bottom});
    // The side bands cover only the compared rows, as the bands above and below span the full
    // width.
    damage.Add({whole.left, compared.top, compared.left, compared.bottom});
    damage.Add({compared.right, compared.top, whole.right, compared.bottom});
}

void FrameRecord::Settle()
{
    // An opening clear starts a new kept set; the swap leaves the old marks in marks_, to be
    // cleared below.
    if (!IsEmptyRect(open_)) {
        kept_.swap(marks_);
        keptOpen_ = open_;
        keptKnown_ = true;
    } else if (keptKnown_ && kept_.size() + marks_.size() <= kMostKeptMarks) {
        kept_.insert(kept_.end(), marks_.begin(), marks_.end());
    } else {
        // Later records without a clear also end here, until one opens with a clear.
        Forget();
    }
    marks_.clear();
    for (size_t i = 0; i < used_; ++i) {
        Command& c = commands_[i];
        // Entries stay allocated, so references must be dropped here or they would keep textures
        // alive.
        for (Ref<BaseTexture>& t : c.textures)
            t.Reset();
        for (uint32_t s = 0; s < c.slotCount; ++s)
            c.slots[s].Reset();
        c.slotCount = 0;
        c.draws.Clear();
        c.spans.clear();
        c.rects.clear();
    }
    used_ = 0;
    open_ = {};
    opened_ = false;
}

void FrameRecord::Forget()
{
    kept_.clear();
    keptOpen_ = {};
    keptKnown_ = false;
}

} // namespace d3d9::detail
