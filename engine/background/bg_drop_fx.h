#pragma once
// Drops placed in a background scene (vfx_drops.h): the element "VFXDrop",
// saved, loaded, ticked, drawn and layered with the scene's other elements.
// Its rectangle follows the drops' bounds. Main thread only.
#include <memory>
#include <string>

#include "engine/background/bg_element.h"
#include "engine/vfx/drops/vfx_drops.h"

namespace background {

class BGDropFX : public BGElement {
public:
    static constexpr const char* kTypeName = "VFXDrop";
    // The background editor's key of its brush: the digit 7.
    static constexpr int32_t kEditorKey = 55;

    explicit BGDropFX(BGScene* owner);

    static std::unique_ptr<BGElement> Create(BGScene* scene);

    void Render(const math::Vec2& view, float zoom) override;
    void RenderBounds(const math::Vec2& view, float zoom) override;
    void Tick(float dt) override;
    void Read(const luaplus::Value& table) override;
    void Write(script::WriteLua& writer) const override;
    // The rectangle becomes the drops' bounds.
    void UpdateRadius() override;
    std::string GetResourceName() const override { return drops.name; }
    void CopyFrom(const BGElement& other) override;
    void SetResourceName(const std::string& name) override { drops.name = name; }

    vfx::VFXDrops drops;
};

} // namespace background
