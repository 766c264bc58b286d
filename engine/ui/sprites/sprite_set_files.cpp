// The sprite sets' two file forms: Lua sprite-set files and binary record
// files.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "engine/render/surface.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/file_io.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_state.h"

namespace ui {

namespace {

// Fills the sprite set from Lua tables or from fixed-size binary records. The Lua path claims the
// file's place in the list of read files, then passes each usable entry to AddInstance, which may
// load its page. The binary path parses the whole file into unregistered records first and then
// registers them one by one, replacing instances that no sprite holds. Script reading, parsing and
// picture loading run outside the set's lock, which is taken briefly around each look at the
// shared tables.
#define SET_LOG(level) LOG_MSG((level), "sprite_set")

// A binary file larger than this is refused before it is read.
constexpr uint32_t kMaxBinaryBytes = 64u << 20;

// Assembles the value from its lowest byte at the lowest address, whatever the machine's own byte
// order or the alignment of the pointer: 48 54 50 24 gives 0x24505448, the magic. The cast to
// uint8_t keeps a byte of 0x80 or more from being sign-extended over the others.
uint32_t U32(const char* at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(at[i]);
    return value;
}

int32_t I32(const char* at) { return static_cast<int32_t>(U32(at)); }

float F32(const char* at)
{
    const uint32_t bits = U32(at);
    float value;
    // Copies the bit pattern; a pointer cast would break the aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

math::Vec2 Vec(const char* at) { return math::Vec2(F32(at), F32(at + 4)); }

// A 64-byte text field, cut at its first zero or, lacking one, after 63
// characters.
std::string Field(const char* at)
{
    const size_t length = strnlen(at, SpriteSet::kNameField - 1);
    return std::string(at, length);
}

bool IsLoaded(const std::vector<std::string>& files, const std::string& file)
{
    // Names are compared as whole strings without regard to case: "UI/Main.lua" matches
    // "ui/main.lua", but another spelling of the same path counts as another file.
    return std::any_of(files.begin(), files.end(),
                       [&file](const std::string& f) { return strcasecmp(f.c_str(), file.c_str()) == 0; });
}

void ReportProgress()
{
    UIManager& manager = UIManager::Get();
    if (manager.loadProgress)
        manager.loadProgress(manager.loadProgressData);
}

} // namespace

void SpriteSet::LoadSpriteSet(const std::string& file)
{
    // A cheap first test before the script is run; it is repeated under the lock below, since
    // another thread may claim the file in between.
    if (IsLoaded(LoadedFiles(), file)) {
        SET_LOG(util::MSG_COMMENT) << "Sprite set already loaded, ignoring: " << file;
        return;
    }
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, file)) {
        SET_LOG(util::MSG_ERROR) << "Unable to load Sprite set " << file << "!";
        // The file has not been listed yet, so a later call may try it again.
        return;
    }
    int32_t setIndex = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (IsLoaded(loadedFiles_, file))
            return;
        // The index is the file's position in the list, so it must be read before the push and
        // under the same lock: the first file gets 0.
        setIndex = static_cast<int32_t>(loadedFiles_.size());
        loadedFiles_.push_back(file);
    }

    std::vector<std::string> missing;
    const luaplus::Value sprites = script::GetGlobal(state.get(), "Sprites");
    const int32_t count = sprites.IsTable() ? sprites.Count() : 0;
    // Lua arrays count from 1.
    for (int32_t i = 1; i <= count; ++i) {
        const luaplus::Value entry = sprites.Entry(i);
        if (!entry.IsTable())
            continue;
        const std::string name = script::GetString(entry, "Name", "");
        const std::string image = script::GetString(entry, "ImageFile", "");
        const int32_t spriteC = script::GetInt(entry, "SpriteC", 0);
        // Entries without a frame count, name or image are passed over silently.
        if (spriteC == 0 || name.empty() || image.empty())
            continue;
        SpriteInstance* existing = nullptr;
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            // Looks in the table directly, because FindInstance could load the page of the
            // existing instance. AddInstance returns null for a taken name as well as for a
            // missing picture, so duplicates are sorted out here to get their own message.
            existing = instances_.Find(name);
        }
        if (existing) {
            SET_LOG(util::MSG_ERROR) << "Duplicate sprite found " << name << "(" << image << "). Already exists as ("
                                     << existing->file;
            continue;
        }
        const bool force = script::GetBool(entry, "Force", false);
        // FrameTime ends up as frames per second: 8 frames at the default of 10 last 0.8 seconds.
        SpriteInstance* added =
            AddInstance(name, image, spriteC, script::GetInt(entry, "FrameTime", 10),
                        script::GetBool(entry, "FlipU", false), script::GetBool(entry, "FlipV", false),
                        script::GetInt(entry, "ClipX", 0), script::GetInt(entry, "ClipY", 0), force, setIndex,
                        script::GetBool(entry, "Localized", false));
        if (!added) {
            missing.push_back("Missing Sprite " + name + " : " + image);
            continue;
        }
        // With loadOnDemand, entries that are not forced have no page yet and report no progress.
        if (added->page) {
            ReportProgress();
            if (Surface* surface = force ? added->page->GetSurface() : nullptr)
                surface->persistent = true;
        }
    }
    for (const std::string& line : missing)
        SET_LOG(util::MSG_ERROR) << line;
}

