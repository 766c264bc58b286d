#pragma once
// What the animation tests share: the fixture files of tests/data/bones,
// binary records and paks written field by field here (independently of
// the engine's writers), and a comparison of two animation records.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bones/biped_animation.h"
#include "engine/bones/vanim_data.h"

namespace boneskit {

// The design screen the runtime tests place their figures on, in pixels.
constexpr float kW = 1366.0f;
constexpr float kH = 768.0f;

inline std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(QUILLFEN_TEST_DATA) + "/bones/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Little-endian fields appended one by one.
class Bytes {
public:
    Bytes& U32(uint32_t v) { return Put(v, 4); }
    Bytes& I32(int32_t v) { return Put(static_cast<uint32_t>(v), 4); }
    Bytes& I16(int16_t v) { return Put(static_cast<uint16_t>(v), 2); }
    Bytes& U16(uint16_t v) { return Put(v, 2); }
    Bytes& U8(uint8_t v) { return Put(v, 1); }
    Bytes& F32(float f)
    {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        return Put(v, 4);
    }
    Bytes& Text(const std::string& text, size_t size)
    {
        std::string field(size, '\0');
        field.replace(0, text.size(), text);
        bytes_ += field.substr(0, size);
        return *this;
    }
    Bytes& Raw(const std::string& bytes)
    {
        bytes_ += bytes;
        return *this;
    }
    const std::string& str() const { return bytes_; }
    const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(bytes_.data()); }
    uint32_t size() const { return static_cast<uint32_t>(bytes_.size()); }

private:
    Bytes& Put(uint32_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            bytes_ += static_cast<char>(v >> (8 * i));
        return *this;
    }
    std::string bytes_;
};

struct PartSpec {
    std::string name;
    int32_t heightMilli = 0;
    std::string image;
    int16_t sortL = 0;
    int16_t sortR = 0;
    std::vector<bones::BipedKeyframe> keys; // exactly the record's frame count
};

// A .bpp record; the header's frame count is the first part's key count
// unless given.
inline std::string Record(const std::vector<PartSpec>& parts, int32_t milliseconds = 1000,
                          std::vector<int32_t> bounds = {-10000, -20000, 10000, 0}, int32_t frames = -1)
{
    Bytes b;
    if (frames < 0)
        frames = parts.empty() ? 0 : static_cast<int32_t>(parts[0].keys.size());
    b.U32(0x62697062).U32(8).U32(2).I32(milliseconds);
    for (int32_t value : bounds)
        b.I32(value);
    b.I32(frames).I32(static_cast<int32_t>(parts.size()));
    for (const PartSpec& part : parts) {
        b.Text(part.name, 64).I32(part.heightMilli).Text(part.image, 64).I16(part.sortL).I16(part.sortR);
        for (const bones::BipedKeyframe& key : part.keys)
            b.F32(key.rotation).F32(key.x).F32(key.y).U8(key.flags).U8(0).U8(0).U8(0);
    }
    return b.str();
}

// Keyframes at rest at (x, y), visible, turned by rotation.
inline std::vector<bones::BipedKeyframe> Still(int count, float x, float y, float rotation = 0.0f)
{
    return std::vector<bones::BipedKeyframe>(static_cast<size_t>(count),
                                             bones::BipedKeyframe{rotation, x, y, bones::BipedKeyframe::kVisible});
}

// A biped pak of named records.
inline std::string BipedPak(const std::vector<std::pair<std::string, std::string>>& entries, uint32_t version = 2)
{
    Bytes b;
    b.U32(0x42494742).U32(version).U32(static_cast<uint32_t>(entries.size()));
    for (const auto& [name, record] : entries)
        b.Text(name, 64).U32(static_cast<uint32_t>(record.size())).Raw(record);
    return b.str();
}

inline void ExpectSameAnimation(const bones::BipedAnimation& a, const bones::BipedAnimation& b)
{
    SCOPED_TRACE(a.name);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.frameCount, b.frameCount);
    EXPECT_EQ(a.boundsMin.x, b.boundsMin.x);
    EXPECT_EQ(a.boundsMin.y, b.boundsMin.y);
    EXPECT_EQ(a.boundsMax.x, b.boundsMax.x);
    EXPECT_EQ(a.boundsMax.y, b.boundsMax.y);
    EXPECT_NEAR(a.duration, b.duration, 0.001f);
    ASSERT_EQ(a.partCount(), b.partCount());
    for (size_t i = 0; i < a.parts.size(); ++i) {
        const bones::BipedAnimationPart& p = a.parts[i];
        const bones::BipedAnimationPart& q = b.parts[i];
        EXPECT_EQ(p.name, q.name);
        EXPECT_EQ(p.nameHash, q.nameHash);
        EXPECT_EQ(p.image, q.image);
        EXPECT_EQ(p.height, q.height);
        EXPECT_EQ(p.sortL, q.sortL);
        EXPECT_EQ(p.sortR, q.sortR);
        // A part with fewer keyframes than the animation is written with
        // its own repeated, and one without any as hidden: compare what
        // plays.
        for (int32_t k = 0; k < a.frameCount; ++k) {
            const bones::BipedKeyframe* x = p.Sample(k, true);
            const bones::BipedKeyframe* y = q.Sample(k, true);
            if (!x || !y) {
                EXPECT_FALSE(x && (x->flags & bones::BipedKeyframe::kVisible)) << p.name << " frame " << k;
                EXPECT_FALSE(y && (y->flags & bones::BipedKeyframe::kVisible)) << p.name << " frame " << k;
                continue;
            }
            EXPECT_EQ(x->rotation, y->rotation) << p.name << " frame " << k;
            EXPECT_EQ(x->x, y->x) << p.name << " frame " << k;
            EXPECT_EQ(x->y, y->y) << p.name << " frame " << k;
            EXPECT_EQ(x->flags, y->flags) << p.name << " frame " << k;
        }
    }
}

