#pragma once
// The panel of an interface cutscene and the pictures of its widgets. The
// panel is a top-level panel of the UI manager, kept hidden; a widget's
// picture is drawn into a page of the texture atlas (AtlasCache) under the
// key of the widget's name followed by the panel's ("+children" added for
// a picture that holds the widget's children), so that every element that
// pictures the same widget of the same panel the same way shares one atlas
// entry.
// An entry's user value is the widget it pictures.
//
// When the panel, or a widget inside it, is destroyed the holder forgets
// the panel and tells its owner, which gives its pictures back: no atlas
// entry keeps drawing a widget that is gone. Main thread only.
#include <string>

#include "engine/math/vector.h"
#include "engine/render/atlas_cache.h"

namespace ui {
class UIWidget;
}

namespace cutscene {

class UICutscene;

class UICutsceneHolder {
public:
    explicit UICutsceneHolder(UICutscene* owner);
    virtual ~UICutsceneHolder();
    UICutsceneHolder(const UICutsceneHolder&) = delete;
    UICutsceneHolder& operator=(const UICutsceneHolder&) = delete;

    // --- In slot order -----------------------------------------------------
    // The atlas gives its page images back. These and UpdateAtlas leave an
    // atlas that was never made, or is gone at exit, alone.
    virtual void FreePages();
    // The atlas draws its pages again at the next update.
    virtual void Invalidate();
    // Shows the panel, draws it at the position and scale, hides it again.
    virtual void RenderPanel(const math::Vec2& position, float scale);
    // The atlas packs and draws its pages when something changed.
    virtual void UpdateAtlas();

    // The panel of the file: a top-level panel the UI manager knows, else
    // the one it loads; hidden once found. False when there is none.
    bool LoadPanel(const std::string& file);
    // The atlas entry of the named widget of the panel (the panel itself
    // or a descendant, case ignored) with one more reference, made when the
    // atlas has none; null without a panel or such a widget.
    AtlasCache::AtlasEntry* CapturePicture(const std::string& widgetName, bool withChildren);
    // The widget of that name in the panel, or null.
    ui::UIWidget* FindWidget(const std::string& widgetName) const;

    ui::UIWidget* panel = nullptr; // not owned

private:
    static void OnWidgetDestroyed(ui::UIWidget* widget, void* self, void* user);

    UICutscene* owner_;
};

// The rectangle a widget's picture covers, in screen fractions: the
// widget's own, or with children grown to hold every descendant.
void GetPictureRect(const ui::UIWidget& widget, bool withChildren, math::Vec2& min, math::Vec2& max);

} // namespace cutscene
