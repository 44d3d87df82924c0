/*
 * Drives the localizing components of labels and pop-up lists through their life: authored on an
 * inactive object, activated, stepped once, then told of a language change. Localized and Switch
 * carry those steps for labels, with label_ naming the label made last. A change has two parts,
 * setting the Localizer's language and sending OnLocalize to the object. The language is global,
 * so it is put back to English around each test.
 */
#include "ui/framework/widgets/localization/ui_localize_label.h"
#include "ui/framework/widgets/localization/ui_localize_pop_up_list.h"
#include "ui/framework/widgets/localization/ui_localize_selection_label.h"

#include "device/localization/localizer.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/label_fixture.h"
#include "engine/ui/widgets/pop_up_list.h"
#include "engine/ui/widgets/widget_input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Widgets::Label;
using Qor::Localization::Localizer;
using namespace Qor::Legacy::WidgetExtensions::UI;

// Widget labels over the shipped table, where "Timer.Day" is "day" and "Tag" and
// "Timer.Days" is "days" and "Tage"; an id missing from it shows as itself.
class WidgetLabelsTest : public WidgetTest::LabelFixture {
protected:
    void SetUp() override { Localizer::SetCurrentLanguage("English"); }
    void TearDown() override { Localizer::SetCurrentLanguage("English"); }

    // The label and its localizer are set up on an inactive object, as a scene authors them.
    template <class L = UILocalizeLabel>
    L* Localized(const std::string& authored, Engine::Transform* parent = nullptr)
    {
        label_ = MakeWidget<Label>("Label", parent, 300, 40);
        label_->SetFont(font_);
        label_->SetText(authored);
        label_->sceneObject()->SetActive(false);
        auto* localized = label_->sceneObject()->AddComponent<L>();
        return localized;
    }
    void Switch(const char* language, Engine::SceneObject* object)
    {
        // The language has to change before the message goes out, because the component looks up
        // its text while handling the message.
        Localizer::SetCurrentLanguage(language);
        object->SendMessage("OnLocalize");
    }

    Label* label_ = nullptr;
};

// The key is taken from the authored text once and then kept. If it were read again from the
// label, "shown elsewhere" would become the key and German could not give "Tag".
TEST_F(WidgetLabelsTest, AnAuthoredTextIsItsOwnKeyAndStaysItAfterTheTextChanges)
{
    UILocalizeLabel* localized = Localized("Timer.Day");
    label_->sceneObject()->SetActive(true);
    Step();
    EXPECT_EQ(label_->text(), "day");
    EXPECT_EQ(localized->Key(), "Timer.Day");
    label_->SetText("shown elsewhere");
    Switch("German", label_->sceneObject());
    EXPECT_EQ(label_->text(), "Tag");
    EXPECT_EQ(localized->Key(), "Timer.Day");
}

// The component remembers the language it last applied and skips the work when it is the same, so
// a text set in between survives.
TEST_F(WidgetLabelsTest, ASecondOnLocalizeWithoutAChangeOfLanguageDoesNothing)
{
    Localized("Timer.Day");
    label_->sceneObject()->SetActive(true);
    Step();
    label_->SetText("changed");
    Switch("English", label_->sceneObject());
    EXPECT_EQ(label_->text(), "changed");
}

TEST_F(WidgetLabelsTest, APlaceholderKeyWithOrWithoutBracesNamesTheSamePlaceholder)
{
    struct Case {
        std::vector<UILocalizeLabelParameter> parameters;
        const char* shown;
    };
    // The parameters are applied in order, each to the result of the one before. In the last case
    // the first puts {COIN} back in place of itself, and the second then turns it into 9.
    for (const Case& c : {Case{{{"{COIN}", "5"}}, "Costs 5"}, Case{{{"COIN", "7"}}, "Costs 7"},
                          Case{{{"COIN", "{COIN}"}, {"{COIN}", "9"}}, "Costs 9"}}) {
        UILocalizeLabel* localized = Localized("Costs {COIN}");
        localized->parameters = c.parameters;
        label_->sceneObject()->SetActive(true);
        Step();
        EXPECT_EQ(label_->text(), c.shown);
    }
}

