/*
 * Builds the five bonus tables from Lua rows, each table a singleton that reads its file when
 * first asked for. For each row, ReadEntry lets CEContentInfo::Read take the shared keys, adds the
 * table's own fields and stores the record by name. Soundtrack, wallpapers and concept art store
 * through Keep, which also maintains the list in file order; cutscenes and minigames call
 * AddRecord themselves and number their records. Loading also has a side effect outside the
 * tables, since costs are registered with the currency manager.
 */
#include "hom/bonus/hom_ce_content_data.h"

#include "engine/script/lua_readers.h"
#include "engine/util/tokenizer.h"
#include "hom/bonus/hom_ce_currency.h"
#include "hom/save/hom_game_rms.h"

namespace hom {

namespace {

CutsceneData* g_cutscenes = nullptr; // the program's table while it exists

std::string Text(const luaplus::Value& row, const char* key) { return script::GetString(row, key, ""); }

// Images and title shared by the cutscene and minigame rows.
template <typename T> void ReadReplayImages(const luaplus::Value& row, T& info)
{
    info.image = Text(row, "Image");
    info.imageOn = Text(row, "ImageOn");
    if (info.imageOn.empty())
        info.imageOn = info.image;
    info.imageLocked = Text(row, "ImageLocked");
    info.title = Text(row, "Title");
}

} // namespace

bool CEContentInfo::Read(const luaplus::Value& row)
{
    name = Text(row, "Name");
    unlock = Text(row, "Unlock");
    purchase = Text(row, "Purchase");
    cost = Text(row, "Cost");
    iconPurchase = Text(row, "IconPurchase");
    customInfo.Parse(Text(row, "CustomInfo"), true);
    // This runs before the name is judged, so a row without a Name still registers its currencies
    // although its record is then dropped.
    if (!cost.empty())
        HOMCECurrencyManager::Get().RegisterCosts(cost);
    return !name.empty();
}

// --- Soundtrack ------------------------------------------------------------------------

SoundtrackData& SoundtrackData::Get()
{
    static SoundtrackData table;
    return table;
}

// Build has to be called from this constructor and not from a base one: while a base is under
// construction, virtual calls do not reach the LoadData and ReadEntry of this class. The other
// tables follow the same pattern.
SoundtrackData::SoundtrackData() { Build(); }

void SoundtrackData::LoadData() { LoadFrom(kFile, kTable); }

void SoundtrackData::ReadEntry(const luaplus::Value& row)
{
    auto info = std::make_unique<SoundtrackInfo>();
    const bool named = info->Read(row);
    info->imageOff = Text(row, "ImageOff");
    info->imageOn = Text(row, "ImageOn");
    info->imageLocked = Text(row, "ImageLocked");
    info->title = Text(row, "Title");
    // Keep takes the record over in either case, so info must not be used after this call.
    Keep(std::move(info), named);
}

// --- Wallpapers ------------------------------------------------------------------------

WallpaperData& WallpaperData::Get()
{
    static WallpaperData table;
    return table;
}

WallpaperData::WallpaperData() { Build(); }

std::string WallpaperData::GetAspectTag(int32_t index)
{
    switch (index) {
    case 0:
        return "4x3";
    case 1:
        return "16x9";
    default:
        return "unknown";
    }
}

void WallpaperData::LoadData() { LoadFrom(kFile, kTable); }

void WallpaperData::ReadEntry(const luaplus::Value& row)
{
    auto info = std::make_unique<WallpaperInfo>();
    const bool named = info->Read(row);
    // The tag completes the key: aspect 1 reads Icon16x9, IconLocked16x9 and Image16x9. A larger
    // kAspects needs a new case in GetAspectTag, or the extra round reads keys ending in
    // "unknown".
    for (int32_t aspect = 0; aspect < WallpaperInfo::kAspects; ++aspect) {
        const std::string tag = GetAspectTag(aspect);
        info->icon[aspect] = Text(row, ("Icon" + tag).c_str());
        info->iconLocked[aspect] = Text(row, ("IconLocked" + tag).c_str());
        info->image[aspect] = Text(row, ("Image" + tag).c_str());
    }
    Keep(std::move(info), named);
}

// --- Concept art -----------------------------------------------------------------------

ConceptArtData& ConceptArtData::Get()
{
    static ConceptArtData table;
    return table;
}

ConceptArtData::ConceptArtData() { Build(); }

void ConceptArtData::LoadData() { LoadFrom(kFile, kTable); }

void ConceptArtData::ReadEntry(const luaplus::Value& row)
{
    auto info = std::make_unique<ConceptArtInfo>();
    const bool named = info->Read(row);
    info->iconOff = Text(row, "IconOff");
    info->iconOn = Text(row, "IconOn");
    info->iconLocked = Text(row, "IconLocked");
    info->imageOff = Text(row, "ImageOff");
    info->imageOn = Text(row, "ImageOn");
    Keep(std::move(info), named);
}

// --- Cutscenes -------------------------------------------------------------------------

CutsceneData& CutsceneData::Get()
{
    // The pointer goes before the table does.
    static struct Holder {
        // The table member is built before this body runs, so Existing still returns null while
        // the file is read for the first time.
        Holder() { g_cutscenes = &table; }
        ~Holder() { g_cutscenes = nullptr; }
        CutsceneData table;
    } holder;
    return holder.table;
}

CutsceneData* CutsceneData::Existing() { return g_cutscenes; }

CutsceneData::CutsceneData() { Build(); }

CutsceneData::~CutsceneData() = default;

void CutsceneData::LoadData()
{
    // A reload fills the same object again, so the numbering has to restart or the new records
    // would continue from the old count.
    nextOrder_ = 0;
    LoadTable(kFile, kTable, true);
}

void CutsceneData::ReadEntry(const luaplus::Value& row)
{
    auto* info = new CutsceneInfo;
    const bool named = info->Read(row);
    ReadReplayImages(row, *info);
    info->ce = script::GetBool(row, "ce", false);
    // Entries that are no table take no place; dropped rows keep theirs.
    info->order = nextOrder_++;
    // The number is already used up here: of three rows where the second has no Name, the first
    // gets 0 and the third gets 2.
    if (!named) {
        delete info;
        return;
    }
    AddRecord(info->name, info);
}

bool CutsceneData::IsUnlocked(const CutsceneInfo* info)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!info || !store)
        return false;
    // An Unlock expression replaces the keyword made from the name; the two are not combined.
    if (!info->unlock.empty())
        return store->TestKeywords(info->unlock, false, nullptr);
    std::string head;
    std::string inner;
    // The bracket part is split off and not used: intro[1] and intro[2] both test intro_unlocked,
    // so one keyword opens both.
    util::SplitBrackets(info->name, head, inner, '[', ']');
    return store->TestKeywords(head + "_unlocked", false, nullptr);
}

// --- Minigame replays ------------------------------------------------------------------

MinigameReplayData& MinigameReplayData::Get()
{
    static MinigameReplayData table;
    return table;
}

MinigameReplayData::MinigameReplayData() { Build(); }

void MinigameReplayData::LoadData() { LoadTable(kFile, kTable, true); }

void MinigameReplayData::ReadEntry(const luaplus::Value& row)
{
    auto* info = new MinigameReplayInfo;
    const bool named = info->Read(row);
    ReadReplayImages(row, *info);
    info->room = Text(row, "Room");
    // Counts the stored records, not the rows as the cutscenes do: when the second of three rows
    // has no Name, the third gets 1.
    info->order = Count();
    if (!named) {
        delete info;
        return;
    }
    AddRecord(info->name, info);
}

} // namespace hom
