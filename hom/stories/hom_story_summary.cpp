/*
 * Fills a popup's title, picture and text widgets from one story summary record. OnLoaded looks
 * the widgets up, and OnShow picks the record and writes it into those that were found.
 */
#include "hom/stories/hom_story_summary.h"

#include "engine/ui/lists/ui_list.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "hom/tables/story/story_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_story_summary";

} // namespace

HOMStorySummary::HOMStorySummary()
{
    // The addresses of the pointers are watched, so a widget that goes leaves null behind and the
    // null tests in OnShow stay valid.
    for (ui::UIWidget** slot : {&title, &image, &text})
        widgetRefs_.Watch(slot);
}

void HOMStorySummary::OnLoaded(ui::UIWidget* root)
{
    title = root->FindChild("title");
    image = root->FindChild("image");
    text = root->FindChild("text");
}

bool HOMStorySummary::OnShow(const std::string& name, void* object)
{
    // The cast is unchecked: a non-null object must be a StorySummaryInfo, and the name is then
    // not looked up.
    record = static_cast<const StorySummaryInfo*>(object);
    if (!record)
        record = StorySummaryData::Get().Find(name);
    if (!record) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Could not open story summary '" << name << "', no data!!";
        return false;
    }
    if (title)
        title->SetText(record->Title);
    if (image)
        image->SetImage(0, record->Image);
    if (!text)
        return true;
    const std::vector<std::string>& rows = record->texts;
    if (rows.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning!! Story summary '" << record->Name
                                         << "' does not contain any text!!";
    if (auto* list = dynamic_cast<ui::UIListWidget*>(text)) {
        // Rows of an earlier show would otherwise stay above the new ones.
        list->Clear();
        for (size_t i = 0; i < rows.size(); ++i)
            list->AddItem(rows[i], static_cast<int32_t>(i));
        return true;
    }
    if (rows.size() > 1)
        LOG_MSG(util::MSG_WARNING, kLog)
            << "Warning!! Story summary's text widget is not a list!! Only displaying first text entry...";
    // With three rows only the first appears; with none the empty string replaces the earlier
    // text.
    text->SetText(rows.empty() ? std::string() : rows.front());
    return true;
}

} // namespace hom
