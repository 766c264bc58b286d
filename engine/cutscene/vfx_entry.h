#pragma once
// A cutscene effect entry: a data-driven animated effect read from a Lua
// file (a scene of keyframed objects, particles, snow, 2D emitters or an
// animated panel), ticked with the frame time, drawn at a position and
// scale, and open to an in-game editor. Entries are made by kind through
// the factory below and handed out and taken back by the caches
// (vfx_entry_cache.h); nobody else constructs or deletes them.
//
// An entry is also what panels and room items play (ui::EffectEntry): the
// caches' entry source hands entries out through that interface.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/editor/game_base.h"
#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"
#include "engine/ui/effect_entries.h"

namespace luaplus {
class State;
}

namespace script {
class WriteLua;
}

namespace cutscene {

// Seconds per cutscene frame, as single precision has it.
inline constexpr float kFrameDuration = 1.0f / 30.0f;

// A frame index from a time: the time over the frame duration, truncated.
int32_t FrameOfTime(float seconds);

class VFXEntry : public editor::GameBase, public ui::EffectEntry {
public:
    VFXEntry() = default;
    ~VFXEntry() override = default;
    VFXEntry(const VFXEntry&) = delete;
    VFXEntry& operator=(const VFXEntry&) = delete;

    // --- In slot order -----------------------------------------------------
    // Writes the kind's tables to the file; false when it cannot be opened
    // or written.
    bool Save(const std::string& path) override;
    // Clears, then reads the script file; on success the path becomes the
    // file name and Read fills the entry. A file that does not load is
    // logged with the kind and the path.
    bool Load(const std::string& path) override;
    // Frees the content: back to the state before loading.
    bool Clear() override = 0;
    std::string GetTypeName() const override { return "gamebase"; }
    // Advances playback; force re-applies the objects though no time passes.
    void Tick(float dt, bool force) override = 0;
    // A thing at design position p is drawn at (p - position) * scale.
    virtual void Render(const math::Vec2& position, float scale) = 0;
    virtual void RenderDebug(const math::Vec2& position, float scale) = 0;
    virtual bool Write(script::WriteLua& writer) = 0;
    virtual bool Read(luaplus::State& state) = 0;
    // Editor input: the open editor gets it; ignored when none is open.
    virtual void OnMouseDown(int32_t button, const math::Vec2& position) = 0;
    virtual void OnMouseUp(int32_t button, const math::Vec2& position) = 0;
    virtual void OnClick(int32_t button, const math::Vec2& position) = 0;
    virtual void OnMouseMove(const math::Vec2& position, const math::Vec2& delta) = 0;
    virtual void OnWheel(int32_t delta) = 0;
    virtual void OnKeyDown(int32_t key) = 0;
    virtual void OnKeyHeld(int32_t key) = 0;
    virtual void SetTime(float seconds) = 0;
    virtual bool IsEditing() const = 0;
    // Opens the kind's editor when none is open, else closes it.
    virtual void ToggleEditor() = 0;
    virtual void Refresh() {}
    // Time 0 with sounds stopped and visuals reset.
    virtual void Restart() = 0;
    // Stops sounds and visuals and drops per-use callbacks and listeners.
    virtual void Stop() = 0;
    // The run-time flags back to their loaded values.
    virtual void ResetState() = 0;
    // Frees graphics that can be made again.
    virtual void Unload() = 0;
    // Time 0 and the objects' animations reset (a loop's end).
    void Rewind() override = 0;
    bool HitTest(const math::Vec2& position, bool all) override = 0;
    virtual void GetKindName(std::string& out) const = 0;
    // Places the visuals for a position and scale without drawing.
    virtual void Layout(const math::Vec2& /*position*/, float /*scale*/) {}

    // --- What owners derive ------------------------------------------------
    // ceil(time / frame duration).
    int32_t GetCurrentFrame() const;
    float GetLength() const { return static_cast<float>(frameCount) * frameDuration; }
    bool IsAtEnd() const { return GetCurrentFrame() >= frameCount; }
    std::string KindName() const;

    // --- What panels and room items play -----------------------------------
    void Start() override { Restart(); }
    void Advance(float dt) override { Tick(dt, false); }
    void Draw(const math::Vec2& offset, float scale) override { Render(offset, scale); }
    int32_t FrameCount() const override { return frameCount; }
    int32_t CurrentFrame() const override { return GetCurrentFrame(); }
    float Progress() const override;
    std::string Name() const override { return fileName; }
    float Time() const override { return time; }
    float FrameTime() const override { return frameDuration; }
    void SetColour(const math::Vec4& value) override { colour = value; }
    bool IsLooping() const override { return looping != 0; }
    void SetLooping(bool loop) override { looping = loop ? 1 : 0; }
    bool CanSkip() const override { return canSkip != 0; }
    void SetCanSkip(bool value) override { canSkip = value ? 1 : 0; }
    // Only while skipping is allowed.
    void RequestSkip() override;
    bool IsSkipRequested() const override { return skipRequested != 0; }
    void DrawDebug(const math::Vec2& offset, float scale) override { RenderDebug(offset, scale); }
    void Seek(float seconds) override { SetTime(seconds); }
    void StopSounds() override { Stop(); }
    void FreeImages() override { Unload(); }

    std::string fileName; // the path it was loaded from; the caches reuse by it
    float speed = 1.0f;   // factor on the frame time
    uint8_t mirrored = 0; // objects mirrored left to right
    uint8_t looping = 0;
    uint8_t paused = 0;
    uint8_t skipRequested = 0;
    uint8_t canSkip = 1;
    uint8_t prepared = 0; // the objects stand applied at the current time
    uint8_t loadedLooping = 0;
    uint8_t loadedCanSkip = 0;
    math::Vec4 colour{1.0f, 1.0f, 1.0f, 1.0f}; // tint of everything it draws
    float renderScale = 1.0f;
    math::Vec2 renderPosition{0.0f, 0.0f};
    int32_t frameCount = 100;
    float time = 0.0f; // seconds
    float frameDuration = kFrameDuration;
    int32_t nativeWidth = 0;
    int32_t nativeHeight = 0;
    math::Vec2 objectOffset{0.0f, 0.0f};
    float objectScale = 1.0f;
    uint8_t resourcesLoaded = 0; // released entries are unloaded first
};

// The entry kinds by key (case ignored). Each kind registers its key from
// its own source when the factory is built; the keys keep that order.
class VFXEntryFactory {
public:
    using Creator = VFXEntry* (*)();

    // Built at first use with every kind the program has.
    static VFXEntryFactory& Get();

    // Empty, or with every kind the program has.
    explicit VFXEntryFactory(bool programKinds = false);

    // A key already present is not registered again.
    void Register(const std::string& key, Creator create);
    // Null for a key that is not registered.
    VFXEntry* Create(const std::string& key) const;
    const std::vector<std::string>& Kinds() const { return kinds_; }

private:
    num::MetaFactory0<VFXEntry> factory_;
    std::vector<std::string> kinds_;
};

// The kinds the program has, each registered by its own source, in the
// order "video", "PartCutscene", "SnowVFX", "P2DVFX", "uianim".
void RegisterVFXEntryKinds(VFXEntryFactory& factory);

// A new entry of the kind; null when the kind is not registered.
VFXEntry* CreateVFXEntry(const std::string& kind);
// Appends every registered key, in the factory's order.
void ListVFXEntryKinds(std::vector<std::string>& out);

} // namespace cutscene
