#pragma once
// Recording doubles of the cutscene engine's video entries for the tests
// of items that play them: entries of 100 frames of a tenth of a second
// that are their own videos, and the source that hands them out.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/gameflow/cutscene_videos.h"
#include "engine/ui/effect_entries.h"

namespace videokit {

// An entry of 100 frames of a tenth of a second that is its own video.
class Entry : public ui::EffectEntry, public gameflow::CutsceneVideo {
public:
    explicit Entry(std::string file, bool loop) : file(std::move(file)), loop(loop) {}
    void Start() override { time = 0.0f; }
    void Advance(float dt) override { Tick(dt, false); }
    void Draw(const math::Vec2&, float) override {}
    int32_t FrameCount() const override { return 100; }
    int32_t CurrentFrame() const override { return static_cast<int32_t>(std::ceil(time / FrameTime() - 0.001f)); }
    float Progress() const override { return time / 10.0f; }
    std::string Name() const override { return file; }
    float Time() const override { return time; }
    float FrameTime() const override { return 0.1f; }
    bool IsLooping() const override { return loop; }
    void SetLooping(bool on) override { loop = on; }
    void Tick(float dt, bool) override
    {
        Seek(time + dt);
        if (time >= 10.0f)
            finished.Notify(this);
    }
    void Seek(float seconds) override { time = std::clamp(seconds, 0.0f, 10.0f); }
    void Rewind() override { time = 0.0f; }
    // The video side.
    void Render(const math::Vec2&) override {}
    bool IsPlaying() const override { return time < 10.0f; }
    bool FindObject(const std::string& name, gameflow::VideoObjectState& out) const override
    {
        if (name != "hand")
            return false;
        out.pos = {0.1f * CurrentFrame() / 10.0f, 0.2f};
        out.size = {0.1f, 0.1f};
        out.alpha = 128;
        out.scale = {2.0f, 2.0f};
        return true;
    }

    std::string file;
    bool loop;
    float time = 0.0f;
};

// Entries for every file but "missing"; records what was asked for.
class Source : public ui::EffectEntrySource, public gameflow::CutsceneVideos {
public:
    ui::EffectEntry* Acquire(const std::string& type, const std::string& file) override
    {
        asked.push_back(type + ":" + file);
        if (file == "missing")
            return nullptr;
        return new Entry(file, true);
    }
    void Release(ui::EffectEntry* entry) override { delete static_cast<Entry*>(entry); }
    gameflow::CutsceneVideo* VideoOfEntry(ui::EffectEntry* entry) override { return static_cast<Entry*>(entry); }
    std::vector<std::string> asked;
};

} // namespace videokit
