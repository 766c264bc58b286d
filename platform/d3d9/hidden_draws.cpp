#include "platform/d3d9/hidden_draws.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/d3d9/image_store.h"
#include "platform/d3d9/rects.h"
#include "platform/d3d9/report.h"
#include "platform/d3d9/texture.h"

namespace d3d9::detail {

namespace {

uint32_t Rs(const DrawState& s, RenderState r) { return s.renderStates[static_cast<uint32_t>(r)]; }
uint32_t Ts(const DrawState& s, uint32_t stage, TextureStageState t)
{
    return s.stageStates[stage][static_cast<uint32_t>(t)];
}

bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Writes the pixels it rasterises whatever they held, given the alpha the
// pixel then has is 255 where `needsOpaque` comes back true.
bool WritesOver(const DrawState& s, bool* needsOpaque)
{
    const bool depthTest = Rs(s, RenderState::ZEnable) && Rs(s, RenderState::ZFunc) != kCmpAlways;
    if (depthTest || Rs(s, RenderState::StencilEnable) || (Rs(s, RenderState::ColorWriteEnable) & 0xF) != 0xF ||
        Rs(s, RenderState::FillMode) != kFillSolid || Rs(s, RenderState::ClipPlaneEnable) ||
        !(s.fvf & kFvfXyzRhw))
        return false;
    *needsOpaque = false;
    if (Rs(s, RenderState::AlphaBlendEnable)) {
        const uint32_t src = Rs(s, RenderState::SrcBlend), dest = Rs(s, RenderState::DestBlend);
        if (Rs(s, RenderState::BlendOp) != kBlendOpAdd)
            return false;
        if (src == kBlendSrcAlpha && dest == kBlendInvSrcAlpha)
            *needsOpaque = true;
        else if (!(src == kBlendOne && dest == kBlendZero))
            return false;
    }
    if (Rs(s, RenderState::AlphaTestEnable)) {
        // At alpha 255 these pass whatever the reference.
        const uint32_t f = Rs(s, RenderState::AlphaFunc), ref = Rs(s, RenderState::AlphaRef) & 0xFF;
        if (!(f == kCmpAlways || f == kCmpGreaterEqual || (f == kCmpGreater && ref < 0xFF) ||
              (f == kCmpNotEqual && ref != 0xFF)))
            return false;
        *needsOpaque = *needsOpaque || f != kCmpAlways;
    }
    return true;
}

// Whether the six vertices name two triangles that together fill an
// axis-aligned rectangle, none culled, none clipped by depth or w.
bool IsQuad(const float (*xyzw)[4], uint32_t cull, QuadCorners* out)
{
    float xs[2] = {xyzw[0][0], xyzw[0][0]}, ys[2] = {xyzw[0][1], xyzw[0][1]};
    bool oneRhw = true;
    for (int i = 0; i < 6; ++i) {
        const float* p = xyzw[i];
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !(p[2] >= 0.0f && p[2] <= 1.0f) ||
            !(p[3] > 0.0f && std::isfinite(p[3])))
            return false;
        oneRhw = oneRhw && p[3] == xyzw[0][3];
        xs[0] = std::fmin(xs[0], p[0]);
        xs[1] = std::fmax(xs[1], p[0]);
        ys[0] = std::fmin(ys[0], p[1]);
        ys[1] = std::fmax(ys[1], p[1]);
    }
    if (!(xs[0] < xs[1] && ys[0] < ys[1]))
        return false;
    // Each triangle's corners by bit (1: right, 2: bottom), and the one it leaves out.
    unsigned missing[2] = {};
    for (int t = 0; t < 2; ++t) {
        unsigned corners = 0;
        for (int k = 0; k < 3; ++k) {
            const float* p = xyzw[t * 3 + k];
            if ((p[0] != xs[0] && p[0] != xs[1]) || (p[1] != ys[0] && p[1] != ys[1]))
                return false;
            corners |= 1u << ((p[0] == xs[1] ? 1 : 0) | (p[1] == ys[1] ? 2 : 0));
        }
        if (__builtin_popcount(corners) != 3)
            return false;
        missing[t] = __builtin_ctz(~corners & 0xF);
        // Screen y grows downwards: a positive cross product turns clockwise.
        const float* a = xyzw[t * 3];
        const float* b = xyzw[t * 3 + 1];
        const float* c = xyzw[t * 3 + 2];
        const float cross = (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]);
        if ((cull == kCullCounterClockwise && !(cross > 0.0f)) || (cull == kCullClockwise && !(cross < 0.0f)))
            return false;
    }
    // The corners each triangle leaves out lie opposite: they share the diagonal.
    if ((missing[0] ^ missing[1]) != 3)
        return false;
    *out = {{xs[0], xs[1]}, {ys[0], ys[1]}, oneRhw ? xyzw[0][3] : std::nanf("")};
    return true;
}

