#pragma once
// What the particle tests share: a recording renderer on the design screen
// that knows the pictures the fixtures name, particle files held in
// memory, and the effects' random numbers seeded for each case.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/part2d/part2d_system.h"
#include "engine/script/write_lua.h"
#include "engine/util/memory_file.h"
#include "tests/engine/vfx/seeded_fx.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace part2d_test {

constexpr const char* kDot = "fx/dot.png";

// A one-group file: a dot picture and the group keys given (Lua text).
inline std::string OneGroup(const std::string& keys)
{
    return "Part2D = { { Image = \"" + std::string(kDot) + "\", " + keys + " } }\n";
}

class Part2DTest : public fx_test::SeededFx {
protected:
    Part2DTest() { graphics.pictures[kDot] = testkit::SolidPicture(8, 8, 0xFFFFFFFFu); }

    // The text as a particle file, loaded into a new system; null (with a
    // test failure) when it does not load.
    std::unique_ptr<part2d::Part2DSystem> Read(const std::string& text, const std::string& path = "effects/t.p2d")
    {
        files.Put(path, text);
        auto system = std::make_unique<part2d::Part2DSystem>();
        if (!system->Load(path)) {
            ADD_FAILURE() << "does not load:\n" << text;
            return nullptr;
        }
        return system;
    }

    // The system's file text, as Save writes it.
    static std::string Written(part2d::Part2DSystem& system)
    {
        script::WriteLua writer;
        writer.SetFixedFloats(true);
        writer.OpenMemory();
        system.Write(writer);
        util::MemoryFile* memory = writer.GetMemory();
        return memory ? std::string(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize()) : "";
    }

    testkit::RecordingGraphics graphics;
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

} // namespace part2d_test
