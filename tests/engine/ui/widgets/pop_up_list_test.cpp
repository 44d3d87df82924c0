/*
 * Drives a pop-up list through opening, choosing and closing, and checks the callbacks raised on
 * the way. Clicks arrive as messages sent by name: one to the list's object opens or closes it,
 * one to an entry's object chooses that entry. Handlers are tied to an owner object and go away
 * with it. The last test covers an input field and the label that shows its default text.
 */
#include "engine/core/log.h"
#include "engine/core/owned_callback.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/widgets/label_fixture.h"
#include "engine/ui/widgets/pop_up_list.h"
#include "engine/ui/widgets/widget_input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Widgets::Label;
using Engine::Widgets::PopUpList;

namespace {

class PopUpListTest : public WidgetTest::LabelFixture {
protected:
    PopUpListTest()
    {
        // The list's warnings quote this object name, so the expected log texts depend on it.
        Engine::SceneObject* object = Engine::SceneObject::Create("Languages");
        list_ = object->AddComponent<PopUpList>();
        list_->items = {"English", "Deutsch", "Français"};
        shown_ = MakeWidget<Label>("Shown", object->transform(), 200, 30);
        shown_->SetFont(font_);
        list_->SetLabel(shown_);
        // Starts at item 0 without notice, so choosing another item later is a real change.
        list_->SetValue("English", false);
    }

    // Keeps the labels' order, so the result can be compared directly with the list's items.
    static std::vector<std::string> Texts(const std::vector<Label*>& labels)
    {
        std::vector<std::string> texts;
        for (const Label* label : labels)
            texts.push_back(label->text());
        return texts;
    }

    PopUpList* list_ = nullptr;
    Label* shown_ = nullptr;
};

TEST_F(PopUpListTest, AClickOpensOneEntryLabelPerItemInItemOrder)
{
    std::vector<std::string> seen;
    Engine::AddOwned(list_->onOpened, list_->sceneObject(), "Localize", [&seen](PopUpList& list) {
        // Starting afresh keeps just the texts of the latest opening.
        seen = {};
        for (const Label* label : list.entryLabels())
            seen.push_back(label->text());
    });
    list_->sceneObject()->SendMessage("OnClick");
    ASSERT_TRUE(list_->isOpen());
    EXPECT_EQ(Texts(list_->entryLabels()), list_->items);
    // The opened handlers see the entries already there.
    EXPECT_EQ(seen, list_->items);
    // Entries run down in order, in the list's font.
    const std::vector<Label*> entries = list_->entryLabels();
    // Positive y points up, so the earlier entry has the greater y.
    EXPECT_GT(entries[0]->transform()->localPosition().y, entries[1]->transform()->localPosition().y);
    EXPECT_EQ(entries[2]->font(), font_);
    // A second click closes it.
    list_->sceneObject()->SendMessage("OnClick");
    EXPECT_FALSE(list_->isOpen());
    EXPECT_TRUE(list_->entryLabels().empty());
}

TEST_F(PopUpListTest, ChoosingAnEntrySetsTheValueAndRaisesTheCallbacks)
{
    std::vector<std::string> changes;
    Engine::AddOwned(list_->onChange, shown_, "OnSelectionChange",
                        [&changes](PopUpList& list) { changes.push_back(list.value()); });
    list_->Open();
    // Index 1 is Deutsch. The entry is fetched while the list is open, because closing it empties
    // the entry labels.
    Label* entry = list_->entryLabels()[1];
    entry->sceneObject()->SendMessage("OnClick");
    EXPECT_EQ(list_->value(), "Deutsch");
    EXPECT_EQ(shown_->text(), "Deutsch");
    EXPECT_EQ(changes, std::vector<std::string>{"Deutsch"});
    EXPECT_FALSE(list_->isOpen());
    // The same value again changes nothing; without notice no handler runs.
    list_->SetValue("Deutsch");
    list_->SetValue("English", false);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(PopUpListTest, ChoosingOutsideTheItemsIsRefused)
{
    list_->Open();
    // Three items make 0 to 2 the valid indices, so 3 is the first one past the end. The refusal
    // leaves the value and the open list as they were.
    list_->Choose(3);
    EXPECT_EQ(list_->value(), "English");
    EXPECT_TRUE(list_->isOpen());
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "PopUpList 'Languages' has no item 3 to choose"));
}

TEST_F(PopUpListTest, HandlersOfDestroyedOwnersAreDropped)
{
    Engine::SceneObject* owner = Engine::SceneObject::Create("Localizer");
    int calls = 0;
    Engine::AddOwned(list_->onChange, owner, "OnSelectionChange", [&calls](PopUpList&) { ++calls; });
    Engine::AddOwned(list_->onOpened, owner, "OnOpened", [&calls](PopUpList&) { ++calls; });
    EXPECT_EQ(list_->onChange.Count(), 1u);
    // Opening raises onOpened, and going from English to item 2 is a change, so a handler that
    // outlived its owner would lift calls above 0.
    Engine::Object::DestroyImmediate(owner);
    list_->Open();
    list_->Choose(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(list_->onChange.Count(), 0u);
    EXPECT_EQ(list_->onOpened.Count(), 0u);
    // Nor may a null owner hang a handler that nothing could ever drop.
    EXPECT_EQ(Engine::AddOwned(list_->onChange, nullptr, "Orphan", [](PopUpList&) {}), 0u);
    // The 0 returned above means that no handler was added, and the callback is still empty.
    EXPECT_TRUE(list_->onChange.Empty());
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "A handler 'Orphan' without an owner is not added"));
}

TEST_F(PopUpListTest, AnInputFieldShowsItsDefaultTextInItsLabel)
{
    Label* label = MakeLabel("Your name");
    auto* field = label->sceneObject()->AddComponent<Engine::Widgets::WidgetInputField>();
    field->SetLabel(label);
    // Handing the label to the field leaves its text as it was; the default text set afterwards
    // replaces it.
    EXPECT_EQ(label->text(), "Your name");
    field->SetDefaultText("Dein Name");
    EXPECT_EQ(field->defaultText(), "Dein Name");
    EXPECT_EQ(label->text(), "Dein Name");
}

} // namespace
