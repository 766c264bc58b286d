#pragma once
// The strategy guide: its three screens (table of contents, page, picture
// popup), kept by layout name, and the stack of the screens now shown (the
// last is the top). Notify (layout name, argument) is the one way to show a
// screen; clicked body links reach OpenLink while a screen is shown. Games
// derive from it to choose availability, links and how screens are shown;
// the game opens it once its data are loaded, ticks it while a screen is
// shown and closes it at shut-down. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/guide/guide_ui.h"
#include "engine/num/named_set.h"

namespace ui {
class UIWidget;
}

namespace guide {

struct GuideBodyText;
struct GuideChapterInfo;
struct GuideEntryInfo;

class GuideManager {
public:
    // One screen, owned.
    struct GuideSet {
        std::unique_ptr<GuideUI> ui;
    };

    GuideManager();
    // Closes what is open and deletes the screens.
    virtual ~GuideManager();
    GuideManager(const GuideManager&) = delete;
    GuideManager& operator=(const GuideManager&) = delete;

    // --- Virtual operations, in slot order ---------------------------------------

    virtual std::string GetTOCLayoutName() { return "guide_toc"; }
    virtual std::string GetPageLayoutName() { return "guide_page"; }
    virtual std::string GetPopupLayoutName() { return "guide_popup"; }
    // The page lists the entry's parsed body lines rather than its text.
    virtual bool UseBodyLines() { return true; }
    // The page shows the entry's image set as thumbnails.
    virtual bool UseThumbnails() { return true; }
    // Makes the three screens (a layout that cannot be found is left out)
    // and follows body links from now on.
    virtual void Open();
    // Stops following links, closes every screen and deletes them; the
    // panels stay with the UI manager.
    virtual void Close();
    // Ticks the shown screens from the top down and hides each that asked
    // to close.
    virtual void Update(float seconds);
    // Shows the screen of that layout name with the argument; false when
    // there is none or it has nothing to show.
    virtual bool Notify(const std::string& layoutName, const std::string& argument);
    // While the application runs, hides every shown screen; in any case
    // empties the list of shown screens.
    virtual void CloseAll();
    // Shows (in front of every panel, on top of the shown screens) or hides
    // the screen's panel.
    virtual void ShowUI(GuideUI* screen, bool show);
    // Full brightness when on, half when off.
    virtual void HighlightButton(GuideUI* owner, ui::UIWidget* button, bool on);
    // A clicked body link; nothing here.
    virtual void OpenLink(const std::string& target, const std::string& argument);
    // The entry's neighbour in its chapter, when the entry is available.
    virtual GuideEntryInfo* GetNextEntry(const GuideEntryInfo* entry);
    virtual GuideEntryInfo* GetPrevEntry(const GuideEntryInfo* entry);
    virtual bool IsChapterNameAvailable(const std::string& chapterName);
    virtual bool IsEntryAvailable(const GuideEntryInfo* entry);
    virtual bool IsChapterAvailable(const GuideChapterInfo* chapter);
    // Around the page's moves to another entry.
    virtual void OnBeforeEntryChange(GuideUI* /*screen*/) {}
    virtual void OnAfterEntryChange(GuideUI* /*screen*/) {}
    // A new screen of the kind on the panel of that layout name (a top-level
    // panel of that name, else "ui/" + name + ".ui"), initialised and kept;
    // null when there is one already, no panel or no such kind.
    virtual GuideUI* CreateUI(const std::string& layoutName, const std::string& kind);

    // --- Queries -----------------------------------------------------------------

    bool IsOpen() const { return open_; }
    // True while CloseAll hides the screens: nothing is shown again meanwhile.
    bool IsClosingAll() const { return closingAll_; }
    // The shown screens, the top last.
    const std::vector<GuideUI*>& GetActive() const { return active_; }
    // The screen of that layout name, or null.
    GuideUI* FindUI(const std::string& layoutName) const;

protected:
    // Puts the screen on top of the shown screens, or takes it off them;
    // for kinds of guide that show screens their own way.
    void MarkShown(GuideUI* screen, bool shown);

private:
    static void OnBodyText(GuideBodyText* line, void* self, void* user);

    num::NamedSet<GuideSet*> screens_{true, true, false}; // by layout name
    std::vector<GuideUI*> active_;
    bool open_ = false;
    bool closingAll_ = false;
};

} // namespace guide
