// The vertex animation pak, "vanim/mega.pak": every animation of the set.
#include <cmath>
#include <memory>
#include <string>

#include "engine/bones/pak_fields.h"
#include "engine/bones/vanim_set.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs.h"

namespace bones {

namespace {

constexpr const char* kLog = "vanim";

// False when the bytes the counts claim are not there; nothing is made for
// them then.
bool ReadObject(ByteReader& reader, VAnimObject& object, const std::string& animation)
{
    int32_t keyframeCount = 0;
    std::string properties;
    if (!reader.I32(object.indexCount) || !reader.I32(object.vertexCount) || !reader.I32(keyframeCount) ||
        !reader.Text(object.name, kVAnimTextSize) || !reader.Text(object.type, kVAnimTextSize) ||
        !reader.Text(properties, kVAnimTextSize))
        return false;
    // Tested before the resize below, so a damaged count cannot ask for memory that the data does
    // not back; an index takes 2 bytes.
    if (object.indexCount < 0 || object.vertexCount < 0 || keyframeCount < 0 ||
        !reader.Fits(static_cast<uint64_t>(object.indexCount), 2))
        return false;
    object.nameHash = util::HashName(object.name);
    object.typeHash = util::HashName(object.type);
    util::ParseHashedNameList(object.properties, properties);
    object.indices.resize(static_cast<size_t>(object.indexCount));
    for (uint16_t& index : object.indices)
        reader.U16(index);
    // One keyframe is a 136-byte header plus 8 bytes per vertex: with 4 vertices that is 168
    // bytes. The size is worked out in 64 bits so that large counts do not wrap. Once it fits, the
    // reads in the loop need no checks of their own.
    if (!reader.Fits(static_cast<uint64_t>(keyframeCount),
                     kVAnimKeyframeHeaderSize + static_cast<uint64_t>(object.vertexCount) * kVAnimVertexSize))
        return false;
    object.keyframes.resize(static_cast<size_t>(keyframeCount));
    for (VAnimKeyframe& key : object.keyframes) {
        int32_t sort = 0;
        reader.Text(key.texture, kVAnimTextSize);
        reader.U8(key.visible);
        // Three filler bytes, which WriteObject writes as zeros: 128 of text, 1 of visibility,
        // these 3 and 4 of sort make up the 136 of the header.
        reader.Skip(3);
        reader.I32(sort);
        // Sort is stored in thousandths: 1500 becomes 1.5.
        key.sort = static_cast<float>(sort) / 1000.0f;
        key.vertices.resize(static_cast<size_t>(object.vertexCount));
        for (VAnimVertex& vertex : key.vertices) {
            reader.I16(vertex.x);
            reader.I16(vertex.y);
            reader.I16(vertex.u);
            reader.I16(vertex.v);
        }
    }
    // Needs the indices and vertexCount in place. It can empty the list while indexCount keeps the
    // file's number, so WriteObject and Render go by the list's size.
    object.CheckIndices(animation);
    return true;
}

bool WriteObject(util::AbstractFile& out, const VAnimObject& object)
{
    std::string properties;
    for (const util::HashedName& property : object.properties)
        properties += (properties.empty() ? "" : ", ") + property.name;
    // The counts of what follows, whatever the source file claimed.
    bool ok = PutI32(out, static_cast<int32_t>(object.indices.size())) && PutI32(out, object.vertexCount) &&
              PutI32(out, object.keyframeCount()) && PutText(out, object.name, kVAnimTextSize) &&
              PutText(out, object.type, kVAnimTextSize) && PutText(out, properties, kVAnimTextSize);
    // After a failed write ok stays false and short-circuits the rest, so the loops run on without
    // writing.
    for (uint16_t index : object.indices)
        ok = ok && PutU16(out, index);
    for (const VAnimKeyframe& key : object.keyframes) {
        ok = ok && PutText(out, key.texture, kVAnimTextSize) && PutU8(out, key.visible) && PutU8(out, 0) &&
             PutU16(out, 0) && PutI32(out, TruncToInt(key.sort * 1000.0));
        for (const VAnimVertex& vertex : key.vertices)
            ok = ok && PutI16(out, vertex.x) && PutI16(out, vertex.y) && PutI16(out, vertex.u) &&
                 PutI16(out, vertex.v);
    }
    return ok;
}

} // namespace

bool VAnimSet::ImportPak(const std::string& path)
{
    vfs::FileData data;
    if (!vfs::VFS::Instance().ReadFile(path, data)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to open file " << path << " for importing vertex animations";
        return false;
    }
    return ImportPakData(path, data.Data(), data.Size());
}

bool VAnimSet::ImportPakData(const std::string& path, const uint8_t* data, uint32_t size)
{
    ByteReader reader(data, size);
    // Data shorter than the header counts as a pak without animations: the result is true, and
    // Load does not turn to the scripts.
    if (size < kVAnimPakHeaderSize)
        return true;
    uint32_t magic = 0, version = 0, count = 0;
    reader.U32(magic);
    reader.U32(version);
    reader.U32(count);
    if (magic != kVAnimPakMagic) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Wrong Magic# in " << path;
        return false;
    }
    if (version != kVAnimPakVersion) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Wrong Version# in " << path;
        return false;
    }
    // An animation has no stored length, so the next one is found only by reading this one to its
    // end. After a damaged one the position means nothing and reading stops; those already added
    // stay, and the result is still true.
    for (uint32_t i = 0; i < count; ++i)
        if (!ReadAnimation(reader)) {
            LOG_MSG(util::MSG_ERROR, kLog) << "Vertex animation pak " << path << " is damaged in animation " << i + 1
                                           << " of " << count << "; the rest is not read";
            reader.ToEnd();
            break;
        }
    return true;
}

