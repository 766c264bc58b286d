/*
 * Turns the rows of three script tables into guide entries, chapters and pictures, and answers
 * look-ups by name, file order and image set. Each table builds itself in its constructor:
 * LoadData empties the lists and calls LoadTable, and ReadEntry makes a record from one row or
 * turns the row away. The ordered lists and the image sets hold plain pointers to records kept
 * elsewhere, so they are emptied before a new read. Entry bodies are parsed only once all rows are
 * in, because a later row can lengthen an earlier entry's text.
 */
#include "engine/guide/guide_data.h"

#include "engine/script/lua_readers.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"

namespace guide {

namespace {

constexpr const char* kLog = "guide_data";
// Cuts both the body text into lines and a picture's "Sets" value into set names.
constexpr const char* kListSeparators = ",;|";

// Set only for the table inside Get; a GuideEntryData constructed elsewhere does not show up here.
GuideEntryData* g_entries = nullptr; // the program's table while it exists

// A missing key reads as an empty string, so the row readers test for empty and need no separate
// case for absent.
std::string Text(const luaplus::Value& row, const char* key) { return script::GetString(row, key, ""); }

} // namespace

// --- Body text ------------------------------------------------------------------------

GuideBodyText GuideBodyText::Parse(const std::string& piece)
{
    GuideBodyText line;
    std::string inside;
    util::SplitBrackets(piece, line.text, inside, '[', ']');
    // Without bracket content the target and argument stay empty, which is what makes IsLink
    // false.
    if (inside.empty())
        return line;
    // "page:well_entry" gives the target "page" and the argument "well_entry". Parts after the
    // second are dropped: "page:a:b" gives the argument "a".
    const std::vector<std::string> parts = util::Tokenize(inside, ":");
    if (!parts.empty())
        line.target = parts[0];
    if (parts.size() > 1)
        line.argument = parts[1];
    return line;
}

std::vector<GuideBodyText> ParseBodyText(const std::string& text)
{
    std::vector<GuideBodyText> lines;
    // "Intro;See the well[page:well_entry]|End" gives three lines, of which only the middle one is
    // a link.
    for (const std::string& piece : util::Tokenize(text, kListSeparators))
        lines.push_back(GuideBodyText::Parse(piece));
    return lines;
}

// --- Image sets -----------------------------------------------------------------------

int32_t GuideImageSet::IndexOf(const GuideImageInfo* info, int32_t fallback) const
{
    // Compares addresses, so two rows that name the same picture have positions of their own.
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i] == info)
            return static_cast<int32_t>(i);
    return fallback;
}

int32_t GuideImageSet::IndexOfImage(const std::string& imageName, int32_t fallback) const
{
    // Each pointer is followed here, so a set must never hold null; ReadEntry adds only records it
    // has just made.
    for (size_t i = 0; i < images.size(); ++i)
        if (util::EqualsNoCase(images[i]->image, imageName))
            return static_cast<int32_t>(i);
    return fallback;
}

// --- Entries ---------------------------------------------------------------------------

GuideEntryData& GuideEntryData::Get()
{
    // The pointer goes before the table does.
    static struct Holder {
        // The member table is fully built before this body runs, so Existing still answers null
        // during the first read of the file.
        Holder() { g_entries = &table; }
        ~Holder() { g_entries = nullptr; }
        GuideEntryData table;
    } holder;
    return holder.table;
}

GuideEntryData* GuideEntryData::Existing() { return g_entries; }

GuideEntryData::GuideEntryData() { Build(); }

GuideEntryData::~GuideEntryData() = default;

void GuideEntryData::Reload()
{
    // Listeners have to let go of entries and body lines during this call, since Build then
    // replaces the records behind those pointers.
    reloading.Notify(this);
    Build();
    reloaded.Notify(this);
}

// The entry is searched for by address and followed only once found, so null or a pointer from
// before a reload gives null. Only the direct neighbour is looked at: with chapters A, B, A in
// file order, the first entry has no next one in its chapter.
GuideEntryInfo* GuideEntryData::Neighbour(const GuideEntryInfo* entry, int32_t step, bool anyChapter) const
{
    for (size_t i = 0; i < ordered_.size(); ++i) {
        if (ordered_[i] != entry)
            continue;
        // With five entries, stepping 1 from index 4 gives 5, and stepping -1 from 0 gives the
        // largest size_t; the one comparison below catches both ends. From index 3, -1 wraps round
        // to 2 as intended.
        const size_t at = i + static_cast<size_t>(step); // wraps past the end for -1 at 0
        if (at >= ordered_.size())
            return nullptr;
        GuideEntryInfo* neighbour = ordered_[at];
        return anyChapter || util::EqualsNoCase(neighbour->chapter, entry->chapter) ? neighbour : nullptr;
    }
    return nullptr;
}

GuideEntryInfo* GuideEntryData::GetNextInChapter(const GuideEntryInfo* entry, bool anyChapter) const
{
    return Neighbour(entry, 1, anyChapter);
}

GuideEntryInfo* GuideEntryData::GetPrevInChapter(const GuideEntryInfo* entry, bool anyChapter) const
{
    return Neighbour(entry, -1, anyChapter);
}

GuideEntryInfo* GuideEntryData::GetFirstOfChapter(const std::string& chapter) const
{
    if (ordered_.empty())
        return nullptr;
    if (chapter.empty())
        return ordered_.front();
    for (GuideEntryInfo* entry : ordered_)
        if (util::EqualsNoCase(entry->chapter, chapter))
            return entry;
    return nullptr;
}

