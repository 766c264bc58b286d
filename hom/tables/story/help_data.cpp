/*
 * Gathers help rows into topics: the first row of a title makes the topic, which is itself the
 * first page, and later rows become pages it owns.
 */
#include "hom/tables/story/help_data.h"

#include <algorithm>

#include "engine/script/lua_readers.h"

namespace hom {

using script::GetString;

// The first page is the set itself, so only the further pages are freed.
HelpInfoSet::~HelpInfoSet()
{
    for (HelpInfo* page : pages)
        delete page;
}

HelpData::HelpData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void HelpData::ReadEntry(const luaplus::Value& e)
{
    const std::string title = GetString(e, "Title", "");
    if (title.empty())
        return;
    HelpInfo* page = nullptr;
    if (HelpInfoSet* topic = Find(title)) {
        page = new HelpInfo;
        page->Title = title;
        page->firstPage = false;
        topic->pages.push_back(page);
    } else {
        auto* made = new HelpInfoSet;
        made->Title = title;
        made->Layout = GetString(e, "Layout", "");
        // A refused topic must reach neither the topic list nor the layouts.
        if (!AddRecord(title, made))
            return;
        topics_.push_back(made);
        if (!made->Layout.empty() && std::find(layouts_.begin(), layouts_.end(), made->Layout) == layouts_.end())
            layouts_.push_back(made->Layout);
        page = made;
    }
    page->Text = GetString(e, "Text", "");
    page->Image = GetString(e, "Image", "");
    page->index = EntryPosition() - 1;
}

} // namespace hom
