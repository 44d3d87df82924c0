#include "test_components.h"

#include "engine/core/transform.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class MessagesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        root = SceneObject::Create("Root");
        child = SceneObject::Create("Child");
        hidden = SceneObject::Create("Hidden");
        child->SetParent(root);
        hidden->SetParent(root);
        rootRecorder = root->AddComponent<Recorder>();
        childRecorder = child->AddComponent<Recorder>();
        hiddenRecorder = hidden->AddComponent<Recorder>();
        hidden->SetActive(false);
    }
    SceneObject *root = nullptr, *child = nullptr, *hidden = nullptr;
    Recorder *rootRecorder = nullptr, *childRecorder = nullptr, *hiddenRecorder = nullptr;
};

TEST_F(MessagesTest, SendReachesTheObjectsComponentsEvenDisabledOnes)
{
    rootRecorder->SetEnabled(false);
    root->SendMessage("Ping");
    EXPECT_EQ(rootRecorder->received, 1);
    EXPECT_EQ(childRecorder->received, 0);
}

TEST_F(MessagesTest, BroadcastReachesInactiveObjectsOnlyWhenAsked)
{
    root->BroadcastMessage("Ping");
    EXPECT_EQ(rootRecorder->received, 1);
    EXPECT_EQ(childRecorder->received, 1);
    EXPECT_EQ(hiddenRecorder->received, 0);
    root->BroadcastMessage("Ping", {}, SendMessageOptions::DontRequireReceiver, true);
    EXPECT_EQ(hiddenRecorder->received, 1);
    hidden->SendMessage("Ping");
    EXPECT_EQ(hiddenRecorder->received, 1);
    hidden->SendMessage("Ping", {}, SendMessageOptions::DontRequireReceiver, true);
    EXPECT_EQ(hiddenRecorder->received, 2);
}

TEST_F(MessagesTest, UpwardsReachesAncestors)
{
    child->SendMessageUpwards("Say", std::string("hi"));
    EXPECT_EQ(childRecorder->lastText, "hi");
    EXPECT_EQ(rootRecorder->lastText, "hi");
}

TEST_F(MessagesTest, ArgumentsConvertAndHandlersWithoutParameterIgnoreThem)
{
    root->SendMessage("Ping", 42);
    EXPECT_EQ(rootRecorder->received, 1);
    root->SendMessage("Say", std::string("text"));
    EXPECT_EQ(rootRecorder->lastText, "text");
}

TEST_F(MessagesTest, MissingReceiversAreSkippedOrLoggedWhenRequired)
{
    root->SendMessage("NoSuchMethod");
    EXPECT_EQ(log_.Count(LogType::Error), 0);
    root->SendMessage("NoSuchMethod", {}, SendMessageOptions::RequireReceiver);
    EXPECT_TRUE(log_.Contains(LogType::Error, "SendMessage NoSuchMethod has no receiver!"));
}

TEST_F(MessagesTest, AThrowingHandlerIsLoggedAndOthersStillRun)
{
    auto* second = root->AddComponent<Recorder>();
    root->SendMessage("Boom");
    root->SendMessage("Ping");
    EXPECT_TRUE(log_.Contains(LogType::Exception, "boom"));
    EXPECT_EQ(second->received, 1);
}

TEST_F(MessagesTest, AwakeCanBeCalledByName)
{
    TestSupport::Journal().clear();
    child->SendMessage("Awake");
    EXPECT_THAT(TestSupport::Journal(), ::testing::ElementsAre("R.Awake"));
}

TEST_F(MessagesTest, LookupsByTypeInterfaceAndName)
{
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rootRecorder);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 3u);
    EXPECT_EQ(hidden->GetComponentInParent<Recorder>(), rootRecorder) << "an inactive object is skipped";
    EXPECT_EQ(child->GetComponent("Recorder"), childRecorder);
    EXPECT_EQ(child->GetComponent("Tests.Recorder"), childRecorder);
    EXPECT_EQ(child->GetComponent(rttr::type::get<Component>()), static_cast<Component*>(child->transform()));
    EXPECT_EQ(root->Find("Child"), child);
    EXPECT_EQ(root->Find("Nope"), nullptr);
}

} // namespace
