/*
 * Checks how Gui hands its draws to a backend. By default that is a recorder, which files each
 * draw under the current frame with the tint in force at that moment. The tests step through
 * frames to see draws kept in order, looked up by frame number and dropped once they are old. They
 * then put a counting backend in the recorder's place and take it away again.
 */
#include "engine/core/time.h"
#include "engine/rendering/gui.h"
#include "engine/rendering/gui_recorder.h"
#include "engine/rendering/screen.h"
#include "engine/rendering/texture_2d.h"
#include "support/engine_fixture.h"

using namespace Engine;

namespace {

// The two 1 by 1 textures are never looked into. They serve as distinct pointers by which a
// recorded draw can be recognised.
class GuiTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        Screen::SetResolution(320, 200);
        cover_ = Texture2D::Create(1, 1);
        mark_ = Texture2D::Create(1, 1);
    }

    Texture2D* cover_ = nullptr;
    Texture2D* mark_ = nullptr;
};

TEST_F(GuiTest, TheRecorderKeepsEachFramesDrawsInOrderTintedByTheGuiColour)
{
    GuiRecorder* recorder = Gui::recorder();
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(Gui::color(), Color::white);

    Step();
    // The number is kept because draws are looked up by frame, and the count moves on with each
    // Step.
    const int frame = Time::frameCount();
    const Color half{0, 0, 0, 0.5f};
    // The colour is a setting that stays until it is changed, and each draw takes a copy. The
    // first draw must keep this tint after the colour goes back to white.
    Gui::SetColor(half);
    Gui::DrawTexture(Gui::ScreenRect(), cover_);
    Gui::SetColor(Color::white);
    Gui::DrawTexture({10, 20, 30, 40}, mark_);
    // A null texture is refused with one warning and leaves no record, which is why only two draws
    // are expected.
    Gui::DrawTexture({0, 0, 1, 1}, nullptr);
    EXPECT_EQ(log_.Count(LogType::Warning), 1);

    const auto drawn = recorder->DrawsInFrame(frame);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].texture, cover_);
    EXPECT_EQ(drawn[0].position, Rect(0, 0, 320, 200));
    EXPECT_EQ(drawn[0].tint, half);
    EXPECT_EQ(drawn[1].texture, mark_);
    EXPECT_EQ(drawn[1].position, Rect(10, 20, 30, 40));
    EXPECT_EQ(drawn[1].tint, Color::white);

    Step();
    EXPECT_TRUE(recorder->DrawsInFrame(frame + 1).empty()); // nothing drawn this frame
    Gui::DrawTexture(Gui::ScreenRect(), cover_);
    // The lookup now finds the new draw, and the earlier frame still holds its own two: a new
    // frame does not clear the record.
    EXPECT_EQ(recorder->DrawsInFrame(frame + 1).size(), 1u);
    EXPECT_EQ(recorder->DrawsInFrame(frame).size(), 2u);

    // Old frames make room once the recorder has kept enough of them.
    Frames(GuiRecorder::keptFrames);
    // The old frames are looked for only after this draw, so the recorder may drop them when
    // something new arrives. Only this draw remains.
    Gui::DrawTexture(Gui::ScreenRect(), cover_);
    EXPECT_TRUE(recorder->DrawsInFrame(frame).empty());
    EXPECT_TRUE(recorder->DrawsInFrame(frame + 1).empty());
    EXPECT_EQ(recorder->draws().size(), 1u);
}

// The smallest possible backend: it ignores what is drawn and counts the calls, which is enough to
// show where a draw went.
class CountingBackend : public GuiBackend {
public:
    void DrawTexture(const Rect&, const Texture&, const Color&) override { ++count; }
    int count = 0;
};

TEST_F(GuiTest, AnotherBackendTakesTheDrawsAndAnEmptyOneRestoresTheRecorder)
{
    auto backend = std::make_unique<CountingBackend>();
    // The raw pointer is taken before ownership moves to Gui. It may be used only while that
    // backend is installed, so the count is read before SetBackend(nullptr).
    CountingBackend* counting = backend.get();
    Gui::SetBackend(std::move(backend));
    // With another backend in place there is no recorder to return, so callers must be ready for
    // null.
    EXPECT_EQ(Gui::recorder(), nullptr);
    Gui::DrawTexture(Gui::ScreenRect(), cover_);
    EXPECT_EQ(counting->count, 1);
    Gui::SetBackend(nullptr);
    ASSERT_NE(Gui::recorder(), nullptr);
    // The draw that went to the counting backend does not appear in the restored recorder, nor
    // does anything older.
    EXPECT_TRUE(Gui::recorder()->draws().empty());
}

} // namespace