// Reads the 140-byte header, three numbers and a name, then the objects. An object takes at least
// 396 bytes, three counts and three texts of 128, and objectCount is tested against that before
// the vector is made.
bool VAnimSet::ReadAnimation(ByteReader& reader)
{
    int32_t fps = 0, objectCount = 0, frameCount = 0;
    std::string name;
    if (!reader.I32(fps) || !reader.I32(objectCount) || !reader.I32(frameCount) ||
        !reader.Text(name, kVAnimTextSize) || objectCount < 0 ||
        !reader.Fits(static_cast<uint64_t>(objectCount), kVAnimObjectHeaderSize))
        return false;
    auto animation = std::make_unique<VAnimData>();
    animation->name = name;
    animation->nameHash = util::HashName(name);
    // 30 frames per second give 0.0333 seconds. A rate of zero or less gives 0, which AddAnimation
    // refuses.
    animation->frameTime = fps > 0 ? 1.0f / static_cast<float>(fps) : 0.0f;
    animation->frameCount = frameCount;
    animation->objects.resize(static_cast<size_t>(objectCount));
    for (VAnimObject& object : animation->objects)
        if (!ReadObject(reader, object, name))
            return false;
    // Handed over only once every object is read; on an earlier return the unique_ptr frees the
    // partial animation.
    AddAnimation(animation.release());
    return true;
}

void VAnimSet::ExportPak(const std::string& path) const
{
    // Built whole in memory, so a failed Put never reaches the path. The division by frameTime
    // below relies on AddAnimation having refused zero.
    util::MemoryFile pak;
    pak.Open("", 0);
    bool ok = PutU32(pak, kVAnimPakMagic) && PutU32(pak, kVAnimPakVersion) && PutU32(pak, Count());
    for (const auto& [key, animation] : *this) {
        // Rounded: a thirtieth as a float is a hair above it, and truncating
        // would store 29.
        ok = ok && PutI32(pak, TruncToInt(std::round(1.0 / animation->frameTime))) && PutI32(pak, animation->objectCount()) &&
             PutI32(pak, animation->frameCount) && PutText(pak, animation->name, kVAnimTextSize);
        for (const VAnimObject& object : animation->objects)
            ok = ok && WriteObject(pak, object);
    }
    if (!ok || !WritePakFile(path, pak))
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to open file " << path << " for exporting vertex animations";
}

} // namespace bones
