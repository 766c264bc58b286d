#pragma once
// Entry kinds for the cache tests: every operation the caches call on an
// entry is counted, and unloads and deletions go to the journal while a
// test has one. A factory of their own keeps them out of the program's
// kinds.
#include <string>
#include <vector>

#include "engine/cutscene/vfx_entry.h"
#include "engine/script/lua_readers.h"
#include "platform/luaplus/lua_state.h"

namespace entrykit {

// Set by a test for its own life: "unload <file>", "delete <file>".
inline std::vector<std::string>* journal = nullptr;

struct Calls {
    int restarts = 0;
    int resets = 0;
    int stops = 0;
    int unloads = 0;
    int reads = 0;
};

// The kind name differs from its key only in case, as the panels' one does.
template <const char* Kind> class Entry : public cutscene::VFXEntry {
public:
    ~Entry() override
    {
        if (journal)
            journal->push_back("delete " + fileName);
    }
    bool Clear() override { return true; }
    void Tick(float dt, bool) override { time += dt * speed; }
    void Render(const math::Vec2&, float) override {}
    void RenderDebug(const math::Vec2&, float) override {}
    bool Write(script::WriteLua&) override { return true; }
    bool Read(luaplus::State& state) override
    {
        ++calls.reads;
        frameCount = script::GetInt(script::GetGlobal(&state, "Entry"), "Frames", 100);
        return true;
    }
    void OnMouseDown(int32_t, const math::Vec2&) override {}
    void OnMouseUp(int32_t, const math::Vec2&) override {}
    void OnClick(int32_t, const math::Vec2&) override {}
    void OnMouseMove(const math::Vec2&, const math::Vec2&) override {}
    void OnWheel(int32_t) override {}
    void OnKeyDown(int32_t) override {}
    void OnKeyHeld(int32_t) override {}
    void SetTime(float seconds) override { time = seconds; }
    bool IsEditing() const override { return false; }
    void ToggleEditor() override {}
    void Restart() override
    {
        ++calls.restarts;
        time = 0.0f;
    }
    void Stop() override { ++calls.stops; }
    void ResetState() override
    {
        ++calls.resets;
        speed = 1.0f;
        looping = loadedLooping;
        canSkip = loadedCanSkip;
        skipRequested = 0;
        prepared = 0;
    }
    void Unload() override
    {
        ++calls.unloads;
        if (journal)
            journal->push_back("unload " + fileName);
    }
    void Rewind() override { time = 0.0f; }
    bool HitTest(const math::Vec2&, bool) override { return false; }
    void GetKindName(std::string& out) const override { out = Kind; }

    Calls calls;
};

inline constexpr char kVideoKind[] = "video";
inline constexpr char kAnimKind[] = "UIAnim";
using Video = Entry<kVideoKind>;
using Anim = Entry<kAnimKind>;

inline cutscene::VFXEntry* MakeVideo() { return new Video; }
inline cutscene::VFXEntry* MakeAnim() { return new Anim; }

// "video" and "uianim", as the program's factory lists them.
inline void RegisterKinds(cutscene::VFXEntryFactory& factory)
{
    factory.Register("video", &MakeVideo);
    factory.Register("uianim", &MakeAnim);
}

} // namespace entrykit
