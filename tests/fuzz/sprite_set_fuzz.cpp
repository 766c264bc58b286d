// Reads arbitrary bytes as a binary sprite-record file into the sprite
// set, then asks every registered instance for its frames, its clock and
// its page. Sprite files come from outside: nothing here may crash, and a
// file is taken whole or not at all.
//
// The same bytes are then an editor's sprite script, read against that
// set: the sprite picker lists only names the set holds with a page.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "editor/editor_spriteset.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/util/log.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"

namespace {

void Exercise(ui::SpriteInstance& instance)
{
    math::Vec2 uv0, uv1;
    for (int32_t frame = -1; frame <= 2; ++frame)
        instance.GetFrameUV(frame, uv0, uv1);
    instance.GetFrameUVAtTime(0.75f, uv0, uv1);
    int32_t loops = 0;
    float time = 0.0f;
    for (int step = 0; step < 3; ++step) {
        instance.Advance(loops, time, 0.1f, true);
        instance.Advance(loops, time, 0.1f, false);
    }
    instance.GetFrameSize();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    util::Log::Instance().queueWhileClosed = false;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Pages of forced records load from the recording renderer; a page of
    // this name exists, every other one fails.
    static testkit::RecordingGraphics gfx(1000, 500);
    gfx.pictures["a.png"] = testkit::Picture{4, 4, std::vector<uint32_t>(16, 0xFFFFFFFFu)};

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ui::SpriteSet set;
    const bool read = set.LoadBinaryBytes(bytes, "fuzz.bin");
    const uint64_t expected = size >= 12 ? (size - 12) / ui::SpriteSet::kBinaryRecordSize : 0;
    if (!read && set.Count() != 0)
        std::abort(); // a refused file registers nothing
    if (read && set.Count() > expected)
        std::abort();
    std::vector<std::unique_ptr<ui::SpriteInstance>> records;
    if (ui::SpriteSet::ParseBinary(bytes, records) != read)
        std::abort();
    for (const auto& record : records) {
        if (record->name.size() > 63 || record->file.size() > 63 || record->refCount != 0 || record->page)
            std::abort();
        if (ui::SpriteInstance* instance = set.FindInstance(record->name))
            Exercise(*instance);
    }

    // The sprite script: its rows' names, listed when they exist and load.
    static testkit::MemoryScriptSource scripts;
    scripts.Put("scripts/fuzz_sprites.lua", std::string(bytes));
    set.loadOnDemand = true;
    std::vector<std::string> names;
    editor::UISpriteSet::ReadSpriteScript("scripts/fuzz_sprites.lua", set, names);
    for (const std::string& name : names) {
        const ui::SpriteInstance* listed = set.FindInstance(name);
        if (!listed || !listed->page || listed->Has(ui::SpriteInstance::kLoadFailed))
            std::abort(); // only sprites that exist and load are listed
    }
    gfx.ClearRecords();
    return 0;
}
