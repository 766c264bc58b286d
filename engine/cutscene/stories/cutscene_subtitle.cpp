#include "engine/cutscene/stories/cutscene_subtitle.h"

#include <algorithm>

#include "engine/app/game_application.h"
#include "engine/cutscene/stories/subtitle_data.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"

namespace cutscene {

namespace {

uint32_t KeyOf(int32_t id) { return static_cast<uint32_t>(id); }

} // namespace

CutsceneSubtitle::CutsceneSubtitle() = default;

CutsceneSubtitle::CutsceneSubtitle(const SubtitleData& data) : data_(&data) {}

CutsceneSubtitle::~CutsceneSubtitle() { Reset(); }

CutsceneSubtitle::GroupInfo* CutsceneSubtitle::FindGroup(int32_t id) const { return groups_.FindByKey(KeyOf(id)); }

void CutsceneSubtitle::AddGroup(int32_t id, ui::UIWidget* widget)
{
    if (FindGroup(id)) {
        LOG_MSG(util::MSG_FATAL, "cutscene_subtitle")
            << "--- PROGRAMMER ASSERT!!! --- a second subtitle group with ID " << id;
        return;
    }
    auto* group = new GroupInfo();
    group->id = id;
    group->widget = widget;
    if (widget) {
        group->defaultFont = widget->GetFontName();
        group->defaultScale = widget->GetFontScale();
    }
    if (!groups_.AddByKey(KeyOf(id), group)) {
        delete group;
        return;
    }
    widgetRefs_.Watch(&group->widget);
}

void CutsceneSubtitle::SetSubtitles(const std::string& name)
{
    Reset();
    const SubtitleData& data = data_ ? *data_ : GetSubtitleData();
    current_ = name.empty() ? nullptr : data.Find(name);
}

void CutsceneSubtitle::Update(float time)
{
    if (!current_ || groups_.Count() == 0)
        return;
    std::vector<GroupInfo*> shown;
    // Every line is looked at: of two overlapping lines of one group the
    // later one must win, so the scan cannot stop at the first match.
    const std::vector<SubtitleLine>& lines = current_->lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        const SubtitleLine& line = lines[i];
        if (!(line.Start <= time && time < line.End))
            continue;
        GroupInfo* group = FindGroup(line.ID);
        if (group && ShowLine(group, static_cast<int32_t>(i)) &&
            std::find(shown.begin(), shown.end(), group) == shown.end())
            shown.push_back(group);
    }
    for (size_t i = active_.size(); i-- > 0;) {
        GroupInfo* group = active_[i];
        if (std::find(shown.begin(), shown.end(), group) == shown.end())
            ShowLine(group, -1);
    }
}

bool CutsceneSubtitle::ShowLine(GroupInfo* group, int32_t index)
{
    if (!group)
        return false;
    if (index < 0) {
        Deactivate(group);
        Empty(*group, false);
        return false;
    }
    // A line before the last one shown never shows again, and the last one
    // only goes on showing: a group emptied after it stays empty. An earlier
    // line's window keeps nothing on the screen: the later line shows only
    // while its own window holds the time.
    const bool active = std::find(active_.begin(), active_.end(), group) != active_.end();
    if (index < group->currentLine || !current_ || static_cast<size_t>(index) >= current_->lines.size())
        return false;
    if (index == group->currentLine)
        return active;
    const SubtitleLine& line = current_->lines[static_cast<size_t>(index)];
    if (ui::UIWidget* widget = group->widget) {
        widget->SetFont(line.Font.empty() ? group->defaultFont : line.Font);
        widget->SetFontScale(line.Scale > 0.0f ? line.Scale : group->defaultScale);
        widget->SetText(line.Text);
    }
    group->currentLine = index;
    if (!active)
        active_.push_back(group);
    return true;
}

void CutsceneSubtitle::Deactivate(GroupInfo* group)
{
    active_.erase(std::remove(active_.begin(), active_.end(), group), active_.end());
}

void CutsceneSubtitle::Empty(GroupInfo& group, bool forgetLine)
{
    if (ui::UIWidget* widget = group.widget) {
        widget->SetFont(group.defaultFont);
        widget->SetFontScale(group.defaultScale);
        widget->SetText("");
    }
    if (forgetLine)
        group.currentLine = -1;
}

void CutsceneSubtitle::Reset()
{
    active_.clear();
    // Widgets may already be gone while the program shuts down.
    const GameApp* app = GameApp::Get();
    if (app && app->shuttingDown)
        return;
    for (const auto& item : groups_)
        Empty(*item.value, true);
}

std::string CutsceneSubtitle::GetLineText(int32_t id) const
{
    for (const GroupInfo* group : active_) {
        if (group->id != id)
            continue;
        if (!current_ || group->currentLine < 0 || static_cast<size_t>(group->currentLine) >= current_->lines.size())
            return std::string();
        return current_->lines[static_cast<size_t>(group->currentLine)].Text;
    }
    return std::string();
}

} // namespace cutscene