bool SpriteSet::ParseBinary(std::string_view bytes, std::vector<std::unique_ptr<SpriteInstance>>& records)
{
    records.clear();
    // The size is tested first, so that the three header fields are read from bytes that exist.
    if (bytes.size() < kBinaryHeaderSize || U32(bytes.data()) != kBinaryMagic ||
        U32(bytes.data() + 4) != kBinaryVersion)
        return false;
    const uint64_t count = U32(bytes.data() + 8);
    // The count is 64 bits wide, so the product cannot wrap round. Three records need exactly 12 +
    // 3 * 184 = 564 bytes; the exact match keeps every read below inside the data and bounds the
    // reserve by the real file size.
    if (bytes.size() != kBinaryHeaderSize + count * kBinaryRecordSize)
        return false;
    records.reserve(count);
    for (uint64_t i = 0; i < count; ++i) {
        const char* at = bytes.data() + kBinaryHeaderSize + i * kBinaryRecordSize;
        auto record = std::make_unique<SpriteInstance>();
        record->name = Field(at);
        record->file = Field(at + 64);
        // Bytes 128 to 131 held a page pointer in the writer's process.
        record->uvMin = Vec(at + 132);
        // The stored corners and inset stand until a page is loaded; ApplyPage then computes them
        // anew.
        record->uvMax = Vec(at + 140);
        record->inset = Vec(at + 148);
        // A count of 0 or less becomes 1. The direction of the strip comes from the stored
        // kVertical flag here, not from the sign as in Lua files.
        record->frameCount = std::max(I32(at + 156), 1);
        record->framesPerSecond = I32(at + 160);
        record->clipX = I32(at + 164);
        record->clipY = I32(at + 168);
        // A failure noted when the file was written must not keep this run from trying the page.
        record->flags = U32(at + 172) & ~static_cast<uint32_t>(SpriteInstance::kLoadFailed);
        record->setIndex = I32(at + 176);
        // The stored count (bytes 180 to 183) counted sprites of another run.
        records.push_back(std::move(record));
    }
    return true;
}

bool SpriteSet::LoadBinary(const std::string& file)
{
    std::string bytes;
    util::FileIO::ReadAll(file, kMaxBinaryBytes, bytes);
    // Empty bytes need no test of their own: they are shorter than the header, so parsing refuses
    // them.
    return LoadBinaryBytes(bytes, file);
}

bool SpriteSet::LoadBinaryBytes(std::string_view bytes, const std::string& file)
{
    std::vector<std::unique_ptr<SpriteInstance>> records;
    // Parsing finishes before anything is registered, so a damaged file leaves the set as it was.
    if (!ParseBinary(bytes, records)) {
        SET_LOG(util::MSG_ERROR) << "Unable to load sprite binary " << file << ": not a sprite record file of version "
                                 << kBinaryVersion;
        return false;
    }
    for (auto& record : records) {
        // Kept as a plain pointer, because release() below empties record while the instance is
        // still needed for its page.
        SpriteInstance* added = record.get();
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            if (SpriteInstance* existing = instances_.Find(record->name)) {
                // An instance a sprite holds stays; one nobody holds gives way.
                if (existing->refCount > 0)
                    continue;
                // The old instance moves to retired_ instead of being deleted, since a sprite may
                // have looked it up and not yet counted itself in. A name that occurs twice in one
                // file takes this path too: the later record wins unless a sprite already holds
                // the earlier one.
                instances_.Remove(record->name, false);
                retired_.emplace_back(existing);
            }
            instances_.Add(added->name, added);
            record.release();
        }
        // Loaded after the lock is let go. Unlike in AddInstance, a forced page that fails leaves
        // its instance registered, marked kLoadFailed.
        if (added->Has(SpriteInstance::kForce))
            LoadPage(*added);
    }
    return true;
}

} // namespace ui
