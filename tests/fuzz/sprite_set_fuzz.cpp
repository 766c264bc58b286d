// Reads arbitrary bytes as a binary sprite-record file through the sprite
// set, then asks every registered instance for its frames, its clock and
// its page. Sprite files come from outside: nothing here may crash, and a
// file is taken whole or not at all.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "engine/ui/sprite_set.h"
#include "engine/util/log.h"
#include "tests/support/recording_graphics.h"

namespace {

std::string g_path;

void RemoveTempFile() { unlink(g_path.c_str()); }

bool MakeTempFile()
{
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::getenv("TMPDIR");
    std::string pattern = std::string(folder ? folder : "/tmp") + "/sprite_set_fuzz_XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        return false;
    close(fd);
    g_path = pattern;
    std::atexit(&RemoveTempFile);
    return true;
}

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
    if (!MakeTempFile()) {
        std::perror("sprite_set_fuzz: mkstemp");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Pages of forced records load from the recording renderer; a page of
    // this name exists, every other one fails.
    static testkit::RecordingGraphics gfx(1000, 500);
    gfx.pictures["a.png"] = testkit::Picture{4, 4, std::vector<uint32_t>(16, 0xFFFFFFFFu)};

    std::FILE* f = std::fopen(g_path.c_str(), "wb");
    if (!f)
        std::abort();
    if (size > 0)
        std::fwrite(data, 1, size, f);
    std::fclose(f);

    ui::SpriteSet set;
    const bool read = set.LoadBinary(g_path);
    const uint64_t expected = size >= 12 ? (size - 12) / ui::SpriteSet::kBinaryRecordSize : 0;
    if (!read && set.Count() != 0)
        std::abort(); // a refused file registers nothing
    if (read && set.Count() > expected)
        std::abort();
    std::vector<std::unique_ptr<ui::SpriteInstance>> records;
    if (ui::SpriteSet::ParseBinary(std::string_view(reinterpret_cast<const char*>(data), size), records) != read)
        std::abort();
    for (const auto& record : records) {
        if (record->name.size() > 63 || record->file.size() > 63 || record->refCount != 0 || record->page)
            std::abort();
        if (ui::SpriteInstance* instance = set.FindInstance(record->name))
            Exercise(*instance);
    }
    gfx.ClearRecords();
    return 0;
}
