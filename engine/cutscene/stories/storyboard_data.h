#pragma once
// The page tables of the two storyboard kinds. Every page names the media
// it shows (Video: empty keeps the previous page's), its texts (Text is the
// name of a subtitle of "infos/subtitles.lua" or else the text itself, a
// Title, a Caption), its sounds (Voiceover, Sound, optionally looping,
// SyncSound kept in step with the media, a Music map), the story panel it
// plays in (UIPanel, "story" by default), how long the page buttons stay
// hidden (NavDelay) and whether the story interface shows (ShowUI); Next
// names the page that follows. "infos/video_storyboard.lua" (VideoStoryboard)
// adds fades and a page duration for cutscene videos,
// "infos/stream_storyboard.lua" (StreamStoryboard) alpha fades and placement
// for video streams. Each table is read at first use and again by "Reload
// scripts" while no storyboard plays its pages. Main thread only.
#include <cstdint>
#include <string>

#include "engine/script/state_data_abstract.h"

namespace cutscene {

struct StoryboardPage {
    virtual ~StoryboardPage() = default;

    std::string Name;
    std::string Next;
    std::string Video;
    std::string Text;
    std::string Title;
    std::string Caption;
    std::string Voiceover;
    std::string Sound;
    std::string Music;
    std::string SyncSound;
    std::string UIPanel = "story";
    float NavDelay = -1.0f; // seconds; not above 0: the buttons show at once
    bool ShowUI = true;
    bool LoopSound = false;
};

struct VideoStoryboardPage : StoryboardPage {
    float FadeIn = 0.5f;
    float FadeOut = 0.5f;
    float Duration = -1.0f; // above 0: the page lasts this long whatever the video's length
    bool AutoAdvance = true;
};

struct StreamStoryboardPage : StoryboardPage {
    float FadeTime = 2.0f;
    bool FitToScreen = false;
    bool FadeIn = false;
    bool FadeOut = false;
};

// Longer page times than this in a table are read as this (an hour).
constexpr float kMaxPageSeconds = 3600.0f;

// Kept by every storyboard for as long as it points at pages: while one
// exists, the tables are not read again.
class StoryboardPageHold {
public:
    StoryboardPageHold();
    ~StoryboardPageHold();
    StoryboardPageHold(const StoryboardPageHold&) = delete;
    StoryboardPageHold& operator=(const StoryboardPageHold&) = delete;

    static int32_t Count();
};

class StoryboardData : public script::StateDataAbstract<VideoStoryboardPage> {
public:
    static constexpr const char* kFile = "infos/video_storyboard.lua";
    static constexpr const char* kTable = "VideoStoryboard";

    // The program's table, read at first use.
    static StoryboardData& Get();

    StoryboardData();
    // A table of its own from another file (tests and tools).
    explicit StoryboardData(const std::string& file);
    ~StoryboardData() override;

    // Reads the file again, unless a storyboard holds pages (logged; false).
    bool Reload();

protected:
    void LoadData() override;
    void ReadEntry(const luaplus::Value& entry) override;

private:
    std::string file_ = kFile;
};

class StreamStoryboardData : public script::StateDataAbstract<StreamStoryboardPage> {
public:
    static constexpr const char* kFile = "infos/stream_storyboard.lua";
    static constexpr const char* kTable = "StreamStoryboard";

    static StreamStoryboardData& Get();

    StreamStoryboardData();
    explicit StreamStoryboardData(const std::string& file);
    ~StreamStoryboardData() override;

    bool Reload();

protected:
    void LoadData() override;
    void ReadEntry(const luaplus::Value& entry) override;

private:
    std::string file_ = kFile;
};

} // namespace cutscene
