// The minigame factory: keys ignore case, the first registration wins unless
// a later one replaces it, an empty key registers nothing, the save-record
// alias, the framework's keys that no family fills yet, and a new minigame
// that knows its holder before it reads its row.
#include <gtest/gtest.h>

#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"
#include "tests/hom/minigames/minigame_kit.h"

namespace {

using minikit::TestMinigame;

class MinigameFactoryTest : public minikit::MinigameTest {};

class OtherKind : public TestMinigame {
public:
    using TestMinigame::TestMinigame;
    std::string GetTypeName() const override { return "other"; }
};

TEST_F(MinigameFactoryTest, KeysCaseReplacementAndExtras)
{
    hom::HOMMinigameFactory& factory = hom::HOMMinigameFactory::Instance();
    hom::HOMMinigameFactory::MINIGAME_FUNC* first =
        factory.Register("test_factory_a", "shared_record", &minikit::Make<TestMinigame>, false);
    ASSERT_NE(first, nullptr);

    struct Case {
        const char* what;
        const char* key;
        const char* extra;
        hom::HOMMinigameFactory::CreateFunction create;
        bool replace;
        const char* madeType; // what Create then makes, "" for nothing
        const char* extraAfter;
    };
    const Case cases[] = {
        {"again without replace", "TEST_FACTORY_A", "", &minikit::Make<OtherKind>, false, "gamebase", "shared_record"},
        {"replaced, the extra kept", "Test_Factory_A", "", &minikit::Make<OtherKind>, true, "other", "shared_record"},
        {"replaced with an extra", "test_factory_a", "own_record", &minikit::Make<OtherKind>, true, "other",
         "own_record"},
        {"replaced by nothing", "test_factory_a", "", nullptr, true, "", "own_record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(factory.Register(c.key, c.extra, c.create, c.replace), first) << "one entry per key";
        EXPECT_EQ(first->key, "test_factory_a");
        std::unique_ptr<hom::HOMMinigameBase> made(
            factory.Create("test_factory_A", minikit::Row("single"), &room, nullptr));
        EXPECT_EQ(made ? made->GetTypeName() : std::string(), c.madeType);
        EXPECT_EQ(factory.GetExtra("TEST_FACTORY_A"), c.extraAfter);
    }
}

TEST_F(MinigameFactoryTest, EmptyUnknownAndFrameworkKeys)
{
    hom::HOMMinigameFactory& factory = hom::HOMMinigameFactory::Instance();
    EXPECT_EQ(factory.Register("", &minikit::Make<TestMinigame>, true), nullptr);
    EXPECT_EQ(factory.Find(""), nullptr);
    EXPECT_EQ(factory.GetExtra("no_such_kind"), "no_such_kind");
    EXPECT_EQ(factory.Create("no_such_kind", minikit::Row("single"), &room, nullptr), nullptr);
    EXPECT_TRUE(minikit::Heard().empty()) << "nothing was constructed";
    // The hidden-object scene registers from its own source, under any case.
    for (const char* key : {"ho_normal", "HO_NORMAL"}) {
        std::unique_ptr<hom::HOMMinigameBase> scene(factory.Create(key, minikit::Row("single"), &room, nullptr));
        EXPECT_NE(dynamic_cast<hom::HOMMinigameHO*>(scene.get()), nullptr) << key;
        EXPECT_EQ(factory.GetExtra(key), key);
    }
}

TEST_F(MinigameFactoryTest, TheHolderIsLinkedBeforeTheRowIsRead)
{
    std::unique_ptr<TestMinigame> game = Create("single", minikit::Holder(1));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->holderAtSettings, minikit::Holder(1));
    EXPECT_EQ(game->data, minikit::Row("single"));
    EXPECT_EQ(game->room, &room);
}

} // namespace
