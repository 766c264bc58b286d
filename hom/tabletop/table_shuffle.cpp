/*
 * Animates a list of entries, each pairing a tile with a current and a destination point. Entries
 * are added first, Start then sets where they begin, and Tick moves them until finished is set. In
 * the sequential kind the current iterator marks the entry in flight and Advance passes over those
 * that do not move; the parallel kind steps the whole list in every tick and uses a timer for its
 * final rest.
 */
#include "hom/tabletop/table_shuffle.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/gameflow/game_flow_manager.h"
#include "hom/tabletop/table_tile.h"

namespace tabletop {

TableShuffle::~TableShuffle()
{
    if (!restartSound && channel != 0) {
        audio::Audio& speakers = gameflow::GameFlowManager::Get().GetAudio();
        if (speakers.IsChannelActive(channel))
            speakers.StopChannel(channel);
    }
}

TableShuffle::Entry& TableShuffle::AddTile(TableTile* tile, bool moves)
{
    const math::Vec2 at = tile ? tile->GetScreenPosition() : math::Vec2(0.0f, 0.0f);
    // An entry without a tile is never a mover, whatever the caller asks.
    entries.push_back(Entry{at, at, tile, moves && tile, visibleAtStart});
    return entries.back();
}

TableShuffle::Entry& TableShuffle::AddTileFront(TableTile* tile, bool moves)
{
    const math::Vec2 at = tile ? tile->GetScreenPosition() : math::Vec2(0.0f, 0.0f);
    entries.push_front(Entry{at, at, tile, moves && tile, visibleAtStart});
    return entries.front();
}

void TableShuffle::Start(const math::Vec2& point, float shuffleSpeed)
{
    speed = shuffleSpeed;
    finished = false;
    // Movers begin on the point and fly to the place recorded when they were added; the rest
    // already stand at theirs.
    for (Entry& entry : entries)
        entry.current = entry.moves ? point : entry.destination;
    current = entries.begin();
    if (current != entries.end() && !current->moves)
        Advance();
}

bool TableShuffle::Advance()
{
    // Steps at least once, so the entry that has just arrived is not picked again.
    while (current != entries.end()) {
        ++current;
        if (current != entries.end() && current->moves)
            return true;
    }
    return false;
}

bool TableShuffle::StepToward(Entry& entry, float distance)
{
    if (!entry.moves)
        return true;
    math::Vec2 d = entry.destination - entry.current;
    const float length = std::hypot(d.x, d.y);
    // Snapping prevents overshoot: a step of 0.3 with 0.1 to go lands exactly on the destination,
    // while a step of 0.05 with 0.2 to go leaves 0.15.
    if (distance > length) {
        entry.current = entry.destination;
        return true;
    }
    entry.current += d.Normalize() * distance;
    return false;
}

void TableShuffle::Tick(float dt)
{
    if (finished)
        return;
    stepped = false;
    if (current != entries.end() && current->moves) {
        // Entries added as hidden appear when their turn comes.
        current->visible = true;
        if (!StepToward(*current, speed * dt))
            return;
    }
    // Without any mover, the first tick ends the shuffle.
    if (current == entries.end()) {
        finished = true;
        PlaySound();
        return;
    }
    finished = !Advance();
    // Cleared by the next tick, except after the last arrival, when the early return above leaves
    // it set.
    stepped = true;
    PlaySound();
}

void TableShuffle::DrawEntries() const
{
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it != current && it->visible && it->tile)
            it->tile->RenderAt(it->current);
    // The moving tile on top.
    if (current != entries.end() && current->visible && current->tile)
        current->tile->RenderAt(current->current);
}

void TableShuffle::Render()
{
    DrawEntries();
}

void TableShuffle::PlaySound()
{
    if (soundName.empty())
        return;
    audio::Audio& speakers = gameflow::GameFlowManager::Get().GetAudio();
    const bool playing = channel != 0 && speakers.IsChannelActive(channel);
    if (restartSound) {
        if (playing)
            speakers.StopChannel(channel);
    } else if (playing) {
        return;
    }
    channel = speakers.PlaySound(soundName, 1.0f);
}

void TableShuffleParallel::Start(const math::Vec2& point, float shuffleSpeed)
{
    speed = shuffleSpeed;
    finished = false;
    for (Entry& entry : entries) {
        // The recorded place becomes the starting point and is overwritten as destination, so a
        // second Start would set out from the earlier point. Entries that do not move stay at
        // their place, because StepToward leaves them alone.
        entry.current = entry.destination;
        entry.destination = point;
    }
    current = entries.begin();
}

void TableShuffleParallel::Tick(float dt)
{
    if (finished)
        return;
    // The hold counts from the tick in which the last tile arrived; tiles
    // that all started on the point have nothing to wait for.
    bool moving = false;
    bool allArrived = true;
    for (Entry& entry : entries) {
        // Checked before stepping, so the arrival tick still refills the hold and then takes its
        // own dt from it. With ticks of 0.08 the hold goes 0.12, 0.04, -0.04 and the shuffle
        // finishes on the third.
        if (entry.moves && (entry.current.x != entry.destination.x || entry.current.y != entry.destination.y))
            moving = true;
        if (!StepToward(entry, speed * dt))
            allArrived = false;
    }
    if (moving)
        hold_ = kHoldSeconds;
    finished = allArrived;
    if (allArrived) {
        hold_ -= dt;
        if (hold_ > 0.0f)
            finished = false;
    }
}

void TableShuffleParallel::Render()
{
    // No single tile is in flight here, so none is singled out to be drawn on top and list order
    // decides.
    current = entries.end();
    DrawEntries();
}

} // namespace tabletop
