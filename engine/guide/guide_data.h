#pragma once
// The strategy guide's three design tables: its entries (pages), read from
// "infos/guide_entries.lua" (GuideEntries), its chapters, from
// "infos/guide_chapters.lua" (GuideChapters), and its pictures grouped in
// image sets, from "infos/guide_images.lua" (GuideImages). Names are found
// without regard to case.
//
// An entry's Text is its body: pieces cut at ",", ";" and "|" (no quoting;
// a separator inside brackets cuts too), each one line. A piece of the form
// "text[target:argument]" is a link that the guide follows when the line is
// clicked: "See the well[page:well_entry]" or "Look[set:garden[2]]".
//
// Only the entry table is read again by "Reload scripts"; the screens that
// point at its entries and body lines let go of them on reloading and find
// their entry again by name on reloaded. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/num/notify_event.h"
#include "engine/script/state_data_abstract.h"

namespace guide {

// One line of an entry's body; a link when target or argument is set.
struct GuideBodyText {
    // One piece of a body text (already cut and trimmed): the text before
    // its first "[" (found after the first character, with a "]" after it),
    // and from the part inside the brackets, cut at ":", the target and the
    // argument. A piece without such brackets is all text.
    static GuideBodyText Parse(const std::string& piece);

    bool IsLink() const { return !target.empty() || !argument.empty(); }

    std::string text;
    std::string target;
    std::string argument;
};

// The body lines of a whole text, in order.
std::vector<GuideBodyText> ParseBodyText(const std::string& text);

struct GuideEntryInfo {
    GuideEntryInfo() = default;
    GuideEntryInfo(const GuideEntryInfo&) = delete;
    GuideEntryInfo& operator=(const GuideEntryInfo&) = delete;

    std::string name;
    std::string chapter;
    std::string layout;
    std::string title;
    std::string text;
    std::string image;
    std::string caption;
    std::string thumbnails;   // the image set shown as the page's thumbnails
    std::string locationInfo; // where in the game the entry applies
    std::string locationData; // when it applies
    std::string customData;   // kept for derived code
    std::string appData;      // kept for derived code
    // Parsed from text once the table is read; list rows point at these.
    std::vector<GuideBodyText> body;
};

struct GuideChapterInfo {
    std::string name;
    std::string image; // shown for the chapter in the table of contents
};

struct GuideImageInfo {
    std::string image; // the picture, also the record's key
    std::string caption;
};

struct GuideImageSet {
    // The position of the record (by identity), or the fallback.
    int32_t IndexOf(const GuideImageInfo* info, int32_t fallback) const;
    // The position of the first picture of that name (case ignored), or the
    // fallback.
    int32_t IndexOfImage(const std::string& imageName, int32_t fallback) const;
    int32_t Count() const { return static_cast<int32_t>(images.size()); }

    std::string name;
    std::vector<GuideImageInfo*> images; // file order; owned by the image table
};

class GuideEntryData : public script::StateDataAbstract<GuideEntryInfo> {
public:
    static constexpr const char* kFile = "infos/guide_entries.lua";
    static constexpr const char* kTable = "GuideEntries";

    // The program's table, read at first use.
    static GuideEntryData& Get();
    // The program's table while it exists: null before its first use and
    // once it is destroyed at exit.
    static GuideEntryData* Existing();

    GuideEntryData();
    ~GuideEntryData() override;

    // Reads the file again in place of the entries ("Reload scripts"):
    // reloading fires first, while the old entries still live, and
    // reloaded once the new ones are read.
    void Reload();

    // Every entry in file order.
    const std::vector<GuideEntryInfo*>& GetAll() const { return ordered_; }
    // The layouts the entries name, each once (case ignored), in the order
    // of first use and spelled as first used.
    const std::vector<std::string>& GetLayoutNames() const { return layoutNames_; }
    // The entry after (before) the given one in file order; null at either
    // end, for an entry not in the table, and, unless anyChapter, when the
    // neighbour belongs to another chapter.
    GuideEntryInfo* GetNextInChapter(const GuideEntryInfo* entry, bool anyChapter) const;
    GuideEntryInfo* GetPrevInChapter(const GuideEntryInfo* entry, bool anyChapter) const;
    // The first entry of the chapter (case ignored); of the file for an
    // empty name; null when there is none.
    GuideEntryInfo* GetFirstOfChapter(const std::string& chapter) const;

    num::NotifyEvent<GuideEntryData> reloading;
    num::NotifyEvent<GuideEntryData> reloaded;

protected:
    void LoadData() override;
    void ReadEntry(const luaplus::Value& entry) override;

private:
    GuideEntryInfo* Neighbour(const GuideEntryInfo* entry, int32_t step, bool anyChapter) const;

    std::vector<GuideEntryInfo*> ordered_;
    std::vector<std::string> layoutNames_;
};

class GuideChapterData : public script::StateDataAbstract<GuideChapterInfo> {
public:
    static constexpr const char* kFile = "infos/guide_chapters.lua";
    static constexpr const char* kTable = "GuideChapters";

    static GuideChapterData& Get();

    GuideChapterData();
    ~GuideChapterData() override;

    // Reads the file again. Screens point at the chapters, so nothing of
    // the program calls it while a guide is open; "Reload scripts" leaves
    // this table alone.
    void Load() { Build(); }

    // Every chapter in file order (the order of the table of contents), a
    // chapter that repeats a name included.
    const std::vector<GuideChapterInfo*>& GetAll() const { return ordered_; }

protected:
    void LoadData() override;
    void ReadEntry(const luaplus::Value& entry) override;

private:
    std::vector<GuideChapterInfo*> ordered_;
    std::vector<std::unique_ptr<GuideChapterInfo>> repeated_; // names taken already
};

class GuideImageData : public script::StateDataAbstract<GuideImageInfo> {
public:
    static constexpr const char* kFile = "infos/guide_images.lua";
    static constexpr const char* kTable = "GuideImages";

    static GuideImageData& Get();

    GuideImageData();
    ~GuideImageData() override;

    // As GuideChapterData::Load.
    void Load() { Build(); }

    // The image set of that name (case ignored), or null.
    GuideImageSet* FindSet(const std::string& name) const;
    const num::NamedSet<GuideImageSet*>& Sets() const { return sets_; }

protected:
    void LoadData() override;
    void ReadEntry(const luaplus::Value& entry) override;

private:
    num::NamedSet<GuideImageSet*> sets_{true, true, false};
    // Rows that repeat a picture: listed in their sets, not found by name.
    std::vector<std::unique_ptr<GuideImageInfo>> repeated_;
};

} // namespace guide
