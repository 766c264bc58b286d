// The asset check's second half: what the design tables name, looked for
// as the game looks for it. Findings carry no room.
#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_set.h"
#include "engine/lang/str_table_file.h"
#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/util/file_list.h"
#include "engine/util/string_utils.h"
#include "engine/util/utf.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs.h"
#include "engine/vfs/vfs_path.h"
#include "hom/dev_tests/hom_asset_check.h"
#include "hom/tables/items/interactive_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/story/help_data.h"
#include "hom/tables/story/story_data.h"

namespace hom {

namespace {

// The folder and extension serve the archive search and the pattern the loose one, so all three
// must change together.
constexpr const char* kLanguageFilesFolder = "localization";
constexpr const char* kLanguageExtension = "bin";
constexpr const char* kLanguageFiles = "localization/*.bin";
// The picture an interactive item's button takes under the pointer.
constexpr const char* kPointedIconSuffix = "_on";

} // namespace

// Lower-cases the path before asking, so callers may pass names as the tables spell them. An empty
// path counts as absent, which makes a sound entry without a path a finding.
bool HOMAssetCheck::ContentExists(const std::string& path) const
{
    return !path.empty() && vfs::VFS::Instance().Exists(util::ToLower(path));
}

// Every "localization/*.bin" the game can read, loose or in an archive,
// each language once, by name.
void HOMAssetCheck::ReadLanguages()
{
    languages_.clear();
    std::vector<std::string> files;
    vfs::VFS::Instance().FindFiles(kLanguageFilesFolder, kLanguageExtension, files);
    util::FileList loose;
    loose.Scan(kLanguageFiles);
    for (int32_t i = 0; i < loose.Count(); ++i)
        if (!loose.IsFolder(i))
            files.push_back(loose.GetPath(i));
    for (const std::string& file : files) {
        const std::string name = util::ToLower(vfs::GetFileTitle(file, false));
        // Only languages that were read successfully are in the list, so after an unreadable file
        // another one of the same name still gets its turn.
        if (std::any_of(languages_.begin(), languages_.end(),
                        [&name](const Language& known) { return known.name == name; }))
            continue;
        vfs::FileData bytes;
        std::vector<lang::StrRecord> records;
        std::string problem;
        // When the read itself fails, the parser is not run and the problem text stays empty, so
        // the finding ends with the file name. A language skipped here is left out of all later
        // text checks, which gives one finding instead of one for each key.
        if (!vfs::VFS::Instance().ReadFile(util::ToLower(file), bytes) ||
            lang::ReadStringTable(bytes.Data(), bytes.Size(), records, problem) != lang::StrTableRead::kOk) {
            AddError("Unreadable language file = " + file + (problem.empty() ? "" : ", " + problem));
            continue;
        }
        Language language{name, {}};
        // A key whose text is empty is left out and so counts as missing. Keys are turned into
        // lower-case UTF-8, the form IsTextKey and CheckText look them up in.
        for (const lang::StrRecord& record : records)
            if (!record.key.empty() && !record.text.empty())
                language.keys.insert(util::ToLower(util::WideToUtf8(record.key)));
        languages_.push_back(std::move(language));
    }
    // Sorting by name makes the order of the text findings independent of the order in which the
    // files were found.
    std::sort(languages_.begin(), languages_.end(),
              [](const Language& a, const Language& b) { return a.name < b.name; });
}

// One language with the key is enough: if "attic_title" is in english but not in german, the layer
// counts as a text and CheckText then reports german. With no language read, the answer is false
// for any text.
bool HOMAssetCheck::IsTextKey(const std::string& text) const
{
    const std::string key = util::ToLower(text);
    return std::any_of(languages_.begin(), languages_.end(),
                       [&key](const Language& language) { return language.keys.count(key) > 0; });
}

void HOMAssetCheck::CheckText(const std::string& key, const std::string& owner)
{
    // An empty key means that the table gives no text there, which is no finding.
    if (key.empty())
        return;
    // The lookup uses the lower-cased key, while the finding quotes it as the table spells it.
    const std::string lower = util::ToLower(key);
    for (const Language& language : languages_)
        if (!language.keys.count(lower))
            AddError("Missing text " + key + " in " + language.name + " for " + owner);
}

void HOMAssetCheck::CheckNamedAssets()
{
    // Table findings belong to no room, and ReportErrors writes them under "error". The languages
    // must have been read by now, as the localised sheets and the texts are checked against them.
    currentRoom_ = nullptr;
    CheckSpritePictures();
    CheckSounds();
    CheckInteractiveIcons();
    CheckTableTexts();
}

void HOMAssetCheck::CheckSpritePictures()
{
    ui::SpriteSet& sprites = ui::SpriteSet::Get();
    for (const std::string& name : sprites.Names()) {
        const ui::SpriteInstance* sprite = sprites.FindRecord(name);
        if (!sprite)
            continue;
        // A localised sheet lies in each language's folder.
        if (sprite->Has(ui::SpriteInstance::kLocalized)) {
            // For a sheet "ui/title.png" and the languages english and german, both
            // "english/ui/title.png" and "german/ui/title.png" must exist. With no language read,
            // a localised sprite gives no finding.
            for (const Language& language : languages_)
                if (!ContentExists(language.name + "/" + sprite->file))
                    AddError("Missing asset for Sprite = " + name + ", File = " + language.name + "/" + sprite->file);
        } else if (!ContentExists(sprite->file)) {
            AddError("Missing asset for Sprite = " + name + ", File = " + sprite->file);
        }
    }
}

void HOMAssetCheck::CheckSounds()
{
    // The entries can be listed only when the bank is an AudioSet; with another kind of bank, or
    // none, the cast gives null and the sounds are passed over without a finding.
    const auto* bank = dynamic_cast<const audio::AudioSet*>(audio::AudioManager::Get().GetAudio().GetSoundBank());
    if (!bank)
        return;
    for (const auto item : *bank)
        for (const audio::AudioSetEntry& entry : item.value->entries) {
            // The bank itself gives the entry's path, so no rule for building it is repeated here.
            const std::string path = bank->GetEntryPath(entry);
            if (!ContentExists(path))
                AddError("Missing asset for Sound = " + item.value->name + ", File = " + path);
        }
}

void HOMAssetCheck::CheckInteractiveIcons()
{
    for (const auto row : InteractiveItemData::Get().Records())
        for (const InteractiveItemVariant& variant : row.value->variants) {
            // Without this test an empty icon would lead to a lookup of the bare suffix.
            if (variant.icon.empty())
                continue;
            // An icon "take" needs the sprites "take" and "take_on". Only the sprite records are
            // looked up here, since CheckSpritePictures covers their picture files.
            for (const std::string& icon : {variant.icon, variant.icon + kPointedIconSuffix})
                if (!ui::SpriteSet::Get().FindRecord(icon))
                    AddError("Missing sprite = " + icon + " for the " + variant.type + " button of " + row.value->name);
        }
}

// The texts the tables give the player to read: items' names, tips and
// find messages, the chapters' cards, the goals' titles and steps, the
// journal's pages and the help's topics.
void HOMAssetCheck::CheckTableTexts()
{
    for (const auto row : ItemData::Get().Records()) {
        const ItemInfo& item = *row.value;
        CheckText(item.description, "item " + item.name);
        CheckText(item.tooltip, "item " + item.name);
        // The find messages are needed only by items that show them; the description and tooltip
        // above are checked for every item.
        if (!item.showFindMessage)
            continue;
        // The keys are built from the item's name. An item "coin" with a maximum of 5 needs
        // FOUND_ALL_coin, FIND_MORE_coin and FOUND_PARTIAL_coin; with a maximum of 1 it needs just
        // the first. Case does not matter in the lookup.
        CheckText("FOUND_ALL_" + item.name, "item " + item.name);
        if (item.maxQuantity > 1) {
            CheckText("FIND_MORE_" + item.name, "item " + item.name);
            CheckText("FOUND_PARTIAL_" + item.name, "item " + item.name);
        }
    }
    for (const ChapterInfo* chapter : ChapterData::Get().Chapters()) {
        // The name is the text key itself and also tells the reader of the finding which chapter
        // is meant; goal groups and help topics work the same way.
        CheckText(chapter->Name, "chapter " + chapter->Name);
        CheckText(chapter->Desc, "chapter " + chapter->Name);
    }
    for (const auto row : GoalData::Get().Records()) {
        CheckText(row.value->Name, "goal group " + row.value->Name);
        // A goal's key is its name with a suffix: "find_key" is looked up as "find_key_longdesc".
        for (const GoalInfo* goal : row.value->goals)
            CheckText(goal->Name + "_longdesc", "goal " + goal->Name);
    }
    for (const auto row : JournalData::Get().Records())
        for (const JournalPage& page : row.value->pages) {
            // The finding names the journal entry but not the page, so the missing key is what
            // tells its pages apart.
            CheckText(page.Title, "journal entry " + row.value->ID);
            CheckText(page.Body, "journal entry " + row.value->ID);
        }
    for (const HelpInfoSet* topic : HelpData::Get().Topics()) {
        CheckText(topic->Title, "help topic " + topic->Title);
        CheckText(topic->Text, "help topic " + topic->Title);
        // A topic's pages are checked besides its own text, and their findings carry the topic's
        // title.
        for (const HelpInfo* page : topic->pages)
            CheckText(page->Text, "help topic " + topic->Title);
    }
}

} // namespace hom
