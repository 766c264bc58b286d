/*
 * Offers one bonus entry for sale and carries out the purchase. OnShow settles the entry from a
 * record or a text, turns away what needs no purchase and fills the widgets; the buy button then
 * works on the entry kept from there. That entry belongs to its data table, so the popup listens
 * for the cutscene table's reload and lets go of the record in time.
 */
#include "hom/bonus/hom_ce_purchase_ui.h"

#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "engine/util/string_format.h"
#include "engine/util/tokenizer.h"
#include "hom/bonus/bonus_content_enumerator.h"
#include "hom/bonus/hom_ce_content_data.h"
#include "hom/bonus/hom_ce_currency.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_ce_purchase_ui";

} // namespace

HOMCEPurchaseUI::HOMCEPurchaseUI() { CutsceneData::Get().reloading.Subscribe(this, &OnTableReloading, nullptr); }

HOMCEPurchaseUI::~HOMCEPurchaseUI()
{
    // The table may already be gone by now, in which case there is nothing to unsubscribe from.
    if (CutsceneData* table = CutsceneData::Existing())
        table->reloading.Unsubscribe(this);
}

void HOMCEPurchaseUI::OnTableReloading(CutsceneData*, void* self, void*)
{
    auto* offer = static_cast<HOMCEPurchaseUI*>(self);
    // Only cutscene records go with this table. An entry of another kind, or no entry, makes the
    // cast give null and the offer stays as it is.
    if (!dynamic_cast<CutsceneInfo*>(offer->entry))
        return;
    // Dropped whether or not the popup is open, so that no later step reads the old record.
    offer->entry = nullptr;
    if (offer->open)
        offer->Hide();
}

void HOMCEPurchaseUI::OnLoaded(ui::UIWidget* root)
{
    purchaseButton = root->FindChild("purchase_button");
    purchaseIcon = root->FindChild("purchase_icon");
    purchaseDesc = root->FindChild("purchase_desc");
    purchaseTitle = root->FindChild("purchase_title");
    if (purchaseButton)
        purchaseButton->SetEventCallback(ui::kEventLmbRelease, this, &OnPurchaseClick);
    // From here on PickEntry may offer this popup for entries that are for sale; before that it
    // shows the locked message.
    BonusContentEnumerator::Get().SetKindEnabled(kBonusPurchase, true);
}

void HOMCEPurchaseUI::OnPurchaseClick(void* self, int32_t, ui::UIWidget*)
{
    static_cast<HOMCEPurchaseUI*>(self)->OnPurchaseButton();
}

bool HOMCEPurchaseUI::OnShow(const std::string& text, void* object)
{
    entry = nullptr;
    if (object) {
        // The pointer arrives as void*, so the caller must have passed it as a CEContentInfo*, as
        // PickEntry does. A record takes precedence over the text.
        entry = static_cast<CEContentInfo*>(object);
    } else if (!text.empty()) {
        std::string entryName;
        std::string kindName;
        // "attic[cutscene]" is split into the entry "attic" and the kind "cutscene"; both parts
        // must be present.
        util::SplitBrackets(text, entryName, kindName, '[', ']');
        if (entryName.empty() || kindName.empty()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Incomplete data '" << text << "', unable to setup purchase UI";
        } else if (const int32_t kind = BonusContentEnumerator::Get().FindKindByName(kindName); kind == -1) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Unrecognized content type: " << kindName;
        } else {
            entry = BonusContentEnumerator::Get().FindContent(kind, entryName);
            if (!entry)
                LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find data for content: " << text;
        }
    } else {
        LOG_MSG(util::MSG_BADDATA, kLog) << "No data was provided to setup purchase UI";
    }
    if (!entry)
        return false;
    // Checked after the entry is known whichever way it came, so a direct request for an owned
    // entry is turned away too.
    if (HOMCECurrencyManager::Get().IsPurchased(entry, false)) {
        LOG_MSG(util::MSG_COMMENT, kLog) << entry->name << ": already purchased, we don't need the purchase UI";
        OnAlreadyPurchased();
        return false;
    }
    if (purchaseIcon)
        purchaseIcon->SetImage(0, entry->iconPurchase);
    // The record's name doubles as the title text, and with "_desc" added as the description:
    // "attic" and "attic_desc".
    if (purchaseDesc)
        purchaseDesc->SetText(entry->name + "_desc");
    if (purchaseTitle)
        purchaseTitle->SetText(entry->name);
    RefreshCurrencies(true);
    return true;
}

bool HOMCEPurchaseUI::Buy() { return HOMCECurrencyManager::Get().Purchase(entry); }

void HOMCEPurchaseUI::RefreshCurrencies(bool shown)
{
    if (!panel)
        return;
    HOMCECurrencyManager& currencies = HOMCECurrencyManager::Get();
    for (int32_t i = 0; i < currencies.GetCount(); ++i) {
        int32_t balance = 0;
        const HOMCECurrencyManager::CECurrencyInfo* currency = currencies.GetCurrency(i, &balance);
        // A currency named "coins" is shown in the widget "currency_coins"; one without such a
        // widget is skipped.
        if (ui::UIWidget* widget = panel->FindChildFormat("currency_%s", currency->name.c_str()))
            SetCurrencyText(widget, balance, shown);
    }
}

void HOMCEPurchaseUI::SetCurrencyText(ui::UIWidget* widget, int32_t balance, bool /*shown*/)
{
    // Grouped by threes with commas: 1234567 reads "1,234,567".
    widget->SetText(util::FormatGroupedInt(balance, ',', 3));
}

void HOMCEPurchaseUI::OnPurchaseButton()
{
    if (Buy()) {
        // The new balances are shown and OnPurchased is called before the popup hides.
        RefreshCurrencies(false);
        OnPurchased();
        Hide();
    } else {
        OnPurchaseFailed();
    }
}

} // namespace hom