// The component finds the field among its parents. As the label belongs to that field, the
// translation also becomes the default text, which the field shows while it is empty.
TEST_F(WidgetLabelsTest, TheLabelOfAnInputFieldAboveBecomesItsDefaultText)
{
    Engine::SceneObject* fieldObject = Engine::SceneObject::Create("Name");
    auto* field = fieldObject->AddComponent<Engine::Widgets::WidgetInputField>();
    UILocalizeLabel* localized = Localized("Timer.Day", fieldObject->transform());
    // The field must know its label before activation, since that is when the component sees
    // whether the label is the field's own.
    field->SetLabel(label_);
    label_->sceneObject()->SetActive(true);
    Step();
    EXPECT_EQ(localized->input(), field);
    EXPECT_EQ(field->defaultText(), "day");
}

// An empty id leaves the text alone, yet the language is still recorded as applied. With an id
// set, the widget label and the canvas text on the same object are both filled.
TEST_F(WidgetLabelsTest, ASelectionLabelWithAnEmptyIdStaysAsAuthoredAndOtherwiseFillsBothElements)
{
    auto* empty = Localized<UILocalizeSelectionLabel>("Authored");
    label_->sceneObject()->SetActive(true);
    Step();
    EXPECT_EQ(label_->text(), "Authored");
    EXPECT_EQ(empty->language(), "English");

    auto* chosen = Localized<UILocalizeSelectionLabel>("Authored");
    auto* canvasText = label_->sceneObject()->AddComponent<Engine::UIText>();
    chosen->localization.locaID = "Timer.Days";
    label_->sceneObject()->SetActive(true);
    Step();
    EXPECT_EQ(label_->text(), "days");
    EXPECT_EQ(canvasText->text(), "days");
    Switch("German", label_->sceneObject());
    EXPECT_EQ(label_->text(), "Tage");
}

// The same holds for a selection label, which takes its key from locaID instead of the authored
// text.
TEST_F(WidgetLabelsTest, ASelectionLabelOfAnInputFieldSetsItsDefaultText)
{
    Engine::SceneObject* fieldObject = Engine::SceneObject::Create("Name");
    auto* field = fieldObject->AddComponent<Engine::Widgets::WidgetInputField>();
    auto* localized = Localized<UILocalizeSelectionLabel>("", fieldObject->transform());
    localized->localization.locaID = "Timer.Day";
    field->SetLabel(label_);
    label_->sceneObject()->SetActive(true);
    Step();
    EXPECT_EQ(field->defaultText(), "day");
}

// The list keeps keys as its items and its value, and translations appear only in the labels.
// Choosing entry 1 therefore sets the value to "Timer.Days" while the label shows "days", so a
// change of language never alters the stored value.
TEST_F(WidgetLabelsTest, APopUpListShowsItsLocalizedValueAndLocalizesItsEntriesWhenOpened)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("Units");
    object->SetActive(false);
    auto* list = object->AddComponent<Engine::Widgets::PopUpList>();
    list->items = {"Timer.Day", "Timer.Days"};
    list->font = font_;
    Label* shown = MakeWidget<Label>("Shown", object->transform(), 200, 30);
    shown->SetFont(font_);
    list->SetLabel(shown);
    list->SetValue("Timer.Day", false);
    object->AddComponent<UILocalizePopUpList>();
    object->SetActive(true);
    Step();
    EXPECT_EQ(shown->text(), "day");

    // The entry labels are read after opening, which is when they are filled with translations.
    list->Open();
    std::vector<std::string> entries;
    for (const Label* entry : list->entryLabels())
        entries.push_back(entry->text());
    EXPECT_EQ(entries, (std::vector<std::string>{"day", "days"}));
    list->Choose(1);
    EXPECT_EQ(list->value(), "Timer.Days");
    EXPECT_EQ(shown->text(), "days");
}

} // namespace
