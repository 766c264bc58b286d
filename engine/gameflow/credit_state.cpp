/*
 * Runs the scrolling credits: LoadCredits turns the Lua tables into lines and styles, Restart
 * staggers the columns, and Tick moves them and gives a column its next line when its counter
 * expires. OnEnter keeps the order this needs, with columns built and lines loaded before Restart
 * hands any out. All columns draw from one shared index, nextLine, while lastLineColumn remembers
 * which of them carries the end of the list.
 */
#include "engine/gameflow/credit_state.h"

#include <algorithm>

#include "engine/audio/audio_manager.h"
#include "engine/gameflow/credit_tag_manager.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/ui/ui_version_replacer.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "platform/luaplus/lua_state.h"

namespace gameflow {

namespace {

const char* const kSource = "credit_state";

// Header lines without a font of their own are drawn in this colour.
const math::Vec4 kHeaderColour{1.0f, 1.0f, 0.5f, 1.0f};
const math::Vec4 kDefaultColour{1.0f, 1.0f, 1.0f, 1.0f};

// A missing table leaves the style untouched, so a reload without that entry keeps the earlier
// values. An empty font makes ApplyLineStyle ignore the scale and colour read here.
void ReadStyle(const luaplus::Value& fonts, const char* name, CreditState::LineStyle& style)
{
    const luaplus::Value table = script::GetField(fonts, name);
    if (!table.IsTable())
        return;
    style.font = script::GetString(table, "Font", "");
    style.scale = script::GetFloat(table, "Scale", 1.0f);
    style.colour = script::ReadVec4(table, "Color", kDefaultColour);
}

} // namespace

CreditState::CreditState(camera::FbCamera* camera) : UIState(camera, kPanelFile, "", "") {}

CreditState::~CreditState() = default;

bool CreditState::ParseLine(const std::string& source, CreditLine& line)
{
    return ParseLine(source, line, UIVersionReplacer::Get());
}

bool CreditState::ParseLine(const std::string& source, CreditLine& line, const UIVersionReplacer& tags)
{
    std::string text = source;
    // "text[tag]": kept only while the version tag holds; a "[" in first
    // place is plain text.
    const size_t open = text.find('[');
    // The tag reaches from the first "[" to the last "]", and text behind it is cut as well:
    // "Name[demo] x" becomes "Name" when the tag demo holds.
    const size_t close = text.rfind(']');
    if (open != std::string::npos && open > 0 && close != std::string::npos && close > open) {
        const std::string tag = text.substr(open + 1, close - open - 1);
        if (!tags.HasTag(tag))
            return false;
        text.resize(open);
    }
    line.style = kDefault;
    // Checked after the version tag is cut off, and only one marker is removed: "#Art" is a big
    // header "Art", "##Art" a big header "#Art".
    if (!text.empty() && (text[0] == '#' || text[0] == '*')) {
        line.style = text[0] == '#' ? kBigHeader : kSmallHeader;
        text.erase(0, 1);
    }
    line.text = text;
    line.displayText.clear();
    // Only the first colon splits, so "key:a:b" has the argument "a:b", and a line without a colon
    // is looked up whole. line.text keeps the full line, which HandNextLine shows when no tag
    // matches or the generator returns nothing.
    const size_t colon = text.find(':');
    const std::string key = colon == std::string::npos ? text : text.substr(0, colon);
    const std::string argument = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    if (CreditTagManager::CreditTagInfo* tag = CreditTagManager::Get().Find(key))
        line.displayText = tag->generator(argument, tag->user);
    return true;
}

void CreditState::OnEnter()
{
    loops = 0;
    nextLine = 0;
    lastLineColumn = nullptr;
    UIState::OnEnter();
    if (firstEntry) {
        SetupUI();
        firstEntry = false;
    }
    // Loading comes before the audio calls because it fills sting and music.
    if (lines.empty() || ReloadOnEnter())
        LoadCredits();
    audio::AudioManager& audio = audio::AudioManager::Get();
    if (!sting.empty())
        audio.PlayMusic(sting);
    if (!music.empty())
        audio.SetMusicMap(music, sting.empty());
    Restart();
}

void CreditState::OnExit()
{
    UIState::OnExit();
    nextLine = 0;
    lastLineColumn = nullptr;
}

void CreditState::SetupUI()
{
    ui::UIWidget* root = panels.empty() ? nullptr : panels.front();
    if (!root) {
        LOG_MSG(util::MSG_FATAL, kSource) << "--- PROGRAMMER ASSERT!!! ---";
        return;
    }
    returnWidget = root->FindChild(GetReturnWidgetName());
    if (returnWidget)
        returnWidget->SetEventCallback<&CreditState::OnReturn>(ui::kEventLmbRelease, this);
    playTimeWidget = root->FindChild(GetPlayTimeWidgetName());
    if (playTimeWidget)
        playTimeWidget->SetText("");
    float tallest = 0.0f;
    // The first missing number ends the search: with Credits0, Credits1 and Credits3 in the panel,
    // only two columns are made.
    for (int32_t i = 0;; ++i) {
        ui::UIWidget* widget = root->FindChildFormat("Credits%i", i);
        if (!widget)
            break;
        auto column = std::make_unique<Column>();
        column->widget = widget;
        column->counter.Start(GetScrollTime());
        columns.push_back(std::move(column));
        tallest = std::max(tallest, widget->GetSize().y);
    }
    endHeight = -tallest;
}

bool CreditState::LoadCredits()
{
    // Emptied before the script runs, so a failed load leaves no lines and HandNextLine does
    // nothing, while the styles and audio names keep their old values.
    lines.clear();
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, kCreditsFile)) {
        LOG_MSG(util::MSG_ERROR, kSource) << "Unable to load Credits !";
        return false;
    }
    const luaplus::Value credits = script::GetGlobal(state.get(), "CREDITS");
    if (credits.IsTable()) {
        const int32_t count = credits.Count();
        // Lua lists count from 1. An entry that is not a string is parsed as empty text rather
        // than skipped.
        for (int32_t i = 1; i <= count; ++i) {
            const luaplus::Value entry = credits.Entry(i);
            CreditLine line;
            if (ParseLine(entry.IsString() ? entry.ToString() : std::string(), line))
                lines.push_back(std::move(line));
        }
    }
    const luaplus::Value fonts = script::GetGlobal(state.get(), "FONTS");
    if (fonts.IsTable()) {
        ReadStyle(fonts, "BigHeader", styles[kBigHeader]);
        ReadStyle(fonts, "SmallHeader", styles[kSmallHeader]);
        ReadStyle(fonts, "Default", styles[kDefault]);
    }
    const luaplus::Value audio = script::GetGlobal(state.get(), "AUDIO");
    if (audio.IsTable()) {
        sting = script::GetString(audio, "Sting", "");
        music = script::GetString(audio, "Music", "");
    }
    return true;
}

