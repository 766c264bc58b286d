#pragma once
// The travel map's preview of the area under the pointer, in the map
// screen's "map_preview": a widget of its own there cross-fades (0.25 s)
// from the picture shown to the next area's, its locked picture while the
// area is locked (its own when it has none). Leaving every area clears the
// picture only after a second, so that the pointer crossing a gap between
// two areas never blanks it; the same picture asked for again does
// nothing. The picture pans and zooms with the map. Main thread only.
#include <string>

#include "engine/math/counter.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "hom/items/kinds/hom_map_preview.h"

namespace hom {
class HOMMapState;
}

class WyrMapPreviewHelper : public ui::UIWidget {
public:
    static constexpr const char* kName = "__MAP_PREVIEW_HELPER_NAME";
    // The picture's name that asks for no picture.
    static constexpr const char* kNoPicture = "#";
    static constexpr float kFadeTime = 0.25f;
    static constexpr float kClearDelay = 1.0f;

    WyrMapPreviewHelper();
    ~WyrMapPreviewHelper() override;

    // A picture fades in next; an empty name clears after the delay.
    void SetPreviewImage(const std::string& name);
    // The map whose view the picture follows; null when detached.
    void SetMap(hom::HOMMapState* map) { map_ = map; }

    bool Tick(float dt) override;
    // The map's current view onto this widget.
    void ApplyMapView();

    bool IsFading() const { return fade_.remaining >= 0.0f; }
    float FadeProgress() const { return fade_.GetProgress(); }
    bool IsClearing() const { return clearDelay_.remaining >= 0.0f; }
    const std::string& FrontImage() const { return frontName_; }
    const std::string& BackImage() const { return backName_; }
    const std::string& PendingImage() const { return pending_; }

protected:
    // During a fade the picture shown over the widget at 1 - p and the next
    // one at p; else the picture shown.
    void DrawBackground() override;

private:
    void Load(ui::UISprite& sprite, std::string& slot, const std::string& name);
    void DrawPicture(ui::UISprite& sprite, float alpha);

    ui::UISprite front_;
    ui::UISprite back_;
    std::string frontName_;
    std::string backName_;
    math::Counter fade_;
    math::Counter clearDelay_;
    std::string pending_;
    hom::HOMMapState* map_ = nullptr; // not owned
};

class WyrMapPreview : public hom::HOMMapPreview {
public:
    explicit WyrMapPreview(hom::HOMMapState* map);
    ~WyrMapPreview() override;

    // The screen's "map_preview" gets its picture widget (made once).
    void BindWidget(ui::UIWidget* panel) override;
    void UnbindWidget() override;
    // The hovered area's picture, or none.
    void Refresh() override;
    // The picture follows the map's view.
    void Update(float dt) override;

    WyrMapPreviewHelper* Helper() const { return helper_; }

private:
    hom::HOMMapState* map_;                // not owned
    WyrMapPreviewHelper* helper_ = nullptr; // the widget tree's
};
