#pragma once
// The draws and clears of a back buffer held back until its picture is
// needed (Present, a read-back, a copy), so that only what changed since
// the kept picture is drawn again.
//
// Each draw and clear leaves a mark (draw_marks.h); the batches and clears
// wait as commands, each with the states, textures and vertices it draws
// with. When the picture is needed, the marks are compared with the marks
// of the draws that made the kept picture: the boxes of the marks that
// changed are the damage, and the commands are drawn again inside the
// damage only, the rest of the kept picture standing as it is.
//
// A pixel's value after a frame depends on the value it had before only
// where the frame does not begin by clearing it: a comparison holds only
// inside the clear a record opens with (colour, and depth and stencil where
// the target has them), and only where the kept picture's own record opened
// the same way; elsewhere every pixel the record reaches is drawn again. A
// record that opens with no clear draws in full and joins the kept record.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/d3d9/damage.h"
#include "platform/d3d9/batch_contents.h"
#include "platform/d3d9/draw_marks.h"
#include "platform/d3d9/draw_state.h"
#include "platform/d3d9/resource.h"

namespace d3d9 {
class BaseTexture;
}

namespace d3d9::detail {

class GpuObject;

class FrameRecord {
public:
    // Marks compared edit for edit at most; beyond them the whole picture
    // is drawn again. The kept record grows by records without a clear of
    // their own up to kMostKeptMarks, then is forgotten.
    static constexpr uint32_t kMaxChanges = 256;
    static constexpr size_t kMostKeptMarks = 1u << 16;
    static constexpr uint32_t kMaxSlots = 31;

    struct Command {
        bool clear = false;
        DrawState state;
        Ref<BaseTexture> textures[DrawState::kStages];
        // Draws: the first stage's textures by slot, and the vertices.
        Ref<BaseTexture> slots[kMaxSlots];
        uint32_t slotCount = 0;
        BatchContents draws;
        std::vector<DrawSpan> spans;
        // Clears: what, and the rectangles (none: the viewport).
        uint32_t flags = 0, colour = 0, stencil = 0;
        float z = 0.0f;
        std::vector<Rect> rects;
        // Pixels the command may reach.
        Rect box;
    };

    FrameRecord();
    ~FrameRecord();
    FrameRecord(const FrameRecord&) = delete;
    FrameRecord& operator=(const FrameRecord&) = delete;

    bool Empty() const { return used_ == 0 && marks_.empty(); }
    // A new command at the end (storage of earlier frames reused).
    Command& Add();
    std::span<const Command> Commands() const { return {commands_.data(), used_}; }
    void Mark(uint64_t signature, const Rect& box);
    // The record opens with a clear of every plane over `area`; called
    // before the first command (a later call changes nothing).
    void Opens(const Rect& area);
    // Whether a waiting command reads a texture with these pixels.
    bool Reads(const GpuObject* store) const;

    // Where the commands must be drawn again on a target of `whole`
    // pixels holding the kept picture.
    void FindDamage(const Rect& whole, Damage& damage) const;
    // The commands were drawn: their marks make the kept picture (or join
    // it), and the record empties.
    void Settle();
    // The kept picture changed in a way no mark tells (it was copied into,
    // or the target is new): the next comparison has nothing to go on.
    void Forget();

private:
    std::vector<Command> commands_;
    size_t used_ = 0;  // commands_[0 .. used_) are the record's
    std::vector<DrawMark> marks_;
    Rect open_;
    bool opened_ = false;  // the first command came
    // The marks since the clear the kept picture was opened with.
    std::vector<DrawMark> kept_;
    Rect keptOpen_;
    bool keptKnown_ = false;
};

} // namespace d3d9::detail
