/*
 * Builds one record per language file and answers font questions from those records. The
 * constructor runs two passes: the first reads each language's entry in the font script, the
 * second lends settings to languages that had none. A kept record is reached by name through the
 * set and in found order through languages_, both pointing at the same object. A font script query
 * has to be installed before the first Instance call, which asks it while building the manager.
 */
#include "engine/lang/lang_manager.h"

#include <algorithm>

#include "engine/script/lua_readers.h"
#include "engine/script/state_cache.h"
#include "engine/util/file_list.h"
#include "engine/util/string_utils.h"
#include "platform/luaplus/lua_state.h"

namespace lang {

namespace {

// A function-local static exists from its first use, so a query can be installed even while other
// static objects are being set up.
LangManager::FontScriptQuery& FontScriptQuerySlot()
{
    static LangManager::FontScriptQuery query = nullptr;
    return query;
}

// The character set and line space an East Asian language gets when its
// entry names no character set.
void ApplyEastAsianDefaults(LangInfo& info)
{
    struct Default {
        const char* base;
        int32_t charSet;
    };
    static const Default kDefaults[] = {{"korean", 129}, {"chinese", 136}, {"taiwanese", 134}, {"japanese", 128}};
    // Matches the base language, not the file name, so BaseLanguage must be stored before this
    // runs. A base outside the table leaves the record as it was.
    const std::string base = util::ToLower(info.baseLanguage);
    for (const Default& d : kDefaults) {
        if (base == d.base) {
            info.charSet = d.charSet;
            info.lineSpace = 2;
            return;
        }
    }
}

} // namespace

LangManager& LangManager::Instance()
{
    static LangManager manager([] {
        const FontScriptQuery query = FontScriptQuerySlot();
        return query ? query() : std::string(kDefaultFontScript);
    }());
    return manager;
}

void LangManager::SetFontScriptQuery(FontScriptQuery query)
{
    FontScriptQuerySlot() = query;
}

LangManager::LangManager(const std::string& fontScript) : num::NamedSet<LangInfo*>(true, true, false)
{
    util::FileList files;
    files.Scan(kLanguagePattern);
    std::vector<LangInfo*> withoutEntry;
    for (int32_t i = 0; i < files.Count(); ++i) {
        if (files.IsFolder(i))
            continue;
        auto* info = new LangInfo;
        info->name = util::ToLower(files.GetBaseName(i));
        info->baseLanguage = info->name;
        info->path = files.GetPath(i);
        // On a disk that tells case apart two files may name one language:
        // the first found stands for it.
        if (!Add(info->name, info)) {
            delete info;
            continue;
        }
        languages_.push_back(info);
        if (!ReadFontEntry(*info, fontScript))
            withoutEntry.push_back(info);
    }
    // Waits until all files are read, because the lending language may be found after the
    // borrowing one.
    CompleteFromContainedNames(withoutEntry);
}

bool LangManager::ReadFontEntry(LangInfo& info, const std::string& fontScript)
{
    info.charSet = 1;
    script::StateCache& cache = script::StateCache::Instance();
    luaplus::State* state = cache.Load(fontScript, false);
    if (!state)
        return false;
    const luaplus::Value entry = script::GetField(script::GetGlobal(state, "FONTS"), info.name);
    const bool hasEntry = entry.IsTable();
    if (hasEntry) {
        const std::string mapTo = util::ToLower(script::ReadString(entry, "MapTo", ""));
        const std::string baseLanguage = script::ReadString(entry, "BaseLanguage", "");
        const int32_t charSet = script::ReadInt(entry, "CharSet", -1);
        const int32_t lineSpace = script::ReadInt(entry, "LineSpace", 0);

        info.eastAsia = mapTo.find("eastasia") != std::string::npos;
        if (!baseLanguage.empty())
            info.baseLanguage = util::ToLower(baseLanguage);
        // LineSpace counts only beside a CharSet: with LineSpace 4 and no CharSet, an East Asian
        // entry based on "japanese" gets 2, and one not East Asian stays at 0.
        if (charSet != -1) {
            info.charSet = charSet;
            info.lineSpace = lineSpace;
        } else if (info.eastAsia) {
            ApplyEastAsianDefaults(info);
        }
    }
    cache.Release(state);
    return hasEntry;
}

void LangManager::CompleteFromContainedNames(const std::vector<LangInfo*>& withoutEntry)
{
    for (LangInfo* p : withoutEntry) {
        for (const LangInfo* q : languages_) {
            // Only a strictly shorter name can lend: "schinese" contains "chinese" and takes its
            // settings. The first match in found order wins, not the longest.
            if (q == p || q->name.size() >= p->name.size() || p->name.find(q->name) == std::string::npos)
                continue;
            // A language without an entry never lends, so settings do not chain. If the script
            // failed to load, nobody lends and the defaults stay.
            if (std::find(withoutEntry.begin(), withoutEntry.end(), q) != withoutEntry.end())
                continue;
            p->baseLanguage = q->baseLanguage;
            p->charSet = q->charSet;
            p->lineSpace = q->lineSpace;
            p->eastAsia = q->eastAsia;
            break;
        }
    }
}

bool LangManager::IsEastAsia(const std::string& language) const
{
    const LangInfo* info = Find(language);
    return info && info->eastAsia;
}

std::string LangManager::GetBaseLanguage(const std::string& language) const
{
    const LangInfo* info = Find(language);
    return info ? info->baseLanguage : language;
}

int32_t LangManager::GetLineSpace() const
{
    const LangInfo* info = Find(fontLanguage_);
    return info ? info->lineSpace : 0;
}

int32_t LangManager::GetCharSet() const
{
    const LangInfo* info = Find(fontLanguage_);
    // The script can store a negative number other than -1, such as CharSet -2, which is answered
    // as 1 here.
    return info && info->charSet >= 0 ? info->charSet : 1;
}

} // namespace lang
