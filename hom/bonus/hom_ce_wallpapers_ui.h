#pragma once
// The wallpaper pages of the bonus area: the list "wallpaper_ce" of
// thumbnails and the viewer "wallpaper_popup", which shows one wallpaper
// large, starts at the picked one and makes the one it shows the desktop
// wallpaper. Both use the aspect of the player's desktop: the 16:9 pictures
// on a wide one, the 4:3 ones otherwise. Closing the viewer shows the list
// again.
#include <cstdint>
#include <string>

#include "engine/num/named_set.h"
#include "hom/bonus/hom_ce_content_data.h"
#include "hom/bonus/hom_ce_popup_base.h"

namespace ui {
class UIScrollList;
}

namespace hom {

class HOMCEWallpapersUI : public HOMCEPopupBase {
public:
    static constexpr const char* kName = "wallpaper_ce";
    static constexpr const char* kViewerName = "wallpaper_popup";

    std::string GetName() const override { return kName; }
    void OnLoaded(ui::UIWidget* root) override;
    // Lists the entries IsListed accepts; with none, the empty-list message
    // when the text table has one (and the list stays closed), else an
    // empty list opens. False without a list.
    bool OnShow(const std::string& text, void* object) override;

    // "1366_768" on a wide desktop, else "1024_768".
    virtual std::string GetResolutionTag();
    // 1 (16:9) on a wide desktop, else 0 (4:3).
    virtual int32_t GetAspectIndex();
    virtual bool IsAccessible(const CEContentInfo* entry) { return IsBonusContentAvailable(entry); }
    virtual bool IsListed(const CEContentInfo* entry) { return IsAccessible(entry); }

    // The item's thumbnail in all three states: its icon, or its locked
    // icon while it is not accessible.
    void FillItem(ui::UIWidget* itemWidget, WallpaperInfo* entry);
    // The entry-pick rule; an accessible entry opens the viewer at it.
    void OnItemClicked(WallpaperInfo* entry);

    num::NamedSet<WallpaperInfo*> listed{false, true, false};
    std::string resolutionTag;
    ui::UIScrollList* list = nullptr;

protected:
    // The list while the panel that holds it exists.
    ui::UIScrollList* List();
};

class HOMCEWallpaperPopupUI : public HOMCEWallpapersUI {
public:
    static constexpr const char* kConfirmButton = "wallpaper_confirm";

    std::string GetName() const override { return kViewerName; }
    // The list's binding, the confirm button; clicking the picture does
    // nothing.
    void OnLoaded(ui::UIWidget* root) override;
    // The list's entries, scrolled to the entry given as the object.
    bool OnShow(const std::string& text, void* object) override;
    // Shows the list again.
    void Close() override;
    // The same once the viewer is hidden without having been asked to
    // close (the back key hides the top popup at once).
    void OnClosed() override;
    bool IsListed(const CEContentInfo* entry) override { return IsAccessible(entry); }

    // Makes the wallpaper in view the desktop's, in the current aspect;
    // tells the player whether that worked.
    void OnConfirm();

private:
    static void OnConfirmClick(void* self, int32_t event, ui::UIWidget* widget);

    bool closeAsked_ = false;
};

} // namespace hom
