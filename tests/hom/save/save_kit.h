#pragma once
// The hidden-object save store under test: a store of either layout, the
// data tables it reads (rooms, item states, keyword definitions and the
// action sequence "intro", built once for the program from in-memory
// files), and the hidden-object blocks of a save file built byte by byte
// from the format's tables.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "hom/save/hom_game_rms.h"
#include "tests/support/save_image.h"

namespace hostest {

using rmstest::Bytes;
using rmstest::ByteWriter;

// Rooms "Hall", "Attic" and "Cellar".
extern const char* const kRoomsFile;
// The item states "lit", "opened" and "closed".
extern const char* const kItemStatesFile;
// "shared_key" (the shared set), "own_key" (Global true: the profile's set),
// the progress keywords "act1", "act2", "act3" (levels 1 to 3).
extern const char* const kKeywordsFile;

class HOStore : public HOMGameRMS {
public:
    explicit HOStore(const std::string& folder, bool chunked = true);

    bool UsesChunkedLayout() const override { return chunked_; }
    void OnSubgameChanged(const std::string& oldSubgame, const std::string& newSubgame) override
    {
        subgameChanges.emplace_back(oldSubgame, newSubgame);
    }

    // Adds the profiles and selects the first.
    void AddProfiles(const std::vector<std::string>& names);
    Bytes Serialized();
    bool Parsed(const Bytes& bytes);

    std::vector<std::pair<std::string, std::string>> subgameChanges;

private:
    bool chunked_;
};

struct ItemImage {
    std::string name;
    std::string room;
    std::string cursor;
    // active, visible, hint, sparkle, killed, glow
    uint8_t flags[6] = {1, 1, 0, 0, 0, 0};
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    std::string state;
    std::string custom;
    int32_t layer = -999;
    std::string image;
};
// The item-state block of that version: the custom text from version 8,
// the layer from version 9, the kept picture from version 10.
Bytes ItemBlock(uint8_t version, const std::vector<ItemImage>& items);

struct SubgameImage {
    std::string field; // the name as written, '#' for the current one
    std::string previousRoom;
    std::string currentRoom;
};
// A profile record of the per-profile layout: subgames in chunks with an
// empty inventory chunk each, then the item block in a chunk.
Bytes ChunkedProfileRecord(const std::string& name, const std::vector<SubgameImage>& subgames, const Bytes& items,
                           uint8_t version = 3);
// The profile entries of the single-block record (without tag and count).
Bytes AllProfileEntry(const std::string& name, const std::vector<SubgameImage>& subgames, const Bytes& items);
// The six chunks after a profile record: keywords, tutorial, achievements,
// strings, action triggers, checkpoints (those of absent owners empty).
Bytes ProfileChunks(const Bytes& keywords, const Bytes& checkpoints = {});
// The hidden-object part of the global data in the per-profile layout.
Bytes ChunkedGlobal(const Bytes& keywords);

} // namespace hostest
