/*
 * Passes the scene's calls on to a VFXDrops object and sets the element's rectangle from the
 * bounds that object reports. Create is a factory that returns a new element for the given scene.
 */
#include "engine/background/bg_drop_fx.h"

#include "engine/background/bg_scene.h"

namespace background {

BGDropFX::BGDropFX(BGScene* owner) : BGElement(owner)
{
    kind = kRegistered;
    typeName = kTypeName;
}

std::unique_ptr<BGElement> BGDropFX::Create(BGScene* scene) { return std::make_unique<BGDropFX>(scene); }

void BGDropFX::Render(const math::Vec2& view, float zoom) { drops.Render(view, zoom); }

void BGDropFX::RenderBounds(const math::Vec2& view, float zoom)
{
    BGElement::RenderBounds(view, zoom);
    drops.RenderDebug(view);
}

void BGDropFX::Tick(float dt) { drops.Update(dt); }

void BGDropFX::Read(const luaplus::Value& table)
{
    BGElement::Read(table);
    drops.Load(table, scene ? scene->GetPath() : std::string());
    // Must follow the load: it replaces whatever Pos and Size the base read left with the bounds
    // of the drops just loaded.
    UpdateRadius();
}

void BGDropFX::Write(script::WriteLua& writer) const
{
    BGElement::Write(writer);
    drops.Save(writer);
}

void BGDropFX::UpdateRadius()
{
    math::Vec2 lo, hi;
    drops.GetBounds(lo, hi);
    Pos = lo;
    Size = hi - lo;
    BGElement::UpdateRadius();
}

void BGDropFX::CopyFrom(const BGElement& other)
{
    BGElement::CopyFrom(other);
    if (const auto* source = dynamic_cast<const BGDropFX*>(&other))
        drops.CopyFrom(source->drops);
}

} // namespace background
