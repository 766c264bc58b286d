/*
 * Ties an element to a simulated body that SoftbodyMaker creates. Read, ResetState and outside
 * callers go through SetResourceName, which replaces the body and loads it; Tick then advances it
 * and copies its rotation back, and Render passes it the element's look and place. The body can be
 * null, so each method that uses it checks first.
 */
#include "engine/background/bg_softbody.h"

#include "engine/background/bg_scene.h"
#include "engine/math/colour.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "platform/luaplus/lua_value.h"

namespace background {

namespace {

constexpr float kInitialSize = 0.1f;

} // namespace

BGSoftbody::BGSoftbody(BGScene* owner) : BGElement(owner)
{
    kind = kSoftbody;
    // A stand-by size that holds until a body loads and brings its own.
    Size = math::Vec2(kInitialSize, kInitialSize);
}

void BGSoftbody::Render(const math::Vec2& view, float zoom)
{
    if (!body)
        return;
    body->colour = math::MakeARGB(1.0f, 1.0f, 1.0f, Alpha);
    body->additive = Additive;
    body->position = Pos;
    body->Draw(view, zoom);
}

void BGSoftbody::RenderBounds(const math::Vec2& view, float zoom)
{
    BGElement::RenderBounds(view, zoom);
    if (!body)
        return;
    body->position = Pos;
    body->DrawDebug(view, zoom);
}

void BGSoftbody::Tick(float dt)
{
    if (!body)
        return;
    // The body's position is set before each use, because Tick and the drawing methods give it
    // different values.
    body->position = ScreenCenter(scene->GetView(), scene->GetZoom());
    body->Update(dt);
    Rotation = body->GetRotation();
}

void BGSoftbody::Read(const luaplus::Value& table)
{
    BGElement::Read(table);
    Softbody = script::GetString(table, "Softbody", "");
    // The saved values are what ResetState returns to after Alpha or Additive has been changed.
    Alpha = savedAlpha = script::GetFloat(table, "Alpha", 1.0f);
    Additive = savedAdditive = script::GetBool(table, "Additive", false);
    SetResourceName(Softbody);
}

void BGSoftbody::Write(script::WriteLua& writer) const
{
    BGElement::Write(writer);
    writer.WriteString("Softbody", Softbody);
    writer.WriteFloat("Alpha", Alpha);
    writer.WriteInt("Additive", Additive ? 1 : 0);
}

void BGSoftbody::ReloadImages()
{
    if (body)
        body->ReloadImage();
}

void BGSoftbody::ResetState()
{
    Alpha = savedAlpha;
    Additive = savedAdditive;
    SetResourceName(Softbody);
}

void BGSoftbody::OnClick(const math::Vec2& /*point*/)
{
    if (body)
        body->Click();
}

void BGSoftbody::CopyFrom(const BGElement& other)
{
    BGElement::CopyFrom(other);
    if (const auto* source = dynamic_cast<const BGSoftbody*>(&other))
        Softbody = source->Softbody;
}

void BGSoftbody::SetResourceName(const std::string& name)
{
    // The name may be Softbody itself, as Read and ResetState pass it; assigning a string to
    // itself leaves it unchanged.
    Softbody = name;
    body = SoftbodyMaker::Current().Create();
    // The old body is already gone here, so a failed load does not bring it back; only Size and
    // the radius are kept.
    if (body && body->Load(name)) {
        Size = body->GetSize();
        UpdateRadius();
    }
}

} // namespace background
