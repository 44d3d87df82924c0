/*
 * Checks the small utilities for layer masks, user folders, screenshots, random enum values,
 * destruction, messages and cameras. Some of them work on state that belongs to the whole process,
 * such as environment variables, layer names and the journal, so the tests reset or restore what
 * they touch. The enums at the top are sample types: one is registered with reflection and the
 * other is left out on purpose, to reach the error path.
 */
#include "foundation/utilities/camera_utility.h"
#include "foundation/utilities/file_utilities.h"
#include "foundation/utilities/layer_mask_utility.h"
#include "foundation/utilities/message_utility.h"
#include "foundation/utilities/qor_tools.h"
#include "foundation/utilities/screenshot_creator.h"

#include "engine/core/application.h"
#include "engine/core/layers.h"
#include "engine/core/random.h"
#include "engine/reflection/registration.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "foundation/scene_test_components.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

using namespace Engine;
using namespace Qor::Utilities;
using Qor::General::QORTools;
using Qor::General::ScreenshotCreator;
using SceneTests::Listener;
using TestSupport::Journal;
using ::testing::ElementsAre;

namespace UtilitiesTest {

// BallAndMouse is 3, the union of Ball (1) and Mouse (2), so a mask may admit a combined value as
// well as single bits. Numerically it comes before Feather (4), which is why the ordered sets
// below list it first.
enum class Toy { None = 0, Ball = 1, Mouse = 2, Feather = 4, BallAndMouse = 3 };
enum class Unlisted { A = 1 };

} // namespace UtilitiesTest

// GetRandomEnumValue reports an error for an enum that is not registered, so Toy is registered
// here by name and value. Unlisted must stay out for the error case to work.
RTTR_REGISTRATION
{
    using UtilitiesTest::Toy;
    Engine::Reflection::Enum<Toy>("UtilitiesTest.Toy", {{"None", Toy::None},
                                                        {"Ball", Toy::Ball},
                                                        {"Mouse", Toy::Mouse},
                                                        {"Feather", Toy::Feather},
                                                        {"BallAndMouse", Toy::BallAndMouse}});
}

