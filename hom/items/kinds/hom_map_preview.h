#pragma once
// The travel map's preview of the location under the pointer. The map owns
// it and tells it the hovered location; this base remembers the current and
// the previous location and asks for a refresh when the location changes.
// The game derives from it, draws the preview and binds its widget.
namespace ui {
class UIWidget;
}

namespace math {
struct Vec2;
}

namespace hom {

class HOMMapObj;
struct MapAreaInfo;

class HOMMapPreview {
public:
    explicit HOMMapPreview(HOMMapObj* owner) : owner_(owner) {}
    HOMMapPreview(const HOMMapPreview&) = delete;
    HOMMapPreview& operator=(const HOMMapPreview&) = delete;

    // --- Virtual operations, in slot order ------------------------------
    virtual ~HOMMapPreview() = default;
    virtual void Update(float) {}
    virtual void Render(const math::Vec2&, float) {}
    virtual void RenderOver(const math::Vec2&, float) {}
    // Attaches the preview's widget to a screen's widget tree.
    virtual void BindWidget(ui::UIWidget*) {}
    // Before the preview goes.
    virtual void UnbindWidget() {}
    virtual void Reload() {}
    virtual void OnLocationStarted(const MapAreaInfo*) {}
    virtual bool IsBusy() { return false; }
    // Shows the current location (none: nothing hovered).
    virtual void Refresh() = 0;

    // A new location (or the same one, forced) becomes the current one and
    // is shown; the one it replaces is kept as the previous location.
    void SetLocation(const MapAreaInfo* location, bool force);

    HOMMapObj* Owner() const { return owner_; }
    const MapAreaInfo* Current() const { return current_; }
    const MapAreaInfo* Previous() const { return previous_; }

private:
    HOMMapObj* owner_;                     // not owned
    const MapAreaInfo* current_ = nullptr;  // not owned
    const MapAreaInfo* previous_ = nullptr; // not owned
};

} // namespace hom
