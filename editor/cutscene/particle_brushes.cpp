/*
 * Turns the mouse, the digit keys and panels of entries into changes of one particle group and
 * keys on its tracks. The mouse brushes write the group's live values while they draw, and a key
 * press then stores the value at the editor's current frame, so a key holds what the last drawing
 * or panel edit left. The emitter panel runs both ways: Refresh fills its entries from the group,
 * and the entries' callbacks write back to it. The group is picked when a brush is made and held
 * by plain pointer, so it has to outlive the brush. The track filter brush differs: it changes
 * which tracks the timeline shows, not the group.
 */
#include "editor/cutscene/particle_brushes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "editor/cutscene/brush_focus.h"
#include "editor/cutscene/particle_editor.h"
#include "editor/editor_spriteset.h"
#include "editor/text_select.h"
#include "engine/cutscene/effects/particle_cutscene.h"
#include "engine/cutscene/effects/particle_cutscene_group.h"
#include "engine/cutscene/effects/particle_source.h"
#include "engine/dd/dd_man.h"
#include "engine/input/modifier_keys.h"
#include "engine/input/mouse.h"
#include "engine/math/angles.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_check_box.h"
#include "engine/util/frame_timer.h"
#include "engine/util/string_format.h"
#include "engine/util/value_parsers.h"
#include "platform/win32/virtual_keys.h"

