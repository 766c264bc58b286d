/*
 * Reads the page tables of the two storyboard kinds from Lua files into records found by name.
 * Each table builds itself on construction: LoadData names the file and table to load, and
 * ReadEntry turns one row into a page, with ReadCommon filling the fields both kinds share.
 * Storyboards keep raw pointers to these records, so a global count of live storyboards blocks
 * Reload while it is above zero.
 */
#include "engine/cutscene/stories/storyboard_data.h"

#include <cmath>

#include "engine/script/lua_readers.h"
#include "engine/util/log.h"

namespace cutscene {

namespace {

constexpr const char* kLog = "cutscene_storyboard";

// Shared by both tables, so a storyboard of one kind also blocks reloading the other.
int32_t g_holds = 0;

// A time of a page, bounded: a value that is no number is read as the
// default, one beyond an hour as an hour.
float ReadSeconds(const luaplus::Value& entry, const char* key, float fallback, const std::string& file, int32_t row)
{
    const float value = script::ReadFloat(entry, key, fallback);
    // Tested first because NaN fails every ordered comparison and would slip past the upper limit
    // below.
    if (std::isnan(value)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << file << " row " << row << ": " << key << " is not a number; "
                                         << fallback << " is used";
        return fallback;
    }
    // With no lower limit, negative values pass through unchanged, as the -1 defaults of NavDelay
    // and Duration need; infinity is cut to the limit.
    if (value > kMaxPageSeconds) {
        LOG_MSG(util::MSG_BADDATA, kLog) << file << " row " << row << ": " << key << " = " << value
                                         << " is read as " << kMaxPageSeconds;
        return kMaxPageSeconds;
    }
    return value;
}

void ReadCommon(const luaplus::Value& entry, StoryboardPage& page, const std::string& file, int32_t row)
{
    page.Name = script::ReadString(entry, "Name", "");
    page.Next = script::ReadString(entry, "Next", "");
    page.Video = script::ReadString(entry, "Video", "");
    page.Text = script::ReadString(entry, "Text", "");
    page.Title = script::ReadString(entry, "Title", "");
    page.Caption = script::ReadString(entry, "Caption", "");
    page.Voiceover = script::ReadString(entry, "Voiceover", "");
    page.Sound = script::ReadString(entry, "Sound", "");
    page.Music = script::ReadString(entry, "Music", "");
    page.SyncSound = script::ReadString(entry, "SyncSound", "");
    // A row that omits UIPanel plays in the panel "story"; BindUI would refuse an empty name.
    page.UIPanel = script::ReadString(entry, "UIPanel", "story");
    page.NavDelay = ReadSeconds(entry, "NavDelay", -1.0f, file, row);
    page.ShowUI = script::ReadBool(entry, "ShowUI", true);
    page.LoopSound = script::ReadBool(entry, "LoopSound", false);
}

bool Held(const char* file)
{
    // Page pointers held in a storyboard's chain would dangle if the records were rebuilt under
    // them.
    if (g_holds == 0)
        return false;
    LOG_MSG(util::MSG_WARNING, kLog) << file << " is not read again: " << g_holds << " storyboards still play its pages";
    return true;
}

} // namespace

// Each storyboard has one of these as a member, so the count follows construction and destruction
// without explicit calls.
StoryboardPageHold::StoryboardPageHold() { ++g_holds; }

StoryboardPageHold::~StoryboardPageHold() { --g_holds; }

int32_t StoryboardPageHold::Count() { return g_holds; }

// --- Video storyboard pages --------------------------------------------------------------------

StoryboardData& StoryboardData::Get()
{
    static StoryboardData table;
    return table;
}

StoryboardData::StoryboardData() { Build(); }

StoryboardData::StoryboardData(const std::string& file) : file_(file) { Build(); }

StoryboardData::~StoryboardData() = default;

bool StoryboardData::Reload()
{
    if (Held(kFile))
        return false;
    Build();
    return true;
}

void StoryboardData::LoadData() { LoadTable(file_, kTable, true); }

void StoryboardData::ReadEntry(const luaplus::Value& entry)
{
    auto* page = new VideoStoryboardPage();
    const int32_t row = EntryPosition();
    ReadCommon(entry, *page, file_, row);
    page->FadeIn = ReadSeconds(entry, "FadeIn", 0.5f, file_, row);
    page->FadeOut = ReadSeconds(entry, "FadeOut", 0.5f, file_, row);
    page->Duration = ReadSeconds(entry, "Duration", -1.0f, file_, row);
    page->AutoAdvance = script::ReadBool(entry, "AutoAdvance", true);
    AddRecord(page->Name, page);
}

// --- Stream storyboard pages -------------------------------------------------------------------

StreamStoryboardData& StreamStoryboardData::Get()
{
    static StreamStoryboardData table;
    return table;
}

StreamStoryboardData::StreamStoryboardData() { Build(); }

StreamStoryboardData::StreamStoryboardData(const std::string& file) : file_(file) { Build(); }

StreamStoryboardData::~StreamStoryboardData() = default;

bool StreamStoryboardData::Reload()
{
    if (Held(kFile))
        return false;
    Build();
    return true;
}

void StreamStoryboardData::LoadData() { LoadTable(file_, kTable, true); }

void StreamStoryboardData::ReadEntry(const luaplus::Value& entry)
{
    auto* page = new StreamStoryboardPage();
    const int32_t row = EntryPosition();
    ReadCommon(entry, *page, file_, row);
    // Voice and Subtitle are second names for Voiceover and Text, read when the main key is absent
    // or empty: a row with Voice = "a" and no Voiceover gets "a".
    if (page->Voiceover.empty())
        page->Voiceover = script::ReadString(entry, "Voice", "");
    if (page->Text.empty())
        page->Text = script::ReadString(entry, "Subtitle", "");
    page->FadeTime = ReadSeconds(entry, "FadeTime", 2.0f, file_, row);
    page->FitToScreen = script::ReadBool(entry, "FitToScreen", false);
    // Here FadeIn and FadeOut are switches, with the length in FadeTime; in video pages the same
    // keys hold seconds.
    page->FadeIn = script::ReadBool(entry, "FadeIn", false);
    page->FadeOut = script::ReadBool(entry, "FadeOut", false);
    AddRecord(page->Name, page);
}

} // namespace cutscene
