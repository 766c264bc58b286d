#pragma once
// What the dialog tests share: the fixture files of tests/data/dialog, and a
// stand-in for the files that the program's scene table is read from while
// it lives. The scene table is process-wide: it is read again from the
// files put here, and read again from no files when the stand-in goes.
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/cutscene/dialogs/dialog_scene_data.h"
#include "tests/support/memory_script_source.h"

namespace dialogtest {

// The text of tests/data/dialog/<name>; "" when it cannot be read.
inline std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(QUILLFEN_TEST_DATA) + "/dialog/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DialogFiles {
public:
    DialogFiles() = default;
    ~DialogFiles()
    {
        files.reset();
        testkit::MemoryScriptSource none;
        cutscene::DialogSceneData::Get().Reload();
    }
    DialogFiles(const DialogFiles&) = delete;
    DialogFiles& operator=(const DialogFiles&) = delete;

    // "dialog/<file>".
    void Put(const std::string& file, const std::string& text) { files->Put("dialog/" + file, text); }
    void PutFixtures()
    {
        for (const char* file : {"dialog_data.lua", "dialog_scene.lua", "dialog_anim.lua"})
            Put(file, Fixture(file));
    }
    // The program's scene table read again from what was put.
    cutscene::DialogSceneData& Load()
    {
        cutscene::DialogSceneData::Get().Reload();
        return cutscene::DialogSceneData::Get();
    }

    std::optional<testkit::MemoryScriptSource> files{std::in_place};
};

} // namespace dialogtest