namespace cutscene {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
const math::Vec2 kPanelPos(0.01f, 0.01f);

constexpr const char* kSourceHelp =
    "EMITTER CONTROLLER\nEnter to select emitter type\nCTRL : Move emitter \nShift : Scale emitter \n"
    "T : Set Sprite\n1 : Place position keyframe\n2 : Place size keyframe\n3 : Place part size keyframe\n"
    "4 : Place particle lifespan key\n5 : Place sprite key\n";
constexpr const char* kVelocityHelp =
    "Mouse mouse to place source vector\nCTRL to adjust fuzzy region\nSHIFT to adjust initial velocity region\n"
    "1       Place Initial direction keyframe\n2       Place Initial fuzzy angle keyframe\n"
    "3       Place Initial velocity keyframe\n";
constexpr const char* kGravityHelp = "Mouse mouse to change gravity direction and force\n1       Place gravity keyframe\n";
constexpr const char* kAutoHelp = "LMB and move to auto-generate positional keyframes";
constexpr const char* kColourHelp =
    "LMB: Click on the wheel / color to select colors\n1:\tKey Start\n2:\tKey Mid\n3:\tKey End\n";
constexpr const char* kVisHelp = "Visualization Settings\nSPACE : End \n";

constexpr const char* kSpriteScript = "effects/sprites.lua";

// Asked before a brush takes a key, since digits are also what the entries are typed with: without
// it, typing 15 as a rate would place a Pos and a Texture key as well.
bool TextHasFocus() { return ui::UIManager::Get().IsTextInputActive(); }

// The tracks the brushes key, hashed once.
struct Tracks {
    util::HashedName pos{"Pos"};
    util::HashedName size{"Size"};
    util::HashedName partSize{"PartSize"};
    util::HashedName lifespan{"Lifespan"};
    util::HashedName texture{"Texture"};
    util::HashedName direction{"Direction"};
    util::HashedName dirRandom{"DirRandom"};
    util::HashedName initialForce{"InitialForce"};
    util::HashedName gravity{"Gravity"};
    // Indexed by the digit key less '1', so the order start, mid, end is part of the key layout:
    // '2' gives index 1, ColorMid.
    util::HashedName colours[3]{{"ColorStart"}, {"ColorMid"}, {"ColorEnd"}};
};

const Tracks& Names()
{
    // Built on the first call and kept for the program's life, so the references handed out stay
    // valid.
    static const Tracks tracks;
    return tracks;
}

// The leading decimal number of an entry's text; false when it has none.
bool ReadNumber(const ui::UIWidget* widget, float& out)
{
    if (!widget)
        return false;
    const std::string text = widget->GetText();
    // strtof stops at the first character that is no part of a number, so "12abc" reads as 12. An
    // empty or wordy text leaves end at the start and is refused, and so are "inf", "nan" and
    // numbers too large for a float. On refusal out keeps its old value.
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool IsChecked(const ui::UIWidget* widget)
{
    // A null widget and a widget of another type both fail the cast and count as unchecked, so
    // callers may pass whatever entry they hold.
    const auto* box = dynamic_cast<const ui::UICheckBox*>(widget);
    return box && box->IsChecked();
}

std::string Format(const char* format, double value)
{
    // The format has to consume exactly one double. A longer result is cut to 63 characters;
    // "%.2f" of the largest float, 39 digits and the decimals, still fits.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string FormatInt(int64_t value) { return std::to_string(value); }

// Truncated toward zero, held within the integer.
int32_t Whole(float value)
{
    // The test is written negated so that NaN, for which each comparison is false, lands here too
    // and gives 0. Converting a float outside the integer's range is undefined, so the bounds sit
    // just inside it: 3e9 gives INT32_MAX, while a value below the lower bound gives 0.
    if (!(value > -2147483520.0f && value < 2147483520.0f))
        return value > 0.0f ? INT32_MAX : 0;
    return static_cast<int32_t>(value);
}

float Length(const math::Vec2& v) { return std::hypot(v.x, v.y); }

// The view is the world point at the screen's origin: world (110, 60) with view (100, 50) and zoom
// 2 lands at (20, 20).
math::Vec2 ToScreen(const math::Vec2& world, const math::Vec2& view, float zoom) { return (world - view) * zoom; }

} // namespace

// --- The base ----------------------------------------------------------------------------------

ParticleBrush::ParticleBrush(ParticleEditor& owner, const std::string& help, ParticleCutsceneGroup* group)
    : EditorBrush(&owner, "", help), owner_(owner), group_(group ? group : owner.currentGroup),
      lastMouse_(owner.worldMouse)
{
}

ParticleBrush::~ParticleBrush()
{
    // Hidden before the reset, because the widget is reached through panel_.
    if (panel_ && panel_->panel)
        panel_->panel->SetVisible(false);
    panel_.reset();
}

void ParticleBrush::OnLeftClick() { ReleaseTextFocusOffWidgets(owner_.lastMouse); }

void ParticleBrush::RenderGroup(const math::Vec2& view, float zoom) const
{
    if (group_)
        group_->RenderDebug(view, zoom, 1);
}

BrushPanel& ParticleBrush::MakePanel(const std::string& name)
{
    // A panel a brush left behind has entries without callbacks.
    ui::UIManager& manager = ui::UIManager::Get();
    if (ui::UIWidget* left = manager.FindPanel(name))
        manager.RemovePanel(left, true);
    panel_ = std::make_unique<BrushPanel>();
    panel_->removePanelOnDestroy = true;
    panel_->CreatePanel(name, kPanelPos, nullptr);
    return *panel_;
}

// --- Emitter -------------------------------------------------------------------------------------

ParticleSourceBrush::ParticleSourceBrush(ParticleEditor& owner) : ParticleBrush(owner, kSourceHelp)
{
    if (!group_) {
        done = true;
        return;
    }
    Build();
    Refresh();
}

void ParticleSourceBrush::Build()
{
    // The labels take their rows from their order in the array, while the entries below name
    // theirs by number, so a new row means changing both. The "LBL" suffix keeps a label's name
    // apart from its entry's: "TextureLBL" beside "Texture". Refresh finds the entries by these
    // same names.
    BrushPanel& panel = MakePanel(kPanelName);
    const char* labels[] = {"PartC",    "Part/Sec",  "Life Min", "Life Max",   "Texture",  "IsSquare",
                            "ConstSize", "Additive", "Rotating", "SizeFrom %", "SizeTo %"};
    int32_t row = 0;
    for (const char* label : labels) {
        panel.AddLabel(std::string(label) + "LBL", label, panel.GetCellPos(0, row), math::Vec2(-1.0f, -1.0f));
        ++row;
    }
    const math::Vec2 cell(-1.0f, -1.0f);
    const auto at = [&panel](int32_t r) { return panel.GetCellPos(1, r); };
    // The capacity is a label, not an entry, since it follows from the rate and the longer life
    // and is never typed.
    panel.AddLabel("PartMax", "", at(0), cell);
    panel.AddTextEntry("PartSec", at(1), cell, ui::UICodePanel::MakeCallback<&ParticleSourceBrush::OnRate>(this));
    panel.AddTextEntry("PartLifeMin", at(2), cell,
                       ui::UICodePanel::MakeCallback<&ParticleSourceBrush::OnLifeMin>(this));
    panel.AddTextEntry("PartLifeMax", at(3), cell,
                       ui::UICodePanel::MakeCallback<&ParticleSourceBrush::OnLifeMax>(this));
    panel.AddTextEntry("Texture", at(4), cell, ui::UICodePanel::MakeCallback<&ParticleSourceBrush::OnTexture>(this));
    panel.AddCheckBox("IsSquareCb", at(5), ui::UICodePanel::MakeCallback<&ParticleSourceBrush::OnSquare>(this), false);
    panel.AddCheckBox("ConstSizeCb", at(6), ui::UICodePanel::MakeCallback<&ParticleSourceBrush::OnConstSize>(this),
                      false);
    panel.AddCheckBox("AdditiveCB", at(7), ui::UICodePanel::MakeCallback<&ParticleSourceBrush::OnAdditive>(this),
                      false);
    panel.AddCheckBox("RotatingCB", at(8), ui::UICodePanel::MakeCallback<&ParticleSourceBrush::OnRotating>(this),
                      false);
    panel.AddTextEntry("PartSizeFrom", at(9), cell,
                       ui::UICodePanel::MakeCallback<&ParticleSourceBrush::OnSizeFrom>(this));
    panel.AddTextEntry("PartSizeTo", at(10), cell,
                       ui::UICodePanel::MakeCallback<&ParticleSourceBrush::OnSizeTo>(this));
    panel.FitToContents(false);
}

ui::UIWidget* ParticleSourceBrush::Find(const char* name) const
{
    // Null without a panel or without such a child; SetText and Refresh then pass over that
    // widget.
    return panel_ && panel_->panel ? panel_->panel->FindChild(name) : nullptr;
}

void ParticleSourceBrush::SetText(const char* name, const std::string& text) const
{
    if (ui::UIWidget* widget = Find(name))
        widget->SetText(text);
}

void ParticleSourceBrush::Refresh()
{
    if (!group_)
        return;
    const int32_t capacity = static_cast<int32_t>(group_->Particles().size());
    // The group is asked for its capacity and cycle, not for a rate, so the rate is worked back
    // from them and cut to a whole number: 60 particles over 3 seconds give 20, 10 over 3 give 3.
    // A cycle of zero gives rate 0 instead of a division by zero.
    rate_ = group_->cycleTime > 0.0f ? static_cast<float>(Whole(static_cast<float>(capacity) / group_->cycleTime))
                                     : 0.0f;
    life_ = group_->lifespan;
    SetText("PartSec", FormatInt(Whole(rate_)));
    SetText("PartLifeMin", Format("%.2f", life_.x));
    SetText("PartLifeMax", Format("%.2f", life_.y));
    SetText("Texture", group_->textureName);
    const std::pair<const char*, bool> boxes[] = {{"IsSquareCb", group_->squareSize},
                                                  {"ConstSizeCb", group_->uniformSize},
                                                  {"AdditiveCB", group_->additive},
                                                  {"RotatingCB", group_->rotating}};
    for (const auto& [name, on] : boxes)
        if (auto* box = dynamic_cast<ui::UICheckBox*>(Find(name)))
            box->SetChecked(on);
    // The group keeps sizes as fractions and the panel shows whole percent, so 1.5 appears as 150.
    // OnSizeFrom and OnSizeTo divide by 100 on the way back.
    SetText("PartSizeFrom", FormatInt(Whole(group_->particleSizeRange.x * 100.0f)));
    SetText("PartSizeTo", FormatInt(Whole(group_->particleSizeRange.y * 100.0f)));
    RefreshCapacity();
}

void ParticleSourceBrush::RefreshCapacity()
{
    if (group_)
        SetText("PartMax", util::FormatGroupedInt(static_cast<int64_t>(group_->Particles().size()), ',', 3));
}

void ParticleSourceBrush::ApplyRateAndLife()
{
    if (!group_)
        return;
    // The group puts the range in order; the capacity follows the longer
    // life, and one cycle lasts that life.
    group_->SetLifespan(rate_, life_);
    // Read back from the group, not from life_, because only the group's copy is in order by now.
    // Typing a minimum of 3 over a maximum of 2 makes the range 2 to 3, the cycle 3, and the
    // entries read 2.00 and 3.00. Refresh relies on this cycle when it divides the capacity by it.
    group_->cycleTime = group_->lifespan.y;
    life_ = group_->lifespan;
    SetText("PartLifeMin", Format("%.2f", life_.x));
    SetText("PartLifeMax", Format("%.2f", life_.y));
    RefreshCapacity();
}

// The rate and the two life times: each a non-negative number, applied
// together since the group's emission is set from all three.
void ParticleSourceBrush::SetRateOrLife(ui::UIWidget* widget, float& field)
{
    float value = 0.0f;
    if (!ReadNumber(widget, value) || value < 0.0f)
        return;
    // The field is rate_, life_.x or life_.y, so one edit changes one of the three and the other
    // two go along as they were. Text that is refused above changes neither the field nor the
    // group. Zero is accepted.
    field = value;
    ApplyRateAndLife();
}

void ParticleSourceBrush::OnRate(int32_t, ui::UIWidget* widget) { SetRateOrLife(widget, rate_); }
void ParticleSourceBrush::OnLifeMin(int32_t, ui::UIWidget* widget) { SetRateOrLife(widget, life_.x); }
void ParticleSourceBrush::OnLifeMax(int32_t, ui::UIWidget* widget) { SetRateOrLife(widget, life_.y); }

void ParticleSourceBrush::OnTexture(int32_t, ui::UIWidget* widget)
{
    if (group_ && widget)
        group_->SetTexture(widget->GetText());
}

void ParticleSourceBrush::OnSizeFrom(int32_t, ui::UIWidget* widget)
{
    float value = 0.0f;
    // Whole percent only: "12.7" is cut to 12 and stored as 0.12. Text without a number leaves the
    // size alone.
    if (group_ && ReadNumber(widget, value))
        group_->particleSizeRange.x = static_cast<float>(Whole(value)) / 100.0f;
}

void ParticleSourceBrush::OnSizeTo(int32_t, ui::UIWidget* widget)
{
    float value = 0.0f;
    if (group_ && ReadNumber(widget, value))
        group_->particleSizeRange.y = static_cast<float>(Whole(value)) / 100.0f;
}

void ParticleSourceBrush::OnSquare(int32_t, ui::UIWidget* widget)
{
    if (group_)
        group_->squareSize = IsChecked(widget);
}

void ParticleSourceBrush::OnConstSize(int32_t, ui::UIWidget* widget)
{
    if (group_)
        group_->uniformSize = IsChecked(widget);
}

void ParticleSourceBrush::OnAdditive(int32_t, ui::UIWidget* widget)
{
    if (group_)
        group_->additive = IsChecked(widget);
}

void ParticleSourceBrush::OnRotating(int32_t, ui::UIWidget* widget)
{
    if (group_)
        group_->rotating = IsChecked(widget);
}

void ParticleSourceBrush::Render(const math::Vec2& view, float zoom)
{
    if (!group_)
        return;
    const math::Vec2 mouse = GetWorldMousePos();
    // Ctrl wins when both keys are held. Moving is absolute, the emitter jumps to the mouse;
    // sizing is relative, adding the mouse's travel since the last drawing, so a move from (100,
    // 50) to (110, 45) adds 10 to the width and takes 5 from the height.
    if (input::IsCtrlDown())
        group_->SetOffset(mouse);
    else if (input::IsShiftDown())
        group_->emitterSize += mouse - lastMouse_;
    RenderGroup(view, zoom);
    // Kept up to date without a modifier too, so that pressing Shift starts from the present mouse
    // position and does not add all the travel made before it.
    lastMouse_ = mouse;
}

bool ParticleSourceBrush::OnKeyDown(int32_t key)
{
    if (!group_ || TextHasFocus())
        return false;
    CutsceneTimeline& timeline = group_->GetTimeline();
    const int32_t frame = owner_.CurrentFrame();
    const Tracks& n = Names();
    switch (key) {
    case platform::VK_RETURN:
        if (editor::TextSelect* list = owner_.OpenTextSelectPanel(this, "Emitter type")) {
            std::vector<std::string> kinds;
            ListSourceKinds(kinds);
            list->SetEntries(kinds, false);
        }
        // Both lists answer through OnEntrySelected with nothing but a text, so the choice set
        // here is what tells an emitter type from a texture.
        choice = kChooseEmitterType;
        return true;
    case '1': timeline.SetVec2(n.pos, frame, group_->emitterOffset); return true;
    case '2': timeline.SetVec2(n.size, frame, group_->emitterSize); return true;
    // The key holds fractions as the group does, not the panel's percent: 50 to 150 is stored as
    // (0.5, 1.5).
    case '3': timeline.SetVec2(n.partSize, frame, group_->particleSizeRange); return true;
    // Taken from the panel's copy, which Refresh and ApplyRateAndLife both set from the group's
    // ordered range.
    case '4': timeline.SetVec2(n.lifespan, frame, life_); return true;
    case '5': timeline.SetString(n.texture, frame, group_->textureName); return true;
    case 'T':
        if (editor::UISpriteSet* sprites = owner_.OpenSpriteSetPanel(this, "Texture"))
            sprites->LoadSpriteScript(kSpriteScript, true);
        choice = kChooseTexture;
        return true;
    default: return false;
    }
}

void ParticleSourceBrush::OnEntrySelected(const std::string& entry)
{
    if (!group_)
        return;
    if (choice == kChooseEmitterType) {
        group_->SetSource(entry);
        return;
    }
    // The entry's text is set along with the group so that the panel shows the picked texture
    // without waiting for the next Refresh.
    SetText("Texture", entry);
    group_->SetTexture(entry);
}

// --- Velocity ------------------------------------------------------------------------------------

ParticleVelocityLife::ParticleVelocityLife(ParticleEditor& owner) : ParticleBrush(owner, kVelocityHelp)
{
    if (!group_) {
        done = true;
        return;
    }
    // Render writes all three values back on each drawing, so they have to start as the group's
    // own; otherwise selecting the brush would replace the group's spread and force with the
    // members' defaults of 30 and 1.
    direction = group_->direction;
    spread = group_->directionSpread;
    force = group_->initialForce;
}

void ParticleVelocityLife::Render(const math::Vec2& view, float zoom)
{
    if (!group_)
        return;
    const math::Vec2 source = group_->GetEmitterPosition();
    const math::Vec2 mouse = GetWorldMousePos();
    // Only one value follows the mouse at a time. Ctrl and Shift leave the direction as it stood,
    // which is what lets Ctrl measure the spread as the angle between that fixed direction and the
    // mouse. With Shift the force is the distance in world units: a mouse 3 across and 4 down from
    // the emitter gives 5.
    if (input::IsCtrlDown())
        spread = math::AngleDifference(direction, math::AngleBetweenPoints(source, mouse));
    else if (input::IsShiftDown())
        force = Length(mouse - source);
    else
        direction = math::AngleBetweenPoints(source, mouse);
    // Written on each drawing whether or not the mouse moved, so a value set elsewhere, for
    // example by the timeline, lasts only until this brush draws again.
    group_->direction = direction;
    group_->directionSpread = spread;
    group_->initialForce = force;
    RenderGroup(view, zoom);
    lastMouse_ = mouse;
}

bool ParticleVelocityLife::OnKeyDown(int32_t key)
{
    if (!group_ || TextHasFocus())
        return false;
    CutsceneTimeline& timeline = group_->GetTimeline();
    const int32_t frame = owner_.CurrentFrame();
    const Tracks& n = Names();
    switch (key) {
    // The keys store the group's values, which are those of the last drawing; the mouse is not
    // read again here.
    case '1': timeline.SetFloat(n.direction, frame, group_->direction); return true;
    case '2': timeline.SetFloat(n.dirRandom, frame, group_->directionSpread); return true;
    case '3': timeline.SetFloat(n.initialForce, frame, group_->initialForce); return true;
    default: return false;
    }
}

// --- Gravity -------------------------------------------------------------------------------------

ParticleGravityBrush::ParticleGravityBrush(ParticleEditor& owner) : ParticleBrush(owner, kGravityHelp)
{
    if (!group_) {
        done = true;
        return;
    }
    // Starting values only: Render sets both anew from the mouse, so the gravity follows the mouse
    // from the first drawing on, with no button held.
    angle = math::VectorToAngle(group_->gravity);
    force = Length(group_->gravity);
}

void ParticleGravityBrush::Render(const math::Vec2& view, float zoom)
{
    if (!group_)
        return;
    const math::Vec2 source = group_->GetEmitterPosition();
    const math::Vec2 mouse = GetWorldMousePos();
    angle = math::AngleBetweenPoints(source, mouse);
    force = Length(mouse - source);
    // The distance from emitter to mouse in world units is the strength: an offset of (30, 40)
    // gives a force of 50.
    group_->gravity = math::AngleToDirection(angle) * force;
    RenderGroup(view, zoom);
    // The line's end is worked out in world space before the conversion, so it shows the gravity
    // at its world length and grows with the zoom.
    dd::DdMan::Instance().AddLine2D(ToScreen(source, view, zoom), ToScreen(source + group_->gravity, view, zoom),
                                    kWhite);
    lastMouse_ = mouse;
}

bool ParticleGravityBrush::OnKeyDown(int32_t key)
{
    if (!group_ || TextHasFocus() || key != '1')
        return false;
    group_->GetTimeline().SetVec2(Names().gravity, owner_.CurrentFrame(), group_->gravity);
    return true;
}

// --- Position recorder ---------------------------------------------------------------------------

ParticleAutoBrush::ParticleAutoBrush(ParticleEditor& owner) : ParticleBrush(owner, kAutoHelp) {}

void ParticleAutoBrush::OnLeftDown()
{
    if (!group_)
        return;
    const float now = util::FrameTimer::Instance().Total();
    // The first call of a stroke only notes the start frame and time. No key is placed then, as
    // the elapsed time below is 0.
    if (!recording_) {
        recording_ = true;
        frame_ = owner_.CurrentFrame();
        time_ = now;
    }
    // At most one key a call, and the clock restarts at now, so time beyond the interval is
    // dropped: with a call every 20 ms the keys come every 40 ms, and a long stall yields one key,
    // not several. The frame is counted here and not read from the timeline, so a stroke begun at
    // frame 10 fills 11, 12, 13 without gaps. The offset stored is the one Render last took from
    // the mouse.
    if (now - time_ > kKeyInterval) {
        ++frame_;
        time_ = now;
        group_->GetTimeline().SetVec2(Names().pos, frame_, group_->emitterOffset);
    }
}

void ParticleAutoBrush::OnLeftClick()
{
    // Clearing the flag makes the next press read the current frame afresh, and stops Render from
    // moving the emitter with the mouse.
    recording_ = false;
    ParticleBrush::OnLeftClick();
}

void ParticleAutoBrush::Render(const math::Vec2& view, float zoom)
{
    if (!group_)
        return;
    if (recording_)
        group_->SetOffset(GetWorldMousePos());
    RenderGroup(view, zoom);
    lastMouse_ = GetWorldMousePos();
}

// --- Colour --------------------------------------------------------------------------------------

ParticleColorBrush::ParticleColorBrush(ParticleEditor& owner)
    : ColorPickerBrush(&owner), owner_(owner), group_(owner.currentGroup)
{
    helpText = kColourHelp;
}

void ParticleColorBrush::Store(float r, float g, float b, float a)
{
    // Kept as picked, without clamping, since this is what the keys store; only the packed form
    // below is held to 0 to 1.
    colour = math::Vec4(r, g, b, a);
    // Clamped first so that no channel spills into its neighbour when shifted, then rounded: 0.5
    // becomes 127.5 and so 128. Colour (1, 0.5, 0) with alpha 1 packs to 0xFFFF8000.
    const auto byte = [](float v) {
        return static_cast<uint32_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f));
    };
    argb = byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

bool ParticleColorBrush::OnKeyDown(int32_t key)
{
    if (!group_ || TextHasFocus() || key < '1' || key > '3')
        return false;
    group_->GetTimeline().SetVec4(Names().colours[key - '1'], owner_.CurrentFrame(), colour);
    // Has to follow the key, so that the ramp is built from tracks that already hold it.
    group_->RebuildColorRamp();
    return true;
}

// --- Track filter --------------------------------------------------------------------------------

ParticleVisSettingBrush::ParticleVisSettingBrush(ParticleEditor& owner) : ParticleBrush(owner, kVisHelp)
{
    if (!group_)
        return;
    BrushPanel& panel = MakePanel(kPanelName);
    std::vector<util::HashedName> shown;
    // The boxes start from the filter in force, matched by hash, so opening the panel changes
    // nothing until a box is clicked.
    util::ParseHashedNameList(shown, owner_.GetTimeline().propertyFilter);
    int32_t row = 0;
    for (const TimelineAbstractBase* track : group_->GetTimeline().Tracks()) {
        const std::string& name = track->GetName();
        const util::HashedName hashed(name);
        bool checked = false;
        for (const util::HashedName& s : shown)
            checked = checked || s.hash == hashed.hash;
        panel.AddLabel(name + "LBL", name, panel.GetCellPos(0, row), math::Vec2(-1.0f, -1.0f));
        // The box carries the track's exact name, because OnBox builds the filter from the names
        // of the checked boxes.
        panel.AddCheckBox(name, panel.GetCellPos(1, row),
                          ui::UICodePanel::MakeCallback<&ParticleVisSettingBrush::OnBox>(this), checked);
        ++row;
    }
    panel.FitToContents(false);
}

void ParticleVisSettingBrush::OnBox(int32_t, ui::UIWidget*)
{
    if (!panel_)
        return;
    std::string filter;
    // The whole filter is built anew from all the boxes, whichever one was clicked; the labels
    // among the entries are no check boxes and drop out. With Pos and Size checked it reads "Pos,
    // Size, ", the separator following the last name too. A name in the old filter that matches no
    // track of this group is not carried over.
    for (const ui::UIWidget* entry : panel_->entries)
        if (IsChecked(entry))
            filter += entry->GetName() + ", ";
    owner_.GetTimeline().SetPropertyFilter(filter);
}

} // namespace cutscene
