// The Lua form of a biped animation (.sbp): a global array "AnimationData"
// of part tables, each with its frames.
#include <algorithm>
#include <memory>

#include "engine/bones/biped_animation_set.h"
#include "engine/bones/pak_fields.h"
#include "engine/num/hash_string.h"
#include "engine/script/load_progress.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/util/log.h"
#include "engine/vfs/vfs_path.h"
#include "platform/luaplus/lua_state.h"

namespace bones {

namespace {

constexpr const char* kLog = "biped_anim";

// Works on one part but also widens the bounds, duration and frame count of the whole animation,
// so those must be set to their start values before the first part is read.
void ReadFrames(const luaplus::Value& frames, BipedAnimationPart& part, BipedAnimation& animation)
{
    part.keyframes.resize(static_cast<size_t>(frames.Count()));
    // Lua arrays count from 1, so k = 0 reads entry 1.
    for (size_t k = 0; k < part.keyframes.size(); ++k) {
        const luaplus::Value frame = frames.Entry(static_cast<int32_t>(k + 1));
        if (!frame.IsTable())
            continue; // stays at the origin, invisible
        BipedKeyframe& key = part.keyframes[k];
        const math::Vec2 pos = script::ReadVec2(frame, "Pos", {0.0f, 0.0f});
        key.x = pos.x;
        key.y = pos.y;
        key.rotation = script::ReadFloat(frame, "Rot", 0.0f);
        // Adds a single turn: -90 is stored as 270.
        if (key.rotation < 0.0f)
            key.rotation += 360.0f;
        key.flags = script::ReadBool(frame, "Visible", true) ? BipedKeyframe::kVisible : 0;
        // A keyframe marked invisible still widens the bounds; an entry that is no table was
        // skipped above and does not.
        animation.boundsMin = {std::min(animation.boundsMin.x, key.x), std::min(animation.boundsMin.y, key.y)};
        animation.boundsMax = {std::max(animation.boundsMax.x, key.x), std::max(animation.boundsMax.y, key.y)};
    }
    // The longest part decides: parts with 10 and 25 frames give a duration of 25 * kFrameSeconds.
    animation.duration = std::max(animation.duration, static_cast<float>(part.keyframes.size()) * kFrameSeconds);
    animation.frameCount = std::max(animation.frameCount, part.keyframeCount());
}

void ReadPart(const luaplus::Value& table, BipedAnimationPart& part, BipedAnimation& animation)
{
    // The name goes through CopyName64 before it is hashed, as in the reader of binary records, so
    // the same name gives the same hash from either source.
    part.name = CopyName64(script::ReadString(table, "Name", ""));
    part.nameHash = num::HashString(part.name, true);
    part.height = script::ReadFloat(table, "Height", 0.0f);
    part.image = CopyName64(script::ReadString(table, "DefaultImg", ""));
    // Kept at full width because it is also the fallback for the right side: DefaultsortL = 5
    // without DefaultsortR gives 5 for both.
    const int32_t sortL = script::ReadInt(table, "DefaultsortL", 0);
    part.sortL = static_cast<int16_t>(sortL);
    part.sortR = static_cast<int16_t>(script::ReadInt(table, "DefaultsortR", sortL));
    const luaplus::Value frames = script::GetField(table, "Frames");
    if (frames.IsTable())
        ReadFrames(frames, part, animation);
    // Reached with no Frames table as well as with an empty one; the part keeps its place in the
    // list.
    if (part.keyframes.empty())
        LOG_MSG(util::MSG_WARNING, kLog) << "Bone " << part.name << " in animation " << animation.name
                                         << " has no animations!";
}

} // namespace

bool BipedAnimationSet::ReadScript(const std::string& path)
{
    // A name already in the set is no failure and is not counted as refused, so a script that
    // doubles a loaded binary record does not stop the pak from being written.
    const std::string key = CopyName64(vfs::GetBaseName(path));
    if (Find(key))
        return true;
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, path)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to load biped data " << path << "!";
        ++refusedFiles_;
        return false;
    }
    const luaplus::Value data = script::GetGlobal(state.get(), "AnimationData");
    // The count is checked here because the part list is sized from it below.
    if (!data.IsTable() || data.Count() > kMaxScriptEntries) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Biped data " << path << " has no table AnimationData of at most "
                                         << kMaxScriptEntries << " parts";
        ++refusedFiles_;
        return false;
    }
    auto animation = std::make_unique<BipedAnimation>();
    animation->name = key;
    animation->source = CopyName64(path);
    // The box starts inside out so that the first keyframe sets both corners: one at (5, -3) makes
    // minimum and maximum (5, -3). This holds for positions within 10000 of the origin.
    animation->boundsMin = {10000.0f, 10000.0f};
    animation->boundsMax = {-10000.0f, -10000.0f};
    animation->parts.resize(static_cast<size_t>(data.Count()));
    for (size_t i = 0; i < animation->parts.size(); ++i) {
        BipedAnimationPart& part = animation->parts[i];
        if (const luaplus::Value table = data.Entry(static_cast<int32_t>(i + 1)); table.IsTable())
            ReadPart(table, part, *animation);
        else
            part.nameHash = num::HashString("", true); // nameless, as its pak record reads back
    }
    // Ownership passes to the set when Add accepts the pointer; otherwise the unique_ptr still
    // holds the animation and frees it.
    if (Add(animation->name, animation.get()))
        animation.release();
    script::ReportLoadProgress();
    return true;
}

} // namespace bones
