// The device's draw calls: from the bound vertex and index buffers, and
// from memory through two scratch buffers.
#include "platform/d3d9/buffer_store.h"
#include "platform/d3d9/buffers.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/fixed_pipeline.h"
#include "platform/d3d9/gl_context.h"

namespace d3d9 {

namespace {

using detail::FixedPipeline;

GLenum GlPrimitive(PrimitiveType type)
{
    switch (type) {
    case PrimitiveType::PointList: return GL_POINTS;
    case PrimitiveType::LineList: return GL_LINES;
    case PrimitiveType::LineStrip: return GL_LINE_STRIP;
    case PrimitiveType::TriangleList: return GL_TRIANGLES;
    case PrimitiveType::TriangleStrip: return GL_TRIANGLE_STRIP;
    case PrimitiveType::TriangleFan: return GL_TRIANGLE_FAN;
    }
    return GL_TRIANGLES;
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
GLenum GlIndexType(IndexFormat f) { return f == IndexFormat::Index32 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT; }

} // namespace

bool Device::PrepareDraw(const char* operation, Result* result)
{
    *result = Result::InvalidCall;
    if (!MainThread(operation) || VertexStride(fvf_) == 0)
        return false;
    *result = Result::Ok;
    if (loss_ != Loss::None)
        return false;
    context_->RunPending();
    BindTarget();
    glViewport(static_cast<GLint>(viewport_.x), static_cast<GLint>(viewport_.y),
               static_cast<GLsizei>(viewport_.width), static_cast<GLsizei>(viewport_.height));
    if (fvf_ & kFvfXyzRhw)
        glDepthRange(0.0, 1.0);  // pre-transformed depth is final
    else
        glDepthRange(viewport_.minZ, viewport_.maxZ);
    if ((fvf_ & kFvfXyz) && renderStates_[static_cast<uint32_t>(RenderState::Lighting)])
        ReportOnce(42, "lighting is not reproduced; vertex colours are drawn as given");
    ApplyGlState();
    ApplySamplers();
    BindTextures();
    ApplyPipeline();
    glBindVertexArray(vertexArray_);
    return true;
}

void Device::SetupVertexStreams(uint32_t buffer, uintptr_t offset, uint32_t stride)
{
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto at = [offset](uintptr_t delta) { return reinterpret_cast<const void*>(offset + delta); };
    const GLsizei s = static_cast<GLsizei>(stride);
    uintptr_t field = 0;
    glEnableVertexAttribArray(FixedPipeline::kPosition);
    if (fvf_ & kFvfXyzRhw) {
        glVertexAttribPointer(FixedPipeline::kPosition, 4, GL_FLOAT, GL_FALSE, s, at(0));
        field = 16;
    } else {
        glVertexAttribPointer(FixedPipeline::kPosition, 3, GL_FLOAT, GL_FALSE, s, at(0));
        field = 12;
    }
    if (fvf_ & kFvfDiffuse) {
        // 0xAARRGGBB in little-endian memory is B, G, R, A.
        glEnableVertexAttribArray(FixedPipeline::kColour);
        glVertexAttribPointer(FixedPipeline::kColour, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, s, at(field));
        field += 4;
    } else {
        glDisableVertexAttribArray(FixedPipeline::kColour);
        glVertexAttrib4f(FixedPipeline::kColour, 1.0f, 1.0f, 1.0f, 1.0f);
    }
    const int sets = (fvf_ & kFvfTex2) ? 2 : (fvf_ & kFvfTex1) ? 1 : 0;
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
}

Result Device::DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount)
{
    const uint32_t count = ElementCount(type, primitiveCount);
    if (!stream_.buffer || stream_.stride < VertexStride(fvf_) || count == 0)
        return Result::InvalidCall;
    const uint64_t end = stream_.offset + (uint64_t(startVertex) + count) * stream_.stride;
    if (end > stream_.buffer->Store()->Size())
        return Result::InvalidCall;
    Result r;
    if (!PrepareDraw("DrawPrimitive", &r))
        return r;
    SetupVertexStreams(stream_.buffer->Store()->Buffer(), stream_.offset, stream_.stride);
    glDrawArrays(GlPrimitive(type), static_cast<GLint>(startVertex), static_cast<GLsizei>(count));
    return Result::Ok;
}

Result Device::DrawIndexedPrimitive(PrimitiveType type, int32_t baseVertex, uint32_t minIndex, uint32_t numVertices,
                                    uint32_t startIndex, uint32_t primitiveCount)
{
    (void)minIndex;
    const uint32_t count = ElementCount(type, primitiveCount);
    if (!stream_.buffer || !indices_ || stream_.stride < VertexStride(fvf_) || count == 0 || numVertices == 0)
        return Result::InvalidCall;
    const uint32_t indexSize = IndexSize(indices_->Format());
    if ((uint64_t(startIndex) + count) * indexSize > indices_->Store()->Size())
        return Result::InvalidCall;
    Result r;
    if (!PrepareDraw("DrawIndexedPrimitive", &r))
        return r;
    SetupVertexStreams(stream_.buffer->Store()->Buffer(), stream_.offset, stream_.stride);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_->Store()->Buffer());
    glDrawElementsBaseVertex(GlPrimitive(type), static_cast<GLsizei>(count), GlIndexType(indices_->Format()),
                             reinterpret_cast<const void*>(uintptr_t(startIndex) * indexSize), baseVertex);
    return Result::Ok;
}

Result Device::DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices, uint32_t stride)
{
    const uint32_t count = ElementCount(type, primitiveCount);
    if (!vertices || count == 0)
        return Result::InvalidCall;
    return DrawFromMemory(type, count, vertices, stride, 0, nullptr, IndexFormat::Index16);
}

Result Device::DrawIndexedPrimitiveUP(PrimitiveType type, uint32_t minIndex, uint32_t numVertices,
                                      uint32_t primitiveCount, const void* indices, IndexFormat indexFormat,
                                      const void* vertices, uint32_t stride)
{
    const uint32_t count = ElementCount(type, primitiveCount);
    if (!vertices || !indices || count == 0 || numVertices == 0)
        return Result::InvalidCall;
    // The vertex data starts at vertex 0; the indices reach up to
    // minIndex + numVertices - 1.
    return DrawFromMemory(type, minIndex + numVertices, vertices, stride, count, indices, indexFormat);
}

Result Device::DrawFromMemory(PrimitiveType type, uint32_t vertexCount, const void* vertices, uint32_t stride,
                              uint32_t indexCount, const void* indices, IndexFormat indexFormat)
{
    if (stride < VertexStride(fvf_))
        return Result::InvalidCall;
    Result r;
    if (!PrepareDraw("DrawPrimitiveUP", &r))
        return r;
    // Drawing from memory leaves no stream and no index buffer bound.
    SetStreamSource(0, nullptr, 0, 0);
    SetIndices(nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, scratchVertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCount) * stride, vertices, GL_STREAM_DRAW);
    SetupVertexStreams(scratchVertices_, 0, stride);
    if (indices) {
        const GLsizeiptr bytes = GLsizeiptr(indexCount) * IndexSize(indexFormat);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, scratchIndices_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes, indices, GL_STREAM_DRAW);
        glDrawElements(GlPrimitive(type), static_cast<GLsizei>(indexCount), GlIndexType(indexFormat), nullptr);
    } else {
        glDrawArrays(GlPrimitive(type), 0, static_cast<GLsizei>(vertexCount));
    }
    return Result::Ok;
}

} // namespace d3d9