void CreditState::Restart()
{
    const auto n = static_cast<int32_t>(columns.size());
    for (int32_t i = 0; i < n; ++i) {
        Column& column = *columns[i];
        // Four columns and a scroll time of 7 seconds get 0, 1.75, 3.5 and 5.25 seconds remaining,
        // which spaces their runs evenly.
        column.counter.remaining = GetScrollTime() * static_cast<float>(i) / static_cast<float>(n);
        HandNextLine(i);
        if (column.widget)
            column.widget->text.pixelSnap = false; // the text scrolls smoothly
    }
    if (playTimeWidget)
        playTimeWidget->SetText(GetPlayTimeText());
}

// Gives the column the line at nextLine and moves the index on, wrapping after the last one. The
// wrap comes after OnListHandedOut, so an override still sees nextLine equal to the line count,
// and any value it stores there is overwritten.
void CreditState::HandNextLine(int32_t columnIndex)
{
    if (columnIndex < 0 || columnIndex >= static_cast<int32_t>(columns.size()) || lines.empty())
        return;
    Column* column = columns[columnIndex].get();
    if (!column->widget)
        return;
    if (nextLine >= static_cast<int32_t>(lines.size()))
        nextLine = 0; // the list shrank on a reload
    const CreditLine& line = lines[nextLine];
    if (!line.displayText.empty())
        column->widget->SetTextW(line.displayText);
    else
        column->widget->SetText(line.text);
    ApplyLineStyle(column, line.style);
    if (++nextLine >= static_cast<int32_t>(lines.size())) {
        ++loops;
        lastLineColumn = column;
        OnListHandedOut();
        nextLine = 0;
    }
}

void CreditState::ApplyLineStyle(Column* column, int32_t style)
{
    if (!column) {
        LOG_MSG(util::MSG_FATAL, kSource) << "--- PROGRAMMER ASSERT!!! ---";
        return;
    }
    ui::UIWidget* widget = column->widget;
    if (!widget || style < 0 || style >= kStyleCount)
        return;
    const LineStyle& lineStyle = styles[style];
    // The scale and colour of a style count only together with a font; otherwise just the built-in
    // colour is set and the widget keeps its font and scale.
    if (!lineStyle.font.empty()) {
        widget->text.SetFont(lineStyle.font);
        widget->SetFontScale(lineStyle.scale);
        widget->SetTextColor(lineStyle.colour.x, lineStyle.colour.y, lineStyle.colour.z, lineStyle.colour.w);
        return;
    }
    const math::Vec4& colour = style == kDefault ? kDefaultColour : kHeaderColour;
    widget->SetTextColor(colour.x, colour.y, colour.z, colour.w);
}

void CreditState::Tick(float dt)
{
    UIState::Tick(dt);
    for (size_t i = 0; i < columns.size(); ++i) {
        Column& column = *columns[i];
        column.counter.Advance(dt);
        if (column.counter.IsExpired()) {
            // Must come before HandNextLine, which can mark this same column again, as with a list
            // of one line; clearing afterwards would lose that new mark.
            if (lastLineColumn == &column) {
                OnLastLineGone();
                lastLineColumn = nullptr;
            }
            column.counter.Restart();
            HandNextLine(static_cast<int32_t>(i));
        }
        if (column.widget) {
            // With startHeight 1 and endHeight -0.2, a progress of 0.5 puts the column at 0.4.
            // Only y changes; x stays where the widget has it.
            const float y = startHeight + column.counter.GetProgress() * (endHeight - startHeight);
            column.widget->SetScreenPos(math::Vec2(column.widget->GetPos().x, y));
        }
    }
}

} // namespace gameflow
