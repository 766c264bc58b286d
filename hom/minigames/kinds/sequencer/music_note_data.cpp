/*
 * Reads each melody row into a MusicNoteInfo, dropping invalid notes and limiting their number and
 * length. A row is stored only if it has a name and at least one valid note.
 */
#include "hom/minigames/kinds/sequencer/music_note_data.h"

#include <memory>

#include "engine/util/log.h"
#include "hom/tables/checked_row.h"

namespace hom {

namespace {

// A melody longer than this is no melody a player can follow: the rest is
// dropped, so a broken file cannot make a round play for ever.
constexpr int32_t kMaxNotes = 64;
// Seconds one note may sound at most.
constexpr float kMaxNoteTime = 10.0f;

} // namespace

MusicNodeData::MusicNodeData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void MusicNodeData::ReadEntry(const luaplus::Value& e)
{
    const CheckedRow row(kFile, EntryPosition(), e);
    const std::string name = row.String("Name", "");
    if (name.empty())
        return;
    auto info = std::make_unique<MusicNoteInfo>();
    info->Name = name;
    info->CorrectAction = row.String("CorrectAction", "");
    info->CloseAction = row.String("CloseAction", "");
    info->WrongAction = row.String("WrongAction", "");
    const luaplus::Value notes = row.Table("Sequence");
    // A missing or malformed Sequence counts as zero notes, so the row ends in the empty-melody
    // error below.
    const int32_t count = notes.IsTable() ? notes.Count() : 0;
    // Lua lists start at 1, hence the inclusive upper bound.
    for (int32_t i = 1; i <= count; ++i) {
        const luaplus::Value entry = notes.Entry(i);
        if (!entry.IsTable())
            continue;
        const CheckedRow noteRow(kFile, name + " note " + std::to_string(i), entry);
        MusicNoteInfo::Note note{noteRow.String("Guide", ""), noteRow.Float("Time", 0.1f)};
        // Written as a negated comparison so that a NaN time is refused too.
        if (note.guide.empty() || !(note.time > 0.0f)) {
            LOG_MSG(util::MSG_BADDATA, "musicnotes") << "Error!! Invalid sequence entry in '" << name << "' !!";
            continue;
        }
        if (note.time > kMaxNoteTime) {
            LOG_MSG(util::MSG_BADDATA, "musicnotes") << kFile << " row " << EntryPosition() << " (" << name
                                                     << "): a Time of " << note.time << " is held at "
                                                     << kMaxNoteTime << " seconds";
            note.time = kMaxNoteTime;
        }
        // Counts accepted notes, so skipped ones use up no room. Exactly 64 valid notes pass
        // without a message; the 65th ends the reading.
        if (static_cast<int32_t>(info->sequence.size()) >= kMaxNotes) {
            LOG_MSG(util::MSG_BADDATA, "musicnotes") << kFile << " row " << EntryPosition() << " (" << name
                                                     << "): " << count << " notes, only the first " << kMaxNotes
                                                     << " are played";
            break;
        }
        info->sequence.push_back(note);
    }
    if (info->sequence.empty()) {
        LOG_MSG(util::MSG_BADDATA, "musicnotes") << "Error!! MusicNotes entry '" << name << "' has no entries!!";
        return;
    }
    // The pointer is given up only if FindOrAdd calls the function; otherwise the unique_ptr still
    // frees the record.
    FindOrAdd(name, [&info] { return info.release(); });
}

} // namespace hom
