#pragma once
// The popup "purchase_ce_popup" that offers one bonus entry for sale: its
// icon, title and description, the player's balance of every currency the
// layout has a "currency_<name>" text for, and the buy button. Shown with
// the entry record, or with the text "<entry>[<kind name>]".
#include <cstdint>
#include <string>

#include "hom/bonus/hom_ce_popup_base.h"

namespace hom {

class CutsceneData;

class HOMCEPurchaseUI : public HOMCEPopupBase {
public:
    static constexpr const char* kName = kPurchasePopup;

    // Follows "Reload scripts" of the cutscene table, whose records the
    // offered entry may be.
    HOMCEPurchaseUI();
    ~HOMCEPurchaseUI() override;

    std::string GetName() const override { return kName; }
    void OnLoaded(ui::UIWidget* root) override;
    // False, and the popup stays closed, without an entry to offer or when
    // the entry needs no purchase.
    bool OnShow(const std::string& text, void* object) override;

    virtual bool Buy();
    virtual void OnPurchased() {}
    virtual void OnPurchaseFailed() {}
    virtual void OnAlreadyPurchased() {}
    virtual void RefreshCurrencies(bool shown);
    virtual void SetCurrencyText(ui::UIWidget* widget, int32_t balance, bool shown);

    // The buy button: a purchase closes the popup; a refusal leaves it open.
    void OnPurchaseButton();

    CEContentInfo* entry = nullptr; // the table's
    ui::UIWidget* purchaseButton = nullptr;
    ui::UIWidget* purchaseIcon = nullptr;
    ui::UIWidget* purchaseDesc = nullptr;
    ui::UIWidget* purchaseTitle = nullptr;

private:
    static void OnPurchaseClick(void* self, int32_t event, ui::UIWidget* widget);
    // An offered cutscene goes with its record: the popup closes.
    static void OnTableReloading(CutsceneData* table, void* self, void* user);
};

} // namespace hom
