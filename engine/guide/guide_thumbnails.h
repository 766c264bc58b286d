#pragma once
// The page's strip of thumbnails: the page panel's slots "thumbnail_1",
// "thumbnail_2" ... (each with "thumbnail_<n>_image" and
// "thumbnail_<n>_caption") show the pictures of the entry's image set; a
// click on one shows the picture popup at that picture.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/guide/guide_widget_hooks.h"

namespace ui {
class UIWidget;
}

namespace guide {

struct GuideImageInfo;
struct GuideImageSet;
class GuideUIPage;

class GuideThumbnailSet {
public:
    struct ThumbnailSlot {
        ui::UIWidget* slot = nullptr;
        ui::UIWidget* image = nullptr;
        ui::UIWidget* caption = nullptr;
        GuideImageInfo* info = nullptr;
    };

    explicit GuideThumbnailSet(GuideUIPage* page) : page_(page) {}
    virtual ~GuideThumbnailSet();
    GuideThumbnailSet(const GuideThumbnailSet&) = delete;
    GuideThumbnailSet& operator=(const GuideThumbnailSet&) = delete;

    // Finds the slots in the page's panel, up to the first number missing;
    // once.
    virtual void Init();
    // Slot i shows picture i of the set, or is hidden; null hides them all.
    virtual void SetImageSet(GuideImageSet* set);
    virtual void OnThumbnailClicked(int32_t event, ui::UIWidget* sender);
    // A left-button release (14) on a slot with a picture: the page's
    // manager shows the popup at that picture.
    virtual void OnThumbnailEvent(ThumbnailSlot& slot, int32_t event);

    // The set of that name, or none.
    void SetImageSetByName(const std::string& name);
    GuideImageSet* GetImageSet() const { return set_; }
    const std::vector<std::unique_ptr<ThumbnailSlot>>& GetSlots() const { return slots_; }

private:
    GuideWidgetHooks hooks_;
    GuideUIPage* page_;
    GuideImageSet* set_ = nullptr;
    std::vector<std::unique_ptr<ThumbnailSlot>> slots_;
};

} // namespace guide
