/*
 * Checks a real hidden GL window: the context it makes current, and the row order of the pixels it
 * reads back. The fixture makes sure of a display before it opens the window, and skips the test
 * when either cannot be had. The tests then call GL directly, relying on that window's context
 * being current.
 */
#include "engine/platform/desktop/gl_window.h"

#include "support/gl_display.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Engine::Color32;
using Engine::Desktop::GlWindow;
using Engine::Desktop::WindowOptions;

class GlWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const std::string problem = TestSupport::GlDisplay::Ensure(); !problem.empty())
            GTEST_SKIP() << "no display for a GL window: " << problem;
        WindowOptions options;
        options.width = 64;
        options.height = 32;
        options.hidden = true;
        window.emplace(options);
        MEWSLY_SKIP_WITHOUT_GL_WINDOW(*window);
    }

    // Optional because the window can only be made once `SetUp` has a display.
    std::optional<GlWindow> window;
};

TEST_F(GlWindowTest, TheContextIsOpenGl33Core)
{
    GLint major = 0;
    GLint minor = 0;
    GLint profile = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    // Compares the version as one number, so a newer context passes too: 4.6 gives 46.
    EXPECT_GE(major * 10 + minor, 33);
    EXPECT_TRUE(profile & GL_CONTEXT_CORE_PROFILE_BIT);
}

TEST_F(GlWindowTest, ReadPixelsGivesRowsFromTheTop)
{
    const int width = window->widthPx();
    const int height = window->heightPx();
    ASSERT_GT(height, 1);
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // GL's lower half red: the image's bottom rows.
    glEnable(GL_SCISSOR_TEST);
    // The scissor limits the second clear, and GL counts its y from the bottom, so the upper half
    // stays blue.
    glScissor(0, 0, width, height / 2);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    const auto pixels = window->ReadPixels();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(width * height));
    const Color32 top = pixels[0];
    // The first pixel of the last row.
    const Color32 bottom = pixels[static_cast<std::size_t>((height - 1) * width)];
    EXPECT_EQ(top, Color32(0, 0, 255, 255));
    EXPECT_EQ(bottom, Color32(255, 0, 0, 255));
}

} // namespace
