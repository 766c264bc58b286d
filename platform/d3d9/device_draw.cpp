// The device's draw calls: each is checked and its vertices copied into the
// pending batch at once; the batch reaches GL as one draw when it is sent.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/d3d9/buffer_store.h"
#include "platform/d3d9/buffers.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/draw_batch.h"
#include "platform/d3d9/fixed_pipeline.h"
#include "platform/d3d9/frame_record.h"
#include "platform/d3d9/gl_context.h"
#include "platform/d3d9/image_store.h"
#include "platform/d3d9/rects.h"
#include "platform/d3d9/seen_area.h"
#include "platform/d3d9/signature.h"
#include "platform/d3d9/slot_fill.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"

namespace d3d9 {

namespace {

using detail::FixedPipeline;

const detail::ImageStore* FlatStore(const BaseTexture* t)
{
    return t && !t->Store()->IsCube() ? t->Store().get() : nullptr;
}

// Vertices (or indices) that `primitives` primitives of a type use; 0 for none.
uint32_t ElementCount(PrimitiveType type, uint32_t primitives)
{
    if (primitives == 0)
        return 0;
    switch (type) {
    case PrimitiveType::PointList: return primitives;
    case PrimitiveType::LineList: return primitives * 2;
    case PrimitiveType::LineStrip: return primitives + 1;
    case PrimitiveType::TriangleList: return primitives * 3;
    case PrimitiveType::TriangleStrip:
    case PrimitiveType::TriangleFan: return primitives + 2;
    }
    return 0;
}

uint32_t IndexSize(IndexFormat f) { return f == IndexFormat::Index32 ? 4 : 2; }

// Vertices of one primitive of a list; 0 for strips and fans, whose
// primitives share vertices.
uint32_t PrimitiveVertices(PrimitiveType type)
{
    switch (type) {
    case PrimitiveType::PointList: return 1;
    case PrimitiveType::LineList: return 2;
    case PrimitiveType::TriangleList: return 3;
    default: return 0;
    }
}

// Where choosing among a batch's textures reads them all for every pixel,
// a batch of several textures covers at most this many pixels: beyond
// them another draw costs less.
constexpr float kSlottedPixels = 65536.0f;

} // namespace

template <class Add>
Result Device::Enqueue(const char* operation, PrimitiveType type, uint32_t stride, uint32_t vertexCount,
                       uint32_t indexCount, const Reach& reach, Add&& add)
{
    if (!MainThread(operation) || VertexStride(state_.fvf) == 0)
        return Result::InvalidCall;
    if (loss_ != Loss::None)
        return Result::Ok;
    // A draw that covers no pixel of the viewport changes nothing: it
    // neither joins nor sends the pending batch.
    if (!signing_.empty()) {
        // The draw goes into a batch of its own, checked, and signed when
        // it reaches a pixel.
        std::swap(batch_, signBatch_);
        const bool added = add(true);
        std::swap(batch_, signBatch_);
        if (added && reach.covers && reach.reaches)
            SignDraw();
        signBatch_->Clear();
        if (!added || !signing_.back().drawing)
            return added ? Result::Ok : Result::InvalidCall;
    }
    if (!reach.covers)
        return add(false) ? Result::Ok : Result::InvalidCall;
    // Uploads handed over by other threads go first; one that changes a
    // texture the batch reads has the batch sent before it.
    context_->RunPending();
    if (!batch_->Joins(type, stride, vertexCount, indexCount) || !JoinSlot(reach.area))
        SendDraws();
    if (batch_->Empty())
        StartSlots();
    const detail::BatchPosition from = batch_->Here();
    if (!add(true))
        return Result::InvalidCall;
    Rect box = reach.box;
    if (reach.reaches && Records()) {
        box = SeenBox(from, box);
        MarkDraw(from, box);
        const detail::BatchPosition to = batch_->Here();
        batchSpans_.push_back({from.elements, to.elements - from.elements,
                               static_cast<uint32_t>(from.vertexBytes / stride),
                               static_cast<uint32_t>((to.vertexBytes - from.vertexBytes) / stride), box});
    }
    batchArea_ += reach.area;
    if (reach.reaches)
        batchBox_ = detail::UnionRects(batchBox_, box);
    context_->HoldDraws(this);
    if (unbatched_)
        SendDraws();
    return Result::Ok;
}

bool Device::JoinSlot(float area)
{
    static_assert(kMaxSlots == FixedPipeline::kMaxSlots);
    BaseTexture* texture = textures_[0];
    uint32_t slot = 0;
    while (slot < slotCount_ && slotTextures_[slot] != texture)
        ++slot;
    const bool known = slot < slotCount_;
    const FixedPipeline& pipeline = context_->Pipeline();
    if (!known && slotCount_ == pipeline.MaxSlots())
        return false;
    if ((slotCount_ > 1 || !known) && !pipeline.IndexedSlots() && batchArea_ + area > kSlottedPixels)
        return false;
    // Where slots index an array, the program's unused ones are filled with
    // a texture of the batch's kind: its textures are all of that kind.
    if (!known && pipeline.IndexedSlots() &&
        !(detail::KindOf(FlatStore(texture)) == detail::KindOf(FlatStore(slotTextures_[0]))))
        return false;
    if (!known) {
        texture->AddRef();
        slotTextures_[slotCount_++] = texture;
    }
    batch_->SetSlot(static_cast<uint8_t>(slot));
    return true;
}

void Device::StartSlots()
{
    ReleaseSlots();
    if (BaseTexture* texture = textures_[0])
        texture->AddRef();
    slotTextures_[0] = textures_[0];
    slotCount_ = 1;
    batchArea_ = 0.0f;
    batchBox_ = {};
    batchSpans_.clear();
    batch_->SetSlot(0);
}

void Device::ReleaseSlots()
{
    for (uint32_t i = 0; i < slotCount_; ++i)
        if (BaseTexture* texture = std::exchange(slotTextures_[i], nullptr))
            texture->Release();
    slotCount_ = 0;
}

Rect Device::Bounds() const { return detail::DrawBounds(state_); }

Device::Reach Device::ReachOf(const uint8_t* vertices, uint32_t count, uint32_t stride) const
{
    const Rect bounds = Bounds();
    const Reach unknown{true, std::numeric_limits<float>::infinity(), true, bounds};
    const bool pretransformed = (state_.fvf & kFvfXyzRhw) != 0;
    if ((!pretransformed && !(state_.fvf & kFvfXyz)) || count == 0)
        return unknown;
    // Positions in the target's pixels, pixel centres on whole coordinates:
    // pre-transformed ones as given, others through world, view and
    // projection onto the viewport as the pipeline puts them, where every
    // vertex lies in front of the eye (w > 0), so that a primitive's pixels
    // lie within its vertices' box; one behind it is not known in advance.
    Matrix all;
    if (!pretransformed) {
        Matrix worldView;
        Multiply(state_.transforms[0], state_.transforms[1], &worldView);
        Multiply(worldView, state_.transforms[2], &all);
    }
    const Viewport& v = state_.viewport;
    const auto position = [&](uint32_t i, float xy[2]) {
        if (pretransformed) {
            std::memcpy(xy, vertices + size_t(i) * stride, 2 * sizeof(float));
            return true;
        }
        float p[3];
        std::memcpy(p, vertices + size_t(i) * stride, sizeof p);
        float clip[4];
        for (int j = 0; j < 4; ++j)
            clip[j] = p[0] * all.m[0][j] + p[1] * all.m[1][j] + p[2] * all.m[2][j] + all.m[3][j];
        if (!(clip[3] > 0.0f))
            return false;
        xy[0] = static_cast<float>(v.x) + (clip[0] / clip[3] + 1.0f) * 0.5f * static_cast<float>(v.width) - 0.5f;
        xy[1] = static_cast<float>(v.y) + (1.0f - clip[1] / clip[3]) * 0.5f * static_cast<float>(v.height) - 0.5f;
        return true;
    };
    // Pixel centres lie on whole coordinates: a primitive entirely a pixel
    // or more beyond one edge of the viewport, or of the scissor rectangle
    // while the scissor test is on (points and lines one pixel wide
    // included), reaches none of its pixels.
    const float left = static_cast<float>(bounds.left) - 1.0f;
    const float top = static_cast<float>(bounds.top) - 1.0f;
    const float right = static_cast<float>(bounds.right);
    const float bottom = static_cast<float>(bounds.bottom);
    bool allLeft = true, allAbove = true, allRight = true, allBelow = true;
    float low[2] = {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    float high[2] = {-low[0], -low[1]};
    for (uint32_t i = 0; i < count; ++i) {
        float xy[2];
        if (!position(i, xy))
            return unknown;
        // Comparisons with a NaN fail, so such a vertex keeps the draw.
        allLeft = allLeft && xy[0] <= left;
        allRight = allRight && xy[0] >= right;
        allAbove = allAbove && xy[1] <= top;
        allBelow = allBelow && xy[1] >= bottom;
        for (int a = 0; a < 2; ++a) {
            low[a] = std::min(low[a], xy[a]);
            high[a] = std::max(high[a], xy[a]);
        }
    }
    const bool covers = !(allLeft || allRight || allAbove || allBelow);
    // The box weighs a draw's cost and bounds the pixels it changes: a NaN
    // position is left out of it, and a draw of nothing but NaNs is
    // unbounded. A primitive reaches the pixels whose centres it covers,
    // and lines and points those within half a pixel: a pixel more on each
    // side holds them all.
    const float area = (high[0] - low[0] + 1.0f) * (high[1] - low[1] + 1.0f);
    if (!(area >= 0.0f))
        return {covers, std::numeric_limits<float>::infinity(), covers, bounds};
    const auto edge = [](float at, int32_t low, int32_t high) {
        return static_cast<int32_t>(std::clamp(at, static_cast<float>(low), static_cast<float>(high)));
    };
    const Rect box{edge(std::floor(low[0]) - 1.0f, bounds.left, bounds.right),
                   edge(std::floor(low[1]) - 1.0f, bounds.top, bounds.bottom),
                   edge(std::ceil(high[0]) + 2.0f, bounds.left, bounds.right),
                   edge(std::ceil(high[1]) + 2.0f, bounds.top, bounds.bottom)};
    return {covers, area, covers, box};
}

Rect Device::SeenBox(const detail::BatchPosition& from, const Rect& box) const
{
    const auto rs = [this](RenderState s) { return state_.renderStates[static_cast<uint32_t>(s)]; };
    const auto ts = [this](uint32_t stage, TextureStageState s) {
        return state_.stageStates[stage][static_cast<uint32_t>(s)];
    };
    const BaseTexture* texture = textures_[0];
    if (!(state_.fvf & kFvfXyzRhw) || !(state_.fvf & (kFvfTex1 | kFvfTex2)) || !Flat(texture))
        return box;
    // The pixel's alpha is the first stage's texel's, or that scaled ...
    const uint32_t op = ts(0, TextureStageState::AlphaOp);
    const uint32_t arg1 = ts(0, TextureStageState::AlphaArg1), arg2 = ts(0, TextureStageState::AlphaArg2);
    const bool scaled = op == kTopModulate || op == kTopModulate2x || op == kTopModulate4x;
    const bool texelAlpha = ts(0, TextureStageState::ColorOp) != kTopDisable &&
                            ((op == kTopSelectArg1 && arg1 == kTaTexture) ||
                             (op == kTopSelectArg2 && arg2 == kTaTexture) ||
                             (scaled && (arg1 == kTaTexture || arg2 == kTaTexture)));
    // ... read from the first set of coordinates as given, with no stage after it ...
    const bool plain = ts(0, TextureStageState::TexCoordIndex) == 0 &&
                       ts(0, TextureStageState::TextureTransformFlags) == kTtfDisable &&
                       ts(1, TextureStageState::ColorOp) == kTopDisable && rs(RenderState::FillMode) == kFillSolid;
    // ... and blending by it adds nothing and keeps the whole pixel where
    // it is 0, with no depth or stencil written.
    const uint32_t dest = rs(RenderState::DestBlend);
    const bool blended = rs(RenderState::AlphaBlendEnable) && rs(RenderState::SrcBlend) == kBlendSrcAlpha &&
                         (dest == kBlendInvSrcAlpha || dest == kBlendOne) && rs(RenderState::BlendOp) == kBlendOpAdd;
    const bool depth = HasDepth(target_) && ((rs(RenderState::ZEnable) && rs(RenderState::ZWriteEnable)) ||
                                             rs(RenderState::StencilEnable));
    detail::UvBox seen;
    if (!texelAlpha || !plain || !blended || depth || !texture->Store()->SeenUv(&seen))
        return box;
    const detail::BatchContents& contents = batch_->Pending();
    // Seen to its edges, a texture leaves the draw's box as it is: without
    // indices, the triangles' corners are the very vertices the box was
    // made from (a particle's soft disc, most pictures' quads).
    if (!contents.indexed && seen.u0 <= 0.0f && seen.v0 <= 0.0f && seen.u1 >= 1.0f && seen.v1 >= 1.0f)
        return box;
    const uint32_t uvOffset = 16 + ((state_.fvf & kFvfDiffuse) ? 4 : 0);
    Rect seenBox;
    return detail::SeenPixels(contents, from.elements, contents.elements, uvOffset, seen, box, &seenBox) ? seenBox
                                                                                                        : box;
}

void Device::BeginSignature(bool drawing)
{
    signing_.push_back({detail::Signature(), drawing});
    if (!signBatch_)
        signBatch_ = std::make_unique<detail::DrawBatch>();
}

uint64_t Device::EndSignature()
{
    if (signing_.empty())
        return 0;
    const uint64_t value = signing_.back().signature.Value();
    signing_.pop_back();
    return value;
}

uint64_t Device::DrawSignature(const detail::DrawBatch& batch, const detail::BatchPosition& from)
{
    if (!stateSigned_) {
        detail::Signature state;
        state.AddValue(target_->Store()->Serial());
        state.AddValue(target_->Face());
        state.AddValue(target_->Level());
        state.AddValue(state_);
        stateSignature_ = state.Value();
        stateSigned_ = true;
    }
    detail::Signature s;
    s.AddValue(stateSignature_);
    for (const BaseTexture* t : textures_)
        s.AddValue(t ? t->Store()->Version() : 0);
    batch.SignSince(from, s);
    return s.Value();
}

void Device::SignDraw()
{
    if (!KeepReachingPrimitives(*signBatch_))
        return;
    signing_.back().signature.AddValue(DrawSignature(*signBatch_, {}));
}

bool Device::KeepReachingPrimitives(detail::DrawBatch& batch)
{
    // One draw often holds many small primitives (the particles of a
    // system) spread wider than the target: the primitives that lie wholly
    // beyond an edge reach no pixel, so whatever they do cannot change the
    // picture and is left out of the signature. The others are kept in
    // their order, as a list without indices.
    const uint32_t per = PrimitiveVertices(batch.Pending().type);
    const detail::BatchContents& all = batch.Pending();
    if (per == 0 || all.elements <= per || all.stride == 0)
        return true;
    const uint32_t stride = all.stride;
    std::vector<uint8_t> kept;
    std::vector<uint8_t> primitive(size_t(per) * stride);
    bool changed = false;
    for (uint32_t e = 0; e + per <= all.elements; e += per) {
        for (uint32_t k = 0; k < per; ++k) {
            const uint32_t vertex = all.indexed ? all.indices[e + k] : e + k;
            std::memcpy(primitive.data() + size_t(k) * stride, all.vertices.data() + size_t(vertex) * stride, stride);
        }
        if (!ReachOf(primitive.data(), per, stride).covers) {
            changed = true;
            continue;
        }
        kept.insert(kept.end(), primitive.begin(), primitive.end());
    }
    if (!changed)
        return true;
    if (kept.empty())
        return false;
    const PrimitiveType type = all.type;
    batch.Clear();
    batch.Add(type, stride, kept.data(), static_cast<uint32_t>(kept.size() / stride));
    return true;
}

void Device::SignUnknownWrite()
{
    for (SignLevel& level : signing_)
        level.signature.AddValue(detail::ImageStore::NewVersion());
}

bool Device::Uses(const detail::GpuObject* object) const
{
    if (target_ && target_->Store().get() == object)
        return true;
    for (const BaseTexture* t : textures_)
        if (t && t->Store().get() == object)
            return true;
    for (uint32_t i = 0; i < slotCount_; ++i)
        if (slotTextures_[i] && slotTextures_[i]->Store().get() == object)
            return true;
    return !record_->Empty() && (backBuffer_->Store().get() == object || record_->Reads(object));
}

void Device::FlushDraws() { SendAll(); }

void Device::SendDraws()
{
    // The states may change once the batch is sent.
    stateSigned_ = false;
    if (batch_->Empty())
        return;
    if ((state_.fvf & kFvfXyz) && state_.renderStates[static_cast<uint32_t>(RenderState::Lighting)])
        ReportOnce(42, "lighting is not reproduced; vertex colours are drawn as given");
    ++sceneGlDraws_;
    target_->Store()->Touch();
    if (Records()) {
        AlsoIntoCheck([this] { DrawContents(batch_->Pending(), slotTextures_, slotCount_); });
        RecordDraws();
        ReleaseSlots();
        return;
    }
    // Taken out first, so that nothing this draw does comes back here.
    detail::BatchContents contents;
    batch_->Take(contents);
    if (record_->Empty())
        context_->ReleaseDraws(this);
    BeforeWriting(target_->Store().get());
    DrawContents(contents, slotTextures_, slotCount_);
    batch_->GiveBack(contents);
    ReleaseSlots();
}

void Device::DrawContents(const detail::BatchContents& contents, BaseTexture* const* slots, uint32_t slotCount)
{
    BindTarget();
    const int32_t left = static_cast<int32_t>(state_.viewport.x), top = static_cast<int32_t>(state_.viewport.y);
    const Rect view = GlRect({left, top, left + static_cast<int32_t>(state_.viewport.width),
                              top + static_cast<int32_t>(state_.viewport.height)});
    // Pre-transformed depth is final.
    const bool final = (state_.fvf & kFvfXyzRhw) != 0;
    context_->SetViewport(view.left, view.top, view.right - view.left, view.bottom - view.top,
                          final ? 0.0f : state_.viewport.minZ, final ? 1.0f : state_.viewport.maxZ);
    ApplyGlState();
    ApplyScissor();
    ApplySamplers();
    FixedPipeline& pipeline = context_->Pipeline();
    const uint32_t used = contents.Slotted() ? pipeline.ProgramSlots(slotCount) : 1;
    // Made before the batch's textures are bound, since making binds.
    const GLuint fill = used > slotCount ? pipeline.Fill().For(detail::KindOf(FlatStore(slots[0]))) : 0;
    BindTextures(slots, slotCount);
    for (uint32_t slot = slotCount; slot < used; ++slot) {
        const GLuint unit = FixedPipeline::SlotUnit(slot);
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, fill);
        glBindSampler(unit, samplers_[0]);
    }
    if (used != pipelineSlots_) {
        pipelineSlots_ = used;
        pipelineDirty_ = true;
    }
    ApplyPipeline();
    if (!pipelineReady_)
        return;  // the driver's refusal was reported
    glBindVertexArray(vertexArray_);
    batch_->Draw(contents, [this](GLuint buffer, uintptr_t offset, uint32_t stride, uintptr_t slotOffset) {
        SetupVertexStreams(buffer, offset, stride, slotOffset);
    });
    ++sentGlDraws_;
}

void Device::SetupVertexStreams(uint32_t buffer, uintptr_t offset, uint32_t stride, uintptr_t slotOffset)
{
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto at = [offset](uintptr_t delta) { return reinterpret_cast<const void*>(offset + delta); };
    const GLsizei s = static_cast<GLsizei>(stride);
    uintptr_t field = 0;
    glEnableVertexAttribArray(FixedPipeline::kPosition);
    if (state_.fvf & kFvfXyzRhw) {
        glVertexAttribPointer(FixedPipeline::kPosition, 4, GL_FLOAT, GL_FALSE, s, at(0));
        field = 16;
    } else {
        glVertexAttribPointer(FixedPipeline::kPosition, 3, GL_FLOAT, GL_FALSE, s, at(0));
        field = 12;
    }
    if (state_.fvf & kFvfDiffuse) {
        // 0xAARRGGBB in little-endian memory is B, G, R, A.
        glEnableVertexAttribArray(FixedPipeline::kColour);
        glVertexAttribPointer(FixedPipeline::kColour, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, s, at(field));
        field += 4;
    } else {
        glDisableVertexAttribArray(FixedPipeline::kColour);
        glVertexAttrib4f(FixedPipeline::kColour, 1.0f, 1.0f, 1.0f, 1.0f);
    }
    const int sets = (state_.fvf & kFvfTex2) ? 2 : (state_.fvf & kFvfTex1) ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
        const GLuint slot = i == 0 ? FixedPipeline::kUv0 : FixedPipeline::kUv1;
        if (i < sets) {
            glEnableVertexAttribArray(slot);
            glVertexAttribPointer(slot, 2, GL_FLOAT, GL_FALSE, s, at(field));
            field += 8;
        } else {
            glDisableVertexAttribArray(slot);
            glVertexAttrib2f(slot, 0.0f, 0.0f);
        }
    }
    if (slotOffset) {
        glEnableVertexAttribArray(FixedPipeline::kSlot);
        glVertexAttribIPointer(FixedPipeline::kSlot, 1, GL_UNSIGNED_BYTE, 1, reinterpret_cast<const void*>(slotOffset));
    } else {
        glDisableVertexAttribArray(FixedPipeline::kSlot);
        glVertexAttribI4ui(FixedPipeline::kSlot, 0, 0, 0, 0);
    }
}