// How far the rasteriser may move a vertex in rounding it.
constexpr float kMargin = 1.0f / 64.0f;

// The pixels whose centres (on whole coordinates) lie inside, clear of the
// edges by more than the rasteriser's rounding of a vertex.
Rect CentresInside(const QuadCorners& q)
{
    return {static_cast<int32_t>(std::floor(q.x[0] + kMargin)) + 1, static_cast<int32_t>(std::floor(q.y[0] + kMargin)) + 1,
            static_cast<int32_t>(std::ceil(q.x[1] - kMargin)), static_cast<int32_t>(std::ceil(q.y[1] - kMargin))};
}

// The pixels whose centres lie inside or within the rasteriser's rounding
// of a vertex outside: all a quad may fill.
Rect CentresNear(const QuadCorners& q)
{
    return {static_cast<int32_t>(std::ceil(q.x[0] - kMargin)), static_cast<int32_t>(std::ceil(q.y[0] - kMargin)),
            static_cast<int32_t>(std::ceil(q.x[1] + kMargin)), static_cast<int32_t>(std::ceil(q.y[1] + kMargin))};
}

// The pixels a quad fills: those whose centres lie inside, left and top edges included.
Rect Filled(const QuadCorners& q)
{
    return {static_cast<int32_t>(std::ceil(q.x[0])), static_cast<int32_t>(std::ceil(q.y[0])),
            static_cast<int32_t>(std::ceil(q.x[1])), static_cast<int32_t>(std::ceil(q.y[1]))};
}

bool SameViewport(const Viewport& a, const Viewport& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.minZ == b.minZ &&
           a.maxZ == b.maxZ;
}

// Whether an alpha argument of the first stage is 255 for every vertex of the span.
bool ArgOpaque(uint32_t arg, bool texture, bool diffuse, uint32_t factor)
{
    switch (arg) {
    case kTaTexture: return texture;
    case kTaDiffuse:
    case kTaCurrent: return diffuse;
    case kTaTFactor: return (factor >> 24) == 0xFF;
    default: return false;
    }
}

} // namespace

