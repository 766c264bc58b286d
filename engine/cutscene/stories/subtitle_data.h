#pragma once
// The timed subtitle lines of "infos/subtitles.lua": one global table
// Subtitles, a list of line tables, each with the Name of the subtitle it
// belongs to (usually the video, page or voice line it goes with), its
// Text, Font, Start and End (seconds), Scale and the ID of the text widget
// group it shows in. Lines of one name form one SubtitleInfo in file order.
// The table is read once, at first use. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/script/state_data_abstract.h"

namespace cutscene {

struct SubtitleLine {
    std::string Text; // UTF-8
    std::string Font; // empty: the widget's own font
    // Shown while Start <= time < End.
    float Start = 0.0f;
    float End = 0.0f;
    float Scale = -1.0f; // not above 0: the widget's own scale
    int32_t ID = 0;      // the group (text widget) the line goes to
};

struct SubtitleInfo {
    std::string name;
    std::vector<SubtitleLine> lines;
};

class SubtitleData : public script::StateDataAbstract<SubtitleInfo> {
public:
    static constexpr const char* kFile = "infos/subtitles.lua";
    static constexpr const char* kTable = "Subtitles";
    // More lines under one name than any video could time are dropped.
    static constexpr size_t kMaxLinesPerName = 4096;

    SubtitleData();
    ~SubtitleData() override;

    // A table of its own from another file (tests and tools).
    explicit SubtitleData(const std::string& file);

protected:
    void LoadData() override;
    void ReadEntry(const luaplus::Value& entry) override;

private:
    std::string file_ = kFile;
};

// The program's table, read on the first call.
SubtitleData& GetSubtitleData();

} // namespace cutscene
