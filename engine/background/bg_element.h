#pragma once
// The animated contents of a background scene: each element has a
// rectangle in scene coordinates, a sort value that puts it behind (below
// 0) or in front of the scene owner's content, and the kind name it is
// stored under in the scene file. The kinds are built in (decals, bipeds,
// vertex animations, particle systems, soft bodies) or registered from
// outside (CustomComponentFactory). Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/vector.h"

namespace luaplus {
class Value;
}

namespace script {
class WriteLua;
}

namespace background {

class BGScene;

enum ElementKind : int32_t {
    kPartSys = 0,
    kDecal = 1,
    kUVDecal = 2,
    kBobDecal = 3,
    kRotDecal = 4,
    kGlowDecal = 5,
    kPanDecal = 6,
    kBiped = 7,
    kVAnim = 8,
    kSoftbody = 9,
    kRegistered = 11, // made by the extra-kind registry
    kUnnamed = 12,
};

// "partsys" ... "softbody" for 0 to 9; "unknown" otherwise.
std::string GetKindName(int32_t kind);
// The built-in kind of that name, ignoring case; kUnnamed when none.
int32_t FindKind(const std::string& name);

class BGElement {
public:
    explicit BGElement(BGScene* owner);
    virtual ~BGElement() = default;
    BGElement(const BGElement&) = delete;
    BGElement& operator=(const BGElement&) = delete;

    virtual void Render(const math::Vec2& view, float zoom) = 0;
    // A debug box around the rectangle.
    virtual void RenderBounds(const math::Vec2& view, float zoom);
    virtual void Tick(float /*dt*/) {}
    // The rectangle, converted from the screen the file was written for.
    virtual void Read(const luaplus::Value& table);
    virtual void Write(script::WriteLua& writer) const;
    // Half the larger side, on both axes.
    virtual void UpdateRadius();
    virtual void ReloadImages() {}
    // What the kind keeps besides the rectangle, back to how it was read.
    virtual void ResetState() {}
    virtual void OnClick(const math::Vec2& /*point*/) {}
    virtual bool UsesResource(const std::string& /*name*/) const { return false; }
    virtual std::string GetResourceName() const { return std::string(); }
    // The rectangle state; Size, start position, radius and pickable stay.
    virtual void CopyFrom(const BGElement& other);
    virtual void SetResourceName(const std::string& name) = 0;

    // The kind's name for built-in kinds, else the registered type name.
    std::string GetTypeName() const;
    // A new element of the same kind in the same scene with this state;
    // null when the kind cannot be made.
    std::unique_ptr<BGElement> Clone() const;
    // The centre on the screen.
    math::Vec2 ScreenCenter(const math::Vec2& view, float zoom) const;
    // The radius reaches to within 0.05 of the screen.
    bool IsVisible(const math::Vec2& view, float zoom) const;
    // Inside the rectangle (either side may be negative), bounds included.
    bool HitTest(const math::Vec2& point) const;
    bool Overlaps(const math::Vec2& low, const math::Vec2& high) const;
    void ResetToSaved();
    // Moves by Dir; an element that left the view re-enters on the other
    // side along its main direction of travel.
    void Pan(float dt);

    std::string typeName; // kinds made by the extra-kind registry
    int32_t kind = kUnnamed;
    BGScene* scene; // not owned
    math::Vec2 Pos{0.0f, 0.0f};
    math::Vec2 Size{0.0f, 0.0f};
    math::Vec2 Dir{0.0f, 0.0f};
    math::Vec2 startPos{0.0f, 0.0f}; // as read; the line a pan re-enters on
    math::Vec2 radius;
    float Sort = 0.0f;
    float Rotation = 0.0f; // degrees
    bool pickable = true;
    math::Vec2 savedPos{0.0f, 0.0f};
    math::Vec2 savedSize{0.0f, 0.0f};
    math::Vec2 savedDir{0.0f, 0.0f};
    math::Vec2 savedStartPos{0.0f, 0.0f};
    float savedSort = 0.0f;
    float savedRotation = 0.0f;
    bool hasSaved = false;
};

// A new element of the kind of that name (built in or registered); null
// when neither knows the name.
std::unique_ptr<BGElement> CreateElement(BGScene* scene, const std::string& name);
// The element of the table's Type, read from the table; null for a value
// that is no table, an empty Type or an unknown one (logged).
std::unique_ptr<BGElement> CreateElementFromLua(BGScene* scene, const luaplus::Value& table);

} // namespace background
