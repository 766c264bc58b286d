// Drawing a vertex animation: each visible object as one indexed triangle
// list from the renderer's shared buffers, its vertices blended toward the
// next keyframe.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/bones/pak_fields.h"
#include "engine/bones/vanim.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"

namespace bones {

namespace {

// Tenths of a design pixel to a screen fraction, the scale ComputeBounds uses too, so the vertices
// and the object's box agree.
math::Vec2 Position(const VAnimVertex& vertex, const math::ScreenMetrics& screen)
{
    return {vertex.x * 0.1f * screen.invWidth, vertex.y * 0.1f * screen.invHeight};
}

math::Vec2 Uv(const VAnimVertex& vertex) { return {vertex.u / 4096.0f, vertex.v / 4096.0f}; }

// Loads the entry's texture when its name changed, else lets the sprite's
// own animation run on.
void ChooseTexture(VAnimEntry& entry, const std::string& name, float step)
{
    if (util::HashName(name) != entry.currentTexture.hash) {
        entry.currentTexture = name;
        entry.sprite.Create(name, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    } else {
        entry.sprite.Tick(step);
    }
}

} // namespace

void VAnim::Render(const math::Vec2& offset, float zoom)
{
    Graphics* graphics = Graphics::Get();
    if (!animation || !graphics)
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    if (additive)
        graphics->SetAdditive(true);
    // At 30 frames per second and with 5 frames, a time of 0.25 s gives 7.5 frames: whole is 7, f
    // is 2 and t, the way to the next keyframe, is 0.5. AddAnimation refuses a frameTime or
    // frameCount of zero, so neither the division nor the remainder meets one.
    const float frames = time / animation->frameTime;
    const int32_t whole = TruncToInt(frames);
    const int32_t f = whole % animation->frameCount;
    const float t = frames - static_cast<float>(whole);
    for (const std::unique_ptr<VAnimEntry>& slot : entries) {
        VAnimEntry& entry = *slot;
        const VAnimObject& object = *entry.object;
        const size_t indexCount = object.indices.size();
        // The pak reader does not test counts against the shared buffers, so the limits are kept
        // here. An object with fewer keyframes than the animation has frames is not drawn in the
        // frames past its last.
        if (indexCount == 0 || indexCount >= Graphics::kQuadIndexCapacity ||
            object.vertexCount > static_cast<int32_t>(Graphics::kQuadVertexCapacity) || f >= object.keyframeCount())
            continue;
        const size_t current = static_cast<size_t>(f);
        // With 5 keyframes, the last one (4) blends toward 0 when looping; without loop it blends
        // toward itself and so holds still.
        size_t following = (current + 1) % object.keyframes.size();
        if (!loop && current + 1 >= object.keyframes.size())
            following = current;
        const VAnimKeyframe& key = object.keyframes[current];
        const VAnimKeyframe& next = object.keyframes[following];
        // Leaves before the texture and box are touched: while hidden, the sprite's own animation
        // stands still and the last drawn box stays.
        if (!entry.visible || !key.visible)
            continue;

        uint16_t* indices = Graphics::GetQuadIndices();
        std::memcpy(indices, object.indices.data(), indexCount * sizeof(uint16_t));
        const std::string suffix = entry.textureSuffix.empty() ? textureSuffix : entry.textureSuffix;
        // A forced texture is taken as named, without a suffix.
        ChooseTexture(entry, entry.forcedTexture.empty() ? key.texture + suffix : entry.forcedTexture, lastStep);
        if (!entry.sprite.Texture())
            continue;
        math::Vec2 uvOffset(0.0f, 0.0f), uvScale(1.0f, 1.0f);
        if (entry.sprite.instance) {
            // Maps the mesh's 0 to 1 into the sprite's part of its texture: with uvMin 0.25 and
            // uvMax 0.75, a u of 1 becomes 0.75.
            uvOffset = entry.sprite.uvMin;
            uvScale = entry.sprite.uvMax - entry.sprite.uvMin;
        }

        math::Vec2 a = object.boundsMin, b = object.boundsMax;
        TransformPoint(a);
        TransformPoint(b);
        a = (a - offset) * zoom;
        b = (b - offset) * zoom;
        // Mirroring can swap the corners, so the smaller and larger values are picked again.
        entry.screenMin = {std::fmin(a.x, b.x), std::fmin(a.y, b.y)};
        entry.screenMax = {std::fmax(a.x, b.x), std::fmax(a.y, b.y)};

        // The texture coordinates blend only toward a later keyframe.
        const bool blendUv = following > current;
        ScreenVertex* vertices = Graphics::GetQuadVertices();
        for (size_t i = 0; i < key.vertices.size(); ++i) {
            math::Vec2 pos = Position(key.vertices[i], screen);
            math::Vec2 uv = Uv(key.vertices[i]);
            if (interpolate) {
                // Both loaders give every keyframe vertexCount vertices, so i is valid in next as
                // well.
                pos += (Position(next.vertices[i], screen) - pos) * t;
                if (blendUv)
                    uv += (Uv(next.vertices[i]) - uv) * t;
            }
            uv = {uv.x * uvScale.x + uvOffset.x, uv.y * uvScale.y + uvOffset.y};
            TransformPoint(pos);
            pos = (pos - offset) * zoom;
            ScreenVertex& out = vertices[i];
            out.x = static_cast<float>(screen.width) * pos.x + static_cast<float>(Graphics::BorderX);
            out.y = static_cast<float>(screen.height) * pos.y + static_cast<float>(Graphics::BorderY);
            out.z = 0.0f;
            // The vertices are already in pixels; an rhw of 1 means no perspective.
            out.rhw = 1.0f;
            out.colour = entry.colour;
            out.u = uv.x;
            out.v = uv.y;
        }
        entry.sprite.BindTexture();
        graphics->SetAddressMode(0, false, false);
        graphics->DrawIndexed(vertices, static_cast<uint32_t>(key.vertices.size()), indices,
                              static_cast<uint32_t>(indexCount), kPrimTriangleList);
    }
    if (additive)
        graphics->SetAdditive(false);
}

} // namespace bones
