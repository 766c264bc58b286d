#pragma once
// The player's story notebook: one journal per subgame of a profile, with a
// page for each journal record the story has added so far, in the order
// the records were first added. Actions, item combinations and the game
// layer add entries by record name; the journal screen opens it and turns
// its pages over the revealed entries; the profile record saves it as one
// chunk. Journals exist only once the game has switched them on.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "hom/save/profile_data.h"

namespace util {
class AbstractFile;
}
namespace vfs {
class FileData;
}

namespace hom {

class HOMJournalPage;
struct JournalInfo;

// The switch the game layer turns on once at start-up: from then on every
// new subgame record makes its journal through the policy object, and the
// profile record writes and reads journal chunks.
void EnableJournals();
bool JournalsEnabled();

class HOMJournal : public SubgameBlock {
public:
    static constexpr uint32_t kSaveTag = 0x484A5200;

    HOMJournal() = default;
    // Deletes the pages.
    ~HOMJournal() override;
    HOMJournal(const HOMJournal&) = delete;
    HOMJournal& operator=(const HOMJournal&) = delete;

    // The journal of the current profile's current subgame; null while
    // journals are off or there is no such subgame.
    static HOMJournal* GetCurrent();

    // Deletes every page; the current page index and group filter stay.
    virtual void Clear();
    // The journal chunk. Load starts from Clear and keeps the pages read
    // before a failure.
    virtual bool Load(vfs::FileData& buffer);
    virtual bool Save(util::AbstractFile& file) const;
    // Binds the pages to the journal screen's panel and shows the journal
    // at the named record's entry when that entry is revealed, else where
    // it stands; the blank page when no page is current.
    virtual void Open(const std::string& entryName, int32_t entryIndex);
    // Reveals the 1-based ranges ("3-4,1") of the record's entries, or all
    // of them for a new page with an empty list; null for an unknown record.
    virtual HOMJournalPage* AddEntry(const std::string& name, const std::string& ranges, bool makeCurrent);
    // The screen's story tab was closed: everything new has been seen.
    virtual void OnViewed();
    // One revealed entry back or on, across the pages of the group filter.
    virtual void PrevPage();
    virtual void NextPage();
    virtual void Update(float dt);
    virtual void RenderUnder(const math::Vec2& pos, float alpha);
    virtual void RenderOver(const math::Vec2& pos, float alpha);
    virtual void ShowPage(HOMJournalPage* page);
    // The page shown when the journal has none current: one per run.
    virtual HOMJournalPage* GetBlankPage();
    virtual uint32_t GetSaveTag() const { return kSaveTag; }
    virtual bool ClearsNewOnView() { return true; }

    // The profile record's block.
    bool WriteBlob(util::AbstractFile& file) const override { return Save(file); }
    bool ReadBlob(vfs::FileData& buffer) override { return Load(buffer); }
    uint32_t GetBlockTag() const override { return GetSaveTag(); }

    // The page of the named record, its index into outIndex when given;
    // null for a name the journal table does not hold or a record without
    // a page.
    HOMJournalPage* FindPage(const std::string& name, int32_t* outIndex) const;
    // 1-based position of the current entry among the revealed entries of
    // the pages that match the group filter, and their count; 0 and 0
    // without pages.
    void GetPageNumbers(int32_t& outCurrent, int32_t& outTotal) const;
    bool HasNewEntries(bool filtered) const;
    bool IsAtFirst() const;
    bool IsAtLast() const;
    bool HasPrev() const;
    bool HasNext() const;
    // Every new entry becomes seen.
    void MarkAllSeen();

    const std::vector<HOMJournalPage*>& GetPages() const { return pages; }
    int32_t GetCurrentPage() const { return currentPage; }
    void SetCurrentPage(int32_t index) { currentPage = index; }
    const std::string& GetGroupFilter() const { return groupFilter; }
    void SetGroupFilter(const std::string& filter) { groupFilter = filter; }
    // The last AddEntry revealed an entry.
    bool EntriesAdded() const { return entriesAdded; }

protected:
    // Through the registry by the record's Type, else the plain page.
    HOMJournalPage* MakePage(JournalInfo* info);
    bool ValidPage(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(pages.size()); }
    // The first (last) page that matches the group filter, or -1.
    int32_t FirstMatching() const;
    int32_t LastMatching() const;

    std::vector<HOMJournalPage*> pages; // owned
    int32_t currentPage = 0;
    std::string groupFilter;
    bool entriesAdded = false;

private:
    // One page block of the chunk; false fails the load.
    bool LoadPage(vfs::FileData& buffer);
};

} // namespace hom