void HiddenDraws::Find(std::span<const FrameRecord::Command> commands, const Rect& area)
{
    area_ = area;
    hidden_.assign(commands.size(), false);
    partly_.assign(commands.size(), false);
    firstSpan_.resize(commands.size());
    size_t spans = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
        firstSpan_[i] = spans;
        spans += commands[i].spans.size();
    }
    spanHidden_.assign(spans, false);
    covers_.clear();
    uint64_t shaded = 0;
    const auto underCover = [this](const Rect& box) {
        const Rect reached = IntersectRects(box, area_);
        if (IsEmptyRect(reached))
            return true;
        for (const Cover& cover : covers_)
            if (Inside(reached, cover.pixels))
                return true;
        return false;
    };
    // A quad edge to edge with a cover, where the pixels alone cannot tell.
    const auto quadUnder = [this](const FrameRecord::Command& c, const DrawSpan& span) {
        SpanQuad quad;
        if (covers_.empty() || !ReadQuad(c, span, &quad))
            return false;
        const Rect reached = IntersectRects(IntersectRects(span.box, DrawBounds(c.state)), area_);
        for (const Cover& cover : covers_)
            if (QuadUnder(quad.corners, c.state, reached, cover))
                return true;
        return false;
    };
    for (size_t i = commands.size(); i-- > 0;) {
        const FrameRecord::Command& c = commands[i];
        if (c.clear || IsEmptyRect(IntersectRects(c.box, area)))
            continue;
        // Depth or stencil written beneath may decide what a later draw writes.
        const bool colourOnly = !(Rs(c.state, RenderState::ZEnable) && Rs(c.state, RenderState::ZWriteEnable)) &&
                                !Rs(c.state, RenderState::StencilEnable);
        if (colourOnly && underCover(c.box)) {
            hidden_[i] = true;
            for (const DrawSpan& span : c.spans)
                leftOut_ += IsEmptyRect(IntersectRects(span.box, area)) ? 0 : 1;
            continue;
        }
        bool needsOpaque = false;
        const bool covers = Covers(c, &needsOpaque);
        bool all = colourOnly && c.draws.stride != 0;
        for (size_t k = c.spans.size(); k-- > 0;) {
            const DrawSpan& span = c.spans[k];
            if (colourOnly && c.draws.stride != 0 && (underCover(span.box) || quadUnder(c, span))) {
                spanHidden_[firstSpan_[i] + k] = true;
                partly_[i] = true;
                leftOut_ += IsEmptyRect(IntersectRects(span.box, area)) ? 0 : 1;
                continue;
            }
            all = false;
            if (covers)
                AddCover(c, span, needsOpaque);
            shaded += RectArea(Reached(c, span));
        }
        hidden_[i] = all && partly_[i];
    }
    AddShadedPixels(shaded);
}

bool HiddenDraws::Shown(size_t index, const FrameRecord::Command& c, BatchContents& out)
{
    if (index >= partly_.size() || !partly_[index] || hidden_[index])
        return false;
    shown_.clear();
    for (size_t k = 0; k < c.spans.size(); ++k)
        if (!spanHidden_[firstSpan_[index] + k])
            shown_.push_back(c.spans[k]);
    CopyDraws(c.draws, shown_, area_, out);
    return true;
}

bool HiddenDraws::Covers(const FrameRecord::Command& c, bool* needsOpaque) const
{
    const DrawState& s = c.state;
    if (c.draws.type != PrimitiveType::TriangleList || !WritesOver(s, needsOpaque))
        return false;
    if (!*needsOpaque)
        return true;
    // The pixel's alpha is the first stage's, with no stage after it.
    const uint32_t op = Ts(s, 0, TextureStageState::AlphaOp);
    return Ts(s, 0, TextureStageState::ColorOp) != kTopDisable && Ts(s, 1, TextureStageState::ColorOp) == kTopDisable &&
           (op == kTopSelectArg1 || op == kTopSelectArg2 || op == kTopModulate);
}

