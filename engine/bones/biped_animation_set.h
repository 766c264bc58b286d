#pragma once
// Every biped animation of the game, loaded once and handed out by name
// (case-insensitive; callers reduce paths to base names). The first Get
// builds it from "anim/mega.pak" when that pak reads, else from the
// separate files: binary records (.bpp) and Lua animations (.sbp) in the
// folders "anim" and "bganim". A developer run then writes the pak, unless
// some file was refused: a pak never freezes a broken set. The loading
// screen's preload builds it on a worker thread; afterwards it is only read.
#include <cstdint>
#include <string>

#include "engine/bones/biped_animation.h"
#include "engine/num/named_set.h"

namespace bones {

class ByteReader;

// The pak: "BGIB", version 2, entry count, then per entry a 64-byte name,
// the record's size and the record.
constexpr uint32_t kBipedPakMagic = 0x42494742;
constexpr uint32_t kBipedPakVersion = 2;
constexpr uint32_t kBipedPakHeaderSize = 12;
constexpr uint32_t kBipedPakEntryHeaderSize = 68;

class BipedAnimationSet : public num::NamedSet<BipedAnimation*> {
public:
    static constexpr const char* kPakPath = "anim/mega.pak";

    static BipedAnimationSet& Get();

    // An empty set.
    BipedAnimationSet();
    // Built as Get builds the game's set, from the pak at that path.
    explicit BipedAnimationSet(const std::string& pakPath);

    // The records of the pak; false when it cannot be read or its header is
    // wrong (true when single records were refused).
    bool LoadPak(const std::string& path);
    bool ReadPak(const std::string& path, const uint8_t* data, uint32_t size);
    // Logged when the pak cannot be written; the set stays as it is.
    void SavePak(const std::string& path) const;
    void LoadFiles();
    // One binary record from the reader, which ends behind what was read.
    // False when the record is refused.
    bool ReadRecord(const std::string& path, ByteReader& reader);
    // One Lua animation file. False when it does not load; a name already
    // in the set is passed over.
    bool ReadScript(const std::string& path);

    // Files refused by the readers since the set was made.
    int32_t RefusedFiles() const { return refusedFiles_; }

private:
    // Records read since the set was made, for the loading bar.
    int32_t recordsRead_ = 0;
    int32_t refusedFiles_ = 0;
};

} // namespace bones
