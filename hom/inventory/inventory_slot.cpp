/*
 * Fills the widgets of one inventory cell from the entry it is given and answers pointer queries
 * about them. Bind comes first: it finds the widgets by numbered name and remembers the colour and
 * button images the panel gave them. After that SetEntry drives the display, storing the entry and
 * handing over to ShowItem or ShowNothing, which both use SetIconImage for the icon. SetIconImage
 * reads the stored entry again to choose between picture, clip and animation. A null widget is
 * skipped throughout, so a panel may leave parts out.
 */
#include "hom/inventory/inventory_slot.h"

#include <cstdio>

#include "engine/render/theora_stream.h"
#include "engine/ui/widgets/ui_anim_widgets.h"
#include "engine/ui/widgets/ui_movie.h"
#include "engine/util/string_utils.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/sys_opt/inventory_policy.h"
#include "hom/tables/items/interactive_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/keyword_test.h"

namespace hom {

namespace {

// The pattern "slot_%d" with a = 3 gives "slot_3"; a pattern with a single number leaves b unused.
// Text beyond 255 characters is cut off.
std::string Numbered(const std::string& pattern, int32_t a, int32_t b = 0)
{
    char text[256];
    std::snprintf(text, sizeof text, pattern.c_str(), a, b);
    return text;
}

// Casts only once the kind matches, so null or a widget of another kind gives null and callers can
// try one kind after the other.
ui::UIMovieWidget* AsMovie(ui::UIWidget* widget)
{
    return widget && widget->GetKind() == ui::UIMovieWidget::kKind ? static_cast<ui::UIMovieWidget*>(widget)
                                                                     : nullptr;
}

ui::UIPart2DWidget* AsParticles(ui::UIWidget* widget)
{
    return widget && widget->GetKind() == ui::UIPart2DWidget::kKind ? static_cast<ui::UIPart2DWidget*>(widget)
                                                                      : nullptr;
}

ui::UIBipedWidget* AsBiped(ui::UIWidget* widget)
{
    return widget && widget->GetKind() == ui::UIBipedWidget::kKind ? static_cast<ui::UIBipedWidget*>(widget)
                                                                     : nullptr;
}

// A biped icon plays the animation of the name unless the entry's item has
// another kind of icon, which then shows as the widget's picture.
void SetBipedIcon(ui::UIBipedWidget& widget, const std::string& name, bool otherIcon)
{
    if (otherIcon) {
        widget.SetImage(0, name);
        widget.SetBiped("");
        return;
    }
    widget.SetImage(0, "");
    // Only a changed name reaches SetBiped, so refreshing a slot with the same item leaves its
    // running animation alone. Case is ignored.
    if (!util::EqualsNoCase(widget.biped.GetAnimationName(), name))
        widget.SetBiped(name);
}

// Particles a slot's effect bursts out when it plays.
constexpr int32_t kFxBurst = 25;

bool Contains(ui::UIWidget* widget, const math::Vec2& point)
{
    return widget && widget->ContainsPoint(point);
}

} // namespace

void InventorySlot::BindWidgets(ui::UIWidget* panel, int32_t index, ui::UIWidget* fx[2])
{
    HOMInventoryPolicy* opt = HOMInventoryPolicy::Get();
    if (!panel || !opt)
        return;
    // Widget names count from 1: index 0 looks for the widgets numbered 1, and its effects are 1
    // and 2 of that number.
    const int32_t number = index + 1;
    mainWidget = panel->FindChild(Numbered(opt->GetInventorySlotName(), number));
    quantityWidget = panel->FindChild(Numbered(opt->GetInventorySlotQuantityName(), number));
    iconWidget = panel->FindChild(Numbered(opt->GetInventorySlotIconName(), number));
    interactWidget = panel->FindChild(Numbered(opt->GetInventorySlotInteractName(), number));
    for (int32_t i = 0; i < 2; ++i)
        fx[i] = panel->FindChild(Numbered(opt->GetInventorySlotFXName(), number, i + 1));
}

void InventorySlot::Bind(ui::UIWidget* panel, int32_t index)
{
    ui::UIWidget* fx[2] = {nullptr, nullptr};
    BindWidgets(panel, index, fx);
    // A clip waits hidden until it plays; particles emit only in bursts.
    for (int32_t i = 0; i < 2; ++i) {
        fxWidgets[i] = nullptr;
        if (ui::UIMovieWidget* movie = AsMovie(fx[i])) {
            movie->Hide();
            fxWidgets[i] = movie;
        } else if (ui::UIPart2DWidget* particles = AsParticles(fx[i])) {
            particles->stopEmitting = true;
            fxWidgets[i] = particles;
        }
    }
    // ShowItem may recolour the count for a container; this is the colour it goes back to.
    if (quantityWidget)
        defaultColour = quantityWidget->text.colour;
    // ShowItem gives the button other images, so the panel's own are kept for variants that bring
    // no icon.
    if (interactWidget) {
        interactImage0 = interactWidget->stateSprites[ui::UIWidget::kSpriteOff].name;
        interactImage1 = interactWidget->stateSprites[ui::UIWidget::kSpriteOver].name;
        interactWidget->Hide();
    }
}

bool InventorySlot::GetIconPos(math::Vec2& pos, bool centre, math::Vec2* size) const
{
    if (!mainWidget)
        return false;
    pos = mainWidget->GetPos();
    // A slot at (100, 40) of size (64, 64) has its centre at (132, 72). The slot widget is
    // measured, not the icon.
    if (centre)
        pos = pos + mainWidget->GetSize() * 0.5f;
    if (size)
        *size = mainWidget->GetSize();
    return true;
}

void InventorySlot::SetEntry(InventoryEntry* shown)
{
    // Stored before anything is shown, because ShowNothing and SetIconImage read the member. A
    // slot with an owner shows its item only while the bar is shown; one without an owner ignores
    // that flag.
    entry = shown;
    const int32_t count = entry ? entry->ShownCount() : 0;
    if (entry && entry->item && count >= 1 && (!owner || HOMInventory::s_barShown))
        ShowItem(*entry, count);
    else
        ShowNothing();
}

void InventorySlot::ShowItem(const InventoryEntry& shown, int32_t count)
{
    HOMInventoryPolicy* opt = HOMInventoryPolicy::Get();
    HOMIconPolicy* icons = HOMIconPolicy::Get();
    const ItemInfo& item = *shown.item;
    if (mainWidget) {
        mainWidget->Show();
        // Picks the cursor variant. With maxQuantity 5, a count of 3 is still partial and passes
        // 2, while 5 passes 1. Multi items and single items always count as whole.
        const bool whole = item.isMultiItem || item.maxQuantity <= 1 || count >= item.maxQuantity;
        mainWidget->cursor = icons ? icons->GetItemCursorName(&item, whole ? 1 : 2) : "";
    }
    if (quantityWidget) {
        std::string text;
        uint32_t colour = defaultColour;
        bool visible = true;
        // The container case goes first, so a complete container shows how much it holds of its
        // capacity even if its own maxQuantity is above 1. Otherwise a count appears only for
        // items that can number more than one; for the rest the text stays empty and the policy
        // may hide the widget.
        if (owner && shown.IsComplete() && shown.IsContainer()) {
            colour = opt ? opt->GetContainerCountColour() : defaultColour;
            text = opt ? opt->FormatCountOfTotal(owner->CountContained(&shown), owner->GetCapacity(&shown)) : "";
        } else if (item.maxQuantity > 1) {
            text = opt ? opt->FormatCount(count, item.maxQuantity, !item.isMultiItem) : "";
        } else {
            visible = !(opt && opt->HidesSingleCount());
        }
        quantityWidget->SetText(text);
        quantityWidget->SetTextColorARGB(colour);
        quantityWidget->SetVisible(visible && HOMInventory::s_countShown);
    }
    if (iconWidget) {
        std::string icon;
        // The container counts as open only if the owner's open container is this very entry,
        // compared by address.
        if (icons && shown.IsContainer())
            icon = icons->GetContainerIconName(item.name, owner && owner->GetOpenContainer() == &shown);
        else if (icons)
            icon = icons->GetSmallIconForInfo(&item);
        SetIconImage(iconWidget, icon);
    }
    if (!interactWidget)
        return;
    bool visible = false;
    // Incomplete items get no button. An active variant wins over the container button, and its
    // icon "lamp" would pair with "lamp_on" for the pointer-over state.
    if (shown.IsComplete()) {
        std::string image;
        if (const InteractiveItemVariant* variant =
                InteractiveItemData::Get().GetActiveVariant(item.name, "", GetKeywordTest())) {
            visible = true;
            interactWidget->SetImage(0, variant->icon.empty() ? interactImage0 : variant->icon);
            interactWidget->SetImage(1, variant->icon.empty() ? interactImage1 : variant->icon + "_on");
        } else if (shown.IsContainer() && opt && opt->GetInteractButtonImage(image, &item)) {
            visible = true;
            interactWidget->SetImage(0, image);
            interactWidget->SetImage(1, image + "_on");
        }
    }
    interactWidget->SetVisible(visible);
}

void InventorySlot::ShowNothing()
{
    HOMInventoryPolicy* opt = HOMInventoryPolicy::Get();
    if (quantityWidget) {
        quantityWidget->SetText("");
        quantityWidget->SetTextColorARGB(defaultColour);
        if (opt && opt->HidesSingleCount())
            quantityWidget->Hide();
    }
    SetIconImage(iconWidget, "");
    if (interactWidget)
        interactWidget->Hide();
    if (mainWidget) {
        mainWidget->cursor.clear();
        // Tests the entry's own count, not ShownCount: an entry with count 1 that currently shows
        // 0 keeps its slot visible, while a slot without an item disappears. Under a policy that
        // keeps empty slots, visibility is left as it was.
        if (opt && opt->HidesEmptySlots())
            mainWidget->SetVisible(entry && entry->item && entry->count > 0);
    }
}

void InventorySlot::SetIconImage(ui::UIWidget* widget, const std::string& name)
{
    if (!widget)
        return;
    if (ui::UIBipedWidget* biped = AsBiped(widget)) {
        SetBipedIcon(*biped, name, entry && entry->item && entry->item->iconKind != ItemInfo::kIconBiped);
        return;
    }
    ui::UIMovieWidget* movie = AsMovie(widget);
    const bool plainIcon = entry && entry->item && entry->item->iconKind != ItemInfo::kIconVideo;
    // A movie widget also has to serve items whose icon is no video; those show as a picture. The
    // clip is then closed and its name forgotten, so that the same clip is opened anew when a
    // video item returns. With no entry a movie widget takes the clip path below.
    if (!movie || plainIcon) {
        widget->SetImage(0, name);
        if (movie && !iconClip.empty()) {
            movie->view.Close();
            iconClip.clear();
        }
        return;
    }
    // Giving the same clip again must not restart it.
    if (!util::EqualsNoCase(iconClip, name)) {
        iconClip = name;
        movie->view.Close();
        movie->SetClip(name);
    }
    movie->SetLooping(true);
    widget->SetImage(0, "");
}

bool InventorySlot::HitTestIcon(const math::Vec2& point, bool requireFree) const
{
    if (!iconWidget)
        return false;
    // A free icon needs an entry that is neither on the cursor nor reserved. Without requireFree
    // even an empty slot can be hit.
    if (requireFree && (!entry || entry->onCursor || entry->reserved > 0))
        return false;
    return Contains(iconWidget, point);
}

bool InventorySlot::HitTestInteract(const math::Vec2& point) const
{
    return Contains(interactWidget, point);
}

bool InventorySlot::OwnsWidget(const ui::UIWidget* widget) const
{
    // The effect widgets are not counted as the slot's own here.
    return widget && (widget == mainWidget || widget == quantityWidget || widget == iconWidget ||
                      widget == interactWidget);
}

void InventorySlot::PlayFx(int32_t index)
{
    // Any index other than 1 plays the first effect.
    ui::UIWidget* fx = (index == 1 && fxWidgets[1]) ? fxWidgets[1] : fxWidgets[0];
    if (ui::UIMovieWidget* movie = AsMovie(fx)) {
        // Bind left the movie hidden, and an earlier play may have left the clip at its end, so it
        // is rewound before it is shown.
        if (TheoraStream* clip = movie->GetClip()) {
            clip->SetLooping(false);
            clip->Seek(0.0f);
            clip->SetPaused(false);
        }
        movie->Show();
    } else if (ui::UIPart2DWidget* particles = AsParticles(fx)) {
        particles->EmitBurst(kFxBurst);
    }
    // The owner hears the index that was asked for, even if the first effect stood in or there was
    // no widget to play.
    if (owner)
        owner->OnSlotFx(this, index);
}

} // namespace hom
