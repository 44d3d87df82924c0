/*
 * Covers the tool selection, found through its instance and keeping the name of the menu to go
 * back to, and the quest dialog, which is filled with records and decides whose finishing calls
 * back. Records are built in the test and reduced to an id and a finished mark, as the checks need
 * no more.
 */
#include "ui/hotel/screen_fixture.h"

#include "game/quests/global_quest_record.h"
#include "game/quests/global_quest_target_record.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Mewsly;
using namespace Mewsly::UI;

class QuestAndToolScreensTest : public ScreenTests::ScreenTest {
protected:
    // An unfinished quest gets no target record at all, so the dialog also meets a null one.
    static std::shared_ptr<GlobalQuestRecord> Quest(int id, bool complete)
    {
        auto record = std::make_shared<GlobalQuestRecord>();
        record->globalQuestId = id;
        if (complete) {
            record->targetRecord = std::make_shared<GlobalQuestTargetRecord>();
            record->targetRecord->finished = true;
        }
        return record;
    }
};

TEST_F(QuestAndToolScreensTest, TheToolSelectionIsFoundUnderTheManagerAndRemembersTheWayBack)
{
    ASSERT_EQ(UIToolSelection::Instance(), toolSelection);
    // The fixture has no menu of this name, yet the switch below must still report its completion.
    UIToolSelection::Instance()->SetPreviousMenuName("MiniGameCatBox");
    EXPECT_EQ(toolSelection->PreviousMenuName(), "MiniGameCatBox");
    menus->ActivateMenu(toolSelection->PreviousMenuName(), Note("switched"),
                        Qor::UI::Window::MenuDeactivationType::Deactivate);
    EXPECT_EQ(journal, (std::vector<std::string>{"switched"}));
}

TEST_F(QuestAndToolScreensTest, TheQuestDialogShowsItsRecordsAndCallsBackOnHideOnly)
{
    UIGlobalQuestDialog* dialog = UIGlobalQuestDialog::Instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsHiding());
    dialog->Show({Quest(1, false), Quest(2, true)}, false, Note("hidden"), Note("completion unused"));
    EXPECT_FALSE(dialog->IsHiding());
    EXPECT_EQ(dialog->CurrentRecords().size(), 2u);
    // Neither callback has come: the completion one is not used by this dialog, and the hide one
    // waits for Hide.
    EXPECT_TRUE(journal.empty());
    dialog->Hide(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden"}));
}

TEST_F(QuestAndToolScreensTest, OnlyAFinishedQuestThatAnEntryShowsCallsBack)
{
    UIGlobalQuestDialog* dialog = UIGlobalQuestDialog::Instance();
    auto shownDone = Quest(2, true);
    dialog->Show({Quest(1, false), shownDone}, false, nullptr, nullptr);
    struct Case {
        std::shared_ptr<GlobalQuestRecord> record;
        bool callsBack;
    };
    // Quests are matched by id, so a new record with id 2 counts like the shown one. Quest 1 is
    // shown but not finished, quest 7 is finished but not shown, and a null record must be taken
    // without a call.
    const Case cases[] = {{shownDone, true}, {Quest(2, true), true}, {Quest(1, false), false}, {Quest(7, true), false},
                          {nullptr, false}};
    for (const Case& c : cases) {
        bool called = false;
        dialog->FinishedQuest(c.record, [&] { called = true; });
        EXPECT_EQ(called, c.callsBack) << (c.record ? c.record->globalQuestId : -1);
    }
}

TEST_F(QuestAndToolScreensTest, TheEntriesAreListedInLineOrder)
{
    UIGlobalQuestDialog* dialog = UIGlobalQuestDialog::Instance();
    Engine::SceneObject* first = Child("First");
    Engine::SceneObject* second = Child("Second");
    // Two plain objects are enough, as the order of the list is all that is compared.
    dialog->targetContainer = {first, second};
    EXPECT_EQ(dialog->TargetContainer(), (std::vector<Engine::SceneObject*>{first, second}));
}

} // namespace
