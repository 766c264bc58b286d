#pragma once
// A game-like save store for the tests: the chunked layout (or the single-
// block one), a keyword store and a string store written with its own data,
// a Lua-text chunk and a binary chunk registered, and every error code and
// message recorded.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/rms/game_rms.h"
#include "engine/rms/game_rms_lua_chunk.h"
#include "engine/rms/gen_string_data.h"
#include "engine/rms/keywords.h"
#include "tests/support/save_image.h"

namespace rmstest {

// Table "TestData": a room name and a visit count per profile, a run count
// globally.
class TableChunk : public GameRMSLuaChunk {
public:
    std::string GetTableName() const override { return "TestData"; }
    uint32_t GetVersion() const override { return 0; }
    bool IsStatic() const override { return true; }
    void Reset() override;
    bool ReadProfileTable(const luaplus::Value& table, int32_t index) override;
    bool WriteProfileTable(script::WriteLua& writer, int32_t index) override;
    bool ReadGlobalTable(const luaplus::Value& table) override;
    bool WriteGlobalTable(script::WriteLua& writer) override;

    // The text WriteLua gives for these values.
    static std::string ProfileText(const std::string& room, int32_t visits);
    static std::string GlobalText(int32_t runs);

    std::array<std::string, 7> rooms;
    std::array<int32_t, 7> visits{};
    int32_t runs = 0;
    int tableReads = 0;
};

// Raw bytes (u32 length, bytes) per profile and globally, version 2.
class BytesChunk : public GameRMSChunk {
public:
    static constexpr uint32_t kId = 0x00C0FFEE;
    static constexpr uint32_t kVersion = 2;

    bool ReadProfile(vfs::FileData& buffer, int32_t index, uint32_t version) override;
    bool WriteProfile(util::AbstractFile& file, int32_t index) override;
    bool ReadGlobal(vfs::FileData& buffer, uint32_t version) override;
    bool WriteGlobal(util::AbstractFile& file) override;
    uint32_t GetId() const override { return kId; }
    uint32_t GetVersion() const override { return kVersion; }
    bool IsStatic() const override { return true; }
    void Reset() override;

    static Bytes Data(const std::string& bytes);

    std::array<std::string, 7> profiles;
    std::string global;
    uint32_t versionSeen = 0;
    bool answer = true; // what the readers answer
};

class TestStore : public GameRMS {
public:
    static constexpr const char* kFileName = "save.dat";

    explicit TestStore(const std::string& folder, bool chunked = true);
    ~TestStore() override;

    bool UsesChunkedLayout() const override { return chunked_; }
    bool KeepsCorruptCopy() const override { return keepCorrupt; }
    void OnError(int32_t code) override { errors.push_back(code); }
    bool LoadProfile(vfs::FileData& buffer, int32_t index) override;
    bool SaveProfile(util::AbstractFile& file, int32_t index) override;
    bool LoadGlobal(vfs::FileData& buffer) override;
    bool SaveGlobal(util::AbstractFile& file) override;
    void OnProfileDeleted(int32_t index) override;
    void OnReset() override;

    bool HasError(int32_t code) const;
    std::vector<std::string> ProfileNames() const;

    Keywords keywords{false, *this};
    GenStringData strings{*this};
    TableChunk table;
    BytesChunk raw;
    bool keepCorrupt = false;
    std::vector<int32_t> errors;
    std::vector<std::pair<std::string, std::string>> messages;

private:
    bool chunked_;
};

// The pieces of a chunked file this store reads: a profile section (its
// block, the chunk container, empty keyword and string sections), the
// global tail (an empty container and no global keywords) and a whole file
// with one profile per name.
Bytes SampleSection(const std::string& name, const Bytes& container = Container({}));
Bytes SampleTail();
Bytes SampleFile(const std::vector<std::string>& names);
// The same profiles in a single-block file.
Bytes SampleLegacyFile(const std::vector<std::string>& names);

} // namespace rmstest
