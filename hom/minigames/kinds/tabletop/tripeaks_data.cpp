/*
 * Reads the game records and the flight timings from their Lua tables into keyed records. Each
 * ReadEntry takes one row, skips it when it has no name, keeps its numbers within bounds through
 * Held and files the record through FindOrAdd. Games are keyed by name and round together, so one
 * name can have several rounds; flights are keyed by name alone.
 */
#include "hom/minigames/kinds/tabletop/tripeaks_data.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/util/log.h"
#include "hom/minigames/kinds/tabletop/hom_tripeaks_tile.h"
#include "hom/tables/checked_row.h"

namespace hom {

namespace {

// The value kept within low..high; one bad-data line names the file, the
// row, the key and the value when it was not.
template <typename Number>
Number Held(const char* file, int32_t row, const std::string& name, const char* key, Number value, Number low,
            Number high)
{
    // A PileC of 20 comes back as 16 and is logged, while a value within the bounds passes
    // silently.
    const Number kept = std::clamp(value, low, high);
    if (kept != value)
        LOG_MSG(util::MSG_BADDATA, "tripeaks") << file << " row " << row << " (" << name << "): " << key << " "
                                               << value << " is held at " << kept;
    return kept;
}

} // namespace

TripeaksData::TripeaksData() : DesignTable(kFile, kTable, TableRead::PerRecord)
{
    TripeaksTileFactory::RegisterKinds();
    Build();
}

const TripeaksInfo* TripeaksData::Find(const std::string& name, int32_t round) const
{
    // The key must be built just as ReadEntry builds it: "peaks" and round 2 look for "peaks_2".
    return DesignTable::Find(name + "_" + std::to_string(round));
}

void TripeaksData::ReadEntry(const luaplus::Value& e)
{
    const int32_t at = EntryPosition();
    const CheckedRow row(kFile, at, e);
    auto info = std::make_unique<TripeaksInfo>();
    info->Name = row.String("Name", "");
    if (info->Name.empty())
        return;
    const std::string& name = info->Name;
    // A row without a round belongs to round 1, so its key ends in "_1".
    info->Round = row.Int("Round", 1);
    info->File = row.String("File", "");
    info->BGScene = row.String("BGScene", "");
    info->Layer = row.Int("Layer", -1);
    // Values below 1 count as 1 without a word: that is how the game reads them.
    info->DeckC = Held(kFile, at, name, "DeckC", std::max(row.Int("DeckC", 1), 1), 1, kMaxDeckCopies);
    // Cards are played onto the pile and the deck deals onto it: a game
    // without one could neither be won nor end.
    info->PileC = Held(kFile, at, name, "PileC", row.Int("PileC", 1), 1, kMaxPileCards);
    info->CardBack = row.String("CardBack", "");
    info->CardFace = row.String("CardFace", "");
    info->CardShadow = row.String("CardShadow", "");
    info->CardSelection = row.String("CardSelection", "");
    info->ShadowX = Held(kFile, at, name, "ShadowX", row.Float("ShadowX", 5.0f), -kMaxShadow, kMaxShadow);
    info->ShadowY = Held(kFile, at, name, "ShadowY", row.Float("ShadowY", 5.0f), -kMaxShadow, kMaxShadow);
    // Key and field travel as a pair, so the name that is read, the name that is logged and the
    // field that is filled cannot drift apart. Offsets may be negative.
    for (auto [key, field] : {std::pair{"DeckOffsetX", &info->DeckOffsetX}, std::pair{"DeckOffsetY", &info->DeckOffsetY},
                              std::pair{"PileOffsetX", &info->PileOffsetX}, std::pair{"PileOffsetY", &info->PileOffsetY}})
        *field = Held(kFile, at, name, key, row.Int(key, 0), -kMaxOffset, kMaxOffset);
    info->PileSpacing = Held(kFile, at, name, "PileSpacing", row.Int("PileSpacing", 1), -kMaxOffset, kMaxOffset);
    const std::string key = name + "_" + std::to_string(info->Round);
    // Ownership passes only if FindOrAdd calls the function; otherwise the unique_ptr still frees
    // the record on return.
    FindOrAdd(key, [&info] { return info.release(); });
}

TripeaksAnimData::TripeaksAnimData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void TripeaksAnimData::ReadEntry(const luaplus::Value& e)
{
    const int32_t at = EntryPosition();
    const CheckedRow row(kFile, at, e);
    auto info = std::make_unique<TripeaksAnimInfo>();
    info->Name = row.String("Name", "");
    if (info->Name.empty())
        return;
    const std::string& name = info->Name;
    info->Duration = Held(kFile, at, name, "Duration", row.Float("Duration", 1.0f), 0.0f, kMaxDuration);
    info->Delay = Held(kFile, at, name, "Delay", row.Float("Delay", 0.0f), 0.0f, kMaxDelay);
    // A negative count turns the card the other way, so the bound is the same on both sides.
    info->RotateC = Held(kFile, at, name, "RotateC", row.Int("RotateC", 0), -kMaxTurns, kMaxTurns);
    info->RenderDelay = row.Bool("RenderDelay", false);
    // The name refers into the record itself. It stays valid after release, which gives up
    // ownership without destroying anything.
    FindOrAdd(name, [&info] { return info.release(); });
}

} // namespace hom
