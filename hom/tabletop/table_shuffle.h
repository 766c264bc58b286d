#pragma once
// Tiles of a table flying between their places and one point of the
// screen. The sequential kind moves its tiles one after another from the
// point to their places; the parallel kind moves all of them at once from
// their places to the point and holds them there for a moment. Tiles stay
// in their layers: a shuffle only draws them elsewhere. A sound marks every
// arrival. Main thread only.
#include <cstdint>
#include <list>
#include <string>

#include "engine/math/vector.h"

namespace tabletop {

class TableTile;

class TableShuffle {
public:
    struct Entry {
        math::Vec2 destination; // the tile's screen position when added
        math::Vec2 current;
        TableTile* tile;        // not owned
        bool moves;
        bool visible;
    };
    using Entries = std::list<Entry>;

    TableShuffle() = default;
    explicit TableShuffle(bool visibleAtStartFlag) : visibleAtStart(visibleAtStartFlag) {}
    // Stops a still-playing sound when restartSound is off.
    virtual ~TableShuffle();
    TableShuffle(const TableShuffle&) = delete;
    TableShuffle& operator=(const TableShuffle&) = delete;

    virtual Entry& AddTile(TableTile* tile, bool moves);
    virtual Entry& AddTileFront(TableTile* tile, bool moves);
    virtual void Start(const math::Vec2& point, float shuffleSpeed);
    virtual void Tick(float dt);
    virtual void Render();
    // From the current entry to the next moving one; false at the list's end.
    virtual bool Advance();
    virtual void PlaySound();

    bool IsFinished() const { return finished; }
    bool HasStepped() const { return stepped; }
    const Entries& GetEntries() const { return entries; }

    std::string soundName;
    // Each new sound stops the previous one; when off, no sound starts while
    // the previous one plays.
    bool restartSound = true;
    bool visibleAtStart = true;

protected:
    // An entry that does not move counts as arrived.
    static bool StepToward(Entry& entry, float distance);
    void DrawEntries() const;

    Entries::iterator current = entries.end();
    Entries entries;
    uint32_t channel = 0;
    bool finished = true;
    bool stepped = false;
    float speed = 0.0f; // screen fractions per second
};

// The kinds that gather tiles to the point.
class TableShuffleBackward : public TableShuffle {
public:
    TableShuffleBackward() : TableShuffle(true) {}
};

class TableShuffleParallel : public TableShuffleBackward {
public:
    // How long the tiles rest on the point after the last one arrived.
    static constexpr float kHoldSeconds = 0.2f;

    TableShuffleParallel() = default;

    void Start(const math::Vec2& point, float shuffleSpeed) override;
    void Tick(float dt) override;
    void Render() override;

private:
    float hold_ = 0.0f;
};

} // namespace tabletop
