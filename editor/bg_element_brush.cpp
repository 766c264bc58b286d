/*
 * Carries one background element under the pointer until a click leaves it in the scene, then
 * makes the next one from the same resource. CreateElement builds an element and SetElement hands
 * it to the scene, keeping a plain pointer in held; mouse, wheel, layer and alpha input then write
 * through that pointer. The scene owns the element throughout, so placing it means little more
 * than clearing held before the next CreateElement. Kinds for which TakesMotion is true need two
 * clicks, with motionMode marking the time between them. DecalBrush replaces the kind name, help
 * text and toggles, and the makers at the end pair a brush with its pick list.
 */
#include "editor/bg_element_brush.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "editor/editor_main.h"
#include "editor/editor_spriteset.h"
#include "editor/text_select.h"
#include "engine/background/bg_animated.h"
#include "engine/background/bg_decal.h"
#include "engine/background/bg_element.h"
#include "engine/background/bg_partsys.h"
#include "engine/background/bg_softbody.h"
#include "engine/bones/biped.h"
#include "engine/background/bg_scene.h"
#include "engine/bones/vanim_set.h"
#include "engine/dd/dd_man.h"
#include "engine/math/colour.h"
#include "engine/render/fonts/font_manager.h"

namespace editor {

namespace {

constexpr int32_t kQuarterTurn = 90;
constexpr uint32_t kMotionColour = 0xFFFFFFFFu;
constexpr const char* kDecalSprites = "decals/sprites2.lua";

// Degrees within [0, 360].
float Wrap(float degrees)
{
    while (degrees < 0.0f)
        degrees += 360.0f;
    // 360 itself is not folded to 0: a quarter turn from 270 gives 360, and the next one makes
    // 450, which comes back as 90.
    while (degrees > 360.0f)
        degrees -= 360.0f;
    return degrees;
}

const char* AdditiveLine(bool additive) { return additive ? "[SHIFT] Toggle Non-Additive" : "[SHIFT] Toggle Additive"; }

} // namespace

// --- Element brush ------------------------------------------------------------------------

ElementBrush::ElementBrush(EditorMain* owner, background::BGScene* edited, std::string elementKind,
                           std::string brushName)
    : EditorBrush(owner, std::move(brushName), ""), scene(edited), kind(std::move(elementKind))
{
    // CreateElement ends by placing the element at lastPosition, so without this the first one
    // would sit at (0, 0) until the pointer moves.
    if (owner)
        lastPosition = owner->worldMouse;
}

// An element still held was never placed, so it leaves the scene with the brush. Placed ones stay,
// because held no longer points to them.
ElementBrush::~ElementBrush() { SetElement(nullptr); }

void ElementBrush::SetElement(std::unique_ptr<background::BGElement> element)
{
    // RemoveElement hands back ownership, and dropping the result deletes the old element.
    if (held && scene)
        scene->RemoveElement(held);
    held = element.get();
    if (element && scene)
        scene->AddElement(std::move(element));
}

// Copies the brush's motion, rotation and layer into a new element, so that settings made on one
// element carry over to the next.
void ElementBrush::ApplyLook()
{
    if (!held)
        return;
    held->Dir = motion;
    held->Rotation = rotation;
    held->Sort = layer;
}

// Replaces the held element by a new one of KindName(). If none can be made, the old one stays
// held. SetElement has to come before ApplyLook, SetElementPosition and RefreshHelp, since those
// work on held.
void ElementBrush::CreateElement(const std::string& resource)
{
    if (!scene)
        return;
    std::unique_ptr<background::BGElement> made = background::CreateElement(scene, KindName());
    if (!made)
        return;
    made->SetResourceName(resource);
    // This position lasts only in motion mode; otherwise SetElementPosition below moves the
    // element to lastPosition.
    made->Pos = editor ? editor->worldMouse : pointer;
    made->startPos = made->Pos;
    SetElement(std::move(made));
    ApplyLook();
    SetElementPosition(lastPosition);
    RefreshHelp();
}

void ElementBrush::SetElementPosition(const math::Vec2& position)
{
    if (held) {
        if (!motionMode) {
            const bool snapped = editor && editor->snapToGrid;
            // With the grid on, the position is the element's corner, otherwise its centre: at 1.0
            // with a size of 0.4 the corner goes to 0.8.
            held->Pos = snapped ? position : position - held->Size * 0.5f;
            held->startPos = held->Pos;
        } else if (HasLiveMotion()) {
            held->Dir = motion;
        }
        ReinsertElement();
    }
    lastPosition = position;
}

// Takes the element out and adds it back, so that the scene files it anew under its current
// position and Sort. It is the same object throughout, so held stays valid.
void ElementBrush::ReinsertElement()
{
    if (!held || !scene)
        return;
    std::unique_ptr<background::BGElement> taken = scene->RemoveElement(held);
    if (taken)
        scene->AddElement(std::move(taken));
}

void ElementBrush::OnMouseMove()
{
    if (motionMode) {
        // The vector runs from the first click to the pointer: from (0.2, 0.3) to (0.5, 0.3) it is
        // (0.3, 0). Kinds without live motion receive it at the second click.
        motion = pointer - motionStart;
        if (HasLiveMotion() && held)
            held->Dir = motion;
        return;
    }
    // Shift held resizes what stays where it is.
    if (!IsShiftHeld())
        SetElementPosition(pointer);
}

void ElementBrush::Render(const math::Vec2& view, float zoom)
{
    FontManager& fonts = FontManager::Get();
    const bool help = editor && editor->showHelp;
    if (help) {
        fonts.Printf(math::Vec2(0.02f, 0.675f),
                     "Layer : %.1f. [Up/Down for single steps, PgUp/PgDown for steps of 10]. >0 is above the game "
                     "board, ",
                     layer);
        fonts.Printf(math::Vec2(0.02f, 0.7f),
                     "Rotation : %.1f. [Left/Right to rotation 90 degrees. Mousewheel to rotate single degrees",
                     rotation);
        fonts.Printf(math::Vec2(0.02f, 0.725f), "Alpha : %.3f. [Ins/Del]", Alpha);
    }
    if (motionMode) {
        // World positions become screen positions by (world - view) * zoom, here and for the area
        // box below.
        const math::Vec2 start = (motionStart - view) * zoom;
        const math::Vec2 mouse = (pointer - view) * zoom;
        dd::DdMan::Instance().AddLine2D(start, mouse, kMotionColour);
        if (help)
            fonts.Printf(math::Vec2(0.04f, 0.75f), "[Enter] to turn off motion");
    }
    if (dynamic_cast<background::BGPartSys*>(held)) {
        static const uint32_t kAreaColour = math::MakeARGB(1.0f, 0.0f, 1.0f, 1.0f);
        dd::DdMan::Instance().AddBox2D((held->Pos - view) * zoom, (held->Pos + held->Size - view) * zoom,
                                       kAreaColour);
    }
    if (held && editor && editor->IsDebugDrawOn())
        held->RenderBounds(view, zoom);
}

bool ElementBrush::MoveParticleStart(float seconds)
{
    auto* particles = dynamic_cast<background::BGPartSys*>(held);
    // The false result tells BGSceneEditor::OnKeyHeld to pass the key on to EditorMain.
    if (!particles)
        return false;
    particles->SetStartTime(particles->GetStartTime() + seconds);
    RefreshHelp();
    return true;
}

// The first click fixes the position and, for kinds that take a motion, returns to wait for the
// second. Other kinds fall through and are released by that same click.
void ElementBrush::OnLeftClick()
{
    if (!held)
        return;
    if (!motionMode) {
        SetElementPosition(pointer);
        motionStart = pointer;
        motionMode = true;
        if (TakesMotion())
            return;
    }
    held->Dir = motion;
    held->startPos = held->Pos;
    // ApplyLook copies motion into the next element, which should not inherit this one's
    // direction.
    motion = math::Vec2(0.0f, 0.0f);
    // Must be null before CreateElement, or SetElement would delete the element just placed.
    // motionMode must be off too, or the new element would not be moved to lastPosition.
    held = nullptr; // released into the scene
    motionMode = false;
    CreateElement(name);
}

bool ElementBrush::OnRightClick(const math::Vec2& point)
{
    if (!scene)
        return false;
    // The held element usually lies under the pointer as well, so it is made unpickable while the
    // scene looks for one to remove.
    if (held)
        held->pickable = false;
    const bool removed = scene->RemoveElementAt(point);
    if (held)
        held->pickable = true;
    motionMode = false;
    return removed;
}

void ElementBrush::OnWheel(int32_t amount)
{
    if (amount == kQuarterTurn || amount == -kQuarterTurn) {
        // The turn is added first and the sum rounded to a multiple of 90. From 37 degrees, +90
        // gives 127 and so 90; -90 gives -53, which rounds to -90 and wraps to 270.
        rotation = Wrap(std::round((rotation + static_cast<float>(amount)) / kQuarterTurn) * kQuarterTurn);
    } else if (amount >= 2 || amount <= -2) {
        // Only the sign counts here: amounts of 5 and 10 both turn by one degree.
        rotation = Wrap(rotation + (amount > 0 ? 1.0f : -1.0f));
    } else {
        return;
    }
    if (held)
        held->Rotation = rotation;
}

void ElementBrush::ChangeLayer(int32_t delta)
{
    layer += static_cast<float>(delta);
    if (held) {
        held->Sort = layer;
        ReinsertElement();
    }
}

// Alpha is copied on each tick, so a change to it needs no event of its own. Kinds that match no
// branch keep their own alpha.
void ElementBrush::Tick(float /*dt*/)
{
    if (auto* decal = dynamic_cast<background::BGDecal*>(held))
        decal->Alpha = Alpha;
    else if (auto* body = dynamic_cast<background::BGSoftbody*>(held))
        body->Alpha = Alpha;
    else if (auto* animation = dynamic_cast<background::BGVAnim*>(held))
        animation->alpha = Alpha;
}

void ElementBrush::OnShiftDrag(const math::Vec2& delta)
{
    if (!held)
        return;
    // Growing by twice delta while the corner moves back by delta keeps the centre: corner 0.1 and
    // size 0.4 with delta 0.05 become 0.05 and 0.5, both centred on 0.3.
    if (dynamic_cast<background::BGDecal*>(held)) {
        held->Size = held->Size + delta * 2.0f;
        held->Pos = held->Pos - delta;
    } else if (auto* animation = dynamic_cast<background::BGVAnim*>(held)) {
        animation->scale = animation->scale + delta;
    } else {
        held->Size = held->Size + delta;
    }
    held->UpdateRadius();
}

void ElementBrush::RefreshHelp()
{
    if (auto* particles = dynamic_cast<background::BGPartSys*>(held)) {
        char line[96];
        std::snprintf(line, sizeof line, "[insert & delete] Adjust start particle generation: %.3f",
                      particles->GetStartTime());
        helpText = line;
    } else if (auto* body = dynamic_cast<background::BGSoftbody*>(held)) {
        helpText = AdditiveLine(body->Additive);
    } else if (dynamic_cast<background::BGBiped*>(held)) {
        helpText = "[CTRL]: toggle Biped flipping";
    } else if (dynamic_cast<background::BGVAnim*>(held)) {
        helpText = "[CTRL]: toggle VAnim flipping";
    }
}

void ElementBrush::OnCtrl()
{
    if (auto* biped = dynamic_cast<background::BGBiped*>(held)) {
        if (biped->biped)
            biped->biped->SetFlipped(!biped->biped->IsFlipped());
    } else if (auto* animation = dynamic_cast<background::BGVAnim*>(held)) {
        animation->player.facing = !animation->player.facing;
    }
}

void ElementBrush::OnShift()
{
    if (auto* body = dynamic_cast<background::BGSoftbody*>(held)) {
        body->Additive = !body->Additive;
        RefreshHelp();
    }
}

void ElementBrush::OnEntrySelected(const std::string& entry)
{
    // Kept because OnLeftClick makes the following element from it.
    name = entry;
    CreateElement(entry);
}

// --- Decal brush ----------------------------------------------------------------------------

DecalBrush::DecalBrush(EditorMain* owner, background::BGScene* edited) : ElementBrush(owner, edited, "decal", "Decal")
{
}

const char* DecalBrush::KindLabel(int32_t decalKind)
{
    static const char* const kLabels[kKindCount] = {"Plain", "transient", "Rotating", "Bobbing", "UV", "GLOW"};
    return decalKind >= 0 && decalKind < kKindCount ? kLabels[decalKind] : "Plain";
}

std::string DecalBrush::KindName() const
{
    // The order must match kLabels in KindLabel and the numbers tested by HasLiveMotion and
    // TakesMotion. A number out of range counts as kind 0 in both tables.
    static const char* const kKinds[kKindCount] = {"decal", "pandecal", "rotdecal", "bobdecal", "uvdecal", "glowdecal"};
    return kKinds[decalKind >= 0 && decalKind < kKindCount ? decalKind : 0];
}

// Also writes the additive switch and alpha into the held decal. CreateElement ends with this
// call, so a new decal gets both, and OnShift needs no write of its own.
void DecalBrush::RefreshHelp()
{
    helpText = std::string("Decal Type [CTRL]: ") + KindLabel(decalKind) + "\n" + AdditiveLine(additive);
    if (auto* decal = dynamic_cast<background::BGDecal*>(held)) {
        decal->Additive = additive;
        decal->Alpha = Alpha;
    }
}

void DecalBrush::OnCtrl()
{
    decalKind = (decalKind + 1) % kKindCount;
    // Read before CreateElement deletes the old decal, so that a size set by dragging survives the
    // change of kind.
    const math::Vec2 size = held ? held->Size : math::Vec2(0.0f, 0.0f);
    motionMode = false;
    CreateElement(name);
    // The corner depends on Size when the grid is off, so the decal is placed a second time once
    // its old size is back.
    if (held && size.x > 0.0f) {
        held->Size = size;
        SetElementPosition(lastPosition);
    }
}

void DecalBrush::OnShift()
{
    additive = !additive;
    RefreshHelp();
}

// --- Makers -----------------------------------------------------------------------------------

std::unique_ptr<EditorBrush> MakeDecalBrush(EditorMain& editor, background::BGScene* scene)
{
    auto brush = std::make_unique<DecalBrush>(&editor, scene);
    brush->CreateElement(brush->name = "");
    // The panel gets a plain pointer, which stays good after the return: the unique_ptr moves, the
    // brush does not. Without a panel the brush is still returned.
    if (UISpriteSet* picker = editor.OpenSpriteSetPanel(brush.get(), "Decals"))
        picker->LoadSpriteScript(kDecalSprites, true);
    return brush;
}

std::unique_ptr<EditorBrush> MakeElementBrush(EditorMain& editor, background::BGScene* scene, const char* kind,
                                              const char* title, const char* pattern, bool baseNames)
{
    auto brush = std::make_unique<ElementBrush>(&editor, scene, kind, title);
    brush->name.clear();
    brush->CreateElement("");
    if (TextSelect* picker = editor.OpenTextSelectPanel(brush.get(), title))
        picker->AddFiles(pattern, baseNames, true);
    return brush;
}

std::unique_ptr<EditorBrush> MakeVAnimBrush(EditorMain& editor, background::BGScene* scene)
{
    auto brush = std::make_unique<ElementBrush>(&editor, scene, "vanim", "VAnims");
    brush->name.clear();
    brush->CreateElement("");
    if (TextSelect* picker = editor.OpenTextSelectPanel(brush.get(), "VAnims")) {
        std::vector<std::string> names;
        // Entries without an animation are skipped, since their name could not be read.
        for (const auto& entry : bones::VAnimSet::Get())
            if (entry.value)
                names.push_back(entry.value->name);
        picker->SetEntries(names, true);
    }
    return brush;
}

} // namespace editor
