#pragma once
// The guide under the real UI manager: the fixture tables and panels of
// tests/data/guide read as the program reads them (through the script files
// in memory), a guide that notes the links it is asked to follow and the
// screens it is asked to show, and clicks on named widgets of a panel.
// Each test ends with the guide closed and the tables empty again.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/guide/guide_data.h"
#include "engine/guide/guide_manager.h"
#include "engine/guide/guide_ui.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/string_utils.h"
#include "tests/engine/ui/ui_manager_kit.h"

namespace guidetest {

inline std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(QUILLFEN_TEST_DATA) + "/guide/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A game's guide as far as the engine goes: links and shows are noted, and
// one chapter can be made unavailable.
class TestGuide : public guide::GuideManager {
public:
    ~TestGuide() override
    {
        if (IsOpen())
            Close();
    }
    void OpenLink(const std::string& target, const std::string& argument) override
    {
        links.push_back(target + ":" + argument);
    }
    bool Notify(const std::string& layoutName, const std::string& argument) override
    {
        notified.push_back(layoutName + " " + argument);
        return GuideManager::Notify(layoutName, argument);
    }
    bool IsChapterNameAvailable(const std::string& chapterName) override
    {
        return !util::EqualsNoCase(chapterName, lockedChapter);
    }

    std::vector<std::string> links;
    std::vector<std::string> notified;
    std::string lockedChapter;
};

class GuideTest : public uitest::ManagerTest {
protected:
    static constexpr const char* kTOC = "guide_toc";
    static constexpr const char* kPage = "guide_page";
    static constexpr const char* kPopup = "guide_popup";

    GuideTest()
    {
        for (const char* table : {"guide_entries.lua", "guide_chapters.lua", "guide_images.lua"})
            files.Put(std::string("infos/") + table, Fixture(table));
        for (const char* panel : {"guide_toc", "guide_page", "guide_popup", "guide_plain", "guide_wide"})
            files.Put(std::string("ui/") + panel + ".ui", Fixture(std::string("ui/") + panel + ".ui"));
        for (const char* picture : {"gate.png", "well.png", "shed.png", "bucket.png", "prologue.png", "garden.png",
                                    "attic.png", "a.png", "b.png", "c.png", "d.png"})
            AddPicture(picture, 8, 8);
        ReadTables();
    }
    ~GuideTest() override
    {
        if (guide.IsOpen())
            guide.Close();
        files.Put(guide::GuideEntryData::kFile, "GuideEntries = {}");
        files.Put(guide::GuideChapterData::kFile, "GuideChapters = {}");
        files.Put(guide::GuideImageData::kFile, "GuideImages = {}");
        ReadTables();
    }

    // The program's tables read again from the files.
    static void ReadTables()
    {
        guide::GuideEntryData::Get().Reload();
        guide::GuideChapterData::Get().Load();
        guide::GuideImageData::Get().Load();
    }

    ui::UIWidget* Widget(const std::string& panel, const std::string& name)
    {
        ui::UIWidget* root = manager.FindPanel(panel);
        ui::UIWidget* widget = root ? root->FindChild(name) : nullptr;
        EXPECT_NE(widget, nullptr) << panel << " / " << name;
        return widget;
    }
    // A click in the middle of the widget.
    void ClickOn(const std::string& panel, const std::string& name)
    {
        if (ui::UIWidget* widget = Widget(panel, name))
            Click(widget->GetPos().x + widget->GetSize().x * 0.5f, widget->GetPos().y + widget->GetSize().y * 0.5f);
    }
    bool Visible(const std::string& panel, const std::string& name)
    {
        ui::UIWidget* widget = Widget(panel, name);
        return widget && widget->IsVisible();
    }
    // The layout names of the shown screens, the top last.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> names;
        for (const guide::GuideUI* screen : guide.GetActive())
            names.push_back(screen->GetPanel() ? screen->GetPanel()->GetName() : "?");
        return names;
    }

    TestGuide guide;
};

} // namespace guidetest
