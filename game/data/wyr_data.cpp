/*
 * Turns the rows of three Lua files into named records, one ReadEntry call per row. Each reader
 * first settles the row's name, then fills a record from checked fields with a default for each.
 * Collectibles and inkblot transitions make one record per row and refuse repeated names, while
 * journal rows sharing a name are gathered as pages of one character. A record reaches AddRecord
 * only after its last check, so a rejected row leaves nothing in the table.
 */
#include "game/data/wyr_data.h"

#include <cmath>

#include "engine/script/lua_readers.h"
#include "hom/tables/checked_row.h"

namespace {

constexpr const char* kSource = "wyr_data";

// The row's own key, or empty with a line naming the row: a row that no
// one can find is of no use.
std::string RowName(const hom::CheckedRow& row, const char* file, int32_t position, const char* key)
{
    std::string name = row.String(key, "");
    if (name.empty())
        LOG_MSG(util::MSG_BADDATA, kSource) << file << " row " << position << " has no " << key << " and is skipped";
    return name;
}

// Names are compared as the table keys them, without regard to case, so "Key" after "key" is a
// duplicate.
template <typename Table> bool Taken(const Table& table, const std::string& name, const char* file, int32_t position)
{
    if (!table.Find(name))
        return false;
    LOG_MSG(util::MSG_BADDATA, kSource) << file << " row " << position << ": " << name
                                        << " is named by an earlier row, which stays; this one is skipped";
    return true;
}

} // namespace

void WyrCollectiblesData::ReadEntry(const luaplus::Value& entry)
{
    const hom::CheckedRow row(kFile, EntryPosition(), entry);
    const std::string name = RowName(row, kFile, EntryPosition(), "Name");
    if (name.empty() || Taken(*this, name, kFile, EntryPosition()))
        return;
    auto* info = new WyrCollectiblesInfo;
    info->Name = name;
    info->Hint = row.String("Hint", "");
    info->HintFound = row.String("HintFound", "");
    info->Achievement = row.String("Achievement", "");
    info->AchievementCounter = row.String("AchievementCounter", "");
    info->CounterValue = row.Int("CounterValue", 0);
    // Without either of these nothing could ever mark the collectible as found.
    if (info->Achievement.empty() && info->AchievementCounter.empty()) {
        LOG_MSG(util::MSG_BADDATA, kSource) << kFile << " row " << EntryPosition() << ": " << name
                                            << " names neither an Achievement nor an AchievementCounter and is skipped";
        // The record has not been handed to the table yet, so it must be freed here.
        delete info;
        return;
    }
    AddRecord(name, info);
}

void WyrInkblotTransitionData::ReadEntry(const luaplus::Value& entry)
{
    const hom::CheckedRow row(kFile, EntryPosition(), entry);
    const std::string name = RowName(row, kFile, EntryPosition(), "Name");
    if (name.empty() || Taken(*this, name, kFile, EntryPosition()))
        return;
    auto* info = new WyrInkblotTransitionInfo;
    info->Name = name;
    info->Video = row.String("Video", "");
    info->VideoBg = row.String("VideoBg", "");
    // The record's own initial value serves as the default, so the defaults are set in one place,
    // the struct.
    info->VideoDelay = row.Float("VideoDelay", info->VideoDelay);
    info->VideoBgDelay = row.Float("VideoBgDelay", info->VideoBgDelay);
    info->FadeDelay = row.Float("FadeDelay", info->FadeDelay);
    info->Duration = row.Float("Duration", info->Duration);
    const luaplus::Value inkblots = row.Table("Inkblots");
    const int32_t count = inkblots.IsTable() ? inkblots.Count() : 0;
    // Lua lists count from 1. An entry that is no table is passed over but keeps its number, so
    // the labels in the log match positions in the file: with a bad second entry, the third is
    // still "inkblot 3".
    for (int32_t i = 1; i <= count; ++i) {
        const luaplus::Value blot = inkblots.Entry(i);
        if (!blot.IsTable())
            continue;
        const std::string label = name + " inkblot " + std::to_string(i);
        const hom::CheckedRow blotRow(kFile, label, blot);
        WyrInkblot inkblot;
        inkblot.Item = blotRow.String("Item", "");
        inkblot.Type = blotRow.String("Type", inkblot.Type);
        inkblot.Inkblot = blotRow.String("Inkblot", "");
        inkblot.Effect = blotRow.String("Effect", "");
        const math::Vec2 scale = script::GetVec2(blot, "Scale", inkblot.Scale);
        // Both parts must be finite; one bad number drops the pair, and the initial 1, 1 stays.
        if (std::isfinite(scale.x) && std::isfinite(scale.y))
            inkblot.Scale = scale;
        else
            LOG_MSG(util::MSG_BADDATA, kSource) << kFile << " " << label << ": its Scale is no number pair; 1, 1 is used";
        inkblot.Time = blotRow.Float("Time", inkblot.Time);
        inkblot.Delay = blotRow.Float("Delay", inkblot.Delay);
        info->Inkblots.push_back(std::move(inkblot));
    }
    // Checked after the loop, so a list holding only unusable entries is refused just like a
    // missing one. This keeps the promise that Inkblots is never empty.
    if (info->Inkblots.empty()) {
        LOG_MSG(util::MSG_BADDATA, kSource) << "Warning!! Inkblot data " << name
                                            << " does not contain any valid inkblots!!";
        delete info;
        return;
    }
    AddRecord(name, info);
}

void JournalCharactersData::ReadEntry(const luaplus::Value& entry)
{
    const hom::CheckedRow row(kFile, EntryPosition(), entry);
    const std::string name = RowName(row, kFile, EntryPosition(), "CharName");
    if (name.empty())
        return;
    // Counted before the row's character is added, so a new one gets the number of those before
    // it: the first gets 0, the second 1.
    const int32_t characters = static_cast<int32_t>(Records().Count());
    // Image and index are set only where a character is made; a later row of the same name adds a
    // page and its Image is not read.
    JournalCharactersInfo* character = FindOrAdd(name, [&] {
        auto* made = new JournalCharactersInfo;
        made->Name = name;
        made->Image = row.String("Image", "");
        made->index = characters;
        return made;
    });
    if (!character)
        return;
    JournalCharacterPage page;
    page.Description = row.String("Description", "");
    page.Keyword = row.String("Keyword", "");
    // Numbered after the checks above, so a skipped row uses up no number. Rows for A, B and A get
    // 0, 1 and 2, which leaves A with pages 0 and 2.
    page.number = pages_++;
    character->pages.push_back(std::move(page));
}
