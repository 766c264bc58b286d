/*
 * Gathers the rows of the subtitle file into one record per name: ReadEntry takes a row, finds or
 * creates the record of its name and appends a line to it. Rows of one name need not stand
 * together in the file.
 */
#include "engine/cutscene/stories/subtitle_data.h"

#include "engine/script/lua_readers.h"
#include "engine/util/log.h"

namespace cutscene {

SubtitleData::SubtitleData() { Build(); }

SubtitleData::SubtitleData(const std::string& file) : file_(file) { Build(); }

SubtitleData::~SubtitleData() = default;

SubtitleData& GetSubtitleData()
{
    static SubtitleData table;
    return table;
}

void SubtitleData::LoadData() { LoadTable(file_, kTable, true); }

void SubtitleData::ReadEntry(const luaplus::Value& entry)
{
    const std::string name = script::ReadString(entry, "Name", "");
    if (name.empty())
        return;
    SubtitleInfo* info = Find(name);
    if (!info) {
        info = new SubtitleInfo();
        info->name = name;
        if (!AddRecord(name, info))
            return;
    }
    // The first 4096 rows of a name are kept; each later one is logged and skipped.
    if (info->lines.size() >= kMaxLinesPerName) {
        LOG_MSG(util::MSG_BADDATA, "cutscene_subtitle")
            << file_ << " row " << EntryPosition() << ": subtitle '" << name << "' has more than "
            << kMaxLinesPerName << " lines; the line is dropped";
        return;
    }
    SubtitleLine line;
    line.Text = script::ReadString(entry, "Text", "");
    line.Font = script::ReadString(entry, "Font", "");
    // A row without Start and End gets 0 for both, an empty span in which the line never shows.
    line.Start = script::ReadFloat(entry, "Start", 0.0f);
    line.End = script::ReadFloat(entry, "End", 0.0f);
    line.Scale = script::ReadFloat(entry, "Scale", -1.0f);
    line.ID = script::ReadInt(entry, "ID", 0);
    info->lines.push_back(std::move(line));
}

} // namespace cutscene