void GuideEntryData::LoadData()
{
    ordered_.clear();
    layoutNames_.clear();
    LoadTable(kFile, kTable, true);
    // Waits for the whole table, since continuation rows still add to the text while it is read.
    // List rows point into body, so it must not be changed while they are shown.
    for (GuideEntryInfo* entry : ordered_) {
        if (!entry->text.empty())
            entry->body = ParseBodyText(entry->text);
        if (!util::ContainsNoCase(layoutNames_, entry->layout))
            layoutNames_.push_back(entry->layout);
    }
}

void GuideEntryData::ReadEntry(const luaplus::Value& row)
{
    const std::string name = Text(row, "Name");
    if (name.empty())
        return;
    // A second row of a name continues the first one's text; its other
    // keys are not read.
    if (GuideEntryInfo* existing = Find(name)) {
        const std::string more = Text(row, "Text");
        // "|" is one of the body separators, so the added text starts a line of its own: "One" and
        // then "Two" become "One|Two", two lines.
        if (!more.empty())
            existing->text += (existing->text.empty() ? "" : "|") + more;
        return;
    }
    auto* entry = new GuideEntryInfo();
    entry->name = name;
    entry->chapter = Text(row, "Chapter");
    entry->layout = Text(row, "Layout");
    entry->title = Text(row, "Title");
    entry->text = Text(row, "Text");
    entry->image = Text(row, "Image");
    entry->caption = Text(row, "Caption");
    entry->thumbnails = Text(row, "Thumbnails");
    entry->locationInfo = Text(row, "LocationInfo");
    entry->locationData = Text(row, "LocationData");
    entry->customData = Text(row, "CustomData");
    entry->appData = Text(row, "AppData");
    // A row turned away leaves no record, so a later row of the same name is read as a new entry
    // and not as a continuation.
    if (entry->chapter.empty() || entry->layout.empty()) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Invalid guide entry data " << name
                                         << ": contains empty name, chapter or layout!!";
        delete entry;
        return;
    }
    // Only an entry that AddRecord accepts joins the file order, which keeps GetAll and look-ups
    // by name in step.
    if (AddRecord(name, entry))
        ordered_.push_back(entry);
}

// --- Chapters --------------------------------------------------------------------------

GuideChapterData& GuideChapterData::Get()
{
    static GuideChapterData table;
    return table;
}

GuideChapterData::GuideChapterData() { Build(); }

GuideChapterData::~GuideChapterData() = default;

void GuideChapterData::LoadData()
{
    // The order list points into repeated_ as well, so it is emptied before those records are
    // destroyed.
    ordered_.clear();
    repeated_.clear();
    LoadTable(kFile, kTable, true);
}

void GuideChapterData::ReadEntry(const luaplus::Value& row)
{
    const std::string name = Text(row, "Name");
    if (name.empty())
        return;
    auto chapter = std::make_unique<GuideChapterInfo>();
    chapter->name = name;
    chapter->image = Text(row, "Image");
    // Taken now because the unique_ptr gives the record away in either branch below, while the
    // order list still needs its address.
    GuideChapterInfo* kept = chapter.get();
    // A repeated name still takes its place in the contents; the name keeps
    // answering the first chapter.
    if (Find(name)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << kFile << ": entry " << EntryPosition() << " repeats the chapter name "
                                         << name << "; look-ups by name keep the first chapter";
        repeated_.push_back(std::move(chapter));
    } else if (!AddRecord(name, chapter.release())) {
        return;
    }
    ordered_.push_back(kept);
}

// --- Images ----------------------------------------------------------------------------

GuideImageData& GuideImageData::Get()
{
    static GuideImageData table;
    return table;
}

GuideImageData::GuideImageData() { Build(); }

GuideImageData::~GuideImageData() = default;

GuideImageSet* GuideImageData::FindSet(const std::string& name) const
{
    // An empty name means no set and is not looked up.
    return name.empty() ? nullptr : sets_.Find(name);
}

void GuideImageData::LoadData()
{
    // The sets point at records in repeated_, so they go first.
    sets_.Clear();
    repeated_.clear();
    LoadTable(kFile, kTable, true);
}

void GuideImageData::ReadEntry(const luaplus::Value& row)
{
    const std::string setNames = Text(row, "Sets");
    const std::string imageName = Text(row, "Image");
    if (setNames.empty() || imageName.empty())
        return;
    auto image = std::make_unique<GuideImageInfo>();
    image->image = imageName;
    image->caption = Text(row, "Caption");
    // One picture may be in several sets: "garden;well" lists the same record in both. A set comes
    // into being with the first row that names it and takes that row's spelling.
    for (const std::string& setName : util::Tokenize(setNames, kListSeparators)) {
        GuideImageSet* set = sets_.Find(setName);
        if (!set) {
            set = new GuideImageSet();
            set->name = setName;
            sets_.Add(setName, set);
        }
        // The address stays good when the unique_ptr is moved or released below, since the record
        // itself does not move.
        set->images.push_back(image.get());
    }
    // The sets list the row whatever its name, so a row that repeats a
    // picture stays alive with them; the name keeps answering the first.
    if (Find(imageName)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << kFile << ": entry " << EntryPosition() << " repeats the image "
                                         << imageName << "; look-ups by name keep the first row";
        repeated_.push_back(std::move(image));
        return;
    }
    AddRecord(imageName, image.release());
}

} // namespace guide
