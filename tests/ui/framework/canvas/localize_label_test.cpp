#include "device/localization/localizer.h"
#include "engine/core/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_text.h"
#include "support/engine_fixture.h"
#include "ui/framework/canvas/localize_label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using Qor::Localization::Localizer;
using Qor::UI::Canvas::LocalizeLabel;

namespace {

// Labels over the shipped table, where "Timer.Day" is "day" and "Tag", and
// "Mission.Progress.Days" is "Day {NUMBER} of {VALUE}" and "Tag {NUMBER} von {VALUE}".
class LocalizeLabelTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { Localizer::SetCurrentLanguage("English"); }

    LocalizeLabel* MakeLabel(const std::string& authored, std::vector<LocalizeLabel::Parameter> parameters = {})
    {
        auto* object = SceneObject::Create("Label");
        text_ = object->AddComponent<UIText>();
        text_->SetText(authored);
        auto* label = object->AddComponent<LocalizeLabel>();
        label->parameters = std::move(parameters);
        return label;
    }

    UIText* text_ = nullptr;
};

// The authored text is the key the first time and stays the key, whatever is shown later.
TEST_F(LocalizeLabelTest, AnAuthoredTextServesAsItsOwnKey)
{
    LocalizeLabel* label = MakeLabel("Timer.Day");
    Step();
    EXPECT_EQ(text_->text(), "day");
    EXPECT_EQ(label->Key(), "Timer.Day");
    Localizer::SetCurrentLanguage("German");
    label->sceneObject()->SendMessage("OnLocalize");
    EXPECT_EQ(text_->text(), "Tag");
    EXPECT_EQ(label->Key(), "Timer.Day");
    EXPECT_EQ(label->language(), "German");
}

// "OnLocalize" localizes only after a change of language; enabling always does, after the start.
TEST_F(LocalizeLabelTest, OnLocalizeActsOnlyOnAChangeOfLanguage)
{
    LocalizeLabel* label = MakeLabel("Timer.Day");
    label->OnLocalize(); // never localized, so it does
    EXPECT_EQ(text_->text(), "day");
    Step();
    text_->SetText("changed");
    label->OnLocalize();
    EXPECT_EQ(text_->text(), "changed");

    label->SetEnabled(false);
    Localizer::SetCurrentLanguage("German"); // missed while off
    label->SetEnabled(true);
    EXPECT_EQ(text_->text(), "Tag");
}

// A key with braces and one without name the same placeholder; parameters go in array order.
TEST_F(LocalizeLabelTest, ParametersFillThePlaceholdersWithOrWithoutBraces)
{
    struct Case {
        std::vector<LocalizeLabel::Parameter> parameters;
        const char* shown;
    };
    const std::vector<Case> cases{
        {{{"{NUMBER}", "3"}, {"VALUE", "7"}}, "Day 3 of 7"},
        {{{"NUMBER", "{VALUE}"}, {"{VALUE}", "9"}}, "Day 9 of 9"},
        {{}, "Day {NUMBER} of {VALUE}"},
    };
    for (const Case& c : cases) {
        MakeLabel("Mission.Progress.Days", c.parameters);
        Step();
        EXPECT_EQ(text_->text(), c.shown);
    }
}

// No key and no text: the text stays empty and each parameter warns of the empty source.
TEST_F(LocalizeLabelTest, AnEmptyKeyGivesAnEmptyTextAndAWarningPerParameter)
{
    MakeLabel("", {{"A", "1"}, {"B", "2"}});
    Step();
    EXPECT_EQ(text_->text(), "");
    EXPECT_EQ(log_.Count(LogType::Warning), 2);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "Trying to substitute string values on an empty string!"));
}

TEST_F(LocalizeLabelTest, TheTextOfAnInputFieldGoesThroughTheField)
{
    LocalizeLabel* label = MakeLabel("");
    auto* input = label->sceneObject()->AddComponent<InputField>();
    input->SetTextComponent(text_);
    text_->SetText("Timer.Day");
    Step();
    EXPECT_EQ(input->text(), "day");
}

} // namespace
