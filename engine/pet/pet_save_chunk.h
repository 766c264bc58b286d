#pragma once
// The companion's place in the save file: one chunk of the save store that
// keeps each profile's companion as the creature's own save chunk
// (Pet::Save). The store reads and writes it with the profiles, so a
// profile keeps its companion from one run to the next whether or not a
// creature exists at the time; the owner of the creature stores it here
// before the store saves and restores it when it makes the creature.
//
// Chunk data per profile, little-endian: the length of the creature's chunk
// (0 when the profile has no companion saved), then that many bytes. While
// no profile has a companion the chunk is not written at all, so the file
// stays as it was before there were companions.
#include <array>
#include <cstdint>
#include <string>

#include "engine/rms/game_rms.h"
#include "engine/rms/game_rms_chunk.h"

namespace pet {

class Pet;

class PetSaveChunk : public GameRMSChunk {
public:
    // Far above any real companion; a longer one is refused as damage.
    static constexpr uint32_t kMaxDataSize = 1u << 20;

    // The one chunk, registered with the game's save store.
    static PetSaveChunk& Get();

    // Whether any profile has a companion.
    bool HasProfileData() const override;
    bool ReadProfile(vfs::FileData& buffer, int32_t index, uint32_t version) override;
    bool WriteProfile(util::AbstractFile& file, int32_t index) override;
    bool HasGlobalData() const override { return false; }
    bool ReadGlobal(vfs::FileData& /*buffer*/, uint32_t /*version*/) override { return true; }
    bool WriteGlobal(util::AbstractFile& /*file*/) override { return true; }
    uint32_t GetId() const override;
    uint32_t GetVersion() const override { return 0; }
    bool IsStatic() const override { return true; }
    // The store's companions go with it.
    void Shutdown() override { Reset(); }
    void Reset() override;
    void OnProfileAdded(int32_t index) override;
    void OnProfileDeleted(int32_t index) override;

    // Whether the profile has a companion saved.
    bool HasCompanion(int32_t index) const;
    // Keeps the creature as the profile's companion; false when the
    // creature's chunk could not be written (the profile keeps what it had).
    bool Store(int32_t index, Pet& creature);
    // Loads the profile's companion into the creature. False when the
    // profile has none (the creature keeps its defaults) or when the
    // creature refuses the data (logged).
    bool Restore(int32_t index, Pet& creature) const;

private:
    PetSaveChunk() = default;

    std::array<std::string, GameRMS::kMaxProfiles> profiles_;
};

} // namespace pet
