/*
 * Checks that a box can be looked up by its id, and that a box and its resident refer to each
 * other until the cat's object is destroyed.
 */
#include "game/world/cat_agent.h"
#include "game/world/cat_box.h"

#include "engine/core/scene_object.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Mewsly;

class CatBoxTest : public TestSupport::EngineTest {
protected:
    // The id is set before the object may be switched off, so an inactive box differs from the
    // others only in being inactive.
    CatBox* Box(int id, bool active = true)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("CatBox" + std::to_string(id));
        auto* box = object->AddComponent<CatBox>();
        box->id = id;
        object->SetActive(active);
        return box;
    }
};

TEST_F(CatBoxTest, BoxesAreFoundByIdInactiveOnesIncluded)
{
    // Created out of id order, so that a lookup going by position would return the wrong box.
    CatBox* three = Box(3);
    CatBox* one = Box(1);
    CatBox* two = Box(2, false);
    EXPECT_EQ(CatBox::FindCatBoxWithId(1), one);
    EXPECT_EQ(CatBox::FindCatBoxWithId(2), two);
    EXPECT_EQ(CatBox::FindCatBoxWithId(3), three);
    EXPECT_EQ(CatBox::FindCatBoxWithId(7), nullptr);
    EXPECT_EQ(CatBox::FindCatBoxWithId(CatBox::InvalidCatBoxId), nullptr);
    Engine::Object::DestroyImmediate(one->sceneObject());
    EXPECT_EQ(CatBox::FindCatBoxWithId(1), nullptr);
}

TEST_F(CatBoxTest, AResidentIsBoundBothWaysAndGoneWithItsObject)
{
    CatBox* box = Box(4);
    EXPECT_TRUE(box->IsEmpty());
    // No pose has been linked, which gives null and not the box's own transform.
    EXPECT_EQ(box->DefaultCatPosition(), nullptr);
    auto* cat = Engine::SceneObject::Create("Cat")->AddComponent<CatAgent>();
    EXPECT_EQ(cat->CurrentCatState(), CatState::CatBox);
    EXPECT_EQ(cat->CurrentAction(), CatActionType::None);
    box->SetCat(cat);
    EXPECT_EQ(box->Cat(), cat);
    EXPECT_EQ(cat->GetCatBox(), box);
    // Nobody tells the box: destroying the cat's object is enough to make it empty again.
    Engine::Object::DestroyImmediate(cat->sceneObject());
    EXPECT_TRUE(box->IsEmpty());
    EXPECT_EQ(box->Cat(), nullptr);
}

} // namespace
