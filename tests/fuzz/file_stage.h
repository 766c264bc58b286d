#pragma once
// What the targets that read the input as a file of the program share: a
// recording renderer and script files in memory, the files made again for
// each input so that their record of reads stays short. Nothing reads the
// log.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/util/log.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"

namespace fuzzkit {

struct FileStage {
    FileStage() { util::Log::Instance().queueWhileClosed = false; }

    // Fresh files holding the input as the file at the path; false, with
    // nothing put, for a precompiled chunk: those come only from the
    // program's own archives.
    bool PutInput(const std::string& path, const uint8_t* data, size_t size)
    {
        if (size > 0 && data[0] == 0x1B)
            return false;
        files.reset();
        files.emplace();
        files->Put(path, std::string(reinterpret_cast<const char*>(data), size));
        return true;
    }

    testkit::RecordingGraphics graphics{1366, 768};
    std::optional<testkit::MemoryScriptSource> files;
};

// The text put at the path, loaded into a fresh T and written again; nothing
// when it does not load.
template <typename T, typename Write>
std::optional<std::string> ReadBack(FileStage& stage, const std::string& path, const std::string& text, Write write)
{
    stage.files->Put(path, text);
    T again;
    if (!again.Load(path))
        return std::nullopt;
    return write(again);
}

} // namespace fuzzkit
