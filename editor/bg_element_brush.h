#pragma once
// The background editor's brushes that place one scene element at a time.
// The held element is already in the scene, so the developer sees it; it
// follows the pointer until a click places it. Kinds that move (panning,
// rotating, bobbing and UV decals) take their motion vector from a second
// click. The wheel turns the element one degree per notch; Left and Right
// snap it to the next multiple of 90 degrees; Ctrl cycles the decal kind,
// Shift toggles additive drawing. A right click deletes the topmost other
// element under the pointer. A held particle system shows its emitter area
// as a magenta box, and held Insert and Delete move the start of its
// particle generation instead of the brush's alpha.
#include <cstdint>
#include <memory>
#include <string>

#include "editor/editor_brush.h"
#include "engine/math/vector.h"

namespace background {
class BGElement;
class BGScene;
} // namespace background

namespace editor {

class ElementBrush : public EditorBrush {
public:
    // The scene element kind of the brush, as the scene file names it.
    ElementBrush(EditorMain* owner, background::BGScene* edited, std::string elementKind, std::string brushName);
    ~ElementBrush() override;

    void Render(const math::Vec2& view, float zoom) override;
    // The brush's alpha goes to the held element.
    void Tick(float dt) override;
    void OnMouseMove() override;
    // Shift held: decals grow by twice the movement about their centre,
    // soft bodies and particle areas by the movement, vertex animations
    // scale by it.
    void OnShiftDrag(const math::Vec2& delta) override;
    void OnLeftClick() override;
    void OnEnter() override { OnLeftClick(); }
    // Bipeds and vertex animations: mirrored.
    void OnCtrl() override;
    // Soft bodies: additive drawing on or off.
    void OnShift() override;
    bool OnRightClick(const math::Vec2& point) override;
    // Wheel notches (five units each) turn one degree; a quarter turn of
    // 90 units snaps; the held arrow keys' single units do nothing.
    void OnWheel(int32_t amount) override;
    void ChangeLayer(int32_t delta) override;
    void OnEntrySelected(const std::string& entry) override;

    virtual void SetElementPosition(const math::Vec2& position);
    void ReinsertElement();
    virtual void CreateElement(const std::string& resource);
    // The previous held element leaves the scene and is deleted.
    void SetElement(std::unique_ptr<background::BGElement> element);
    virtual bool HasLiveMotion() const { return false; }
    virtual bool TakesMotion() const { return false; }
    // A held particle system's start of particle generation moves by
    // `seconds` and the help text shows the new value; false, and nothing
    // changes, when the held element is no particle system.
    bool MoveParticleStart(float seconds);

    background::BGElement* Held() const { return held; }
    bool InMotionMode() const { return motionMode; }

    float rotation = 0.0f;
    float layer = 1.0f;
    math::Vec2 lastPosition{0.0f, 0.0f};
    math::Vec2 motionStart{0.0f, 0.0f};
    math::Vec2 motion{0.0f, 0.0f};

protected:
    // The element kind to make; the decal brush's depends on its kind.
    virtual std::string KindName() const { return kind; }
    // The kind's line: the start of particle generation, the additive
    // switch of soft bodies, the mirroring of bipeds and vertex animations.
    virtual void RefreshHelp();
    void ApplyLook();

    background::BGScene* scene; // not owned
    background::BGElement* held = nullptr; // in the scene while held
    std::string kind;
    bool motionMode = false;
};

class DecalBrush : public ElementBrush {
public:
    static constexpr int32_t kKindCount = 6;

    DecalBrush(EditorMain* owner, background::BGScene* edited);

    void OnCtrl() override;
    void OnShift() override;
    bool HasLiveMotion() const override { return decalKind != 1; }
    bool TakesMotion() const override { return decalKind >= 1 && decalKind <= 4; }
    // "Plain", "transient", "Rotating", "Bobbing", "UV", "GLOW".
    static const char* KindLabel(int32_t decalKind);

    int32_t decalKind = 0;
    bool additive = false;

protected:
    std::string KindName() const override;
    void RefreshHelp() override;
};

// The brushes of the background editor's keys 1, 3, 4, 6 and 8, each with
// its pick list open.
std::unique_ptr<EditorBrush> MakeDecalBrush(EditorMain& editor, background::BGScene* scene);
std::unique_ptr<EditorBrush> MakeElementBrush(EditorMain& editor, background::BGScene* scene, const char* kind,
                                              const char* title, const char* pattern, bool baseNames);
// Every loaded vertex animation by name, sorted.
std::unique_ptr<EditorBrush> MakeVAnimBrush(EditorMain& editor, background::BGScene* scene);

} // namespace editor