namespace UtilitiesTest {
namespace {

TEST(LayerMaskUtilityTest, MasksSetOneBitPerLayerModulo32)
{
    Layers::SetName(8, "Cat");
    EXPECT_EQ(LayerMaskUtility::CreateMask(std::vector<int>{}), 0);
    EXPECT_EQ(LayerMaskUtility::EverythingBut(std::vector<int>{}), -1);
    // Layer numbers wrap at 32: 40 & 31 is 8, so layers 0, 8 and 40 set just bits 0 and 8, which
    // gives 0x101.
    EXPECT_EQ(LayerMaskUtility::OnlyIncluding(std::vector<int>{0, 8, 40}), 0x101);
    EXPECT_EQ(LayerMaskUtility::EverythingBut(std::vector<int>{8}), ~0x100);
    EXPECT_EQ(LayerMaskUtility::CreateMask(std::vector<std::string>{"Cat", "Nowhere"}),
              static_cast<int>(0x80000100u)); // an unknown name is layer -1: bit 31
    // 39 & 31 is 7, and 0x80 is bit 7.
    EXPECT_TRUE(LayerMaskUtility::ContainsLayer(0x80, 39));
    EXPECT_FALSE(LayerMaskUtility::ContainsLayer(0x80, 8));
    // Layer names outlive the test, so "Cat" has to be removed again.
    Layers::ResetToDefaults();
}

// Points the user's folders at a scratch directory and puts the environment back.
class UserFolderTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        // An unset variable is kept as nullopt, apart from one set to an empty text, so that
        // TearDown can unset it again. The value is copied because a later setenv may invalidate
        // the pointer from getenv.
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_PICTURES_DIR"}) {
            const char* value = std::getenv(name);
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        // A run that was cut short may have left files here, and they would change which
        // screenshot number is free.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // HOME points into the scratch directory, so the fallback paths land there too and not in
        // the user's real folders.
        setenv("HOME", (dir / "home").c_str(), 1);
    }
    void TearDown() override
    {
        for (const auto& [name, value] : saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        std::filesystem::remove_all(dir);
    }

    // One folder per test: ctest runs tests side by side.
    std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) /
        ("user_folder_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(UserFolderTest, ThePersistentDataPathIsTheCompanyAndProductFolderUnderTheDataHome)
{
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    const std::string path = FileUtilities::PersistentDataPath();
    EXPECT_EQ(
        path, (dir / "data").generic_string() + "/" + Application::companyName() + "/" + Application::productName());
    // The test never creates this folder, so the call itself has to.
    EXPECT_TRUE(std::filesystem::is_directory(path));

    setenv("XDG_DATA_HOME", "relative/data", 1); // not absolute: ignored
    EXPECT_EQ(FileUtilities::PersistentDataPath(),
              (dir / "home/.local/share").generic_string() + "/" + Application::companyName() + "/" +
                  Application::productName());
}

TEST_F(UserFolderTest, ScreenshotsTakeTheFirstFreeNumberInThePicturesFolder)
{
    setenv("XDG_PICTURES_DIR", (dir / "pictures").c_str(), 1);
    const std::filesystem::path folder = dir / "pictures" / Application::productName();
    std::filesystem::create_directories(folder);
    // Numbers 1 and 2 are taken, so the next screenshot must become Shot_003. Each temporary
    // stream closes its file at the end of the statement.
    for (const char* taken : {"Shot_001.png", "Shot_002.png"})
        std::ofstream(folder / taken) << "x";
    // A 4x2 screen captured at factor 2 gives 8x4 pixels. At 4 bytes each that is 128 bytes, and
    // the file must be larger because PNG adds its own headers.
    Screen::SetResolution(4, 2);

    const std::string name = ScreenshotCreator::PerformScreenshot(true, "Shot", 2);
    EXPECT_EQ(name, (folder / "Shot_003.png").generic_string());
    EXPECT_TRUE(log_.Contains(LogType::Log, "Created screenshot at: " + name));
    EXPECT_GT(std::filesystem::file_size(name), 8u * 4u * 4u); // 8x4 RGBA, stored uncompressed

    // Without the variable the path falls back to Pictures under HOME. Passing false leaves out
    // the product folder, and numbering starts at 001 because that folder holds no shots yet.
    unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(ScreenshotCreator::PerformScreenshot(false, "Shot", 1),
              (dir / "home/Pictures/Shot_001.png").generic_string());
}

class QORToolsTest : public TestSupport::EngineTest {};

TEST_F(QORToolsTest, ARandomEnumValueLiesWithinTheMask)
{
    // A fixed seed makes the draws repeatable, so the sets below don't vary by chance from run to
    // run.
    Random::InitState(7);
    const auto draws = [](Toy mask) {
        std::set<Toy> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(QORTools::GetRandomEnumValue(mask));
        return seen;
    };
    // A mask of -1 has every bit set and admits all five values. None turns up under each mask
    // because zero has no bit that could lie outside it.
    EXPECT_THAT(draws(static_cast<Toy>(-1)),
                ElementsAre(Toy::None, Toy::Ball, Toy::Mouse, Toy::BallAndMouse, Toy::Feather));
    EXPECT_THAT(draws(Toy::Ball), ElementsAre(Toy::None, Toy::Ball));
    EXPECT_THAT(draws(Toy::BallAndMouse), ElementsAre(Toy::None, Toy::Ball, Toy::Mouse, Toy::BallAndMouse));

    // Unlisted has no enumerator for zero, yet the value-initialised Unlisted{} is what comes back
    // along with the logged error.
    EXPECT_EQ(QORTools::GetRandomEnumValue(Unlisted::A), Unlisted{});
    EXPECT_TRUE(log_.Contains(LogType::Error, "not a registered enumeration"));
}

TEST_F(QORToolsTest, DestroyImmediateNotifiesInPlayAndIsImmediateWhileEditing)
{
    Journal().clear();
    QORTools::DestroyImmediate(nullptr);
    SceneObject* parent = SceneObject::Create("Box");
    SceneObject* child = SceneObject::Create("Lid");
    child->SetParent(parent);
    child->AddComponent<Listener>()->label = "Lid";
    // The handle turns false once the object is gone, which makes the moment of destruction
    // visible.
    Handle<SceneObject> box(parent);
    QORTools::DestroyImmediate(parent);
    // In play mode the child hears of its parent's destruction at once, but the parent itself
    // lives on until the next step.
    EXPECT_THAT(Journal(), ElementsAre("Lid.OnParentBeingDestroyed(Box)"));
    EXPECT_TRUE(box);
    Step();
    EXPECT_FALSE(box);

    // Outside play mode the object must be gone as soon as the call returns, with no step in
    // between.
    ScopedPlayMode editing(false, true);
    Handle<SceneObject> other(SceneObject::Create("Other"));
    QORTools::DestroyImmediate(other.Get(), true);
    EXPECT_FALSE(other);
}

TEST_F(QORToolsTest, MessagesAndCamerasByLayer)
{
    SceneObject* o = SceneObject::Create("Cat");
    auto* listener = o->AddComponent<Listener>();
    SceneObject* child = SceneObject::Create("Tail");
    child->SetParent(o);
    auto* tail = child->AddComponent<Listener>();
    EXPECT_TRUE(MessageUtility::CanSendMessage());
    MessageUtility::SendMessage(o, "Count", 4);
    // The broadcast also reaches the child, whereas the tail's value of 6 could not have come from
    // the send of 4.
    MessageUtility::BroadcastMessage(o, "Count", 6);
    EXPECT_EQ(listener->lastValue, 6);
    EXPECT_EQ(tail->lastValue, 6);
    MessageUtility::SendMessage(o, "Nothing", {}, SendMessageOptions::RequireReceiver);
    EXPECT_EQ(log_.Count(LogType::Error), 1);

    EXPECT_EQ(CameraUtility::FindCameraForLayer(8), nullptr);
    auto* ui = SceneObject::Create("UI")->AddComponent<Camera>();
    ui->cullingMask = 1 << 5;
    auto* everything = SceneObject::Create("Main")->AddComponent<Camera>();
    auto* cats = SceneObject::Create("Cats")->AddComponent<Camera>();
    cats->cullingMask = 1 << 8;
    // Both "Main" and "Cats" draw layer 8; the camera created first is returned. Once "Main" is
    // disabled it is passed over and "Cats" is found.
    EXPECT_EQ(CameraUtility::FindCameraForLayer(8), everything);
    EXPECT_EQ(CameraUtility::FindCameraForLayer(37), ui); // 37 & 31 = 5
    everything->SetEnabled(false);
    EXPECT_EQ(CameraUtility::FindCameraForLayer(8), cats);
}

} // namespace
} // namespace UtilitiesTest
