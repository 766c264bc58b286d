#pragma once
// What the animation fuzz targets share: a recording renderer, Lua files in
// memory, the game's animation sets emptied before each input, and the
// players run over whatever was read: timed, mirrored, drawn, hit and
// measured. Nothing may crash, overrun or divide by zero, and every biped
// record read must write and read back whole.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/bones/biped.h"
#include "engine/bones/biped_animation_set.h"
#include "engine/bones/pak_fields.h"
#include "engine/bones/vanim.h"
#include "engine/bones/vanim_set.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace fuzzcheck {

// The stage, made at the first call: a recording renderer with the two
// pictures the seeds name, Lua files held in memory, and the game's sets
// built from a folder without animation files. Nothing reads the log.
struct Stage {
    Stage()
    {
        util::Log::Instance().queueWhileClosed = false;
        graphics.pictures["a.png"] = testkit::SolidPicture(8, 16, 0xFFFF0000u);
        graphics.pictures["b.png"] = testkit::SolidPicture(16, 8, 0x8000FF00u);
        bones::BipedAnimationSet::Get();
        bones::VAnimSet::Get();
    }
    static Stage& Get()
    {
        static Stage* const stage = new Stage();
        return *stage;
    }

    testkit::RecordingGraphics graphics{1366, 768};
    // Made again for each input, so that its record of reads stays short.
    std::optional<testkit::MemoryScriptSource> files;
};

// The game's sets emptied, and the renderer's records, for the next input.
inline bones::BipedAnimationSet& FreshBipeds()
{
    Stage::Get().graphics.ClearRecords();
    bones::BipedAnimationSet::Get().Clear();
    return bones::BipedAnimationSet::Get();
}

inline bones::VAnimSet& FreshVAnims()
{
    Stage::Get().graphics.ClearRecords();
    bones::VAnimSet::Get().Clear();
    return bones::VAnimSet::Get();
}

// Holds the input as the Lua file at `path`; false for a precompiled
// chunk, which comes only from the program's own archives: the Lua
// animation readers are fuzzed with text.
inline bool PutLuaText(const std::string& path, const uint8_t* data, size_t size)
{
    if (size > 0 && data[0] == 0x1B)
        return false;
    std::optional<testkit::MemoryScriptSource>& files = Stage::Get().files;
    files.reset();
    files.emplace();
    files->Put(path, std::string(reinterpret_cast<const char*>(data), size));
    return true;
}

// The record written as the pak writes it and read back: the same counts.
inline void CheckRoundTrip(const bones::BipedAnimation& animation)
{
    util::MemoryFile out;
    out.Open("Memfile", 0);
    if (!bones::BipedAnimation::Write(animation, out))
        std::abort();
    bones::ByteReader reader(out.GetData(), out.GetSize());
    bones::BipedAnimationSet again;
    if (!again.ReadRecord(animation.name, reader) || reader.Remaining() != 0 || again.Count() != 1)
        std::abort();
    const bones::BipedAnimation* read = (*again.begin()).value;
    if (read->partCount() != animation.partCount() || read->frameCount != animation.frameCount)
        std::abort();
}

inline void PlayBipeds()
{
    const math::Vec2 points[] = {{0.5f, 0.9f}, {0.5f, 0.8f}, {0.49f, 0.85f}, {0.0f, 0.0f}};
    for (const auto& [key, animation] : bones::BipedAnimationSet::Get()) {
        CheckRoundTrip(*animation);
        bones::Biped biped;
        biped.SetAnimation(animation->name, true);
        biped.LoadPartImages();
        biped.trackBounds = true;
        for (const float dt : {0.0f, 0.016f, 0.5f, 7.3f, -0.2f, 1e6f}) {
            biped.Update(dt);
            biped.SetFlipped(dt < 0.1f);
            biped.loop = dt < 1.0f;
            biped.Render({0.0f, 0.0f});
            for (const math::Vec2& point : points) {
                biped.HitTest(point, 0.1f);
                biped.HitTestBones(point);
            }
            math::Vec2 min, max, pivot, tip, direction;
            float angle = 0.0f;
            biped.GetBounds(min, max);
            for (const auto& part : biped.Parts())
                biped.GetPartPose(part.get(), pivot, tip, direction, angle);
        }
        biped.SetImagesLoaded(true, false);
        biped.HitTest(points[1], 0.0f);
    }
}

inline void PlayVAnims()
{
    for (const auto& [key, animation] : bones::VAnimSet::Get()) {
        bones::VAnim anim;
        anim.SetAnimation(animation->name);
        anim.position = {0.5f, 0.5f};
        for (const float dt : {0.0f, 0.016f, 0.5f, 7.3f, -0.2f, 1e6f}) {
            anim.loop = dt < 1.0f;
            anim.facing = dt > 0.1f;
            anim.Update(dt);
            anim.Render({0.0f, 0.0f}, 1.0f);
            anim.HitTest({0.5f, 0.55f});
        }
    }
}

} // namespace fuzzcheck
