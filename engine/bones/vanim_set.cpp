/*
 * Fills the set from the pak or, failing that, by running the Lua scripts and turning their tables
 * into keyed fixed-point meshes. Both ways end in AddAnimation, which refuses what cannot be
 * timed, computes the boxes and hands the animation to the set. Refusals are counted in
 * refusedFiles_, which is passed on when deciding whether the scripts' result may be written as a
 * pak. A script's counts are held against limits before memory is made for them: entries per
 * script, buffer capacity per object, and a vertex budget that its objects share.
 */
#include "engine/bones/vanim_set.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/bones/biped_animation.h"
#include "engine/bones/pak_fields.h"
#include "engine/render/graphics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/util/file_list.h"
#include "engine/util/log.h"
#include "engine/vfs/vfs.h"
#include "engine/vfs/vfs_path.h"
#include "platform/luaplus/lua_state.h"

namespace bones {

namespace {

constexpr const char* kLog = "vanim";

// The fraction is dropped, not rounded: 12.37 pixels is 123.7 tenths and is stored as 123.
int16_t Fixed(double value) { return static_cast<int16_t>(TruncToInt(value)); }

void ReadVertices(const luaplus::Value& list, std::vector<VAnimVertex>& vertices)
{
    // The list must be exactly as long as the object's VertC; a shorter or longer one is not used
    // in part.
    if (!list.IsTable() || list.Count() != static_cast<int32_t>(vertices.size()))
        return; // stays zeroed
    for (size_t i = 0; i < vertices.size(); ++i) {
        const luaplus::Value vertex = list.Entry(static_cast<int32_t>(i + 1));
        const math::Vec2 pos = script::ReadVec2(vertex, "Pos", {0.0f, 0.0f});
        const math::Vec2 uv = script::ReadVec2(vertex, "UV", {0.0f, 0.0f});
        // Texture coordinates are held to 4 either way, and 4 * 4096 = 16384 fits in 16 bits; 0.5
        // is stored as 2048.
        vertices[i] = {Fixed(pos.x / 0.1), Fixed(pos.y / 0.1), Fixed(std::clamp(uv.x, -4.0f, 4.0f) * 4096.0),
                       Fixed(std::clamp(uv.y, -4.0f, 4.0f) * 4096.0)};
    }
}

// Counts that the shared draw buffers could never hold are refused before
// anything is made for them.
bool Drawable(const VAnimObject& object)
{
    // The same limits as in Render: the index count must stay below the capacity, the vertex count
    // may reach it.
    return object.indexCount < static_cast<int32_t>(Graphics::kQuadIndexCapacity) &&
           object.vertexCount <= static_cast<int32_t>(Graphics::kQuadVertexCapacity);
}

// `budget`: the vertices the script may still make.
void ReadObject(const luaplus::Value& table, VAnimObject& object, const std::string& animation, uint64_t& budget)
{
    object.name = script::ReadString(table, "Name", "");
    object.nameHash = util::HashName(object.name);
    object.type = script::ReadString(table, "Type", "");
    object.typeHash = util::HashName(object.type);
    util::ParseHashedNameList(object.properties, script::ReadString(table, "Prop", ""));
    object.indexCount = script::ReadInt(table, "IndexC", 0);
    object.vertexCount = script::ReadInt(table, "VertC", 0);
    const luaplus::Value frames = script::GetField(table, "Frames");
    const luaplus::Value indices = script::GetField(table, "Indices");
    const int32_t keyframeCount = frames.IsTable() ? frames.Count() : 0;
    // The object stays in the animation without indices or keyframes, so Render passes over it and
    // the other objects still load.
    if (object.indexCount <= 0 || object.vertexCount <= 0 || keyframeCount <= 0 || !indices.IsTable() ||
        indices.Count() != object.indexCount)
        return;
    // Multiplied in 64 bits: 100000 vertices in 100000 keyframes would overflow 32.
    const uint64_t vertices = static_cast<uint64_t>(object.vertexCount) * static_cast<uint64_t>(keyframeCount);
    if (!Drawable(object) || vertices > budget) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Vertex animation " << animation << ": object " << object.name
                                         << " has more vertices or indices than can be drawn";
        return;
    }
    // Charged only for accepted objects; a refused one leaves the budget to those after it.
    budget -= vertices;
    object.indices.resize(static_cast<size_t>(object.indexCount));
    for (size_t i = 0; i < object.indices.size(); ++i) {
        const luaplus::Value index = indices.Entry(static_cast<int32_t>(i + 1));
        // Lua counts from one, so 1 becomes 0. A 0 wraps to 65535, which CheckIndices below
        // compares with vertexCount; an entry that is not a number names the first vertex.
        object.indices[i] = index.IsNumber() ? static_cast<uint16_t>(index.ToInt() - 1) : 0;
    }
    object.keyframes.resize(static_cast<size_t>(keyframeCount));
    for (size_t k = 0; k < object.keyframes.size(); ++k) {
        VAnimKeyframe& key = object.keyframes[k];
        // Sized before the frame is looked at, so that even a frame that is no table holds
        // vertexCount zeroed vertices. Render reads two keyframes with one index and depends on
        // equal sizes.
        key.vertices.resize(static_cast<size_t>(object.vertexCount));
        const luaplus::Value frame = frames.Entry(static_cast<int32_t>(k + 1));
        if (!frame.IsTable())
            continue;
        key.visible = script::ReadBool(frame, "Visible", true) ? 1 : 0;
        key.texture = script::ReadString(frame, "Tex", "");
        key.sort = script::ReadFloat(frame, "Sort", 0.0f);
        ReadVertices(script::GetField(frame, "Vertices"), key.vertices);
    }
    object.CheckIndices(animation);
}

} // namespace

