#pragma once
// A subtitle player: text widgets, each bound as a group with an integer
// ID, show the lines of one subtitle of "infos/subtitles.lua" in step with
// a playback time. Each group shows the line of its ID whose window holds
// the time, with the line's font and scale, and is emptied when its line
// has ended. A group never goes back to a line at or before the last one
// it showed: of overlapping lines the later one wins, shown while its own
// window holds the time, and a clock that runs backwards (a video
// restarted) shows no earlier line; SetSubtitles and Reset start the
// groups afresh. Storyboards bind group 0 to their story text, the
// full-screen video state its subtitle line, and the dialog's text control
// binds no widget and reads the line through GetLineText. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/ui/widget_refs.h"

namespace ui {
class UIWidget;
}

namespace cutscene {

class SubtitleData;
struct SubtitleInfo;

class CutsceneSubtitle {
public:
    struct GroupInfo {
        ui::UIWidget* widget = nullptr; // not owned; cleared when the widget goes
        int32_t id = 0;
        int32_t currentLine = -1; // the last line shown; -1 for none
        std::string defaultFont;  // the widget's when the group was added
        float defaultScale = 1.0f;
    };

    // On the program's table.
    CutsceneSubtitle();
    // On a table of the caller's, which outlives the player.
    explicit CutsceneSubtitle(const SubtitleData& data);
    // Empties the groups' widgets.
    virtual ~CutsceneSubtitle();
    CutsceneSubtitle(const CutsceneSubtitle&) = delete;
    CutsceneSubtitle& operator=(const CutsceneSubtitle&) = delete;

    // A second group of one ID is a programming error: logged, not added.
    // The widget may be null (the line is then only read).
    virtual void AddGroup(int32_t id, ui::UIWidget* widget);
    // Resets the groups and chooses the subtitle of that name (case
    // ignored); an unknown name leaves none.
    virtual void SetSubtitles(const std::string& name);
    // Seconds since the start of the video, page or voice line.
    virtual void Update(float time);
    // Empties every group and forgets the lines shown.
    virtual void Reset();
    // A line index shows that line in the group, when it comes after the
    // last one the group showed; -1 empties the group but keeps that index.
    // True when the group shows that very line afterwards.
    virtual bool ShowLine(GroupInfo* group, int32_t index);

    // The text the group of that ID shows now; empty when it shows none.
    std::string GetLineText(int32_t id) const;
    // Whether a subtitle of the name given last was found.
    bool HasSubtitles() const { return current_ != nullptr; }
    const SubtitleInfo* GetCurrent() const { return current_; }
    GroupInfo* FindGroup(int32_t id) const;

private:
    void Empty(GroupInfo& group, bool forgetLine);
    void Deactivate(GroupInfo* group);

    const SubtitleData* data_ = nullptr; // null: the program's table, read on first use
    const SubtitleInfo* current_ = nullptr;
    num::NamedSet<GroupInfo*> groups_{true, false, false};
    std::vector<GroupInfo*> active_;
    ui::WidgetRefs widgetRefs_; // declared after the groups: stops watching before they go
};

} // namespace cutscene
