#pragma once
// The room item that draws the lines of a links minigame: any number of
// polylines, each drawn segment by segment with a textured line, on the
// item's own layer. Lines are added, moved, recoloured, switched to the
// alternate picture, hidden or removed by id; ids come from one counter
// shared by every links item of the program, so an id never names two
// lines. One line effect is kept per picture name (case ignored) for the
// item's whole life. The item covers the screen but is never hit: clicks
// and hover belong to the nodes drawn over it. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/vfx/lines/textured_line.h"
#include "hom/items/hom_item.h"

namespace hom {

class HOMItemLinks : public HOMItem {
public:
    struct LINK_DATA {
        int32_t id = 0;
        // The owner's own value; drawing ignores it.
        int32_t flag = 0;
        // ARGB, multiplied into the item's colour.
        uint32_t colour = 0xFFFFFFFFu;
        bool alternate = false;
        bool visible = true;
        // Drawn with this line effect instead of the main or alternate one.
        vfx::VFXTexturedLine* imageOverride = nullptr;
        std::vector<math::Vec2> points;
    };

    using HOMItem::HOMItem;
    ~HOMItemLinks() override;

    // The item's own Init, then the picture becomes the main line.
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void Tick(float dt) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool HitTest(const math::Vec2& point) override;
    void SetImage(const std::string& name) override;
    std::string GetKindName() const override { return "links"; }
    // The main line effect.
    void* GetKindData() override { return mainLine; }

    // --- The item's operations ----------------------------------------------------------
    virtual void ClearLinks();
    // An empty name does nothing.
    virtual void SetAltImage(const std::string& name);
    // The new line's id; 0, adding nothing, for fewer than two points.
    virtual int32_t AddLink(const std::vector<math::Vec2>& points, int32_t flag, uint32_t colour, bool alternate);
    virtual void RemoveLink(int32_t id);
    // Null or fewer than two points keep the points and change colour and
    // alternate flag only.
    virtual void UpdateLink(int32_t id, const std::vector<math::Vec2>* points, uint32_t colour, bool alternate);

    // The half width of the drawn lines, screen widths, for every cached effect.
    void SetLineWidth(float width);
    void SetLinkVisible(int32_t id, bool visible);
    // An empty name clears the override.
    void SetLinkImage(int32_t id, const std::string& name);
    // Null for an unknown id.
    LINK_DATA* FindLinkData(int32_t id) const;
    // The cached effect of the picture, made on first use; null when the
    // picture does not load.
    vfx::VFXTexturedLine* GetLine(const std::string& name);

    vfx::VFXTexturedLine* mainLine = nullptr;
    vfx::VFXTexturedLine* altLine = nullptr;
    // In the order they were added; drawing follows it.
    std::vector<LINK_DATA*> lineOrder;
    // Screen widths; -1 until set.
    float lineWidth = -1.0f;

private:
    // Keyed by lower-case picture name.
    std::map<std::string, std::unique_ptr<vfx::VFXTexturedLine>> lineImages_;
    std::map<int32_t, std::unique_ptr<LINK_DATA>> lines_;
};

} // namespace hom
