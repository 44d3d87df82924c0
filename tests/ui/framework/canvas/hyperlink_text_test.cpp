#include "engine/ui/graphic_fixture.h"

#include "device/settings/runtime_player_settings.h"
#include "engine/core/application.h"
#include "engine/core/url_opener.h"
#include "engine/reflection/json_fields.h"
#include "ui/framework/canvas/hyperlink_text.h"
#include "support/recording_url_opener.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using namespace Qor::UI::Canvas;

namespace {

using RecordingOpener = TestSupport::RecordingUrlOpener;

// A link text of 60 x 100 in the middle of the 200 x 100 overlay canvas, so that local
// points are screen points less (100, 50).
class HyperLinkTextTest : public UiTest::GraphicFixture {
protected:
    void SetUp() override
    {
        GraphicFixture::SetUp();
        Application::SetUrlOpener(opener_);
    }
    void TearDown() override { Application::SetUrlOpener(nullptr); }

    HyperLinkText* MakeLink(const std::string& text, FontStyle style = FontStyle::Normal)
    {
        auto* link = MakeGraphic<HyperLinkText>("Link", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 100}, {}});
        link->SetFontName("DejaVuSans");
        link->hyperlinkStyle = style;
        link->SetText(text);
        return link;
    }
    static void ClickAt(HyperLinkText& link, const Vector2& local)
    {
        PointerEventData click;
        click.position = local + Vector2{100, 50};
        link.OnPointerClick(click);
    }
    static Vector2 Centre(const Rect& box) { return {box.x + box.width / 2, box.y + box.height / 2}; }
    static void AllowHosts(const std::string& hosts)
    {
        auto* settings = Qor::Platform::RuntimePlayerSettings::Instance();
        ASSERT_NE(settings, nullptr);
        settings->data.insert(settings->data.begin(), {"allowedLinkHosts", hosts}); // the first pair counts
    }

    std::shared_ptr<RecordingOpener> opener_ = std::make_shared<RecordingOpener>();
};

TEST(HyperLinkTextStyleTest, StylesBecomeTheirRichTextTags)
{
    struct Case {
        FontStyle style;
        const char* start;
        const char* end;
    };
    for (const Case& c : {Case{FontStyle::Bold, "<b>", "</b>"}, Case{FontStyle::Italic, "<i>", "</i>"},
                          Case{FontStyle::BoldAndItalic, "<i><b>", "</b></i>"}, Case{FontStyle::Normal, "", ""}}) {
        EXPECT_EQ(HyperLinkText::ConvertFontStyleToRichText(c.style, true), c.start);
        EXPECT_EQ(HyperLinkText::ConvertFontStyleToRichText(c.style, false), c.end);
    }
}

