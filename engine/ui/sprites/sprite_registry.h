#pragma once
// What a UI sprite needs of the sprite sets: any image name is first looked
// up there as a sprite instance, and instance pages are loaded and let go
// through it. The sprite-set registry implements this and installs itself;
// until then the default finds no instances, so every sprite shows files.
#include <string>

#include "engine/ui/service_slot.h"

namespace ui {

struct SpriteInstance;

class SpriteRegistry : public ServiceSlot<SpriteRegistry> {
public:
    // Pixels pulled in from each edge of a texture window when insets are
    // in use.
    static constexpr float kTexelInset = 0.5f;

    virtual ~SpriteRegistry() = default;

    // The instance of that name (case ignored), or null.
    virtual SpriteInstance* FindInstance(const std::string& /*name*/) { return nullptr; }
    // Loads the instance's page unless it is loaded or failed before.
    virtual void LoadPage(SpriteInstance& /*instance*/) {}
    // Lets the page's texture data go; it loads again on its next use.
    virtual void ReleasePageData(SpriteInstance& /*instance*/) {}
    // After a change of language: the pages of localised sheets go, so that
    // they load again from the new language's folder.
    virtual void DropLocalizedPages() {}
};

} // namespace ui