bool HiddenDraws::ReadQuad(const FrameRecord::Command& c, const DrawSpan& span, SpanQuad* out) const
{
    const DrawState& s = c.state;
    const BatchContents& draws = c.draws;
    if (span.elements != 6 || draws.stride == 0 || c.draws.type != PrimitiveType::TriangleList)
        return false;
    float xyzw[6][4], uv[6][2] = {};
    const uint32_t uvOffset = 16 + ((s.fvf & kFvfDiffuse) ? 4 : 0);
    const bool textured = (s.fvf & (kFvfTex1 | kFvfTex2)) && uvOffset + sizeof uv[0] <= draws.stride;
    bool diffuse = true, oneSlot = true;
    uint8_t slot = 0;
    for (uint32_t k = 0; k < 6; ++k) {
        const uint32_t e = span.firstElement + k;
        const uint32_t vertex = draws.indexed ? draws.indices[e] : e;
        const uint8_t* at = draws.vertices.data() + size_t(vertex) * draws.stride;
        std::memcpy(xyzw[k], at, sizeof xyzw[k]);
        if (textured)
            std::memcpy(uv[k], at + uvOffset, sizeof uv[k]);
        if (s.fvf & kFvfDiffuse) {
            uint32_t colour = 0;
            std::memcpy(&colour, at + 16, sizeof colour);
            diffuse = diffuse && (colour >> 24) == 0xFF;
        }
        const uint8_t vertexSlot = draws.Slotted() ? draws.slots[vertex] : 0;
        oneSlot = oneSlot && (k == 0 || vertexSlot == slot);
        slot = vertexSlot;
    }
    if (!oneSlot || slot >= c.slotCount || !(s.fvf & kFvfXyzRhw) ||
        !IsQuad(xyzw, Rs(s, RenderState::CullMode), &out->corners))
        return false;
    out->slot = slot;
    out->diffuseOpaque = diffuse;
    // Each edge's corners share its coordinate: u runs with x alone, v with y.
    const QuadCorners& q = out->corners;
    for (int a = 0; a < 2; ++a)
        out->u[a] = out->v[a] = std::nanf("");
    bool known[2][2] = {};
    for (int k = 0; k < 6 && textured; ++k) {
        const int right = xyzw[k][0] == q.x[1], bottom = xyzw[k][1] == q.y[1];
        float& u = out->u[right];
        float& v = out->v[bottom];
        u = known[0][right] && u != uv[k][0] ? std::nanf("") : uv[k][0];
        v = known[1][bottom] && v != uv[k][1] ? std::nanf("") : uv[k][1];
        known[0][right] = known[1][bottom] = true;
    }
    return true;
}

Rect HiddenDraws::Reached(const FrameRecord::Command& c, const DrawSpan& span) const
{
    SpanQuad quad;
    const Rect filled = ReadQuad(c, span, &quad) ? Filled(quad.corners) : span.box;
    return IntersectRects(IntersectRects(filled, DrawBounds(c.state)), area_);
}

void HiddenDraws::AddCover(const FrameRecord::Command& c, const DrawSpan& span, bool needsOpaque)
{
    const DrawState& s = c.state;
    SpanQuad quad;
    if (!ReadQuad(c, span, &quad))
        return;
    const Rect bounds = DrawBounds(s);
    if (needsOpaque) {
        const uint32_t op = Ts(s, 0, TextureStageState::AlphaOp);
        const uint32_t factor = Rs(s, RenderState::TextureFactor);
        const auto opaque = [&](bool texture) {
            const bool a1 = ArgOpaque(Ts(s, 0, TextureStageState::AlphaArg1), texture, quad.diffuseOpaque, factor);
            const bool a2 = ArgOpaque(Ts(s, 0, TextureStageState::AlphaArg2), texture, quad.diffuseOpaque, factor);
            return op == kTopSelectArg1 ? a1 : op == kTopSelectArg2 ? a2 : a1 && a2;
        };
        const BaseTexture* texture = c.slots[quad.slot].Get();
        if (!opaque(opaque_.Opaque(texture))) {
            // Opaque where the texture is: in the part of it that is.
            Rect texels;
            if (!opaque(true) || !region_.Find(texture, &texels))
                return;
            const Rect pixels = IntersectRects(SampledWithin(c, quad, texels), bounds);
            if (!IsEmptyRect(pixels))
                covers_.push_back({pixels, false, quad.corners, s.viewport, bounds});
            return;
        }
    }
    const Rect pixels = IntersectRects(CentresInside(quad.corners), bounds);
    if (!IsEmptyRect(IntersectRects(Filled(quad.corners), bounds)))
        covers_.push_back({pixels, true, quad.corners, s.viewport, bounds});
}