// The shown text puts the style's and colour's tags round each link's text; each record
// spans the link text's vertices, four per UTF-16 unit of the shown text, tags included.
TEST_F(HyperLinkTextTest, LinksAreShownInTheirColourAndStyle)
{
    struct Record {
        const char* data;
        int start, end;
    };
    struct Case {
        const char* text;
        FontStyle style;
        const char* shown;
        std::vector<Record> records;
    };
    const std::vector<Case> cases{
        {"no links here", FontStyle::Bold, "no links here", {}},
        {"<a href=x>go</a>", FontStyle::Bold, "<b><color=#0645ADFF>go</color></b>", {{"x", 4 * 20, 4 * 22 - 1}}},
        {"see <a href=https://a.b/c?d=1>this</a> and <a href=y>é\nz</a>!", FontStyle::Normal,
         "see <color=#0645ADFF>this</color> and <color=#0645ADFF>é\nz</color>!",
         {{"https://a.b/c?d=1", 4 * 21, 4 * 25 - 1}, {"y", 4 * 55, 4 * 58 - 1}}},
        {"<a href=bad target>x</a>", FontStyle::Normal, "<a href=bad target>x</a>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HyperLinkText* link = MakeLink(c.text, c.style);
        EXPECT_EQ(link->text(), c.shown);
        EXPECT_EQ(link->InternalText(), c.text);
        ASSERT_EQ(link->hyperlinkInfos().size(), c.records.size());
        for (std::size_t i = 0; i < c.records.size(); ++i) {
            EXPECT_EQ(link->hyperlinkInfos()[i].data, c.records[i].data);
            EXPECT_EQ(link->hyperlinkInfos()[i].startIndex, c.records[i].start);
            EXPECT_EQ(link->hyperlinkInfos()[i].endIndex, c.records[i].end);
        }
        Object::DestroyImmediate(link->sceneObject());
    }
}

// A text read from content, as a scene gives it, shows its links as one set by code does.
TEST_F(HyperLinkTextTest, AnAuthoredTextShowsItsLinks)
{
    auto* link = MakeGraphic<HyperLinkText>("Authored");
    Reflection::JsonReadContext ctx;
    ASSERT_TRUE(Reflection::ReadFields(rttr::instance(*link),
                                       nlohmann::json{{"text", "<a href=x>go</a>"}, {"hyperlinkStyle", "Bold"}}, ctx));
    Step();
    EXPECT_EQ(link->text(), "<b><color=#0645ADFF>go</color></b>");
    ASSERT_EQ(link->hyperlinkInfos().size(), 1u);
    EXPECT_EQ(link->hyperlinkInfos().front().data, "x");
}

// A link whose text wraps has one box per line; a click on either opens it, and the
// clicked colour shows after the next rebuild.
TEST_F(HyperLinkTextTest, AWrappedLinkHasABoxPerLineAndEitherOpensIt)
{
    HyperLinkText* link = MakeLink("<a href=t>bbbb cccc</a>");
    std::vector<std::string> targets;
    link->CustomClickCallback.Add([&](const std::string& target) { targets.push_back(target); });
    Step();
    const HyperlinkInfo& info = link->hyperlinkInfos().front();
    ASSERT_EQ(info.boxes.size(), 2u);
    EXPECT_GT(info.boxes[0].y, info.boxes[1].y); // the second line lies below
    ClickAt(*link, Centre(info.boxes[1]));
    ClickAt(*link, Centre(info.boxes[0]));
    ClickAt(*link, {-29, -49}); // outside the link
    EXPECT_EQ(targets, (std::vector<std::string>{"t", "t"}));
    EXPECT_TRUE(link->hyperlinkInfos().front().clicked);
    link->SetVerticesDirty();
    Step();
    EXPECT_EQ(link->text(), "<color=#663366FF>bbbb cccc</color>");
}

// The records are made again only when the text changes: the same text keeps the clicked
// flags; a new one starts afresh with one record per link.
TEST_F(HyperLinkTextTest, OnlyANewTextResetsTheLinks)
{
    HyperLinkText* link = MakeLink("<a href=one>first</a>");
    link->CustomClickCallback.Add([](const std::string&) {});
    Step();
    ClickAt(*link, Centre(link->hyperlinkInfos().front().boxes.front()));
    link->SetText("<a href=one>first</a>");
    ASSERT_EQ(link->hyperlinkInfos().size(), 1u);
    EXPECT_TRUE(link->hyperlinkInfos().front().clicked);

    link->SetText("<a href=one>1</a> <a href=two>2</a>");
    ASSERT_EQ(link->hyperlinkInfos().size(), 2u);
    EXPECT_FALSE(link->hyperlinkInfos()[0].clicked);
    EXPECT_EQ(link->hyperlinkInfos()[1].data, "two");
    Step();
    EXPECT_EQ(link->hyperlinkInfos()[1].boxes.size(), 1u);
    EXPECT_EQ(log_.Count(LogType::Warning), 0);
}

// Without a callback a clicked target is opened only when it is an http or https address
// of a host on the allow-list (exact, ignoring case); anything else is refused by name.
TEST_F(HyperLinkTextTest, WithoutACallbackOnlyAllowedHostsAreOpened)
{
    AllowHosts("allowed.host, Second.Host");
    struct Case {
        const char* target;
        bool opens;
    };
    const Case cases[] = {
        {"https://allowed.host/page?x=1", true},
        {"http://ALLOWED.host", true},
        {"https://second.host", true},
        {"https://other.host/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://allowed.host#Intent;end", false},
        {"relative/page.html", false},
        {"https://allowed.host@other.host", false},
        {"https://allowed.host.other.host", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        opener_->opened.clear();
        log_.Clear();
        HyperLinkText* link = MakeLink(std::string("<a href=") + c.target + ">go</a>");
        Step();
        ClickAt(*link, Centre(link->hyperlinkInfos().front().boxes.front()));
        EXPECT_EQ(opener_->opened, c.opens ? std::vector<std::string>{c.target} : std::vector<std::string>{});
        EXPECT_EQ(log_.Contains(LogType::Warning, std::string("the link \"") + c.target + "\" is not"), !c.opens);
        Object::DestroyImmediate(link->sceneObject());
    }
}

TEST_F(HyperLinkTextTest, TheShippedAllowListOpensNothingAndACallbackGetsAnyTarget)
{
    HyperLinkText* link = MakeLink("<a href=file:///x>go</a> <a href=https://mewsly.org>site</a>");
    Step();
    ClickAt(*link, Centre(link->hyperlinkInfos()[1].boxes.front()));
    EXPECT_TRUE(opener_->opened.empty());
    std::vector<std::string> targets;
    link->CustomClickCallback.Add([&](const std::string& target) { targets.push_back(target); });
    ClickAt(*link, Centre(link->hyperlinkInfos()[0].boxes.front()));
    EXPECT_EQ(targets, std::vector<std::string>{"file:///x"});
    EXPECT_TRUE(opener_->opened.empty());
}

} // namespace