inline void ExpectSameVAnim(const bones::VAnimData& a, const bones::VAnimData& b)
{
    SCOPED_TRACE(a.name);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.nameHash, b.nameHash);
    EXPECT_EQ(a.frameCount, b.frameCount);
    EXPECT_FLOAT_EQ(a.frameTime, b.frameTime);
    ASSERT_EQ(a.objectCount(), b.objectCount());
    for (size_t i = 0; i < a.objects.size(); ++i) {
        const bones::VAnimObject& o = a.objects[i];
        const bones::VAnimObject& p = b.objects[i];
        EXPECT_EQ(o.name, p.name);
        EXPECT_EQ(o.type, p.type);
        ASSERT_EQ(o.properties.size(), p.properties.size());
        for (size_t j = 0; j < o.properties.size(); ++j)
            EXPECT_EQ(o.properties[j].hash, p.properties[j].hash);
        EXPECT_EQ(o.vertexCount, p.vertexCount);
        EXPECT_EQ(o.indices, p.indices);
        EXPECT_EQ(o.boundsMin.x, p.boundsMin.x);
        EXPECT_EQ(o.boundsMin.y, p.boundsMin.y);
        EXPECT_EQ(o.boundsMax.x, p.boundsMax.x);
        EXPECT_EQ(o.boundsMax.y, p.boundsMax.y);
        ASSERT_EQ(o.keyframeCount(), p.keyframeCount());
        for (size_t k = 0; k < o.keyframes.size(); ++k) {
            const bones::VAnimKeyframe& x = o.keyframes[k];
            const bones::VAnimKeyframe& y = p.keyframes[k];
            EXPECT_EQ(x.texture, y.texture);
            EXPECT_EQ(x.visible, y.visible);
            EXPECT_EQ(x.sort, y.sort);
            ASSERT_EQ(x.vertices.size(), y.vertices.size());
            for (size_t v = 0; v < x.vertices.size(); ++v) {
                EXPECT_EQ(x.vertices[v].x, y.vertices[v].x);
                EXPECT_EQ(x.vertices[v].y, y.vertices[v].y);
                EXPECT_EQ(x.vertices[v].u, y.vertices[v].u);
                EXPECT_EQ(x.vertices[v].v, y.vertices[v].v);
            }
        }
    }
}

} // namespace boneskit

#include "engine/bones/biped_animation_set.h"
#include "engine/bones/pak_fields.h"
#include "engine/vfs/file_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace boneskit {

// The game's biped set, built (empty: from a folder without files) at the
// first call, with the record added under the name unless it is there.
// Records are never removed: each test names its own.
inline const bones::BipedAnimation* GameBiped(const std::string& name, const std::string& record)
{
    {
        testkit::LogCapture quiet;
        testkit::TempDir empty;
        testkit::WorkingFolder there(empty.Path());
        bones::BipedAnimationSet::Get();
    }
    bones::BipedAnimationSet& set = bones::BipedAnimationSet::Get();
    if (!set.Has(name)) {
        bones::ByteReader reader(reinterpret_cast<const uint8_t*>(record.data()), static_cast<uint32_t>(record.size()));
        set.ReadRecord(name, reader);
    }
    return set.Find(name);
}

} // namespace boneskit

#include "engine/bones/vanim_set.h"

namespace boneskit {

// The game's vertex animation set, built (empty) at the first call, with
// the script added as vanim/<name>.va1 unless the name is there.
inline const bones::VAnimData* GameVAnim(const std::string& name, const std::string& script)
{
    testkit::LogCapture quiet;
    testkit::TempDir folder;
    testkit::WorkingFolder there(folder.Path());
    bones::VAnimSet& set = bones::VAnimSet::Get();
    if (!set.Has(name) && folder.WriteFile("vanim/" + name + ".va1", script))
        set.ReadScript("vanim/" + name + ".va1");
    return set.Find(name);
}

} // namespace boneskit
