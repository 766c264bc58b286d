// Arbitrary Lua text as a design table of items, rooms or lists, read the
// way the game reads them (a bare state with the run limits of data
// scripts): nothing may crash, hang or overrun, and whatever is read must
// answer its lookups. The first byte picks the table (its digit, modulo
// fifty-nine), the rest is the file: one table per input keeps a looping
// file at one run to its bound. The scenes of the letterbox bars are also
// drawn with their texts. A first byte '!' reads the tutorial table, '?'
// the strategy guide's three tables, '&' the three dialog tables, '$'
// the five bonus tables, whose cost texts are also read straight, and '~'
// the subtitles and the two storyboard page tables, with every subtitle
// played through a subtitle player. A first byte '%' reads the two tripeaks
// tables, '#' the tangram table. The game's own tables: '(' the
// collectibles, ')' the inkblot transitions, '*' the journal's characters.
// A first byte '|' reads the developer menu's screen emulation sizes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/cutscene/dialogs/dialog_char_anim_data.h"
#include "engine/cutscene/dialogs/dialog_scene_data.h"
#include "engine/cutscene/stories/cutscene_subtitle.h"
#include "engine/cutscene/stories/storyboard_data.h"
#include "engine/cutscene/stories/subtitle_data.h"
#include "engine/guide/guide_data.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/tutorial/tutorial_data.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfx/env/unified_environment.h"
#include "game/data/wyr_data.h"
#include "hom/bonus/hom_ce_content_data.h"
#include "hom/dev_tests/screen_emulation_data.h"
#include "hom/bonus/hom_ce_currency.h"
#include "hom/map/hom_map_data.h"
#include "hom/minigames/flexui/flexui_module_factory.h"
#include "hom/minigames/flexui/hom_minigame_flexui.h"
#include "hom/minigames/itemanim/fly_anim_data.h"
#include "hom/presentation/hom_cutscene_bars.h"
#include "hom/tables/action_data.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/items/difficulty_set.h"
#include "hom/tables/effects/complex_gears_data.h"
#include "hom/tables/effects/complex_light_data.h"
#include "hom/tables/effects/unified_environment_data.h"
#include "hom/minigames/kinds/sequencer/music_note_data.h"
#include "hom/minigames/kinds/tabletop/tripeaks_data.h"
#include "hom/tables/minigames/flex_ui_data.h"
#include "hom/tables/story/help_data.h"
#include "hom/tables/story/hint_data.h"
#include "hom/tables/items/interactive_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/itemanim/effect_anim_data.h"
#include "hom/tables/itemanim/indicator_anim_data.h"
#include "hom/tables/itemanim/layout_recipe_data.h"
#include "hom/tables/itemanim/minigame_action_anim_data.h"
#include "hom/tables/itemanim/minigame_widget_item_data.h"
#include "hom/tables/keyword_test.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/presentation/noninteractive_scenes_data.h"
#include "hom/tables/items/prerequisite_data.h"
#include "hom/tables/presentation/presentation_data.h"
#include "hom/tables/minigames/recipe_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/minigames/slave_activator_data.h"
#include "hom/tables/presentation/sound_data.h"
#include "hom/tables/minigames/splineanim_data.h"
#include "hom/tables/story/story_data.h"
#include "hom/tables/presentation/video_data.h"
#include "hom/minigames/kinds/tangram/tangram_data.h"
#include "tests/support/fixed_font.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"