Result Device::DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount)
{
    const uint32_t count = ElementCount(type, primitiveCount);
    if (!stream_.buffer || stream_.stride < VertexStride(state_.fvf) || count == 0)
        return Result::InvalidCall;
    detail::BufferStore& store = *stream_.buffer->Store();
    const uint64_t first = stream_.offset + uint64_t(startVertex) * stream_.stride;
    if (first + uint64_t(count) * stream_.stride > store.Size())
        return Result::InvalidCall;
    const uint32_t stride = stream_.stride;
    Reach reach;
    reach.box = Bounds();
    store.Read([&](const uint8_t* bytes) { reach = ReachOf(bytes + first, count, stride); });
    return Enqueue("DrawPrimitive", type, stride, count, 0, reach, [&](bool add) {
        return !add || store.Read([&](const uint8_t* bytes) { batch_->Add(type, stride, bytes + first, count); });
    });
}

Result Device::DrawIndexedPrimitive(PrimitiveType type, int32_t baseVertex, uint32_t minIndex, uint32_t numVertices,
                                    uint32_t startIndex, uint32_t primitiveCount)
{
    const uint32_t count = ElementCount(type, primitiveCount);
    if (!stream_.buffer || !indices_ || stream_.stride < VertexStride(state_.fvf) || count == 0 || numVertices == 0)
        return Result::InvalidCall;
    const uint32_t indexSize = IndexSize(indices_->Format());
    detail::BufferStore& indexStore = *indices_->Store();
    if ((uint64_t(startIndex) + count) * indexSize > indexStore.Size())
        return Result::InvalidCall;
    // The vertices the indices may name: minIndex .. minIndex + numVertices - 1,
    // counted from baseVertex; they must lie inside the vertex buffer.
    detail::BufferStore& vertexStore = *stream_.buffer->Store();
    const int64_t firstVertex = int64_t(baseVertex) + minIndex;
    if (firstVertex < 0 ||
        stream_.offset + (uint64_t(firstVertex) + numVertices) * stream_.stride > vertexStore.Size())
        return Result::InvalidCall;
    const uint32_t stride = stream_.stride;
    const uint64_t from = stream_.offset + uint64_t(firstVertex) * stride;
    const IndexFormat format = indices_->Format();
    // Indexed draws are always checked in full, so they are never dropped.
    Reach reach;
    reach.box = Bounds();
    vertexStore.Read([&](const uint8_t* vertices) {
        const Reach full = ReachOf(vertices + from, numVertices, stride);
        reach.area = full.area;
        reach.reaches = full.reaches;
        reach.box = full.box;
    });
    return Enqueue("DrawIndexedPrimitive", type, stride, numVertices, count, reach, [&](bool) {
        bool added = false;
        vertexStore.Read([&](const uint8_t* vertices) {
            indexStore.Read([&](const uint8_t* indices) {
                added = batch_->AddIndexed(type, stride, vertices + from, minIndex, numVertices,
                                           indices + size_t(startIndex) * indexSize, format, count);
            });
        });
        return added;
    });
}

