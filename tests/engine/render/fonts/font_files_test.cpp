// Face files found where the system keeps them: in folders of their own
// below its fonts folder, for the main face and for the fallback face.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/dx9/dx9_freetype_font.h"
#include "engine/render/fonts/font_files.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/render/fonts/freetype_font_host.h"
#include "engine/util/log.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/temp_dir.h"

namespace {

const std::string kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

// Copies a face of the system's DejaVu fonts to `to`, making its folders.
bool CopyDejaVuFace(const std::string& file, const std::string& to)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(to).parent_path(), error);
    return std::filesystem::copy_file(kDejaVuFolder + file, to, error);
}

TEST(FontFiles, FoundByNameBelowAFolder)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("truetype/dejavu/DejaVuSans.ttf", "face"));
    ASSERT_TRUE(dir.WriteFile("truetype/Top.ttf", "face"));
    ASSERT_TRUE(dir.WriteFile("truetype/.hidden/Secret.ttf", "face"));
    ASSERT_TRUE(dir.WriteFile("truetype/folder.ttf/inside.ttf", "face"));
    const std::string root = dir.Join("truetype");

    struct Case {
        const char* name;
        std::string expected;
    };
    const Case cases[] = {
        {"DejaVuSans.ttf", root + "/dejavu/DejaVuSans.ttf"},
        {"dejavusans.TTF", root + "/dejavu/DejaVuSans.ttf"},
        {"Top.ttf", root + "/Top.ttf"},
        {"Secret.ttf", ""},
        {"folder.ttf", ""},
        {"missing.ttf", ""},
        {"*.ttf", ""},
        {"dejavu/DejaVuSans.ttf", ""},
        {"../truetype/Top.ttf", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindFontFile(root, c.name), c.expected);
        EXPECT_EQ(FindFontFile(root + "/", c.name), c.expected);
    }
}

// The folders are walked once for many names: a face added, or one taken
// away, after a look-up is still seen by the next, and a folder's own file
// still comes before one of the same name further down.
TEST(FontFiles, AFaceAddedOrTakenAwayAfterALookUpIsSeen)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("fonts/x/Face.ttf", "face"));
    const std::string root = dir.Join("fonts");
    EXPECT_EQ(FindFontFile(root, "face.ttf"), root + "/x/Face.ttf");
    EXPECT_EQ(FindFontFile(root, "Late.ttf"), "");

    ASSERT_TRUE(dir.WriteFile("fonts/x/y/Late.ttf", "face"));
    EXPECT_EQ(FindFontFile(root, "late.TTF"), root + "/x/y/Late.ttf");
    ASSERT_TRUE(dir.WriteFile("fonts/Face.ttf", "face"));
    EXPECT_EQ(FindFontFile(root, "Face.ttf"), root + "/Face.ttf");
    ASSERT_TRUE(std::filesystem::remove(root + "/Face.ttf"));
    EXPECT_EQ(FindFontFile(root, "Face.ttf"), root + "/x/Face.ttf");
}

// Fonts made as the program makes them: through the font manager and the
// renderer, on a real device, in a program folder without faces of its own.
class SystemFontsTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        ASSERT_TRUE(std::filesystem::exists(kDejaVuFolder + "DejaVuSans.ttf")) << "fonts-dejavu-core is needed";
    }
    void TearDown() override
    {
        fonts_.Shutdown(); // the textures go before the device
        ImageEnv::TearDown();
    }

    DX9FreetypeFont* Add(const std::string& name, const std::string& face)
    {
        return dynamic_cast<DX9FreetypeFont*>(fonts_.AddFont(name, face, 12, 16, 0, 500, 0));
    }

    FontManager fonts_;
};

TEST_F(SystemFontsTest, AFaceOnlyTheSystemHasIsFoundInItsFolderBelowTheFontsFolder)
{
    for (const char* face : {"DejaVuSerif", "dejavuserif"}) {
        SCOPED_TRACE(face);
        log_.Clear();
        DX9FreetypeFont* font = Add(std::string("font ") + face + " " + std::to_string(fonts_.Count()), face);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->FacePath(), kDejaVuFolder + "DejaVuSerif.ttf");
        EXPECT_TRUE(log_.Contains("Loading font " + kDejaVuFolder + "DejaVuSerif.ttf", util::MSG_INIT)) << log_.All();
        EXPECT_TRUE(log_.Contains(std::string("Font fonts/") + face + ".ttf is missing; using the system's " +
                                      kDejaVuFolder + "DejaVuSerif.ttf in its place",
                                  util::MSG_WARNING))
            << "the program's own font is missing: " << log_.All();
        EXPECT_NE(font->Texture(), nullptr);
    }
}

// Points the system fonts folder at a folder of the test's own.
class FontsFolder : public FreetypeFontHost {
public:
    explicit FontsFolder(const std::string& folder) : folder_(folder) { Install(this); }
    ~FontsFolder() override { Install(nullptr); }
    std::string SystemFontsFolder() const override { return folder_; }

private:
    std::string folder_;
};

TEST_F(SystemFontsTest, TheFallbackFaceIsFoundInAFolderBelowTheFontsFolder)
{
    ASSERT_TRUE(CopyDejaVuFace("DejaVuSansMono.ttf", dir_.Join("fonts/mono.ttf")));
    ASSERT_TRUE(CopyDejaVuFace("DejaVuSans.ttf", dir_.Join("system/truetype/vendor/Verdana.TTF")));
    FontsFolder folder(dir_.Join("system"));

    DX9FreetypeFont* font = Add("mono", "mono");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->FacePath(), "fonts/mono.ttf");
    EXPECT_EQ(font->ExtraFaceCount(), 1u);
    EXPECT_TRUE(log_.Contains("Loading alt font " + dir_.Join("system/truetype/vendor/Verdana.TTF"), util::MSG_INIT))
        << log_.All();
}

} // namespace
