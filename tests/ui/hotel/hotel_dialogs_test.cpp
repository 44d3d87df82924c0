/*
 * Shows and hides the shutter mask, the daily bonus dialog and the message box on the menus of the
 * screen fixture, and checks the order of their callbacks through the journal. The tests step no
 * frames of their own, so callbacks are expected within the call that causes them. The current
 * menu of the manager tells whether a dialog has parked the menu below it or left it alone.
 */
#include "ui/hotel/screen_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Mewsly::UI;

class HotelDialogsTest : public ScreenTests::ScreenTest {};

TEST_F(HotelDialogsTest, TheShutterCoversOnceAndASecondShowOnlyCompletes)
{
    UIShutterMask* mask = UIShutterMask::Instance();
    ASSERT_NE(mask, nullptr);
    mask->Show(Note("hidden"), Note("covered"), true);
    EXPECT_EQ(journal, (std::vector<std::string>{"covered"}));
    EXPECT_EQ(menus->CurrentMenu(), nullptr); // parked
    // Already up: completes at once, its hide callback dropped, and no menu given back.
    mask->Show(Note("hidden twice"), Note("covered again"), false);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Log, "Shutter Mask already shown, continuing.."));
    EXPECT_FALSE(log_.Contains(Engine::LogType::Warning, "already visible"));
    mask->Hide(Note("gone"));
    // The hide callback of the first show comes before the one given to Hide, and "hidden twice"
    // is missing.
    EXPECT_EQ(journal, (std::vector<std::string>{"covered", "covered again", "hidden", "gone"}));
    EXPECT_TRUE(mask->IsHiding());
    EXPECT_EQ(menus->CurrentMenu(), nullptr); // hideMenu false on the last show
}

TEST_F(HotelDialogsTest, TheShutterGivesTheParkedMenuBack)
{
    UIShutterMask::Instance()->Show(nullptr, nullptr, true);
    UIShutterMask::Instance()->Hide(nullptr);
    EXPECT_EQ(menus->CurrentMenu(), gameView);
    EXPECT_TRUE(gameView->IsActive());
}

TEST_F(HotelDialogsTest, TheDailyBonusKeepsItsDayAndCoinsAndCallsBackOnHide)
{
    UIDailyLoginBonusDialog* dialog = UIDailyLoginBonusDialog::Instance();
    ASSERT_NE(dialog, nullptr);
    dialog->hideCurrentMenu = true;
    dialog->Show(8, 150, Note("hidden"), Note("shown"));
    EXPECT_EQ(dialog->CurrentDay(), 8);
    EXPECT_EQ(dialog->CurrentBonus(), 150);
    // The flag was set to true just before, but showing this dialog clears it, so the game view
    // stays current behind it.
    EXPECT_FALSE(dialog->HideCurrentMenu());
    EXPECT_EQ(menus->CurrentMenu(), gameView);
    EXPECT_EQ(journal, (std::vector<std::string>{"shown"}));
    dialog->Hide(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"shown", "hidden"}));
}

TEST_F(HotelDialogsTest, AMessageBoxButtonActsOnceTheBoxHasHidden)
{
    UIMessageBox* box = UIMessageBox::Instance();
    ASSERT_NE(box, nullptr);
    std::vector<ButtonCallback> buttons;
    // Looks at the box while it runs, so the journal tells a call made too early from one made
    // after hiding.
    buttons.emplace_back("No", [this, box] { journal.push_back(box->IsActive() ? "no while shown" : "no"); });
    buttons.emplace_back("Later", nullptr);
    box->Show("Title", "Text", false, true, Note("hidden"), nullptr, std::move(buttons));
    EXPECT_EQ(box->HeadlineLocaId(), "Title");
    ASSERT_EQ(box->Buttons().size(), 2u);
    // With two buttons the valid indices are 0 and 1; any other click must neither throw nor close
    // the box.
    box->ClickButton(5); // no such button
    EXPECT_TRUE(box->IsActive());
    box->ClickButton(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden", "no"}));
}

} // namespace
