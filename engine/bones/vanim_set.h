#pragma once
// Every vertex animation of the game, found by name without regard to
// case. The first Get reads "vanim/mega.pak" when it is there (in the
// archives or on disk), else the Lua scripts (.va1) of the folder "vanim";
// a developer run then writes the pak, unless a script was refused. Built
// once (on the loading screen's worker thread) and only read afterwards.
#include <cstdint>
#include <string>

#include "engine/bones/vanim_data.h"
#include "engine/num/named_set.h"

namespace bones {

class ByteReader;

// The pak: "inav", version 4, the animation count, then the animations.
constexpr uint32_t kVAnimPakMagic = 0x76616E69;
constexpr uint32_t kVAnimPakVersion = 4;
constexpr uint32_t kVAnimPakHeaderSize = 12;
constexpr uint32_t kVAnimHeaderSize = 140;
constexpr uint32_t kVAnimObjectHeaderSize = 396;
constexpr uint32_t kVAnimKeyframeHeaderSize = 136;
constexpr uint32_t kVAnimVertexSize = 8;
constexpr uint32_t kVAnimTextSize = 128;

class VAnimSet : public num::NamedSet<VAnimData*> {
public:
    static constexpr const char* kPakPath = "vanim/mega.pak";

    static VAnimSet& Get();

    // An empty set.
    VAnimSet();
    // Loaded as Get loads the game's set, from the pak at that path.
    explicit VAnimSet(const std::string& pakPath);

    // The pak when it reads, else (with build) the scripts, and the pak
    // written from them when allowed.
    void Load(const std::string& path, bool build);
    // False when the pak cannot be read or has the wrong magic or version.
    bool ImportPak(const std::string& path);
    bool ImportPakData(const std::string& path, const uint8_t* data, uint32_t size);
    void ExportPak(const std::string& path) const;
    // One Lua script; false when it does not load.
    bool ReadScript(const std::string& path);

    int32_t RefusedFiles() const { return refusedFiles_; }

private:
    // Added unless the name is taken (then dropped) or it cannot be timed.
    void AddAnimation(VAnimData* animation);
    bool ReadAnimation(ByteReader& reader);

    int32_t refusedFiles_ = 0;
};

} // namespace bones
