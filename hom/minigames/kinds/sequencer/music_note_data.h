#pragma once
// The melodies of the music-notes puzzles ("infos/musicnotes.lua",
// "MusicNotes"): each row names a melody, the actions a note runs when it
// plays correct, close or wrong, and the melody itself, a list of guides
// (the staff's lines) with how long each note sounds. Built on first use.
#include <string>
#include <vector>

#include "hom/tables/design_table.h"

namespace hom {

struct MusicNoteInfo {
    struct Note {
        std::string guide; // the item name of the guide the note belongs on
        float time = 0.1f; // seconds the note sounds
    };
    std::string Name;
    std::string CorrectAction;
    std::string CloseAction;
    std::string WrongAction;
    std::vector<Note> sequence;
};

class MusicNodeData : public DesignTable<MusicNoteInfo, MusicNodeData> {
public:
    static constexpr const char* kFile = "infos/musicnotes.lua";
    static constexpr const char* kTable = "MusicNotes";

    MusicNodeData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
