#pragma once
// What the character tests share: the fixture files of tests/data/character
// and a stand-in for the archives that holds character files while it
// lives. The character set is process-wide: it is read again from the files
// put here, and emptied when the stand-in goes.
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/cutscene/actors/character_data.h"
#include "tests/support/memory_script_source.h"

namespace chartest {

// The text of tests/data/character/<name>; "" when it cannot be read.
inline std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(QUILLFEN_TEST_DATA) + "/character/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class CharacterFiles {
public:
    ~CharacterFiles()
    {
        files.reset();
        testkit::MemoryScriptSource none;
        cutscene::LoadAllCharacters();
    }

    // "character/<file>" in the archives, listed in the order put.
    void Put(const std::string& file, const std::string& text) { files->PutInArchive("character/" + file, text); }
    void PutFixture(const std::string& file) { Put(file, Fixture(file)); }
    // Reads the set again from what was put.
    cutscene::CharacterSet& Load()
    {
        cutscene::LoadAllCharacters();
        return cutscene::GetCharacterData();
    }

    std::optional<testkit::MemoryScriptSource> files{std::in_place};
};

} // namespace chartest
