#pragma once
// One page of the journal: the entries of one journal record, each hidden,
// revealed and new, or revealed and seen, with the entry on show and the
// widgets it fills. Pages are made through the page-kind registry, keyed by
// the record's Type; a record without a registered kind gets a plain page.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"

namespace ui {
class UIWidget;
}
namespace util {
class AbstractFile;
}
namespace vfs {
class FileData;
}

namespace hom {

class HOMJournal;
class JournalLayout;
struct JournalInfo;
struct JournalPage;

class HOMJournalPage {
public:
    static constexpr uint32_t kSaveTag = 0x484A4500;
    // Entry states; any state above kHidden counts as revealed.
    static constexpr int32_t kHidden = 0;
    static constexpr int32_t kNew = 1;
    static constexpr int32_t kSeen = 2;

    // Every entry of the record starts hidden.
    HOMJournalPage(HOMJournal* owner, JournalInfo* info);
    virtual ~HOMJournalPage() = default;
    HOMJournalPage(const HOMJournalPage&) = delete;
    HOMJournalPage& operator=(const HOMJournalPage&) = delete;

    // The page record: tag, current entry, entry count, one state each. A
    // record of another entry count is taken as far as it goes, with a
    // warning; false on a bad tag or a short read, the page unchanged.
    virtual bool Load(vfs::FileData& buffer);
    virtual bool Save(util::AbstractFile& file) const;
    // Remembers the panel and finds "title", "body", "image" and "caption"
    // in it.
    virtual void BindWidgets(ui::UIWidget* panel);
    // The current entry into its layout, or into the default widgets.
    virtual void Show();
    virtual void Update(float /*dt*/) {}
    virtual void RenderUnder(const math::Vec2& /*pos*/, float /*alpha*/) {}
    virtual void RenderOver(const math::Vec2& /*pos*/, float /*alpha*/) {}
    virtual uint32_t GetSaveTag() const { return kSaveTag; }

    // An empty filter, a page without groups, or one of its groups (case
    // ignored).
    bool MatchesGroup(const std::string& filter) const;
    bool IsAtFirstEntry() const;
    // Also true for a record without entries.
    bool IsAtLastEntry() const;
    // The current entry's index, or with countRevealed the number of
    // revealed entries before it.
    int32_t GetEntryNumber(bool countRevealed) const;
    int32_t CountNew() const;
    int32_t CountRevealed() const;
    // The first (last) revealed entry becomes current and seen; entry 0
    // when none is revealed.
    void SelectFirstEntry();
    void SelectLastEntry();
    // To the nearest revealed entry before (after) the current one, which
    // is then seen; false, the current entry kept, when there is none.
    bool PrevEntry();
    bool NextEntry();
    // Hidden entries from..to (0-based, inclusive, clamped to the record)
    // become new; how many did.
    int32_t RevealRange(int32_t from, int32_t to);
    // The layout the entry names (null for none or an unknown one) becomes
    // the only one on show; without one the default widgets are found again.
    void SelectLayout(const JournalPage& entry);
    void MarkAllSeen();

    int32_t GetEntryCount() const { return static_cast<int32_t>(states.size()); }
    bool IsRevealed(int32_t entry) const;
    int32_t GetState(int32_t entry) const;
    void SetCurrentEntry(int32_t entry) { currentEntry = entry; }
    int32_t GetCurrentEntry() const { return currentEntry; }
    HOMJournal* GetJournal() const { return journal; }
    JournalInfo* GetInfo() const { return info; }
    JournalLayout* GetLayout() const { return layout; }
    const std::vector<std::string>& GetGroups() const { return groups; }

protected:
    HOMJournal* journal;
    JournalInfo* info; // the design table's; not owned
    JournalLayout* layout = nullptr;
    std::vector<std::string> groups;
    ui::UIWidget* panel = nullptr;
    ui::UIWidget* title = nullptr;
    ui::UIWidget* body = nullptr;
    ui::UIWidget* image = nullptr;
    ui::UIWidget* caption = nullptr;
    int32_t currentEntry = 0;
    std::vector<int32_t> states;

private:
    void FindDefaultWidgets();
    // Index of the first revealed entry after `from` (before it with
    // step -1), or -1.
    int32_t FindRevealed(int32_t from, int32_t step) const;
};

using JournalPageFactory = num::MetaFactory2<HOMJournalPage, HOMJournal*, JournalInfo*>;

// The page kinds by record Type; the framework registers none.
JournalPageFactory& GetJournalPageFactory();
// The plain page.
HOMJournalPage* CreateJournalPage(HOMJournal* owner, JournalInfo* info);

} // namespace hom
