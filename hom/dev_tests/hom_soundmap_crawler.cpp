/*
 * Gathers sound names into one bank per name and writes them out as sorted CSV rows. The map's own
 * entries go in first and unused; the item sounds then mark the banks they find and add new ones
 * for the names they don't. banks_ answers lookups by name, while order_ holds the same pointers
 * in the order of the rows. WriteCSV turns the marks of each bank into a comment, or leaves the
 * row out, as the flags ask.
 */
#include "hom/dev_tests/hom_soundmap_crawler.h"

#include <algorithm>
#include <cctype>

#include "engine/util/file_io.h"
#include "engine/util/file_system.h"
#include "engine/util/log.h"
#include "engine/vfs/vfs_path.h"
#include "hom/tables/presentation/sound_data.h"

namespace hom {

namespace {

constexpr const char* kLogTag = "hom_soundmap_crawler";

void Note(const std::string& text) { LOG_MSG(util::MSG_COMMENT, kLogTag) << text; }

// A field as CSV writes it: quoted, with its quotes doubled, when it holds
// a comma, a quote or a line break; as it is otherwise.
std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    // For example, a,b becomes "a,b" and say "hi" becomes "say ""hi""".
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

HOMSoundMapCrawler::SoundMapBank::~SoundMapBank()
{
    // Records of the map table belong to the table; the ones made in CollectSoundName belong to
    // their bank.
    if (ownsRecord)
        delete record;
}

HOMSoundMapCrawler::HOMSoundMapCrawler()
{
    // The map entries must come first: an item sound is told as new by finding no bank of its
    // name.
    CollectMapEntries();
    CollectItemSounds();
    std::stable_sort(order_.begin(), order_.end(), &BankNameLess);
}

bool HOMSoundMapCrawler::BankNameLess(const SoundMapBank* a, const SoundMapBank* b)
{
    const std::string& left = a->record->name;
    const std::string& right = b->record->name;
    // Both sides are lowered, so "apple" comes before "Bell", which plain byte order would put
    // first. The casts are needed because tolower is undefined for negative char values.
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

void HOMSoundMapCrawler::CollectMapEntries()
{
    for (const auto row : SimpleSoundMapData::Get().Records()) {
        auto* bank = new SoundMapBank;
        bank->record = row.value;
        if (!banks_.Add(row.value->name, bank)) {
            delete bank;
            continue;
        }
        order_.push_back(bank);
    }
}

void HOMSoundMapCrawler::CollectItemSounds()
{
    // The switch is shared, so the old setting is kept and put back after the loops; a return
    // added between would leave mapping off.
    const bool mapping = ItemSoundData::MappingOn();
    ItemSoundData::SetMapping(false);
    for (const auto row : ItemSoundData::Get().Records())
        for (const ItemSoundEventList& list : row.value->events)
            for (const ItemSoundVariant& variant : list.variants)
                CollectSoundName(variant.sound);
    ItemSoundData::SetMapping(mapping);
}

void HOMSoundMapCrawler::CollectSoundName(const std::string& name)
{
    if (name.empty())
        return;
    // A name used by ten items still gives one row: later uses find the bank and just mark it.
    if (SoundMapBank* bank = banks_.Find(name)) {
        bank->used = true;
        return;
    }
    auto* bank = new SoundMapBank;
    bank->record = new SimpleSoundMapInfo{name, ""};
    bank->ownsRecord = true;
    bank->used = true;
    bank->isNew = true;
    if (!banks_.Add(name, bank)) {
        delete bank;
        return;
    }
    order_.push_back(bank);
}

bool HOMSoundMapCrawler::WriteCSV(const std::string& path, int32_t flags)
{
    if (path.empty())
        return false;
    // Written beside its final name and renamed into place once complete,
    // so a failed write never replaces the designers' previous file.
    const std::string temporary = path + ".tmp";
    util::FileIO file;
    if (!file.Open(temporary, util::FILE_WRITE | util::FILE_TEXT | util::FILE_EXACT_NAME)) {
        LOG_MSG(util::MSG_ERROR, kLogTag) << "Could not open " << temporary << " for writing";
        return false;
    }
    bool written = file.WriteString("Name,MapTo,,Comments\n");
    for (size_t i = 0; written && i < order_.size(); ++i) {
        const SoundMapBank& bank = *order_[i];
        const SimpleSoundMapInfo& record = *bank.record;
        std::string comment;
        if (!bank.used) {
            if (flags & kDropUnused) {
                Note(record.name + " :: deleted");
                continue;
            }
            comment = "removed";
        }
        // New names have an empty mapTo, so they reach the file only with kWriteUnmapped. With
        // flags 0, a mapped but unused entry is written as "removed".
        if (record.mapTo.empty() && !(flags & kWriteUnmapped)) {
            Note(record.name + " :: ignored");
            continue;
        }
        // Cannot overwrite "removed", since new banks are made with used already set.
        if (bank.isNew)
            comment = "new";
        written = file.WriteString(CsvField(record.name) + "," + CsvField(record.mapTo) + ",," + comment + "\n");
        if (written)
            Note(record.name + " :: mapped to --> " + record.mapTo);
    }
    if (!written || !file.Close() || !util::RenameFile(temporary, path)) {
        file.Discard();
        util::DeleteFile(temporary);
        LOG_MSG(util::MSG_ERROR, kLogTag) << "Could not write " << path << "; the previous file stays";
        return false;
    }
    util::FileIO::SyncFolder(vfs::GetDirectory(path));
    Note("Successfully written CSV file: " + path);
    return true;
}

} // namespace hom
