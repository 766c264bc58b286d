/*
 * Lets the user pick a cutscene's panel, bind and key one element's values, key its colour, and
 * copy another element's animation. Edits in the fields or with the mouse change the element's
 * live values; a key press then writes them into its timeline at the editor's current frame. The
 * brushes with fields build their panel in the constructor, and finish at once when there is no
 * element. Lists opened through the owner answer in OnEntrySelected, and setting done marks a
 * brush as finished. Positions and sizes are kept as shares of the screen and shown in pixels.
 */
#include "editor/cutscene/ui_cutscene_brushes.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "editor/cutscene/brush_focus.h"
#include "editor/cutscene/ui_cutscene_editor.h"
#include "editor/text_select.h"
#include "engine/cutscene/effects/ui_cutscene.h"
#include "engine/cutscene/effects/ui_cutscene_element.h"
#include "engine/cutscene/effects/ui_cutscene_holder.h"
#include "engine/gameflow/popups/popup_link.h"
#include "engine/input/modifier_keys.h"
#include "engine/math/colour.h"
#include "engine/math/screen_metrics.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_check_box.h"
#include "engine/util/log.h"

namespace cutscene {

namespace {

// In pixels; GetItemSize turns them into shares of the screen.
constexpr float kCellWidth = 180.0f;
constexpr float kCellHeight = 20.0f;
const math::Vec2 kPanelPos(0.01f, 0.01f);
const math::Vec2 kOneCell(-1.0f, -1.0f);

constexpr const char* kWidgetHelp = "Widget Settings\nT : Select widget\n1 : set position keyframe\n"
                                    "2 : set size keyframe\n3 : set rotation keyframe\nSPACE : End \n";
constexpr const char* kColourHelp = "LMB: Click on the wheel / color to select colors\n1:\tKey Color\n";
constexpr const char* kCloneHelp = "Clone animation brush\nSPACE : End \n";
constexpr const char* kNoWidget = "Set Widget";

// The tracks are looked up and keyed by these names. CloneAnimation also spells four of them as
// plain strings, and the two spellings have to agree.
const util::HashedName kPos("Pos");
const util::HashedName kSize("Size");
const util::HashedName kRotation("Rotation");
const util::HashedName kColor("Color");
const util::HashedName kSound("Sound");

// The key handlers ask this first; otherwise a digit typed into a field would also write a
// keyframe.
bool TextHasFocus() { return ui::UIManager::Get().IsTextInputActive(); }

// The leading decimal integer of a text; 0 when it has none.
int32_t ReadInt(const std::string& text)
{
    // "12px" gives 12 and "abc" gives 0. A long can be wider than 32 bits, so the value is clamped
    // before it is narrowed.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

int32_t ReadInt(const ui::UIWidget* widget) { return widget ? ReadInt(widget->GetText()) : 0; }

// Truncated toward zero, held within the integer.
int32_t Whole(float value)
{
    // Written as a negated range test so that NaN, which fails each comparison, is caught too and
    // gives 0. Within the range 2.9 becomes 2 and -2.9 becomes -2; converting a float beyond the
    // integer's range would be undefined.
    if (!(value > -2147483520.0f && value < 2147483520.0f))
        return value > 0.0f ? INT32_MAX : 0;
    return static_cast<int32_t>(value);
}

// Null for no widget as well as for a widget of another class, so callers need a single test.
ui::UICheckBox* AsBox(ui::UIWidget* widget) { return dynamic_cast<ui::UICheckBox*>(widget); }

// Every key of a two-value track through the change.
template <typename Change> void ChangeVec2Keys(TimelineAbstractBase* track, Change change)
{
    // A missing track or one with another value type is left alone.
    auto* keys = dynamic_cast<TimelineKeyAbstract<math::Vec2>*>(track);
    if (!keys)
        return;
    // The loop walks a copy because SetKey writes to the track whose keys are being read. The
    // frames stay the same and the values change.
    const std::vector<TimelineKeyAbstract<math::Vec2>::Key> held = keys->Keys();
    for (const auto& key : held)
        keys->SetKey(key.frame, change(key.value));
}

} // namespace

void ShowPromptUtf8(const std::string& title, const std::string& message, const std::string& button)
{
    gameflow::PopupLink::Current().ShowPrompt(title, message, button);
}

math::Vec2 UIBrushPanel::GetItemSize() const
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // On a 1920 by 1080 screen a cell is 180 / 1920 = 0.09375 wide and 20 / 1080, about 0.0185,
    // high.
    return math::Vec2(kCellWidth * screen.invWidth, kCellHeight * screen.invHeight);
}

// --- The base ----------------------------------------------------------------------------------

UICutsceneBrush::UICutsceneBrush(UICutsceneEditor& owner, const std::string& help, UICutsceneElement* element)
    : EditorBrush(&owner, "", help), owner_(owner), element_(element ? element : owner.currentElement),
      lastMouse_(owner.worldMouse)
{
}

UICutsceneBrush::~UICutsceneBrush()
{
    // Hidden first, while the panel is still reachable through panel_, and released after that.
    if (panel_ && panel_->panel)
        panel_->panel->SetVisible(false);
    panel_.reset();
}

// A field that keeps the text focus would keep blocking the brush's keys, so a click gives the
// chance to leave it.
void UICutsceneBrush::OnLeftClick() { ReleaseTextFocusOffWidgets(owner_.lastMouse); }

UIBrushPanel& UICutsceneBrush::MakePanel(const std::string& name)
{
    // A panel a brush left behind has entries without callbacks.
    ui::UIManager& manager = ui::UIManager::Get();
    // Removed before the new panel takes the name, so that a later lookup by name cannot find the
    // old one.
    if (ui::UIWidget* left = manager.FindPanel(name))
        manager.RemovePanel(left, true);
    panel_ = std::make_unique<UIBrushPanel>();
    panel_->removePanelOnDestroy = true;
    panel_->CreatePanel(name, math::Vec2(0.0f, 0.0f), nullptr);
    // The brush keeps ownership; the reference is good until the next MakePanel or the end of the
    // brush.
    return *panel_;
}

// To be called after the entries are added, since the panel is fitted to its contents before it is
// placed and shown. Without a panel it does nothing.
void UICutsceneBrush::ShowPanel()
{
    if (!panel_ || !panel_->panel)
        return;
    panel_->FitToContents(false);
    panel_->panel->SetScreenPos(kPanelPos);
    panel_->panel->SetVisible(true);
}

ui::UIWidget* UICutsceneBrush::Find(const char* name) const
{
    // Null when there is no panel, so SetText and the box lookups can be used before a panel is
    // built and then have no effect.
    return panel_ && panel_->panel ? panel_->panel->FindChild(name) : nullptr;
}

void UICutsceneBrush::SetText(const char* name, const std::string& text) const
{
    if (ui::UIWidget* widget = Find(name))
        widget->SetText(text);
}

// --- Panel choice ------------------------------------------------------------------------------

UISetUIBrush::UISetUIBrush(UICutsceneEditor& owner) : UICutsceneBrush(owner, "")
{
    // The brush passes itself as the receiver, and the choice comes back through OnEntrySelected.
    editor::TextSelect* list = owner_.OpenTextSelectPanel(this, kListTitle);
    if (!list)
        return;
    std::vector<std::string> names;
    for (const ui::UIWidget* panel : ui::UIManager::Get().Panels())
        if (panel)
            names.push_back(panel->GetName());
    list->SetEntries(names, false);
}

void UISetUIBrush::OnEntrySelected(const std::string& entry)
{
    // An empty choice changes nothing and leaves the brush running for another pick.
    if (entry.empty())
        return;
    owner_.GetEntry()->SetUIFile(entry);
    done = true;
}

// --- Widget settings -----------------------------------------------------------------------------

UIEditWidgetBrush::UIEditWidgetBrush(UICutsceneEditor& owner) : UICutsceneBrush(owner, kWidgetHelp)
{
    // Nothing to edit: the brush ends without a panel. element_ then stays null, which is why the
    // other methods test it.
    if (!element_) {
        done = true;
        return;
    }
    // The order matters: RefreshPanel fills the fields by name and would find none before Build.
    Build();
    ShowPanel();
    RefreshPanel();
}

void UIEditWidgetBrush::Build()
{
    UIBrushPanel& panel = MakePanel(kPanelName);
    const math::Vec2 twoCells = panel.GetSpanSize(2, 1);
    // The place in this table is the row number. The fields below use fixed rows, so "Sound", the
    // eighth label, sits in row 7 beside SoundInput; a label put in between means renumbering the
    // fields after it.
    const std::pair<const char*, const char*> labels[] = {
        {"Name", "Name"},         {"WidgetTxt", "Widget"},         {"PositionTxt", "Position"},
        {"SizeTxt", "Size"},      {"RotationTxt", "Rotation"},     {"WithChildrenTxt", "Recursive"},
        {"AdditiveTxt", "Additive"}, {"SoundTxt", "Sound"}};
    int32_t row = 0;
    for (const auto& [name, text] : labels)
        panel.AddLabel(name, text, panel.GetCellPos(0, row++), kOneCell);
    using P = UIEditWidgetBrush;
    panel.AddTextEntry("NameInput", panel.GetCellPos(1, 0), twoCells,
                       ui::UICodePanel::MakeCallback<&P::OnName>(this));
    panel.AddButton("ResetPos", "ResetPos", panel.GetCellPos(1, 1), kOneCell,
                    ui::UICodePanel::MakeCallback<&P::OnResetPos>(this));
    panel.AddButton("SetWidget", kNoWidget, panel.GetCellPos(2, 1), twoCells,
                    ui::UICodePanel::MakeCallback<&P::OnSetWidget>(this));
    panel.AddTextEntry("PosX", panel.GetCellPos(1, 2), kOneCell, ui::UICodePanel::MakeCallback<&P::OnPosX>(this));
    panel.AddTextEntry("PosY", panel.GetCellPos(2, 2), kOneCell, ui::UICodePanel::MakeCallback<&P::OnPosY>(this));
    panel.AddLabel("pos_px", "px", panel.GetCellPos(3, 2), kOneCell);
    panel.AddTextEntry("SizeX", panel.GetCellPos(1, 3), kOneCell,
                       ui::UICodePanel::MakeCallback<&P::OnSizeX>(this));
    panel.AddTextEntry("SizeY", panel.GetCellPos(2, 3), kOneCell,
                       ui::UICodePanel::MakeCallback<&P::OnSizeY>(this));
    panel.AddLabel("size_px", "px", panel.GetCellPos(3, 3), kOneCell);
    panel.AddTextEntry("Rotation", panel.GetCellPos(1, 4), kOneCell,
                       ui::UICodePanel::MakeCallback<&P::OnRotation>(this));
    panel.AddCheckBox("WithChildren", panel.GetCellPos(1, 5),
                      ui::UICodePanel::MakeCallback<&P::OnWithChildren>(this), false);
    panel.AddCheckBox("Additive", panel.GetCellPos(1, 6), ui::UICodePanel::MakeCallback<&P::OnAdditive>(this),
                      false);
    panel.AddTextEntry("SoundInput", panel.GetCellPos(1, 7), twoCells,
                       ui::UICodePanel::MakeCallback<&P::OnSound>(this));
}

void UIEditWidgetBrush::RefreshPanel()
{
    if (!element_)
        return;
    // The element holds shares of the screen: 0.25 on a 1920 wide screen is shown as 480.
    // Fractions of a pixel are cut off in the text, while the element keeps its exact value until
    // a field is edited.
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const auto pixels = [](float value, uint32_t side) {
        return std::to_string(Whole(value * static_cast<float>(side)));
    };
    SetText("SetWidget", element_->widget ? element_->widget->GetName() : std::string(kNoWidget));
    SetText("PosX", pixels(element_->position.x, screen.width));
    SetText("PosY", pixels(element_->position.y, screen.height));
    SetText("SizeX", pixels(element_->size.x, screen.width));
    SetText("SizeY", pixels(element_->size.y, screen.height));
    SetText("Rotation", std::to_string(Whole(element_->rotation)));
    SetText("NameInput", element_->name);
    if (ui::UICheckBox* box = AsBox(Find("WithChildren")))
        box->SetChecked(element_->withChildren);
    if (ui::UICheckBox* box = AsBox(Find("Additive")))
        box->SetChecked(element_->additive);
    std::string keyed;
    // When the sound track has no value to give for the current frame, the field is emptied so
    // that no older text stays in it.
    if (!element_->timeline.GetString(kSound, owner_.CurrentFrame(), keyed))
        keyed.clear();
    SetText("SoundInput", keyed);
}

void UIEditWidgetBrush::OnPosX(int32_t, ui::UIWidget* widget)
{
    // Pixels back to a share of the screen: "480" on a 1920 wide screen gives 0.25. Text without a
    // leading number counts as 0. The change is live; a keyframe is written by key 1.
    if (element_)
        element_->position.x = static_cast<float>(ReadInt(widget)) * math::GetScreenMetrics().invWidth;
}

void UIEditWidgetBrush::OnPosY(int32_t, ui::UIWidget* widget)
{
    if (element_)
        element_->position.y = static_cast<float>(ReadInt(widget)) * math::GetScreenMetrics().invHeight;
}

void UIEditWidgetBrush::OnSizeX(int32_t, ui::UIWidget* widget)
{
    // As for the position, and keyed separately with key 2.
    if (element_)
        element_->size.x = static_cast<float>(ReadInt(widget)) * math::GetScreenMetrics().invWidth;
}

void UIEditWidgetBrush::OnSizeY(int32_t, ui::UIWidget* widget)
{
    if (element_)
        element_->size.y = static_cast<float>(ReadInt(widget)) * math::GetScreenMetrics().invHeight;
}

void UIEditWidgetBrush::OnRotation(int32_t, ui::UIWidget* widget)
{
    // Read as a whole number, so "45.7" gives 45.
    if (element_)
        element_->rotation = static_cast<float>(ReadInt(widget));
}

void UIEditWidgetBrush::OnName(int32_t, ui::UIWidget* widget)
{
    if (!element_ || !widget)
        return;
    // The element is renamed before its timeline row is. Dropping the text focus afterwards lets
    // the digit keys act as shortcuts again.
    element_->SetName(widget->GetText());
    owner_.RenameCurrentRow();
    ui::UIManager::Get().SetTextFocus(nullptr);
}

void UIEditWidgetBrush::OnSound(int32_t, ui::UIWidget* widget)
{
    // The text is held in the brush until key 4 writes it to the sound track; the element itself
    // is not changed here.
    if (widget)
        sound = widget->GetText();
}

void UIEditWidgetBrush::OnResetPos(int32_t, ui::UIWidget*)
{
    if (!element_)
        return;
    // The element's values change without passing through the fields, so the panel is filled
    // again.
    element_->ResetToWidget();
    RefreshPanel();
}

void UIEditWidgetBrush::OnSetWidget(int32_t, ui::UIWidget*) { OpenWidgetList(); }

void UIEditWidgetBrush::OnWithChildren(int32_t, ui::UIWidget* widget)
{
    // A widget that is not a check box, or a missing element, leaves the setting alone. This one
    // goes through a setter, unlike the additive flag, which is stored directly.
    if (const ui::UICheckBox* box = AsBox(widget); element_ && box)
        element_->SetWithChildren(box->IsChecked());
}

void UIEditWidgetBrush::OnAdditive(int32_t, ui::UIWidget* widget)
{
    if (const ui::UICheckBox* box = AsBox(widget); element_ && box)
        element_->additive = box->IsChecked();
}

void UIEditWidgetBrush::OpenWidgetList()
{
    // The list shows the widgets of the held panel, so without a holder or its panel no list is
    // opened.
    const UICutsceneHolder* holder = owner_.GetEntry()->GetHolder();
    if (!holder || !holder->panel)
        return;
    editor::TextSelect* list = owner_.OpenTextSelectPanel(this, kListTitle);
    if (!list)
        return;
    std::vector<ui::UIWidget*> widgets;
    holder->panel->GetChildren(widgets, true);
    std::vector<std::string> names;
    for (const ui::UIWidget* widget : widgets)
        names.push_back(widget->GetName());
    list->SetEntries(names, false);
}

void UIEditWidgetBrush::OnEntrySelected(const std::string& entry)
{
    if (!element_)
        return;
    // Picking the name already set binds the element to its widget again; another name goes
    // through SetWidget. The fields are refreshed either way.
    if (entry == element_->widgetName)
        element_->Bind();
    else
        element_->SetWidget(entry);
    RefreshPanel();
}

void UIEditWidgetBrush::Render(const math::Vec2&, float)
{
    if (!element_)
        return;
    // Ctrl puts the element at the mouse, while Shift adds the mouse's movement since the last
    // frame: from 0.40 to 0.45 the size grows by 0.05. With both held, both happen.
    const math::Vec2 mouse = GetWorldMousePos();
    if (input::IsCtrlDown())
        element_->position = mouse;
    if (input::IsShiftDown())
        element_->size += mouse - lastMouse_;
    // Stored on each frame, with or without a modifier, so that pressing Shift does not add the
    // way the mouse went before.
    lastMouse_ = mouse;
}

void UIEditWidgetBrush::OnVerticalStep(int32_t step)
{
    if (!element_)
        return;
    // One step turns by one unit of rotation. It changes the live value; key 3 writes it to the
    // track.
    element_->rotation += static_cast<float>(step);
    RefreshPanel();
}

bool UIEditWidgetBrush::OnKeyDown(int32_t key)
{
    if (!element_ || TextHasFocus())
        return false;
    CutsceneTimeline& timeline = element_->timeline;
    const int32_t frame = owner_.CurrentFrame();
    switch (key) {
    case '1': {
        // The key leaves out the layout's move of an anchored widget, which
        // playback adds to every keyed position.
        const math::Vec2 move = element_->WidgetAnchorMove();
        // An element at 0.5 whose widget the layout moved by 0.1 is keyed at 0.4, and playback
        // brings it back to 0.5. Keying 0.5 would show it at 0.6.
        timeline.SetVec2(kPos, frame, element_->position - move);
        // Keeps the element's record of the move in line with the one just taken out of the key.
        element_->anchorOffset = move;
        return true;
    }
    case '2': timeline.SetVec2(kSize, frame, element_->size); return true;
    case '3': timeline.SetFloat(kRotation, frame, element_->rotation); return true;
    // Writes the text last taken over by OnSound.
    case '4': timeline.SetString(kSound, frame, sound); return true;
    case 'T': OpenWidgetList(); return true;
    // Reported as not handled, so the caller can tell that the brush had no use for the key.
    default: return false;
    }
}

// --- Colour --------------------------------------------------------------------------------------

UIColorBrush::UIColorBrush(UICutsceneEditor& owner)
    : ColorPickerBrush(&owner), owner_(owner), element_(owner.currentElement)
{
    helpText = kColourHelp;
}

void UIColorBrush::OnColorPicked(float r, float g, float b, float a)
{
    // The colour is kept in two forms: four floats for the keyframe, and packed ARGB on the
    // element for its live value. Without an element the floats are still stored.
    colour = math::Vec4(r, g, b, a);
    if (element_)
        element_->colour = math::MakeARGB(r, g, b, a);
}

bool UIColorBrush::OnKeyDown(int32_t key)
{
    // The element was fixed when the brush was made, so choosing another one in the editor does
    // not redirect the key.
    if (!element_ || TextHasFocus() || key != '1')
        return false;
    element_->timeline.SetVec4(kColor, owner_.CurrentFrame(), colour);
    return true;
}

// --- Copying another element's animation ---------------------------------------------------------

UICutsceneCloneAnim::UICutsceneCloneAnim(UICutsceneEditor& owner) : UICutsceneBrush(owner, kCloneHelp)
{
    // With no element to copy to, the brush ends before a panel is built.
    if (!element_) {
        done = true;
        return;
    }
    Build();
    ShowPanel();
}

void UICutsceneCloneAnim::Build()
{
    UIBrushPanel& panel = MakePanel(kPanelName);
    const math::Vec2 twoCells = panel.GetSpanSize(2, 1);
    panel.AddLabel("FromElementTxt", "SELECT AN ELEMENT!", panel.GetCellPos(0, 0), twoCells);
    panel.AddButton("FromElement", "FromElement", panel.GetCellPos(2, 0), twoCells,
                    ui::UICodePanel::MakeCallback<&UICutsceneCloneAnim::OnFromElement>(this));
    panel.AddLabel("OffsetFramesTxt", "Offset frames", panel.GetCellPos(0, 1), twoCells);
    // No callback is needed here or on the boxes below: CloneAnimation reads their state when its
    // button is pressed.
    panel.AddTextEntry("OffsetFrames", panel.GetCellPos(2, 1), kOneCell, ui::UICodePanel::Callback{});
    struct Box {
        int32_t row;
        const char* label;
        const char* text;
        const char* box;
        bool on;
    };
    // Row 4 stays empty and separates the two options for relative copying from the four tracks to
    // copy. The starting states match the fallback values CloneAnimation passes to Checked.
    const Box boxes[] = {{2, "AdjustPosTxt", "Relative Position", "RelativePos", false},
                         {3, "AdjustSizeTxt", "Relative size", "RelativeSize", false},
                         {5, "ClonePosTxt", "Clone Position", "ClonePos", true},
                         {6, "CloneSizeTxt", "Clone Size", "CloneSize", true},
                         {7, "CloneRotationTxt", "Clone Rotation", "CloneRotation", true},
                         {8, "CloneColorTxt", "Clone Color", "CloneColor", true}};
    for (const Box& b : boxes) {
        panel.AddLabel(b.label, b.text, panel.GetCellPos(0, b.row), twoCells);
        panel.AddCheckBox(b.box, panel.GetCellPos(2, b.row), ui::UICodePanel::Callback{}, b.on);
    }
    panel.AddButton("CloneAnim", "CloneAnim", panel.GetCellPos(0, 9), panel.GetSpanSize(4, 2),
                    ui::UICodePanel::MakeCallback<&UICutsceneCloneAnim::OnClone>(this));
}

void UICutsceneCloneAnim::OnFromElement(int32_t, ui::UIWidget*) { OpenSourceList(); }

void UICutsceneCloneAnim::OnClone(int32_t, ui::UIWidget*) { CloneAnimation(); }

void UICutsceneCloneAnim::OpenSourceList()
{
    const auto& elements = owner_.GetEntry()->Elements();
    // The target is itself one of the entry's elements, so a source needs at least a second one.
    if (elements.size() < 2)
        return;
    editor::TextSelect* list = owner_.OpenTextSelectPanel(this, kListTitle);
    if (!list)
        return;
    std::vector<std::string> names;
    // Left out by address, so another element that happens to have the same name is still offered.
    for (const auto& element : elements)
        if (element.get() != element_)
            names.push_back(element->name);
    list->SetEntries(names, false);
}

void UICutsceneCloneAnim::OnEntrySelected(const std::string& entry)
{
    if (!panel_ || !panel_->panel)
        return;
    // The name is remembered rather than a pointer, and looked up when the copy is made. An
    // element removed or renamed in the meantime is then simply not found.
    sourceName = entry;
    SetText("FromElement", entry);
}

bool UICutsceneCloneAnim::Checked(const char* name, bool missing) const
{
    const ui::UICheckBox* box = AsBox(Find(name));
    // The fallback is for a box that cannot be found; a box that exists gives its own state.
    return box ? box->IsChecked() : missing;
}

void UICutsceneCloneAnim::CloneAnimation()
{
    if (!element_ || !panel_ || !panel_->panel)
        return;
    const UICutsceneElement* source = owner_.GetEntry()->FindElementByName(sourceName);
    // Also the case when nothing was picked yet and no element goes by that name. The brush stays
    // open after the prompt, so the user can choose a source and try again.
    if (!source) {
        ShowPromptUtf8("SOURCE NEEDED", "You need a valid element to copy FROM", "OK_TXT");
        LOG_MSG(util::MSG_ERROR, kLogSource) << "You need to clone FROM something";
        return;
    }
    const bool relativePos = Checked("RelativePos", false);
    const bool relativeSize = Checked("RelativeSize", false);
    const int32_t offsetFrames = ReadInt(Find("OffsetFrames"));
    // The relative options need a widget on both sides. If one is missing, the tracks are still
    // copied, but their values stay as they are.
    const bool bothWidgets = element_->widget && source->widget;
    CutsceneTimeline& target = element_->timeline;
    const CutsceneTimeline& from = source->timeline;

    if (Checked("ClonePos", true)) {
        // The copy comes first and the offset is applied to the target's track afterwards, so the
        // source keeps its own values.
        target.CloneTimeline("Pos", from.FindTimeline(kPos));
        if (relativePos && bothWidgets) {
            // The distance between the widgets' corners plus half the difference in size, which
            // amounts to the distance between centres. With corners at 0.6 and 0.2 and sizes 0.3
            // and 0.1 the offset is 0.4 + 0.1 = 0.5, so a key at 0.25 moves to 0.75.
            const math::Vec2 offset =
                (element_->widget->GetPos() - source->widget->GetPos()) + (element_->size - source->size) * 0.5f;
            ChangeVec2Keys(target.FindTimeline(kPos), [&offset](const math::Vec2& v) { return v + offset; });
        }
    }
    if (Checked("CloneSize", true)) {
        target.CloneTimeline("Size", from.FindTimeline(kSize));
        if (relativeSize && bothWidgets) {
            // A source without width or height has nothing to scale by: that
            // axis is copied as it is.
            const bool noWidth = source->size.x == 0.0f;
            const bool noHeight = source->size.y == 0.0f;
            if (noWidth || noHeight)
                LOG_MSG(util::MSG_WARNING, kLogSource)
                    << "Source element " << source->name << " has no " << (noWidth ? "width" : "")
                    << (noWidth && noHeight ? " or " : "") << (noHeight ? "height" : "")
                    << ": its size keys are copied unscaled on that axis";
            // Each axis has its own factor, taken from the elements' live sizes: a target 0.4 wide
            // and a source 0.2 wide give 2, and a width key of 0.1 becomes 0.2. A factor of 1
            // stands in where the division would be by zero.
            const float sx = noWidth ? 1.0f : element_->size.x / source->size.x;
            const float sy = noHeight ? 1.0f : element_->size.y / source->size.y;
            ChangeVec2Keys(target.FindTimeline(kSize),
                           [sx, sy](const math::Vec2& v) { return math::Vec2(v.x * sx, v.y * sy); });
        }
    }
    if (Checked("CloneRotation", true))
        target.CloneTimeline("Rotation", from.FindTimeline(kRotation));
    if (Checked("CloneColor", true))
        target.CloneTimeline("Color", from.FindTimeline(kColor));
    // The shift covers all the target's tracks, not just those copied here, so its sound keys move
    // along. An offset of 10 takes a key on frame 5 to frame 15, and a negative offset moves keys
    // earlier. It comes last so that the copied keys are included.
    if (offsetFrames != 0)
        for (TimelineAbstractBase* track : target.Tracks())
            track->ShiftKeys(offsetFrames);
    // The brush is finished after one successful copy, so the shift is not applied a second time
    // by another press.
    done = true;
}

} // namespace cutscene
