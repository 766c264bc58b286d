#pragma once
// The on-screen memory usage report of the developer overlay: texture
// memory, render targets, alpha masks, the archives' entry caches and the
// cutscene effect-entry caches, gathered once a second and printed through
// the font manager's queued text. The state that shows it creates it,
// ticks it every frame, draws it with its debug drawing and deletes it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"

// The cutscene effect-entry caches' counts. The cutscene subsystem's cache
// set installs itself; until it does there are no entries.
class EffectEntryCounts {
public:
    virtual ~EffectEntryCounts() = default;
    virtual void GetCounts(uint32_t& freeEntries, uint32_t& usedEntries) const
    {
        freeEntries = usedEntries = 0;
    }

    // The installed counts, else the default.
    static EffectEntryCounts& Current();
    // Not owned; null goes back to the default.
    static void Install(EffectEntryCounts* counts);
};

class MemoryStats {
public:
    // Seconds between snapshots.
    static constexpr float kInterval = 1.0f;

    // Takes the first snapshot.
    MemoryStats();

    // Fills every figure from its source.
    void Take();
    // Counts the frame time down; a new snapshot each time the counter runs
    // out.
    void Tick(float frameTime);
    // Posts the report's lines to the font manager at the record's offset
    // plus the showing state's, `lineSpacing` apart (screen fractions). A
    // report that runs past the bottom of the screen is drawn that much
    // higher next time.
    void Draw(float lineSpacing, const math::Vec2& stateOffset);

    math::Counter counter;
    float x = 0.0f;
    float y = 0.0f;
    // Bytes; kept from the last snapshot while the renderer cannot tell.
    uint32_t available = 0;
    uint32_t textureCount = 0;
    uint32_t textureBytes = 0;
    uint32_t compressedKb = 0;
    uint32_t uncompressedKb = 0;
    uint32_t palettizedKb = 0;
    uint32_t targetsUsed = 0;
    uint32_t targetsFree = 0;
    uint32_t targetsUsedBytes = 0;
    uint32_t targetsFreeBytes = 0;
    uint32_t masksUsed = 0;
    uint32_t masksFree = 0;
    uint32_t masksUsedBytes = 0;
    uint32_t masksFreeBytes = 0;
    uint32_t archiveEntries = 0;
    uint32_t archiveBytes = 0;
    uint32_t effectEntriesFree = 0;
    uint32_t effectEntriesUsed = 0;

private:
    std::vector<std::string> Lines() const;
};
