/*
 * Tests two-dimensional textures: writing and reading pixels, the size limits, and filling from
 * authored data or PNG files. Written pixels count as unapplied until Apply, which raises the
 * revision. Pixels lie in one array, row by row from the bottom, and the tests hold reads and
 * writes inside it even when the size and the pixels disagree. The content root is global, so
 * tests that change it put it back before their first ASSERT on loaded data.
 */
#include "engine/core/asset.h"
#include "engine/core/content.h"
#include "engine/rendering/texture_2d.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>
#include <rttr/type>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class Texture2DTest : public TestSupport::EngineTest {};

TEST_F(Texture2DTest, PixelsAreWrittenReadAndApplied)
{
    Texture2D* texture = Texture2D::Create(3, 2);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->pixels().size(), 6u);
    EXPECT_EQ(texture->GetPixel(1, 1), Color::clear);
    EXPECT_FALSE(texture->HasUnappliedChanges());

    texture->SetPixel(2, 1, Color::red);
    texture->SetPixel(0, 0, Color::blue);
    EXPECT_EQ(texture->GetPixel(2, 1), Color::red);
    // Index = y * width + x, here 1 * 3 + 2 = 5, the last of six.
    EXPECT_EQ(texture->pixels()[5], Color::red); // rows from the bottom
    EXPECT_TRUE(texture->HasUnappliedChanges());
    texture->Apply();
    EXPECT_FALSE(texture->HasUnappliedChanges());
    EXPECT_EQ(texture->appliedRevision(), 1);

    // Reads outside take the nearest edge pixel; writes outside are refused.
    EXPECT_EQ(texture->GetPixel(7, 9), Color::red);
    // Each axis is clamped on its own: (7, 9) becomes (2, 1) and (-1, -4) becomes (0, 0).
    EXPECT_EQ(texture->GetPixel(-1, -4), Color::blue);
    texture->SetPixel(3, 0, Color::green);
    texture->SetPixel(0, -1, Color::green);
    EXPECT_EQ(log_.Count(LogType::Warning), 2);
    // Refused writes must not mark the texture as changed.
    EXPECT_FALSE(texture->HasUnappliedChanges());
}

TEST_F(Texture2DTest, SizesAreLimitedAndAuthoredPixelsFitTheSize)
{
    Texture2D* texture = Texture2D::Create(0, Texture2D::maxSize + 1);
    EXPECT_EQ(texture->width(), 1);
    EXPECT_EQ(texture->height(), Texture2D::maxSize);
    EXPECT_EQ(log_.Count(LogType::Warning), 2);

    Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/rendering/content");
    auto* checker = Resources::Load<Texture2D>("Checker");
    Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR);
    ASSERT_NE(checker, nullptr);
    // Three pixels were authored for four places; the missing one is filled with clear.
    EXPECT_THAT(checker->pixels(), ElementsAre(Color::black, Color::white, Color::white, Color::clear));
    EXPECT_TRUE(log_.Contains("Texture2D 'Checker': 3 pixels for 2x2"));

    auto* copy = DataAsset::Clone(checker);
    EXPECT_EQ(copy->width(), 2);
    EXPECT_EQ(copy->pixels(), checker->pixels());

    // A size written alone by name never reaches past the pixels.
    ASSERT_TRUE(rttr::type::get<Texture2D>().get_property("height").set_value(*copy, 40));
    // The height now says 40 while four pixels are stored. Pixel (1, 30) would be index 30 * 2 + 1
    // = 61, so the size alone is no sufficient bound: the read gives clear and the write is
    // dropped.
    EXPECT_EQ(copy->GetPixel(1, 30), Color::clear);
    copy->SetPixel(1, 30, Color::red);
    EXPECT_EQ(copy->pixels().size(), 4u);
}

// A PNG under content/ gives the texture its size and pixels, rows turned to run from the
// bottom; a path that leaves content/ is refused and the authored pixels stay.
TEST_F(Texture2DTest, PngImagesUnderContentAreLoadedAndPathsOutsideAreRefused)
{
    Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/rendering/content");
    auto* photo = Resources::Load<Texture2D>("Photo");
    auto* escaping = Resources::Load<Texture2D>("Escaping");
    Texture2D* direct = Texture2D::Create(1, 1);
    const bool broken = direct->LoadPng("textures/broken.png");
    const bool absolute = direct->LoadPng("/etc/passwd");
    Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR);

    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width(), 2);
    EXPECT_EQ(photo->height(), 2);
    EXPECT_THAT(photo->pixels(), ElementsAre(Color::blue, Color::white, Color::red, Color::green));
    // A loaded image already counts as applied, without a call to Apply.
    EXPECT_EQ(photo->appliedRevision(), 1);

    ASSERT_NE(escaping, nullptr);
    EXPECT_THAT(escaping->pixels(), ElementsAre(Color::red));
    EXPECT_TRUE(log_.Contains("Texture2D 'Escaping': the image path '../../secret.png' is not a path inside content/"));

    EXPECT_FALSE(broken);
    EXPECT_FALSE(absolute);
    // Failed loads leave the 1x1 texture and its revision untouched.
    EXPECT_EQ(direct->width(), 1);
    EXPECT_EQ(direct->appliedRevision(), 0);
}

} // namespace