Rect HiddenDraws::SampledWithin(const FrameRecord::Command& c, const SpanQuad& quad, const Rect& texels) const
{
    const DrawState& s = c.state;
    const BaseTexture* texture = c.slots[quad.slot].Get();
    const uint32_t minFilter = s.samplerStates[0][static_cast<uint32_t>(SamplerState::MinFilter)];
    const uint32_t magFilter = s.samplerStates[0][static_cast<uint32_t>(SamplerState::MagFilter)];
    const auto plainFilter = [](uint32_t f) { return f == kFilterPoint || f == kFilterLinear; };
    // The first coordinates as given, interpolated along the screen (one
    // rhw), sampled at the one level by a point or a bilinear filter.
    if (!texture || !(quad.corners.rhw == quad.corners.rhw) || Ts(s, 0, TextureStageState::TexCoordIndex) != 0 ||
        Ts(s, 0, TextureStageState::TextureTransformFlags) != kTtfDisable || !plainFilter(minFilter) ||
        !plainFilter(magFilter))
        return {};
    const ImageStore& store = *texture->Store();
    // A sample at texel position t reads texel floor(t) (point) or
    // floor(t - 0.5) and the one after (bilinear): all within t - 1.5 ..
    // t + 0.5, a margin more for the interpolation's rounding.
    constexpr double kTexelMargin = 1.0 / 16.0;
    const auto axis = [&](const float edge[2], const float coordinate[2], uint32_t size, int32_t first,
                          int32_t end, int32_t* from, int32_t* to) {
        const double lowest = first + 1.5 + kTexelMargin, highest = end - 1.5 - kTexelMargin;
        const double t0 = double(coordinate[0]) * size, t1 = double(coordinate[1]) * size;
        if (!(std::isfinite(t0) && std::isfinite(t1)) || !(lowest <= highest))
            return false;
        // The pixel positions p where t(p) = t0 + (p - edge0) * (t1 - t0) / (edge1 - edge0) stays within.
        double low = -HUGE_VAL, high = HUGE_VAL;
        if (t0 == t1) {
            if (!(t0 >= lowest && t0 <= highest))
                return false;
        } else {
            const double perPixel = (t1 - t0) / (double(edge[1]) - edge[0]);
            low = edge[0] + ((perPixel > 0 ? lowest : highest) - t0) / perPixel;
            high = edge[0] + ((perPixel > 0 ? highest : lowest) - t0) / perPixel;
        }
        // Pixel centres on whole coordinates, clear of the ends by the rasteriser's rounding.
        *from = static_cast<int32_t>(std::max(std::ceil(low + kMargin), -1e9));
        *to = static_cast<int32_t>(std::min(std::floor(high - kMargin), 1e9)) + 1;
        return true;
    };
    Rect sampled;
    if (!axis(quad.corners.x, quad.u, store.LevelWidth(0), texels.left, texels.right, &sampled.left, &sampled.right) ||
        !axis(quad.corners.y, quad.v, store.LevelHeight(0), texels.top, texels.bottom, &sampled.top, &sampled.bottom))
        return {};
    return IntersectRects(sampled, CentresInside(quad.corners));
}

bool HiddenDraws::QuadUnder(const QuadCorners& q, const DrawState& state, const Rect& reached, const Cover& cover)
{
    if (!Inside(reached, cover.bounds))
        return false;
    // Through one viewport and one rhw, the position each corner lands at
    // grows with the one given: an edge on the cover's very edge lands
    // where the cover's does, and fills the same pixels.
    const QuadCorners& c = cover.corners;
    const bool alike = cover.edges && q.rhw == c.rhw && SameViewport(state.viewport, cover.viewport);
    // Elsewhere, what the quad may reach within its box lies in the pixels the cover certainly fills.
    const Rect may = IntersectRects(CentresNear(q), reached), &sure = cover.pixels;
    return ((alike && q.x[0] == c.x[0]) || may.left >= sure.left) &&
           ((alike && q.y[0] == c.y[0]) || may.top >= sure.top) &&
           ((alike && q.x[1] == c.x[1]) || may.right <= sure.right) &&
           ((alike && q.y[1] == c.y[1]) || may.bottom <= sure.bottom);
}

} // namespace d3d9::detail
