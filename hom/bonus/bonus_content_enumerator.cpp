/*
 * Keeps one table, keyed by kind id, that ties a kind of bonus content to its name, an enabled
 * flag and a function that finds an entry by name. The constructor fills it with the seven kinds,
 * all disabled; SetKindEnabled switches them on later. A caller can turn a name into an id with
 * FindKindByName and pass that id to FindContent, which forwards to the content table of that
 * kind.
 */
#include "hom/bonus/bonus_content_enumerator.h"

#include "engine/util/string_utils.h"
#include "hom/bonus/hom_ce_content_data.h"

namespace hom {

bool g_bonusReturningFromReplay = false;
bool g_bonusCutsceneReplayStarted = false;
bool g_bonusMinigameReplayStarted = false;

namespace {

// LookUp is a plain function pointer, so these wrap the member Find of each table. The table's
// Get() runs inside the wrapper, at each look-up, so registering the kinds touches no content
// table.
CEContentInfo* FindWallpaper(const std::string& name) { return WallpaperData::Get().Find(name); }
CEContentInfo* FindConceptArt(const std::string& name) { return ConceptArtData::Get().Find(name); }
CEContentInfo* FindSoundtrack(const std::string& name) { return SoundtrackData::Get().Find(name); }
CEContentInfo* FindCutscene(const std::string& name) { return CutsceneData::Get().Find(name); }
CEContentInfo* FindMinigame(const std::string& name) { return MinigameReplayData::Get().Find(name); }

} // namespace

BonusContentEnumerator& BonusContentEnumerator::Get()
{
    static BonusContentEnumerator enumerator;
    return enumerator;
}

BonusContentEnumerator::BonusContentEnumerator()
{
    AddKind(kBonusGuide, "strategy_guide", nullptr);
    AddKind(kBonusWallpapers, "wallpapers", &FindWallpaper);
    AddKind(kBonusConceptArt, "concept_art", &FindConceptArt);
    AddKind(kBonusSoundtrack, "soundtrack", &FindSoundtrack);
    AddKind(kBonusCutscenes, "cutscenes", &FindCutscene);
    AddKind(kBonusMinigames, "minigames", &FindMinigame);
    AddKind(kBonusPurchase, "purchase", nullptr);
}

void BonusContentEnumerator::AddKind(int32_t id, const char* name, LookUp lookUp)
{
    const auto key = static_cast<uint32_t>(id);
    // Tested before the allocation, so a repeated id neither leaks a record nor resets the enabled
    // flag of the first.
    if (kinds_.FindByKey(key))
        return;
    auto* kind = new BonusContentEnumInfo;
    kind->name = name;
    kind->id = id;
    kind->lookUp = lookUp;
    kinds_.AddByKey(key, kind);
}

std::string BonusContentEnumerator::GetKindName(int32_t id) const
{
    const BonusContentEnumInfo* kind = kinds_.FindByKey(static_cast<uint32_t>(id));
    return kind ? kind->name : "unknown";
}

bool BonusContentEnumerator::IsKindEnabled(int32_t id) const
{
    const BonusContentEnumInfo* kind = kinds_.FindByKey(static_cast<uint32_t>(id));
    return kind && kind->enabled;
}

void BonusContentEnumerator::SetKindEnabled(int32_t id, bool enabled)
{
    if (BonusContentEnumInfo* kind = kinds_.FindByKey(static_cast<uint32_t>(id)))
        kind->enabled = enabled;
}

int32_t BonusContentEnumerator::FindKindByName(const std::string& name) const
{
    if (name.empty())
        return -1;
    for (const auto item : kinds_)
        if (util::EqualsNoCase(item.value->name, name))
            return item.value->id;
    return -1;
}

// The guide and the purchase kind have no look-up function and give null even when enabled. An id
// of -1 from FindKindByName becomes key 4294967295, which no kind has, so it gives null too.
CEContentInfo* BonusContentEnumerator::FindContent(int32_t id, const std::string& entryName) const
{
    const BonusContentEnumInfo* kind = kinds_.FindByKey(static_cast<uint32_t>(id));
    if (entryName.empty() || !kind || !kind->enabled || !kind->lookUp)
        return nullptr;
    return kind->lookUp(entryName);
}

} // namespace hom
