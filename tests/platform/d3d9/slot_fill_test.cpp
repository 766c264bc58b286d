// The textures that fill a program's unused slots: for a texture of each
// form and shape, one of the same GL form, swizzle and number of levels,
// whose sides are powers of two where the texture's are, made without a GL
// error, once for each kind.
#include <gtest/gtest.h>

#include "platform/d3d9/device.h"
#include "platform/d3d9/image_store.h"
#include "platform/d3d9/slot_fill.h"
#include "platform/d3d9/texture.h"
#include "tests/platform/d3d9/scene_fixture.h"

namespace {

using namespace d3d9;

struct Made {
    GLint internalFormat = 0, swizzle[4] = {}, maxLevel = -1, width = 0, height = 0;
};

// Reads level 0 and the swizzle and maximum level back from GL, so both textures are judged by
// what the driver holds. Unit 7 stays active with the texture bound to it afterwards.
Made Describe(GLuint name)
{
    Made m;
    glActiveTexture(GL_TEXTURE7);
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &m.internalFormat);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &m.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &m.height);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, m.swizzle);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &m.maxLevel);
    return m;
}

// Clearing the lowest set bit leaves zero for a power of two: 8 & 7 is 0, but 6 & 5 is 4. Zero is
// refused first, as it would pass the bit test.
bool PowerOfTwo(GLint n) { return n > 0 && (n & (n - 1)) == 0; }

class SlotFillTest : public d3d9test::SceneTest {};

TEST_F(SlotFillTest, EachKindIsFilledByATextureOfThatKind)
{
    struct Case {
        Format format;
        uint32_t width, height, levels;
    };
    const Case cases[] = {
        {Format::A8R8G8B8, 2, 2, 1}, {Format::A8R8G8B8, 6, 4, 1},  {Format::A8R8G8B8, 8, 3, 3},
        {Format::X8R8G8B8, 5, 7, 1}, {Format::R5G6B5, 4, 4, 2},    {Format::A8, 16, 8, 1},
        {Format::L8, 3, 3, 2},       {Format::A8L8, 1, 1, 1},      {Format::Dxt1, 8, 8, 1},
        {Format::Dxt5, 12, 4, 2},    {Format::Dxt3, 4, 4, 1},
    };
    detail::SlotFill fill;
    // Drains errors left by earlier calls, so that the check in the loop sees new ones.
    while (glGetError() != GL_NO_ERROR) {
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "format " << static_cast<int>(c.format) << ", " << c.width << "x"
                                          << c.height << ", " << c.levels << " levels");
        Ref<Texture> t;
        ASSERT_EQ(dev_.Device()->CreateTexture(c.width, c.height, c.levels, 0, c.format, Pool::Managed, t.Out()),
                  Result::Ok);
        // The kind is taken from the texture's own store, so the test need not know how formats
        // and sizes map to kinds.
        const detail::SlotKind kind = detail::KindOf(t->Store().get());
        const GLuint name = fill.For(kind);
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        ASSERT_NE(name, 0u);
        // Asking again for the same kind must give the same name, not a second texture.
        EXPECT_EQ(fill.For(kind), name);
        const Made filler = Describe(name);
        const Made real = Describe(t->Store()->Texture());
        EXPECT_EQ(filler.internalFormat, real.internalFormat);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(filler.swizzle[i], real.swizzle[i]);
        // Compares whether there is more than one level, not how many.
        EXPECT_EQ(filler.maxLevel > 0, real.maxLevel > 0);
        // The sides may differ as long as both or neither are powers of two. They are the sides GL
        // reports, which need not be those passed to CreateTexture.
        EXPECT_EQ(PowerOfTwo(filler.width), PowerOfTwo(real.width));
        EXPECT_EQ(PowerOfTwo(filler.height), PowerOfTwo(real.height));
    }
    // With no store there is no kind to fill, and the answer is name 0.
    EXPECT_EQ(fill.For(detail::KindOf(nullptr)), 0u);
}

} // namespace
