// The kept back buffer's record: draws and clears held back as commands
// with their marks, and drawn again inside what changed once the picture is
// needed.
#include <algorithm>
#include <cstring>
#include <functional>
#include <span>

#include "platform/d3d9/device.h"
#include "platform/d3d9/draw_batch.h"
#include "platform/d3d9/frame_record.h"
#include "platform/d3d9/gl_context.h"
#include "platform/d3d9/image_store.h"
#include "platform/d3d9/rects.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"

namespace d3d9 {

namespace {

// Takes a reference by hand before wrapping the raw pointer, so the holder keeps the object alive
// after the device releases its own; null passes through as an empty Ref.
template <class T>
Ref<T> Keep(T* object)
{
    if (object)
        object->AddRef();
    return Ref<T>(object);
}

} // namespace

// Compares stores, not surfaces, so any surface over the back buffer's store counts as the back
// buffer.
bool Device::Records() const
{
    return keepsPicture_ && target_->Store() == backBuffer_->Store();
}

void Device::SetRedrawInFull(bool on)
{
    if (on == redrawInFull_ || !MainThread("SetRedrawInFull"))
        return;
    // Whatever is pending or recorded is drawn under the old mode before the flag changes.
    SendAll();
    redrawInFull_ = on;
    // Frames drawn in full leave no marks to compare with.
    BackBufferOverwritten();
}

// Turns the pending batch into one command with everything a later replay needs. SendDraws
// releases the device's slot references right after this, so the command takes its own.
void Device::RecordDraws()
{
    detail::FrameRecord::Command& c = record_->Add();
    c.clear = false;
    c.state = state_;
    for (uint32_t s = 0; s < kStages; ++s)
        c.textures[s] = Keep(textures_[s]);
    c.slotCount = slotCount_;
    for (uint32_t i = 0; i < slotCount_; ++i)
        c.slots[i] = Keep(slotTextures_[i]);
    c.box = batchBox_;
    // The swap hands back whatever list the command held before, hence the clear that follows.
    c.spans.swap(batchSpans_);
    batchSpans_.clear();
    batch_->Take(c.draws);
}

void Device::RecordClear(uint32_t rectCount, const Rect* rects, uint32_t flags, uint32_t colour, float z,
                         uint32_t stencil)
{
    // What the clear reaches: the viewport within the scissor rectangle,
    // within each rectangle given.
    const Rect area = Bounds();
    Rect box;
    detail::Signature s;
    s.AddValue(target_->Store()->Serial());
    s.AddValue(flags);
    s.AddValue(colour);
    s.AddValue(z);
    s.AddValue(stencil);
    // With no rectangles the loop still runs once, for the whole area.
    for (uint32_t i = 0; i < std::max(rectCount, 1u); ++i) {
        const Rect r = rectCount ? detail::IntersectRects(area, rects[i]) : area;
        if (detail::IsEmptyRect(r))
            continue;
        // The clipped rectangle is signed, not the one given: in an area 640 wide, rectangles
        // spanning 600 to 700 and 600 to 800 both sign as 600 to 640.
        s.AddValue(r);
        box = detail::UnionRects(box, r);
    }
    // A clear of every plane the target has opens a picture that does
    // not depend on the one before.
    const bool depth = HasDepth(target_);
    // Without depth, the colour flag alone is enough; with depth the depth flag is needed too, and
    // with stencil all three.
    const bool planes = (flags & kClearTarget) && (!depth || (flags & kClearZBuffer)) &&
                        (!depth || !depthHasStencil_ || (flags & kClearStencil));
    // Several rectangles may leave gaps between them, so only a clear of one area counts. This
    // runs before the clear is added to the record.
    if (planes && rectCount <= 1)
        record_->Opens(rectCount ? detail::IntersectRects(area, rects[0]) : area);
    detail::FrameRecord::Command& c = record_->Add();
    c.clear = true;
    c.state = state_;
    for (uint32_t t = 0; t < kStages; ++t)
        c.textures[t].Reset();
    c.flags = flags;
    c.colour = colour;
    c.z = z;
    c.stencil = stencil;
    c.rects.assign(rects, rects + rectCount);
    c.box = box;
    // A clear that reaches no pixel gets no mark. Its command stays, but Resolve skips it because
    // an empty box meets no area.
    if (!detail::IsEmptyRect(box))
        record_->Mark(s.Value(), box);
    context_->HoldDraws(this);
}

// Enqueue calls this just after adding a draw's vertices, with the batch position from before
// them, so the signature covers that draw and not the earlier ones in the batch.
void Device::MarkDraw(const detail::BatchPosition& from, const Rect& box)
{
    record_->Mark(DrawSignature(*batch_, from), box);
}

void Device::SendAll()
{
    // Must come first: for the back buffer it moves the pending batch into the record, which
    // Resolve then draws. The other way round, the last batch would stay undrawn.
    SendDraws();
    Resolve();
}

// Recorded commands read their textures only when replayed, so a store they read has to be used
// with its present contents before it is written.
void Device::BeforeWriting(const detail::ImageStore* store)
{
    if (!record_->Empty() && record_->Reads(store))
        Resolve();
}

void Device::BackBufferOverwritten()
{
    record_->Forget();
    UnshownAll();
}

// Repaints each damaged rectangle in turn, running the commands in recorded order under that clip.
// A command whose box meets two rectangles can therefore be drawn twice, once in each.
void Device::Resolve()
{
    // The flag keeps a nested call from replaying the commands while they are being walked.
    if (resolving_ || record_->Empty())
        return;
    resolving_ = true;
    const Rect whole{0, 0, static_cast<int32_t>(backBuffer_->Width()), static_cast<int32_t>(backBuffer_->Height())};
    detail::Damage damage;
    // Drawn in full, the record is drawn as the kept picture is whenever all of it changed.
    if (redrawInFull_)
        damage.Add(whole);
    else
        record_->FindDamage(whole, damage);
    if (!damage.Empty()) {
        // The program's states stand aside while each command draws with
        // its own; the pending batch is empty.
        const detail::DrawState saved = state_;
        // `use` releases the textures it replaces, so these references keep the program's own
        // alive until they are put back.
        Ref<BaseTexture> savedTextures[kStages];
        for (uint32_t s = 0; s < kStages; ++s)
            savedTextures[s] = Keep(textures_[s]);
        Ref<Surface> savedTarget = Keep(target_);
        const auto use = [this](const detail::DrawState& state, const Ref<BaseTexture>* textures) {
            // Compares raw bytes: a difference in padding alone costs only a needless reapply.
            if (std::memcmp(&state, &state_, sizeof state) != 0) {
                state_ = state;
                glStateDirty_ = samplersDirty_ = pipelineDirty_ = true;
            }
            for (uint32_t s = 0; s < kStages; ++s) {
                if (textures_[s] == textures[s].Get())
                    continue;
                if (textures[s])
                    textures[s]->AddRef();
                if (textures_[s])
                    textures_[s]->Release();
                textures_[s] = textures[s].Get();
                pipelineDirty_ = true;
            }
        };
        backBuffer_->AddRef();
        target_->Release();
        target_ = backBuffer_;
        targetDirty_ = true;
        clipping_ = true;
        BaseTexture* slots[detail::FrameRecord::kMaxSlots];
        // Filled by Shown or, only if that returns false, by SelectDraws; when neither selects,
        // the command's whole batch is drawn.
        detail::BatchContents& selected = selected_;
        const std::span<const detail::FrameRecord::Command> commands = record_->Commands();
        for (const Rect& area : damage.Rects()) {
            clip_ = area;
            // Found anew for each rectangle, and looked up below by the command's position in the
            // record.
            hiddenDraws_.Find(commands, area);
            for (size_t index = 0; index < commands.size(); ++index) {
                const detail::FrameRecord::Command& c = commands[index];
                if (detail::IsEmptyRect(detail::IntersectRects(c.box, area)) || hiddenDraws_.Hidden(index))
                    continue;
                use(c.state, c.textures);
                if (c.clear) {
                    ClearNow(static_cast<uint32_t>(c.rects.size()), c.rects.data(), c.flags, c.colour, c.z,
                             c.stencil);
                    continue;
                }
                // Plain pointers suffice here, as the command's own references outlast the draw.
                for (uint32_t i = 0; i < c.slotCount; ++i)
                    slots[i] = c.slots[i].Get();
                // Only the draws that reach the area and show there, where they are few.
                const bool part = hiddenDraws_.Shown(index, c, selected) || SelectDraws(c.draws, c.spans, area, selected);
                DrawContents(part ? selected : c.draws, slots, c.slotCount);
            }
        }
        clipping_ = false;
        use(saved, savedTextures);
        target_->Release();
        target_ = savedTarget.Get();
        target_->AddRef();
        // Set even if `use` found the states equal, since the target has changed back.
        targetDirty_ = glStateDirty_ = true;
        for (const Rect& area : damage.Rects())
            Unshown(area);
        redrawnPixels_ += damage.Area();
    }
    // Reached without damage too: the commands are then settled without being drawn.
    record_->Settle();
    hiddenDraws_.Settle();
    // Draws still pending keep the device registered with the context; SendDraws likewise lets go
    // only when the record is empty.
    if (batch_->Empty())
        context_->ReleaseDraws(this);
    resolving_ = false;
}

// Runs the draw at once with the check surface standing in as target. No reference counts change,
// because the old pointer returns before the function ends, and the sent-draw count is restored so
// that these draws are not counted.
void Device::AlsoIntoCheck(const std::function<void()>& draw)
{
    if (!check_)
        return;
    Surface* const target = target_;
    const uint32_t sent = sentGlDraws_;
    target_ = check_;
    targetDirty_ = true;
    draw();
    target_ = target;
    targetDirty_ = true;
    sentGlDraws_ = sent;
}

Result Device::GetCheckBackBuffer(Surface** out)
{
    if (!out || !check_)
        return Result::InvalidCall;
    // The caller receives a reference of its own to release; on failure `out` is left untouched.
    check_->AddRef();
    *out = check_;
    return Result::Ok;
}

} // namespace d3d9