VAnimSet& VAnimSet::Get()
{
    // Made on the first call; the language lets other threads wait while that one loads.
    static VAnimSet set(kPakPath);
    return set;
}

VAnimSet::VAnimSet() : NamedSet(true, true, false) {}

VAnimSet::VAnimSet(const std::string& pakPath) : VAnimSet() { Load(pakPath, true); }

void VAnimSet::Load(const std::string& path, bool build)
{
    // A pak that is there but refused, for its version for example, falls through to the scripts
    // when build is set.
    if (vfs::VFS::Instance().Exists(path) && ImportPak(path)) {
        LOG_MSG(util::MSG_INIT, kLog) << "Loading Vertex Anim MegaPak " << path;
        return;
    }
    if (!build)
        return;
    std::vector<std::string> paths;
    vfs::VFS::Instance().FindFiles("vanim", "va1", paths);
    // The file scan is tried only when the VFS lists no scripts.
    if (paths.empty()) {
        util::FileList list;
        list.Scan("vanim/*.va1");
        for (int32_t i = 0; i < list.Count(); ++i)
            paths.push_back(list.GetPath(i));
    }
    for (const std::string& script : paths)
        ReadScript(script);
    if (MayWritePak(path, refusedFiles_, "vertex animation"))
        ExportPak(path);
}

void VAnimSet::AddAnimation(VAnimData* animation)
{
    // Owned from the start, so both a refusal and a taken name free it on the way out.
    std::unique_ptr<VAnimData> owned(animation);
    // Render divides by frameTime and takes a remainder by frameCount, so neither may be zero. The
    // negated comparison also catches NaN.
    if (owned->frameCount <= 0 || !(owned->frameTime > 0.0f) || !std::isfinite(owned->frameTime)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Vertex animation " << owned->name
                                         << " has no frames or no frame rate and is not loaded";
        ++refusedFiles_;
        return;
    }
    for (VAnimObject& object : owned->objects)
        object.ComputeBounds();
    // Let go only when the set took the pointer; otherwise it would be freed here or leaked.
    if (Add(owned->name, owned.get()))
        owned.release();
}

bool VAnimSet::ReadScript(const std::string& path)
{
    // Declared before the Lua values read from it, so it is destroyed after them.
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, path)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to load vertex animatino data " << path << "!";
        ++refusedFiles_;
        return false;
    }
    const luaplus::Value objects = script::GetGlobal(state.get(), "VA1Objects");
    if (!objects.IsTable() || objects.Count() < 1 || objects.Count() > kMaxScriptEntries) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Vertex animation data " << path << " has no objects in VA1Objects, or more than "
                                         << kMaxScriptEntries;
        ++refusedFiles_;
        return false;
    }
    auto animation = std::make_unique<VAnimData>();
    animation->name = vfs::GetBaseName(path);
    animation->nameHash = util::HashName(animation->name);
    animation->frameTime = kFrameSeconds;
    animation->objects.resize(static_cast<size_t>(objects.Count()));
    uint64_t budget = kMaxScriptVertices;
    // An entry that is no table leaves an empty object at its place.
    for (size_t i = 0; i < animation->objects.size(); ++i)
        if (const luaplus::Value object = objects.Entry(static_cast<int32_t>(i + 1)); object.IsTable())
            ReadObject(object, animation->objects[i], animation->name, budget);
    // The longest object sets the length: 3 and 10 keyframes make 10 frames. If no object has
    // keyframes it stays 0, and AddAnimation refuses the animation.
    for (const VAnimObject& object : animation->objects)
        animation->frameCount = std::max(animation->frameCount, object.keyframeCount());
    AddAnimation(animation.release());
    return true;
}

} // namespace bones
