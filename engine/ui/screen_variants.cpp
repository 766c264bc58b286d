#include "engine/ui/screen_variants.h"

#include "engine/ui/ui_localization.h"
#include "engine/ui/ui_version_replacer.h"

namespace ui {

namespace {

// The program's tables, each read at its first use.
class VariantTables : public ScreenVariants {
public:
    void RegisterWidget(UIWidget* widget) override { UILocalization::Get().RegisterWidget(widget); }
    // Widgets that go after the table at exit find nothing to leave.
    void UnregisterWidget(UIWidget* widget) override
    {
        if (UILocalization::Exists())
            UILocalization::Get().UnregisterWidget(widget);
    }
    void ApplyLanguage(const std::string& language) override { UILocalization::Get().ApplyLanguage(language); }
    void ApplyVersionVariants(UIWidget* panel) override { GameVersionData::Get().ApplyToPanel(panel); }
};

} // namespace

ScreenVariants& ScreenVariants::Current()
{
    if (ScreenVariants* installed = Installed())
        return *installed;
    // Never destroyed: widgets of other singletons may still go later.
    static ScreenVariants* const tables = new VariantTables;
    return *tables;
}

} // namespace ui
