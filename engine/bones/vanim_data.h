#pragma once
// Vertex animations as their files hold them: textured triangle meshes
// ("objects") whose vertices, texture coordinates, texture, visibility and
// draw order are keyed per frame. Vertices are 16-bit fixed point: tenths
// of a design pixel, 1/4096 texture units.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/util/value_parsers.h"

namespace bones {

struct VAnimVertex {
    int16_t x = 0; // tenths of a design pixel
    int16_t y = 0;
    int16_t u = 0; // 1/4096
    int16_t v = 0;
};

struct VAnimKeyframe {
    uint8_t visible = 1;
    std::string texture;
    float sort = 0.0f; // the object's draw order in this frame
    std::vector<VAnimVertex> vertices;
};

struct VAnimObject {
    int32_t nameHash = -1;
    std::string name;
    int32_t typeHash = -1;
    std::string type;
    std::vector<util::HashedName> properties;
    int32_t vertexCount = 0;
    int32_t indexCount = 0;
    std::vector<uint16_t> indices; // zero-based
    std::vector<VAnimKeyframe> keyframes;
    math::Vec2 boundsMin; // screen fractions, every vertex of every keyframe
    math::Vec2 boundsMax;

    int32_t keyframeCount() const { return static_cast<int32_t>(keyframes.size()); }
    void ComputeBounds();
    // Every index must name one of the vertices, which every keyframe
    // holds; an object with one that does not is logged and loses its
    // indices (it is not drawn), so that drawing never reads past them.
    void CheckIndices(const std::string& animation);
};

struct VAnimData {
    int32_t nameHash = -1;
    std::string name;
    int32_t frameCount = 0;
    float frameTime = 0.0f; // seconds per frame
    std::vector<VAnimObject> objects;

    int32_t objectCount() const { return static_cast<int32_t>(objects.size()); }
};

} // namespace bones
