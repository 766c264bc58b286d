#pragma once
// The program's registry of named sprites: image strips with a frame count
// and rate, a crop and flags, read from Lua sprite-set files or from binary
// record files. A UI sprite asks it first for any image name (it is the
// installed SpriteRegistry from its first use on).
//
// The loading screen's worker fills it while the main thread ticks and
// draws, so every look-up and registration takes the set's lock. A
// registered instance is never deleted while the set lives: a UI sprite may
// hold it (or be about to count itself in) at any moment.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/sprite_registry.h"

namespace ui {

class SpriteSet : public SpriteRegistry {
public:
    // Binary record files: "HTP$", version 1, then records of 184 bytes.
    static constexpr uint32_t kBinaryMagic = 0x24505448u;
    static constexpr uint32_t kBinaryVersion = 1;
    static constexpr uint32_t kBinaryHeaderSize = 12;
    static constexpr uint32_t kBinaryRecordSize = 184;
    // Name and file fields of a record, with their terminating zero.
    static constexpr size_t kNameField = 64;

    // Built on first use, destroyed at exit.
    static SpriteSet& Get();

    SpriteSet();
    ~SpriteSet() override;
    SpriteSet(const SpriteSet&) = delete;
    SpriteSet& operator=(const SpriteSet&) = delete;

    // Reads a Lua file whose global array "Sprites" lists the instances; a
    // file read before is ignored.
    void LoadSpriteSet(const std::string& file);
    // Reads a binary record file; false when it is unreadable or damaged
    // (nothing is registered then).
    bool LoadBinary(const std::string& file);
    // The same with the file's bytes; `file` names it in the log.
    bool LoadBinaryBytes(std::string_view bytes, const std::string& file);
    // A new instance registered under the name; null when the name is taken,
    // or when its page was to load at once and did not.
    SpriteInstance* AddInstance(const std::string& name, const std::string& file, int32_t spriteC,
                                int32_t frameTime, bool flipU, bool flipV, int32_t clipX, int32_t clipY, bool force,
                                int32_t setIndex, bool localized);

    // Lets the page data of an instance go when `always` or nothing holds it.
    void UnloadUnused(SpriteInstance& instance, bool always);
    void UnloadAll(bool always);
    // Empties the set, forgets the files read and loads pages at once again,
    // as the set was built (tests, the end of a run). An instance a sprite
    // still holds stays alive, unregistered and without its page, for the
    // sprite to count itself out of.
    void Clear();

    // --- SpriteRegistry --------------------------------------------------------

    // With loadOnDemand, an instance without a page gets it first.
    SpriteInstance* FindInstance(const std::string& name) override;
    // The instance of that name (case ignored) as it stands, its page never
    // loaded for the asking: for checks that read the records only.
    const SpriteInstance* FindRecord(const std::string& name) const;
    void LoadPage(SpriteInstance& instance) override;
    void ReleasePageData(SpriteInstance& instance) override;
    void DropLocalizedPages() override;

    // The sprite-set files read so far, in order (a file's index is the set
    // index of its instances).
    std::vector<std::string> LoadedFiles() const;
    uint32_t Count() const;
    // The names of the registered instances, in the set's order.
    std::vector<std::string> Names() const;

    // Binary records parsed from bytes: false, with `records` empty, for a
    // wrong magic or version or a size other than the header and the
    // records. Every record comes without a page and with a zero count.
    static bool ParseBinary(std::string_view bytes, std::vector<std::unique_ptr<SpriteInstance>>& records);
    // A name or file as its record field keeps it: whole below 64
    // characters, else its last 63.
    static std::string FitField(std::string_view text);

    std::atomic<bool> loadOnDemand{false};
    float texelInset = SpriteRegistry::kTexelInset;

private:
    // Registers under the lock; false when the name is taken.
    bool Register(std::unique_ptr<SpriteInstance>& instance);
    // The page's image and its checked crop, without the lock.
    std::unique_ptr<Image> LoadPageImage(SpriteInstance& instance, bool& failed);

    mutable std::recursive_mutex mutex_;
    num::NamedSet<SpriteInstance*> instances_{true, true, false};
    // Instances a binary file replaced, and those Clear found held: kept
    // until the set goes, since a sprite may hold one.
    std::vector<std::unique_ptr<SpriteInstance>> retired_;
    std::vector<std::string> loadedFiles_;
};

} // namespace ui