Result Device::DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices, uint32_t stride)
{
    const uint32_t count = ElementCount(type, primitiveCount);
    if (!vertices || count == 0 || stride < VertexStride(state_.fvf))
        return Result::InvalidCall;
    const uint8_t* bytes = static_cast<const uint8_t*>(vertices);
    return Enqueue("DrawPrimitiveUP", type, stride, count, 0, ReachOf(bytes, count, stride), [&](bool add) {
        // Drawing from memory leaves no stream and no index buffer bound.
        SetStreamSource(0, nullptr, 0, 0);
        SetIndices(nullptr);
        if (add)
            batch_->Add(type, stride, bytes, count);
        return true;
    });
}

Result Device::DrawIndexedPrimitiveUP(PrimitiveType type, uint32_t minIndex, uint32_t numVertices,
                                      uint32_t primitiveCount, const void* indices, IndexFormat indexFormat,
                                      const void* vertices, uint32_t stride)
{
    const uint32_t count = ElementCount(type, primitiveCount);
    if (!vertices || !indices || count == 0 || numVertices == 0 || stride < VertexStride(state_.fvf))
        return Result::InvalidCall;
    // The indices name vertices minIndex .. minIndex + numVertices - 1 of the array.
    const uint8_t* first = static_cast<const uint8_t*>(vertices) + size_t(minIndex) * stride;
    const Reach full = ReachOf(first, numVertices, stride);
    const Reach reach{true, full.area, full.reaches, full.box};
    return Enqueue("DrawIndexedPrimitiveUP", type, stride, numVertices, count, reach, [&](bool) {
        SetStreamSource(0, nullptr, 0, 0);
        SetIndices(nullptr);
        return batch_->AddIndexed(type, stride, first, minIndex, numVertices, indices, indexFormat, count);
    });
}

} // namespace d3d9
