/*
 * Fills the table of localised texts from a language file and answers lookups by key, both
 * directly and as the text source of the util lookups. SetLanguage decides whether to skip,
 * replace or append, then Load reads and parses the whole file and adds its records to the
 * inherited set. The single instance registers itself with util when it is built and withdraws
 * when it is destroyed.
 */
#include "engine/lang/str_man.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/lang/str_table_file.h"
#include "engine/render/fonts/text_layout.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/utf.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs.h"

namespace lang {

namespace {

bool Unreadable(const std::string& fileName)
{
    LOG_MSG(util::MSG_ERROR, "str_man") << "Unable to load Language file " << fileName << "!";
    return false;
}

// Without a zero unit, find gives npos and substr keeps the whole text; the five units a, b, 0, c,
// d give ab.
std::u16string CutAtZero(const std::u16string& units)
{
    return units.substr(0, units.find(u'\0'));
}

} // namespace

StrMan& StrMan::Instance()
{
    static StrMan instance;
    return instance;
}

StrMan::StrMan() : num::NamedSet<StrEntry*>(true, true, false)
{
    util::SetTextSource(this);
}

StrMan::~StrMan()
{
    util::SetTextSource(nullptr);
}

std::u16string StrMan::GetString(const std::string& key, const std::u16string& def) const
{
    if (key.empty())
        return def;
    const StrEntry* entry = Find(key);
    return entry ? entry->text : def;
}

std::u16string StrMan::GetStringW(const std::u16string& key, const std::u16string& def) const
{
    if (key.empty())
        return def;
    // Load stores keys through the same conversion, so a wide key and its UTF-8 form find the same
    // entry.
    return GetString(util::WideToUtf8(key), def);
}

std::u16string StrMan::Text(const std::string& key) const
{
    return GetString(key, std::u16string());
}

bool StrMan::HasKey(const std::string& key) const
{
    // Tells a missing key from one whose stored text is empty; Text returns an empty string for
    // both.
    return !key.empty() && Has(key);
}

bool StrMan::SetLanguage(const std::string& fileName, bool force, bool append)
{
    const bool same = util::ToLower(fileName) == util::ToLower(fileName_);
    if (same && !force)
        return true;
    // A forced reload clears even when appending: the first text of a key wins, so old entries
    // left in place would keep the reread ones out.
    const bool clear = !append || same;
    if (clear)
        Clear();
    const std::string previous = fileName_;
    fileName_ = fileName;
    if (Load(fileName))
        return true;
    // Remember no file that failed, so that asking for it again reads it
    // again; an append that failed leaves the previous file in place.
    fileName_ = clear ? std::string() : previous;
    return false;
}

// The whole file is parsed before any entry is added, so a damaged file
// leaves the table as it was.
bool StrMan::Load(const std::string& fileName)
{
    vfs::FileData file;
    if (!vfs::VFS::Instance().ReadFile(fileName, file))
        return Unreadable(fileName);
    if (file.Size() > kStrTableMaxBytes) {
        LOG_MSG(util::MSG_ERROR, "str_man") << fileName << " is " << file.Size()
                                            << " bytes, more than a language file may hold.";
        return Unreadable(fileName);
    }
    std::vector<StrRecord> records;
    std::string problem;
    switch (ReadStringTable(file.Data(), file.Size(), records, problem)) {
    case StrTableRead::kOk:
        break;
    case StrTableRead::kNotStringTable:
        return Unreadable(fileName);
    case StrTableRead::kDamaged:
        LOG_MSG(util::MSG_ERROR, "str_man") << fileName << ": " << problem;
        LOG_MSG(util::MSG_ERROR, "str_man") << "Error in reading Loc file!";
        return false;
    }

    size_t longest = 0;
    for (const StrRecord& record : records) {
        // Measured before the skip and the cut, so it is never below the length of a stored text.
        longest = std::max(longest, record.text.size());
        if (record.key.empty() || record.text.empty())
            continue;
        // The key's hash decides: the first text of a key wins.
        auto entry = std::make_unique<StrEntry>(StrEntry{CutAtZero(record.text), util::WideToUtf8(record.key)});
        // On success the set keeps the raw pointer, so the unique_ptr must let go; a refused
        // duplicate is freed here.
        if (Add(entry->key, entry.get()))
            entry.release();
    }
    if (longest > 0)
        TextLayoutScratch::Reserve(uint32_t(longest));
    return true;
}

} // namespace lang
