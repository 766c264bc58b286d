/*
 * Gathers usage figures from the renderer, resource manager, mask cache, archives and effect
 * caches, and turns them into lines of text. Take copies the figures into the public fields, Tick
 * repeats that when the counter expires, and Draw formats whatever was copied last. Drawing
 * therefore never queries the sources, and figures can be up to about one interval old.
 */
#include "engine/res/memory_stats.h"

#include "engine/render/alpha_mask_cache.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/render/graphics.h"
#include "engine/res/res_man.h"
#include "engine/util/string_format.h"
#include "engine/vfs/vfs.h"

namespace {

// Null until something is installed. The installer keeps ownership, so it has to call Install with
// null before its object is destroyed.
EffectEntryCounts* g_effectEntryCounts = nullptr;

// Sums of two 32-bit figures stay exact.
std::string Grouped(uint64_t value)
{
    return util::FormatGroupedInt(static_cast<int64_t>(value), ',', 3);
}

int32_t Signed(uint32_t value)
{
    return static_cast<int32_t>(value);
}

} // namespace

EffectEntryCounts& EffectEntryCounts::Current()
{
    // The base class answers zero for both counts, so callers get a usable object without a null
    // check.
    static EffectEntryCounts none;
    return g_effectEntryCounts ? *g_effectEntryCounts : none;
}

void EffectEntryCounts::Install(EffectEntryCounts* counts)
{
    g_effectEntryCounts = counts;
}

MemoryStats::MemoryStats()
{
    // The counter is armed before the first snapshot, so the next one falls due a full interval
    // later.
    counter.Start(kInterval);
    Take();
}

void MemoryStats::Take()
{
    // There may be no renderer yet, and the query itself can fail. The local amount keeps a failed
    // query from touching the stored figure.
    if (Graphics* graphics = Graphics::Get()) {
        uint32_t amount = 0;
        if (graphics->GetTextureMemory(amount, false))
            available = amount;
    }
    // The last argument turns off the log listing, which would otherwise be written at each
    // snapshot.
    res::ResMan::Get().DumpTextureMemory(textureCount, textureBytes, compressedKb, uncompressedKb, palettizedKb,
                                         false);
    Graphics::GetCacheStats(targetsUsed, targetsFree, targetsUsedBytes, targetsFreeBytes);
    AlphaMaskCache::Get().GetUsage(masksUsed, masksUsedBytes, masksFree, masksFreeBytes);
    vfs::VFS::Instance().GetCacheStats(archiveEntries, archiveBytes);
    EffectEntryCounts::Current().GetCounts(effectEntriesFree, effectEntriesUsed);
}

void MemoryStats::Tick(float frameTime)
{
    counter.Tick(frameTime);
    if (!counter.IsExpired())
        return;
    Take();
    // Without the restart the counter would stay expired and a snapshot would be taken on each
    // later tick.
    counter.Restart();
}

std::vector<std::string> MemoryStats::Lines() const
{
    using util::Format;
    // Byte totals are widened to 64 bits before adding: 3,000,000,000 used and 2,000,000,000 free
    // give 5,000,000,000 instead of wrapping. The braces fix the order in which the lines appear
    // on screen.
    return {
        "TEXTURE MEMORY USAGE :",
        Format("    * Available Est. : %s", Grouped(available).c_str()),
        Format("    * TexC           : %d", Signed(textureCount)),
        Format("    * TexMem         : %s", Grouped(textureBytes).c_str()),
        Format("    * TexMemComp     : %s", Grouped(compressedKb).c_str()),
        Format("    * TexMemFullC    : %s", Grouped(uncompressedKb).c_str()),
        Format("    * TexMemPal      : %s", Grouped(palettizedKb).c_str()),
        "RENDER TARGET USAGE  :",
        Format("    * Used / Free    : %d / %d", Signed(targetsUsed), Signed(targetsFree)),
        Format("    * Total          : %d", Signed(targetsUsed + targetsFree)),
        Format("    * Used/Free MemC : %s / %s", Grouped(targetsUsedBytes).c_str(), Grouped(targetsFreeBytes).c_str()),
        Format("    * Total Mem      : %s", Grouped(uint64_t(targetsUsedBytes) + targetsFreeBytes).c_str()),
        "ALPHA MASKUSAGE  :",
        Format("    * Used / Free    : %d / %d", Signed(masksUsed), Signed(masksFree)),
        Format("    * Total          : %d", Signed(masksUsed + masksFree)),
        Format("    * Used/Free MemC : %s / %s", Grouped(masksUsedBytes).c_str(), Grouped(masksFreeBytes).c_str()),
        Format("    * Total Mem      : %s", Grouped(uint64_t(masksUsedBytes) + masksFreeBytes).c_str()),
        "ARCHIVE CACHE USAGE  :",
        Format("    * EntryC         : %d", Signed(archiveEntries)),
        Format("    * Total size     : %d", Signed(archiveBytes)),
        "VFX CACHE USAGE  :",
        Format("    * Used / Free    : %d / %d", Signed(effectEntriesUsed), Signed(effectEntriesFree)),
    };
}

void MemoryStats::Draw(float lineSpacing, const math::Vec2& stateOffset)
{
    math::Vec2 at(x + stateOffset.x, y + stateOffset.y);
    // Keeps the first line on the screen when the offsets add up to something negative.
    if (at.y < 0.0f)
        at.y = 0.0f;
    FontManager& fonts = FontManager::Get();
    const std::vector<std::string> lines = Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            at.y += lineSpacing;
        fonts.Printf(at, "%s", lines[i].c_str());
    }
    at.y += lineSpacing;
    // The field is rewritten by each draw, so a value set from outside lasts for one draw. If the
    // position after the last line is 1.25, y becomes -0.25; if it is 1.0 or less, y becomes 0.
    y = at.y > 1.0f ? 1.0f - at.y : 0.0f;
}