namespace {

testkit::MemoryScriptSource* g_files = nullptr;
testkit::RecordingGraphics* g_graphics = nullptr;

// Walks a table's records and finds each again by its name.
template <typename Table> void Check(const Table& table)
{
    for (const auto& item : table.Records())
        if (!item.value || table.Records().FindByKey(item.key) != item.value)
            __builtin_trap();
}

// An item in every state, volume and room the rows ask about, and in no
// state at all.
struct AnyItem : hom::HintedItem {
    const std::string& Name() const override { return name; }
    bool HasStateMachine() const override { return machine; }
    std::string StateName() const override { return name; }
    bool StateIsCorrect() const override { return true; }
    bool InVolume(int32_t) const override { return true; }
    bool InCorrectVolume() const override { return true; }
    const hom::HintedItem* FindInRoom(const std::string&) const override { return this; }
    std::string name;
    bool machine = true;
};

const hom::KeywordTest g_allKeywords = [](const std::string&) { return true; };

// The guide's entries, chapters and pictures from one text: every entry is
// found by its name, has its chapter and a listed layout, walks only to its
// neighbours and opens its chapter; the layout names are distinct; every
// picture listed in a set is alive and found in it.
void CheckGuide(const std::string& text)
{
    g_files->Put(guide::GuideEntryData::kFile, text);
    g_files->Put(guide::GuideChapterData::kFile, text);
    g_files->Put(guide::GuideImageData::kFile, text);
    const guide::GuideEntryData entries;
    const guide::GuideChapterData chapters;
    const guide::GuideImageData images;
    Check(entries);
    Check(chapters);
    Check(images);
    const std::vector<guide::GuideEntryInfo*>& all = entries.GetAll();
    const std::vector<std::string>& layouts = entries.GetLayoutNames();
    for (size_t i = 0; i < all.size(); ++i) {
        const guide::GuideEntryInfo* entry = all[i];
        if (entries.Find(entry->name) != entry || entry->chapter.empty() || entry->layout.empty() ||
            !util::ContainsNoCase(layouts, entry->layout) || !entries.GetFirstOfChapter(entry->chapter))
            __builtin_trap();
        for (const guide::GuideBodyText& line : entry->body)
            if (line.text.empty())
                __builtin_trap();
        for (bool anyChapter : {false, true}) {
            const guide::GuideEntryInfo* next = entries.GetNextInChapter(entry, anyChapter);
            const guide::GuideEntryInfo* prev = entries.GetPrevInChapter(entry, anyChapter);
            if ((next && (i + 1 >= all.size() || next != all[i + 1])) || (prev && (i == 0 || prev != all[i - 1])) ||
                (anyChapter && (!next) != (i + 1 == all.size())))
                __builtin_trap();
        }
    }
    for (size_t i = 0; i < layouts.size(); ++i)
        for (size_t j = i + 1; j < layouts.size(); ++j)
            if (util::EqualsNoCase(layouts[i], layouts[j]))
                __builtin_trap();
    for (const guide::GuideChapterInfo* chapter : chapters.GetAll())
        if (chapter->name.empty() || !chapters.Find(chapter->name))
            __builtin_trap();
    for (const auto& set : images.Sets()) {
        if (set.value->name.empty() || set.value->images.empty() || images.FindSet(set.value->name) != set.value)
            __builtin_trap();
        for (const guide::GuideImageInfo* image : set.value->images)
            if (image->image.empty() || set.value->IndexOf(image, -1) < 0 ||
                set.value->IndexOfImage(image->image, -1) < 0 || !images.Find(image->image))
                __builtin_trap();
    }
}

// The dialog settings, scenes and animation kinds from one text: the
// counts stay within what a dialog has room for, every scene is found by
// its name with its places, voice place, options and widget names in
// bounds, and every character's kinds are never empty.
void CheckDialog(const std::string& text)
{
    g_files->Put(cutscene::DialogSceneData::kDataFile, text);
    g_files->Put(cutscene::DialogSceneData::kSceneFile, text);
    g_files->Put(cutscene::DialogCharAnimData::kFile, text);
    const cutscene::DialogSceneData scenes;
    const cutscene::DialogCharAnimData kinds;
    Check(scenes);
    Check(kinds);
    const cutscene::DialogData& data = scenes.GetData();
    if (data.SlotC < 0 || data.SlotC > cutscene::kDialogPlaces || data.OptionC < 0 ||
        data.OptionC > cutscene::kDialogOptions)
        __builtin_trap();
    for (int32_t i = -1; i <= cutscene::kDialogPlaces; ++i) {
        const math::Vec2 anchor = scenes.GetSlotAnchor(i);
        if ((i < 0 || i >= data.SlotC) && (anchor.x != 0.0f || anchor.y != 0.0f))
            __builtin_trap();
    }
    for (const auto& record : scenes.Records()) {
        const cutscene::DialogScene* scene = record.value;
        if (scenes.FindScene(scene->name) != scene || scene->voicePlace < -1 ||
            scene->voicePlace >= cutscene::kDialogPlaces || scene->optionCount < 0 ||
            scene->optionCount > data.OptionC)
            __builtin_trap();
        for (int32_t i = data.SlotC; i < cutscene::kDialogPlaces; ++i)
            if (!scene->slotNames[i].empty())
                __builtin_trap();
        for (int32_t i = 0; i < scene->optionCount; ++i)
            if (scene->optionTexts[i].empty())
                __builtin_trap();
        for (const auto& widget : scene->widgetVisibilities)
            if (widget.value->name.empty() || scene->widgetVisibilities.Find(widget.value->name) != widget.value)
                __builtin_trap();
        for (const std::string& character : scene->slotNames)
            if (kinds.GetEnter(character, scene->name).empty() || kinds.GetLeave(character, "").empty())
                __builtin_trap();
    }
    for (const auto& record : kinds.Records()) {
        const cutscene::DialogCharAnimSet* set = record.value;
        if (set->defaultInfo && !set->scenes.Find("default"))
            __builtin_trap();
        for (const auto& row : set->scenes)
            if (!row.value)
                __builtin_trap();
    }
}

// A page's times are numbers no longer than the tables allow.
bool BoundedTime(float seconds)
{
    return !std::isnan(seconds) && seconds <= cutscene::kMaxPageSeconds;
}

template <typename Table> void CheckPages(const Table& pages)
{
    Check(pages);
    for (const auto& record : pages.Records()) {
        const cutscene::StoryboardPage* page = record.value;
        if (page->Name.empty() || pages.Find(page->Name) != page || !BoundedTime(page->NavDelay))
            __builtin_trap();
    }
}

// The subtitles and both page tables from one text: every record found by
// its name, page times bounded, and each subtitle played at its lines'
// edges, forwards and backwards, by a player with a group for every ID: a
// group shows only a line of its own, whose window holds the time or that
// it keeps while an earlier line's window holds it.
void CheckStories(const std::string& text)
{
    for (const char* file :
         {cutscene::SubtitleData::kFile, cutscene::StoryboardData::kFile, cutscene::StreamStoryboardData::kFile})
        g_files->Put(file, text);
    const cutscene::SubtitleData subtitles;
    Check(subtitles);
    for (const auto& record : subtitles.Records()) {
        const cutscene::SubtitleInfo* info = record.value;
        if (info->name.empty() || subtitles.Find(info->name) != info || info->lines.empty() ||
            info->lines.size() > cutscene::SubtitleData::kMaxLinesPerName)
            __builtin_trap();
        cutscene::CutsceneSubtitle player(subtitles);
        std::vector<int32_t> ids;
        std::vector<float> times{0.0f, -1.0f, NAN};
        for (const cutscene::SubtitleLine& line : info->lines) {
            if (std::find(ids.begin(), ids.end(), line.ID) == ids.end() && ids.size() < 16) {
                ids.push_back(line.ID);
                player.AddGroup(line.ID, nullptr);
            }
            if (times.size() < 64)
                times.insert(times.end(), {line.Start, line.End, std::nextafter(line.End, -INFINITY)});
        }
        player.SetSubtitles(info->name);
        if (player.GetCurrent() != info)
            __builtin_trap();
        for (int pass = 0; pass < 2; ++pass) {
            for (const float time : times) {
                player.Update(time);
                for (const int32_t id : ids) {
                    const cutscene::CutsceneSubtitle::GroupInfo* group = player.FindGroup(id);
                    const std::string shown = player.GetLineText(id);
                    if (!group || group->currentLine >= static_cast<int32_t>(info->lines.size()))
                        __builtin_trap();
                    if (shown.empty())
                        continue;
                    const size_t current = static_cast<size_t>(group->currentLine);
                    const cutscene::SubtitleLine& line = info->lines[current];
                    if (line.ID != id || line.Text != shown)
                        __builtin_trap();
                    // Out of its window only while an earlier line of the
                    // group holds the time: the later line is kept.
                    bool held = line.Start <= time && time < line.End;
                    for (size_t i = 0; i < current && !held; ++i)
                        held = info->lines[i].ID == id && info->lines[i].Start <= time && time < info->lines[i].End;
                    if (!held)
                        __builtin_trap();
                }
            }
            std::reverse(times.begin(), times.end());
        }
        player.Reset();
        for (const int32_t id : ids)
            if (!player.GetLineText(id).empty() || player.FindGroup(id)->currentLine != -1)
                __builtin_trap();
    }
    const cutscene::StoryboardData videoPages;
    CheckPages(videoPages);
    for (const auto& record : videoPages.Records()) {
        const cutscene::VideoStoryboardPage* page = record.value;
        if (!BoundedTime(page->FadeIn) || !BoundedTime(page->FadeOut) || !BoundedTime(page->Duration))
            __builtin_trap();
    }
    const cutscene::StreamStoryboardData streamPages;
    CheckPages(streamPages);
    for (const auto& record : streamPages.Records())
        if (!BoundedTime(record.value->FadeTime))
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Nothing reads the log here; queued entries would only pile up.
    util::Log::Instance().queueWhileClosed = false;
    g_files = new testkit::MemoryScriptSource();
    // Kept for the whole run: libFuzzer skips exit handlers.
    g_graphics = new testkit::RecordingGraphics(1366, 768);
    // Every font name the scenes give falls back to it.
    auto* font = new testkit::FixedFont("smallfont", 10, 20);
    FontManager::Get().Add("smallfont", font);
    FontManager::Get().SetDefaultFont(font);
    return 0;
}

// A cost text: every term has its currency, and the sums name each
// currency once, with a positive amount. Without a save store nothing is
// bought unless nothing is for sale.
void CheckCost(const std::string& cost)
{
    for (const hom::CECostTerm& term : hom::ParseCost(cost))
        if (term.currency.empty())
            __builtin_trap();
    const std::vector<hom::CECostTerm> sums = hom::SumCost(cost);
    for (size_t i = 0; i < sums.size(); ++i) {
        if (sums[i].amount <= 0)
            __builtin_trap();
        for (size_t j = i + 1; j < sums.size(); ++j)
            if (util::EqualsNoCase(sums[i].currency, sums[j].currency))
                __builtin_trap();
    }
    hom::HOMCECurrencyManager::Get().CanAffordCost(cost, nullptr);
}

// Every record of a bonus table: found by its name, its cost's currencies
// known, and bought only when it is not for sale (there is no save store).
template <typename Info> void CheckBonusRecord(const Info& info, const Info* found)
{
    if (info.name.empty() || !found)
        __builtin_trap();
    CheckCost(info.cost);
    hom::HOMCECurrencyManager& currencies = hom::HOMCECurrencyManager::Get();
    // Any balance covers the least amount, of a currency that is known.
    for (const hom::CECostTerm& term : hom::ParseCost(info.cost))
        if (!currencies.CanAfford(term.currency, std::numeric_limits<int32_t>::min()))
            __builtin_trap();
    if (currencies.Purchase(&info) != info.purchase.empty())
        __builtin_trap();
}

// The five bonus tables from one text: the listed tables list every
// record in bounds, the replays' order indices are distinct and in file
// order, and the cutscene rule answers without a save store.
template <typename Table> void CheckListed(const Table& table)
{
    Check(table);
    for (int32_t i = 0; i < table.Count(); ++i) {
        const auto* info = table.GetAt(i);
        if (!info)
            __builtin_trap();
        CheckBonusRecord(*info, table.Find(info->name));
    }
    if (table.GetAt(table.Count()) || table.GetAt(-1))
        __builtin_trap();
}

// The music-notes melodies: every melody kept has a name and notes, each on
// a named guide, sounding for a time within the bounds the table holds.
void CheckMusicNotes(const std::string& text)
{
    g_files->Put(hom::MusicNodeData::kFile, text);
    const hom::MusicNodeData melodies;
    Check(melodies);
    for (const auto& row : melodies.Records()) {
        const hom::MusicNoteInfo& melody = *row.value;
        if (melody.Name.empty() || melody.sequence.empty() || melody.sequence.size() > 64)
            __builtin_trap();
        for (const hom::MusicNoteInfo::Note& note : melody.sequence)
            if (note.guide.empty() || !(note.time > 0.0f) || note.time > 10.0f)
                __builtin_trap();
    }
}

// The two tripeaks tables from one text: every game and every card flight
// kept has a name, a game is found by its name and round, and each number
// lies within the bounds the tables hold it to.
void CheckTripeaks(const std::string& text)
{
    g_files->Put(hom::TripeaksData::kFile, text);
    g_files->Put(hom::TripeaksAnimData::kFile, text);
    const hom::TripeaksData games;
    Check(games);
    for (const auto& row : games.Records()) {
        const hom::TripeaksInfo& game = *row.value;
        if (game.Name.empty() || games.Find(game.Name, game.Round) != &game || game.DeckC < 1 ||
            game.DeckC > hom::TripeaksData::kMaxDeckCopies || game.PileC < 0 ||
            game.PileC > hom::TripeaksData::kMaxPileCards || std::abs(game.PileSpacing) > hom::TripeaksData::kMaxOffset ||
            std::abs(game.PileOffsetX) > hom::TripeaksData::kMaxOffset || !(std::abs(game.ShadowX) <= 64.0f) ||
            !(std::abs(game.ShadowY) <= 64.0f))
            __builtin_trap();
    }
    const hom::TripeaksAnimData flights;
    Check(flights);
    for (const auto& row : flights.Records()) {
        const hom::TripeaksAnimInfo& flight = *row.value;
        if (flight.Name.empty() || !(flight.Duration >= 0.0f && flight.Duration <= 10.0f) ||
            !(flight.Delay >= 0.0f && flight.Delay <= 1.0f) || std::abs(flight.RotateC) > 16)
            __builtin_trap();
    }
}

// The tangram table: every row kept has a name. (The gallery's tangram.)
void CheckTangram(const std::string& text)
{
    g_files->Put(hom::TangramData::kFile, text);
    const hom::TangramData tangrams;
    Check(tangrams);
    for (const auto& row : tangrams.Records())
        if (row.value->Name.empty())
            __builtin_trap();
}

void CheckBonus(const std::string& text)
{
    for (const char* file : {hom::SoundtrackData::kFile, hom::WallpaperData::kFile, hom::ConceptArtData::kFile,
                             hom::CutsceneData::kFile, hom::MinigameReplayData::kFile})
        g_files->Put(file, text);
    CheckListed(hom::SoundtrackData());
    CheckListed(hom::WallpaperData());
    CheckListed(hom::ConceptArtData());
    const hom::CutsceneData cutscenes;
    Check(cutscenes);
    std::vector<int32_t> orders;
    for (const auto& item : cutscenes.Records()) {
        CheckBonusRecord(*item.value, cutscenes.Find(item.value->name));
        if (hom::CutsceneData::IsUnlocked(item.value))
            __builtin_trap();
        orders.push_back(item.value->order);
    }
    std::sort(orders.begin(), orders.end());
    if (std::adjacent_find(orders.begin(), orders.end()) != orders.end())
        __builtin_trap();
    const hom::MinigameReplayData replays;
    Check(replays);
    for (const auto& item : replays.Records()) {
        CheckBonusRecord(*item.value, replays.Find(item.value->name));
        if (item.value->order < 0 || item.value->order >= replays.Count())
            __builtin_trap();
    }
    CheckCost(text);
}

// The game's own tables: every row kept has its name and what its table
// demands of it; a journal's characters are numbered once each, their
// pages too.
void CheckGameTable(uint8_t which, const std::string& text)
{
    if (which == '(') {
        g_files->Put(WyrCollectiblesData::kFile, text);
        WyrCollectiblesData collectibles;
        Check(collectibles);
        collectibles.Reload();
        Check(collectibles);
        for (const auto& row : collectibles.Records())
            if (row.value->Name.empty() || (row.value->Achievement.empty() && row.value->AchievementCounter.empty()))
                __builtin_trap();
    } else if (which == ')') {
        g_files->Put(WyrInkblotTransitionData::kFile, text);
        const WyrInkblotTransitionData inkblots;
        Check(inkblots);
        for (const auto& row : inkblots.Records())
            if (row.value->Name.empty() || row.value->Inkblots.empty())
                __builtin_trap();
    } else {
        g_files->Put(JournalCharactersData::kFile, text);
        const JournalCharactersData characters;
        Check(characters);
        std::vector<bool> numbers;
        std::vector<bool> indexes(characters.Records().Count(), false);
        for (const auto& row : characters.Records()) {
            const JournalCharactersInfo& character = *row.value;
            if (character.Name.empty() || character.pages.empty() || character.index < 0 ||
                character.index >= static_cast<int32_t>(indexes.size()) || indexes[character.index])
                __builtin_trap();
            indexes[character.index] = true;
            for (const JournalCharacterPage& page : character.pages) {
                if (page.number < 0)
                    __builtin_trap();
                if (numbers.size() <= static_cast<size_t>(page.number))
                    numbers.resize(page.number + 1, false);
                if (numbers[page.number])
                    __builtin_trap();
                numbers[page.number] = true;
            }
        }
    }
}

// The screen emulation sizes: each above 0, its width neither the screen's
// width nor its height.
void CheckScreenEmulation(const std::string& text)
{
    g_files->Put(hom::ScreenEmulationData::kFile, text);
    hom::ScreenEmulationData sizes;
    sizes.Load();
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    for (const hom::ScreenEmulationData::Size& size : sizes.Sizes())
        if (size.width <= 0 || size.height <= 0 || size.width == static_cast<int32_t>(screen.width) ||
            size.width == static_cast<int32_t>(screen.height))
            __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // A first byte '!' reads the tutorial table: every record in file order
    // is found by its name (itself, or the first record of a repeated name),
    // and the table's flags agree with its records.
    if (data[0] == '!') {
        g_files->Put(tutorial::TutorialData::kFile, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
        const tutorial::TutorialData steps;
        Check(steps);
        bool triggers = false;
        bool levels = false;
        for (const tutorial::TutorialInfo* step : steps.GetInfos()) {
            if (!steps.Find(step->Name))
                __builtin_trap();
            steps.FindStart(step->Name);
            for (const std::string& name : step->whiteList)
                if (name.empty() || !step->IsWhiteListed(name))
                    __builtin_trap();
            for (const tutorial::TutorialConditionList* list :
                 {&step->prerequisites, &step->conditions, &step->endConditions})
                for (const tutorial::TutorialCondition& condition : *list)
                    if (condition.type.empty() || condition.data.empty())
                        __builtin_trap();
            triggers = triggers || !step->TriggerData.empty();
            levels = levels || step->UILevel >= 0;
        }
        if (triggers != steps.HasTriggers() || levels != steps.HasUILevels() ||
            steps.GetFirstInfo(true) != (steps.GetInfos().empty() ? nullptr : steps.GetInfos().front()))
            __builtin_trap();
        steps.GetFirstInfo(false);
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] == '?') {
        CheckGuide(text);
        return 0;
    }
    if (data[0] == '&') {
        CheckDialog(text);
        return 0;
    }
    if (data[0] == '$') {
        CheckBonus(text);
        return 0;
    }
    if (data[0] == '~') {
        CheckStories(text);
        return 0;
    }
    if (data[0] == '^') {
        CheckMusicNotes(text);
        return 0;
    }
    if (data[0] == '%') {
        CheckTripeaks(text);
        return 0;
    }
    if (data[0] == '#') {
        CheckTangram(text);
        return 0;
    }
    if (data[0] == '(' || data[0] == ')' || data[0] == '*') {
        CheckGameTable(data[0], text);
        return 0;
    }
    if (data[0] == '|') {
        CheckScreenEmulation(text);
        return 0;
    }
    switch ((data[0] - '0') % 59) {
    case 0:
        g_files->Put(hom::ItemData::kFile, text);
        Check(hom::ItemData());
        break;
    case 1:
        g_files->Put(hom::ItemStateData::kFile, text);
        Check(hom::ItemStateData());
        break;
    case 2: {
        g_files->Put(hom::RoomData::kFile, text);
        const hom::RoomData rooms;
        Check(rooms);
        for (const hom::RoomSubgameInfo* subgame : rooms.Subgames())
            if (rooms.FindSubgame(subgame->name) != subgame || subgame->rooms.empty())
                __builtin_trap();
        break;
    }
    case 3:
        g_files->Put(hom::RoomFrameData::kFile, text);
        Check(hom::RoomFrameData());
        break;
    case 4:
        g_files->Put(hom::ZoomData::kFile, text);
        Check(hom::ZoomData());
        break;
    case 5:
        g_files->Put(hom::ScrollData::kFile, text);
        Check(hom::ScrollData());
        break;
    case 6: {
        // Group entries ask the item table, read from the same text.
        g_files->Put(hom::ItemListData::kFile, text);
        g_files->Put(hom::ItemData::kFile, text);
        const hom::ItemData items;
        const hom::ItemListData lists;
        for (const auto& list : lists.Records())
            for (const hom::ItemListEntry& entry : list.value->entries)
                entry.Matches(entry.item, true, items);
        break;
    }
    case 7: {
        g_files->Put(hom::ItemGroupData::kFile, text);
        const hom::ItemGroupData groups;
        for (const auto& group : groups.Records())
            group.value->GetCountText(2, "");
        break;
    }
    case 9: {
        g_files->Put(hom::InteractiveItemData::kFile, text);
        const hom::InteractiveItemData items;
        const hom::KeywordTest all = [](const std::string&) { return true; };
        for (const auto& set : items.Records())
            for (const hom::InteractiveItemVariant& variant : set.value->variants)
                items.GetActiveVariant(set.value->name, variant.type, &all);
        break;
    }
    case 10:
        g_files->Put(hom::InteractiveSceneData::kFile, text);
        Check(hom::InteractiveSceneData());
        break;
    case 11: {
        g_files->Put(hom::LayoutItemLinkData::kFile, text);
        const hom::LayoutItemLinkData links;
        for (const auto& link : links.Records())
            if (links.Find(link.value->layout, link.value->room) != link.value)
                __builtin_trap();
        break;
    }
    case 12: {
        g_files->Put(hom::ItemSoundData::kFile, text);
        g_files->Put(hom::SimpleSoundMapData::kFile, text);
        const hom::ItemSoundData sounds;
        const hom::SimpleSoundMapData map;
        const hom::KeywordTest all = [](const std::string&) { return true; };
        int32_t kind = 0;
        for (const auto& record : sounds.Records())
            for (const hom::ItemSoundEventList& list : record.value->events) {
                list.Pick(kind, &all, &map);
                list.Pick(kind, nullptr, &map);
            }
        break;
    }
    case 13:
        g_files->Put(hom::AmbientData::kFile, text);
        Check(hom::AmbientData());
        break;
    case 14:
        g_files->Put(hom::ActionData::kFile, text);
        Check(hom::ActionData());
        break;
    case 15: {
        g_files->Put(hom::ActionTriggerData::kFile, text);
        const hom::ActionTriggerData triggers;
        Check(triggers);
        std::vector<hom::ActionTriggerInfo*> found;
        for (hom::ActionTriggerInfo* trigger : triggers.InOrder())
            if (triggers.FindByItem(trigger->Item, found) < 0 || triggers.FindByRoom(trigger->Room, found) < 1)
                __builtin_trap();
        break;
    }
    case 16:
        g_files->Put(hom::ActionEffectData::kFile, text);
        Check(hom::ActionEffectData());
        break;
    case 17:
        g_files->Put(hom::ActionSequenceData::kFile, text);
        Check(hom::ActionSequenceData());
        break;
    case 18: {
        g_files->Put(hom::ChapterData::kFile, text);
        const hom::ChapterData chapters;
        Check(chapters);
        for (const hom::ChapterInfo* chapter : chapters.Chapters())
            if (chapters.Chapters()[static_cast<size_t>(chapter->index)] != chapter ||
                !chapters.InSameGroup(chapter->Name, chapter->Name))
                __builtin_trap();
        break;
    }
    case 19: {
        g_files->Put(hom::GoalData::kFile, text);
        const hom::GoalData goals;
        Check(goals);
        for (const auto& group : goals.Records())
            for (const hom::GoalInfo* goal : group.value->goals)
                if (!goals.FindGoal(goal->Name))
                    __builtin_trap();
        break;
    }
    case 20:
        g_files->Put(hom::JournalData::kFile, text);
        Check(hom::JournalData());
        break;
    case 21:
        g_files->Put(hom::StorySummaryData::kFile, text);
        Check(hom::StorySummaryData());
        break;
    case 22: {
        g_files->Put(hom::MinigameData::kFile, text);
        const hom::MinigameData games;
        Check(games);
        for (const auto& game : games.Records())
            if (!game.value->Room.empty() && !games.FindRoom(game.value->Room))
                __builtin_trap();
        break;
    }
    case 23: {
        g_files->Put(hom::MinigameTransitionData::kFile, text);
        const hom::MinigameTransitionData transitions;
        for (const auto& transition : transitions.Records())
            if (!transitions.Find(transition.value->From, transition.value->To))
                __builtin_trap();
        break;
    }
    case 24:
        g_files->Put(hom::MinigameIndicatorData::kFile, text);
        Check(hom::MinigameIndicatorData());
        break;
    case 25:
        g_files->Put(hom::CombiLockDisplayData::kFile, text);
        Check(hom::CombiLockDisplayData());
        break;
    case 26:
        g_files->Put(hom::RoomTransitionData::kFile, text);
        Check(hom::RoomTransitionData());
        break;
    case 27: {
        g_files->Put(hom::EffectData::kFile, text);
        const hom::EffectData effects;
        Check(effects);
        for (const auto& effect : effects.Records())
            if (!effects.PickEffect(effect.value->Name))
                __builtin_trap();
        break;
    }
    case 28:
        g_files->Put(hom::SnowData::kFile, text);
        Check(hom::SnowData());
        break;
    case 29:
        g_files->Put(hom::EyesFXData::kFile, text);
        Check(hom::EyesFXData());
        break;
    case 30:
        g_files->Put(hom::CursorFXData::kFile, text);
        Check(hom::CursorFXData());
        break;
    case 31:
        g_files->Put(hom::VideoAnimData::kFile, text);
        Check(hom::VideoAnimData());
        break;
    case 32:
        g_files->Put(hom::VideoOverlayData::kFile, text);
        Check(hom::VideoOverlayData());
        break;
    case 33:
        g_files->Put(hom::VideoSyncData::kFile, text);
        Check(hom::VideoSyncData());
        break;
    case 34: {
        g_files->Put(hom::HOMDifficultySet::kFile, text);
        hom::HOMDifficultySet set;
        for (int32_t level = 0; level < hom::HOMDifficultySet::kLevels; ++level) {
            float sum = 0.0f;
            for (int32_t c = 0; c < hom::HOMDifficultySet::kClasses; ++c)
                sum += set.Weight(level, c);
            if (!(sum > 0.99f && sum < 1.01f))
                __builtin_trap();
        }
        break;
    }
    case 35: {
        g_files->Put(hom::CombinationData::kFile, text);
        const hom::CombinationData combos;
        for (const auto& record : combos.Records()) {
            const hom::CombinationInfo* combo = record.value;
            const hom::CombosByItem* index = combos.FindCombos(combo->ItemA);
            if (combos.Find(combo->ItemA, combo->ItemB) != combo || !index || !combos.FindCombos(combo->ItemB) ||
                combo->PartnerOf(combo->ItemA).empty())
                __builtin_trap();
        }
        break;
    }
    case 36: {
        g_files->Put(hom::RecipeData::kFile, text);
        const hom::RecipeData recipes;
        Check(recipes);
        for (const auto& group : recipes.Records())
            for (const hom::Recipe& recipe : group.value->recipes)
                if (recipe.ingredients.size() != recipe.ingredientHashes.size() ||
                    static_cast<size_t>(recipe.ingredientCount) != recipe.ingredients.size())
                    __builtin_trap();
        break;
    }
    case 37: {
        g_files->Put(hom::ComboItemAnimData::kFile, text);
        const hom::ComboItemAnimData anims;
        for (const auto& set : anims.Records())
            for (const hom::ComboItemAnimEntry& entry : set.value->entries)
                for (const std::string& name : entry.WhiteList)
                    if (!entry.Accepts(name, nullptr))
                        __builtin_trap();
        break;
    }
    case 38:
        g_files->Put(hom::ItemAnimData::kFile, text);
        Check(hom::ItemAnimData());
        break;
    case 39:
        g_files->Put(hom::PrerequisiteData::kFile, text);
        Check(hom::PrerequisiteData());
        break;
    case 40:
        g_files->Put(hom::HOHintPrerequisiteData::kFile, text);
        Check(hom::HOHintPrerequisiteData());
        break;
    case 41: {
        g_files->Put(hom::HintData::kFile, text);
        const hom::HintData hints;
        Check(hints);
        for (const auto& hint : hints.Records()) {
            hints.GetHintText(hint.value->Name, hint.value->Room[0], false);
            hom::SetKeywordTest(&g_allKeywords);
            hints.GetHintText(hint.value->Name, "", true);
            hom::SetKeywordTest(nullptr);
        }
        break;
    }
    case 42: {
        g_files->Put(hom::GlobalHintData::kFile, text);
        const hom::GlobalHintData hints;
        for (int32_t i = 0; i < hints.Count(); ++i)
            if (hints.Find(hints.At(i)->Name) != hints.At(i) || hints.At(i)->index < i)
                __builtin_trap();
        break;
    }
    case 43: {
        g_files->Put(hom::HintActionData::kFile, text);
        const hom::HintActionData actions;
        hom::SetKeywordTest(&g_allKeywords);
        AnyItem item;
        bool noEffect = false;
        for (const auto& set : actions.Records()) {
            item.name = set.value->Item;
            for (bool machine : {true, false}) {
                item.machine = machine;
                actions.GetHintAction(&item, noEffect);
            }
        }
        hom::SetKeywordTest(nullptr);
        break;
    }
    case 44: {
        g_files->Put(hom::HelpData::kFile, text);
        const hom::HelpData help;
        for (const hom::HelpInfoSet* topic : help.Topics())
            if (help.Find(topic->Title) != topic)
                __builtin_trap();
        break;
    }
    case 45: {
        // Every environment read also plays for a while, from a random entry.
        g_files->Put(vfx::VFXUniEnvData::kFile, text);
        const vfx::VFXUniEnvData environments;
        Check(environments);
        vfx::VFXUnifiedEnvironment& environment = vfx::VFXUnifiedEnvironment::Get();
        for (const auto& set : environments.Records()) {
            if (set.value->Entries.empty() || !environment.SetEnvironment(set.value->Name, set.value, true))
                __builtin_trap();
            for (int step = 0; step < 50; ++step)
                environment.Update(0.1f);
        }
        environment.ClearAll();
        break;
    }
    case 47: {
        // Every scene is played in turn, fully shown with its texts.
        g_files->Put(hom::NonInteractiveScenesData::kFile, text);
        const hom::NonInteractiveScenesData scenes;
        Check(scenes);
        hom::HOMCutsceneBars& bars = hom::HOMCutsceneBars::Get();
        for (const auto& scene : scenes.Records()) {
            bars.Add(nullptr, scene.value);
            bars.fadeLevel = 1.0f;
            bars.Render();
            bars.Reset();
        }
        g_graphics->ClearRecords();
        break;
    }
    case 46: {
        // Every global table is a train; its gears stay in file order.
        g_files->Put(hom::ComplexGearsData::kFile, text);
        const hom::ComplexGearsData trains;
        Check(trains);
        for (const auto& train : trains.Records())
            if (train.value->Name.empty())
                __builtin_trap();
        break;
    }
    case 48: {
        // Every global table is a light puzzle; its lights stay in file order.
        g_files->Put(hom::ComplexLightData::kFile, text);
        const hom::ComplexLightData puzzles;
        Check(puzzles);
        for (const auto& puzzle : puzzles.Records())
            if (puzzle.value->Name.empty() || (puzzle.value->LightCursor.empty() && puzzle.value->PersistentCursor))
                __builtin_trap();
        break;
    }
    case 49:
        g_files->Put(hom::FlyAnimData::kFile, text);
        Check(hom::FlyAnimData());
        break;
    case 50: {
        // Every module text of a row goes through the module factory.
        g_files->Put(hom::GenFlexUIData::kFile, text);
        const hom::GenFlexUIData rows;
        Check(rows);
        for (const auto& row : rows.Records())
            for (const std::string& module : row.value->Modules)
                delete hom::HOMFlexUIModuleFactory::Instance().Create(module, nullptr);
        break;
    }
    case 51: {
        // Rows without a name are dropped.
        g_files->Put(hom::SplineAnimData::kFile, text);
        const hom::SplineAnimData splines;
        Check(splines);
        for (const auto& row : splines.Records())
            if (row.value->Name.empty())
                __builtin_trap();
        break;
    }
    case 57: {
        // Every set keeps its rows; each row of a set has the set's name.
        g_files->Put(hom::HOSlaveActivatorData::kFile, text);
        const hom::HOSlaveActivatorData activators;
        Check(activators);
        for (const auto& set : activators.Records())
            if (set.value->Name.empty() || set.value->activators.empty())
                __builtin_trap();
        break;
    }
    case 52:
        g_files->Put(hom::EffectAnimData::kFile, text);
        Check(hom::EffectAnimData());
        break;
    case 53: {
        g_files->Put(hom::LayoutRecipeData::kFile, text);
        const hom::LayoutRecipeData recipes;
        Check(recipes);
        for (const auto& recipe : recipes.Records())
            if (recipe.value->rows.empty())
                __builtin_trap();
        break;
    }
    case 54: {
        g_files->Put(hom::IndicatorAnimData::kFile, text);
        const hom::IndicatorAnimData indicators;
        Check(indicators);
        for (const auto& entry : indicators.Records())
            for (const hom::IndicatorAnimRow& row : entry.value->indicators)
                if (row.Item.empty() || row.items.size() != row.itemHashes.size())
                    __builtin_trap();
        break;
    }
    case 55: {
        // Every entry resolves to itself by its piece's name.
        g_files->Put(hom::MinigameActionAnimData::kFile, text);
        const hom::MinigameActionAnimData sets;
        Check(sets);
        for (const auto& set : sets.Records())
            for (const auto& entry : set.value->entries)
                if (set.value->Resolve(entry->Item) != entry.get())
                    __builtin_trap();
        break;
    }
    case 56: {
        g_files->Put(hom::MinigameWidgetItemData::kFile, text);
        const hom::MinigameWidgetItemData sets;
        Check(sets);
        for (const auto& set : sets.Records())
            for (const hom::MinigameWidgetItem& piece : set.value->items)
                if (set.value->Find(piece.Item) != &piece || piece.contributions.empty())
                    __builtin_trap();
        break;
    }
    case 58: {
        // The travel map's three tables from the same text: every area is
        // found again by its map, index, item and rooms.
        g_files->Put(hom::HOMMapData::kFile, text);
        g_files->Put(hom::HOMMapAreaData::kFile, text);
        g_files->Put(hom::HOMMapTaskData::kFile, text);
        const hom::HOMMapData maps;
        const hom::HOMMapAreaData areas;
        const hom::HOMMapTaskData tasks;
        Check(maps);
        Check(areas);
        Check(tasks);
        if (!maps.Maps().empty() && !maps.GetCurrentMap())
            __builtin_trap();
        for (const hom::MapAreaInfo* area : areas.Areas()) {
            std::vector<const hom::MapAreaInfo*> onMap;
            if (areas.GetAreasOfMap(area->Map, onMap) < 1 || areas.At(area->index) != area ||
                !areas.FindAreaByItem(area->Item))
                __builtin_trap();
            for (const std::string& room : area->rooms)
                if (!areas.FindAreaByRoom(room))
                    __builtin_trap();
            area->StartRoom.Select();
            tasks.HasOpenTasks(area);
            if (tasks.GetProgress(area, nullptr, nullptr) != -1.0f)
                __builtin_trap();
        }
        break;
    }
    default: {
        g_files->Put(hom::InventoryGroupData::kFile, text);
        const hom::InventoryGroupData filters;
        for (const auto& filter : filters.Records())
            filter.value->Accepts(&filter.value->whiteList);
        break;
    }
    }
    return 0;
}
