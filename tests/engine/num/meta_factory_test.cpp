/*
 * Checks factories that turn a text key into a new object, with zero to three arguments passed on
 * to the creating function. The tests register lambdas under a key, call Create, and tell the
 * product apart by its Describe text. Keys match whatever their case, and an unknown key or a null
 * function yields null. What Create returns belongs to the caller, so the tests put products into
 * a unique_ptr.
 */
#include "engine/num/meta_factory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The virtual destructor matters: unique_ptr<Effect> deletes a Glow, with its string member,
// through this base.
struct Effect {
    virtual ~Effect() = default;
    virtual std::string Describe() const = 0;
};

struct Glow : Effect {
    explicit Glow(std::string how = "plain") : how(std::move(how)) {}
    std::string Describe() const override { return "glow " + how; }
    std::string how;
};

struct Spark : Effect {
    std::string Describe() const override { return "spark"; }
};

TEST(MetaFactory, CreatesByKeyWithZeroArguments)
{
    num::MetaFactory0<Effect> factory;
    factory.Register("glow", []() -> Effect* { return new Glow; });
    factory.Register("spark", []() -> Effect* { return new Spark; });
    std::unique_ptr<Effect> spark(factory.Create("SPARK"));
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->Describe(), "spark");
    EXPECT_EQ(factory.Create("smoke"), nullptr);
}

TEST(MetaFactory, PassesArgumentsInDeclaredOrder)
{
    num::MetaFactory1<Effect, const char*> one;
    one.Register("Glow", [](const char* how) -> Effect* { return new Glow(how); });
    std::unique_ptr<Effect> a(one.Create(std::string("gLoW"), "soft"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Describe(), "glow soft");

    num::MetaFactory2<Effect, int, std::string> two;
    two.Register("glow", [](int n, std::string s) -> Effect* { return new Glow(std::to_string(n) + s); });
    std::unique_ptr<Effect> b(two.Create("glow", 2, "x"));
    EXPECT_EQ(b->Describe(), "glow 2x");

    // Three different argument types and the text "a3z" show a swapped or dropped argument at
    // once.
    num::MetaFactory3<Effect, char, int, const std::string&> three;
    three.Register("glow", [](char c, int n, const std::string& s) -> Effect* {
        return new Glow(std::string(1, c) + std::to_string(n) + s);
    });
    const std::string tail = "z";
    std::unique_ptr<Effect> c(three.Create("glow", 'a', 3, tail));
    EXPECT_EQ(c->Describe(), "glow a3z");
    EXPECT_EQ(three.Create("nothing", 'a', 3, tail), nullptr);
}

TEST(MetaFactory, FirstRegistrationWinsUnlessReplaced)
{
    num::MetaFactory0<Effect> factory;
    auto* first = factory.Register("effect", [] () -> Effect* { return new Glow; });
    // The key differs only in case, so the existing record comes back and the Spark function is
    // dropped; Create still makes a Glow.
    auto* again = factory.Register("EFFECT", [] () -> Effect* { return new Spark; });
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->key, "effect");
    std::unique_ptr<Effect> made(factory.Create("effect"));
    EXPECT_EQ(made->Describe(), "glow plain");

    // With true as the last argument the function is swapped inside the same record, so pointers
    // to it stay good.
    auto* replaced = factory.Register("Effect", [] () -> Effect* { return new Spark; }, true);
    EXPECT_EQ(replaced, first) << "a replacement keeps the record and its key";
    EXPECT_EQ(replaced->key, "effect");
    made.reset(factory.Create("effect"));
    EXPECT_EQ(made->Describe(), "spark");
}

TEST(MetaFactory, RecordWithoutFunctionCreatesNothing)
{
    num::MetaFactory0<Effect> factory;
    factory.Register("empty", nullptr);
    EXPECT_EQ(factory.Create("empty"), nullptr);
}

TEST(MetaFactory, ListsItsKeys)
{
    num::MetaFactory0<Effect> factory;
    for (const char* key : {"glow", "spark", "smoke"})
        factory.Register(key, [] () -> Effect* { return new Spark; });
    std::set<std::string> keys;
    for (auto [hash, data] : factory) {
        // Records are filed under the case-folded hash of their key, hence true here even for
        // lower-case keys.
        EXPECT_EQ(hash, num::HashString(data->key, true));
        keys.insert(data->key);
    }
    EXPECT_EQ(keys, (std::set<std::string>{"glow", "smoke", "spark"}));
}

} // namespace
