/*
 * Turns link markup into rich-text tags and keeps, for each link, the vertex range and the boxes a
 * click is tested against. A changed text leads to ResetHyperlinks, which makes the records
 * through GetOutputText. Each mesh build runs GetOutputText again to refresh indices and colours,
 * then OnPopulateMesh measures the boxes from the vertices laid out. OnPointerClick reads those
 * boxes, so a link can be hit only after a mesh build. The link markup stays in internalText_,
 * while the base text holds the generated tags.
 */
#include "ui/framework/canvas/hyperlink_text.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/text/regex.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/vertex_helper.h"
#include "ui/framework/canvas/link_allow_list.h"

#include <algorithm>
#include <cstdio>

namespace Qor::UI::Canvas {
namespace {

// Group 1 is the target, group 2 the link text, which may run over line breaks.
const Engine::Regex& HyperlinkRegEx()
{
    // The lazy (.*?) stops at the first closing tag; a greedy one would join two links of a text
    // into one match.
    static const Engine::Regex pattern(R"(<a href=([^>\n\s]+)>(.*?)(</a>))", Engine::Regex::DotAll);
    return pattern;
}

// Every link text builds its output here; meshes are built on the main thread, one at a time.
std::string& TextBuilder()
{
    static std::string builder;
    return builder;
}

// The text generator lays out four vertices for each UTF-16 unit, tags included.
int Units(std::string_view text) { return static_cast<int>(Engine::Text::ToUtf16(text).size()); }

std::string ColorTag(const Engine::Color32& color)
{
    // Eight hex digits and the terminator. The tag is 17 characters long whatever the colour,
    // which GetOutputText relies on when it measures one colour and may write the other.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
    return std::string("<color=#") + hex + ">";
}

} // namespace

std::string HyperLinkText::ConvertFontStyleToRichText(Engine::FontStyle style, bool start)
{
    switch (style) {
    case Engine::FontStyle::Bold:
        return start ? "<b>" : "</b>";
    case Engine::FontStyle::Italic:
        return start ? "<i>" : "</i>";
    case Engine::FontStyle::BoldAndItalic:
        // Closes in the reverse order of opening, so that the tags nest.
        return start ? "<i><b>" : "</b></i>";
    default:
        return {};
    }
}

void HyperLinkText::SetText(const std::string& text)
{
    internalText_ = text;
    if (internalText_ != previousText_)
        ResetHyperlinks();
}

void HyperLinkText::ResetHyperlinks()
{
    hyperlinkInfos_.clear();
    isCreatingHyperlinks_ = true;
    // The qualified call hands the generated tags to the base; the override here would store them
    // in internalText_ and lose the link markup.
    UIText::SetText(GetOutputText());
    previousText_ = internalText_;
    SetVerticesDirty();
    SetLayoutDirty();
}

// While isCreatingHyperlinks_ is set, each match adds a record; otherwise matches are paired with
// the existing records by order, which keeps their clicked marks. The flag is cleared at the end,
// so that a later call does not add the records twice. The result is a copy of the shared builder,
// so the next text's build cannot change it.
std::string HyperLinkText::GetOutputText()
{
    std::string& builder = TextBuilder();
    builder.clear();
    if (internalText_.empty())
        return builder;
    const int tagLength = Units(ColorTag(hyperlinkColor));
    std::size_t previousEnd = 0;
    std::size_t index = 0;
    for (const Engine::Regex::Match& match : HyperlinkRegEx().MatchesWithGroups(internalText_)) {
        builder.append(internalText_, previousEnd, match.position - previousEnd);
        builder.append(ConvertFontStyleToRichText(hyperlinkStyle, true));
        const std::string& target = match.groups[1];
        const std::string& linkText = match.groups[2];
        // The link text begins after the style tag, already in the builder, and the colour tag
        // still to come. For "Go <a href=x>ab</a>" in the normal style, start is 3 + 17 = 20, so
        // the vertices run from 80 to 4 × 22 − 1 = 87.
        const int start = Units(builder) + tagLength;
        const int startIndex = 4 * start;
        const int endIndex = 4 * (start + Units(linkText)) - 1;
        bool clicked = false;
        if (isCreatingHyperlinks_) {
            hyperlinkInfos_.push_back({startIndex, endIndex, target, {}, false});
        } else if (index < hyperlinkInfos_.size()) {
            HyperlinkInfo& info = hyperlinkInfos_[index++];
            info.startIndex = startIndex;
            info.endIndex = endIndex;
            clicked = info.clicked;
        }
        // A match without a record (the text changed since the records were made) shows
        // as not clicked.
        builder.append(ColorTag(clicked ? hyperlinkClickedColor : hyperlinkColor));
        builder.append(linkText).append("</color>").append(ConvertFontStyleToRichText(hyperlinkStyle, false));
        // This is a byte offset into internalText_, unlike the vertex indices, which count UTF-16
        // units.
        previousEnd = match.position + match.length;
    }
    isCreatingHyperlinks_ = false;
    builder.append(internalText_, previousEnd, std::string::npos);
    return builder;
}

void HyperLinkText::Start() { ResetHyperlinks(); }

void HyperLinkText::Update()
{
    // SetText resets at once and leaves both strings equal, so this acts only when internalText_
    // was changed some other way.
    if (previousText_ != internalText_)
        ResetHyperlinks();
}

void HyperLinkText::OnPopulateMesh(Engine::VertexHelper& mesh)
{
    UIText::SetText(GetOutputText());
    AdvancedText::OnPopulateMesh(mesh);
    const int count = mesh.currentVertCount();
    Engine::UIVertex vertex;
    for (HyperlinkInfo& info : hyperlinkInfos_) {
        info.boxes.clear();
        // A link that starts past the vertices laid out gets no box, and so cannot be clicked.
        if (info.startIndex < 0 || info.startIndex >= count)
            continue;
        mesh.PopulateUIVertex(vertex, info.startIndex);
        float xMin = vertex.position.x;
        float yMin = vertex.position.y;
        float xMax = xMin;
        float yMax = yMin;
        for (int i = info.startIndex; i < info.endIndex && i < count; ++i) {
            mesh.PopulateUIVertex(vertex, i);
            const Engine::Vector3& p = vertex.position;
            if (p.x < xMin) {
                // Left of the box: the link wrapped to a new line.
                info.boxes.push_back(Engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax));
                // The new line's box starts from this vertex alone; keeping the old limits would
                // stretch it over the line before.
                xMin = xMax = p.x;
                yMin = yMax = p.y;
            } else {
                xMin = std::min(xMin, p.x);
                xMax = std::max(xMax, p.x);
                yMin = std::min(yMin, p.y);
                yMax = std::max(yMax, p.y);
            }
        }
        info.boxes.push_back(Engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax));
    }
}

void HyperLinkText::OnPointerClick(Engine::PointerEventData& eventData)
{
    const Engine::RectTransform* rect = rectTransform();
    Engine::Vector2 point;
    if (!rect ||
        !Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position,
                                                                          eventData.pressEventCamera(), point))
        return;
    // Boxes are tested in link order and the first hit ends the search, so a click marks at most
    // one link.
    for (HyperlinkInfo& info : hyperlinkInfos_)
        for (const Engine::Rect& box : info.boxes)
            if (box.Contains(point)) {
                info.clicked = true;
                if (!CustomClickCallback.Empty())
                    CustomClickCallback.Invoke(info.data);
                else
                    Open(info.data);
                return;
            }
}

void HyperLinkText::Open(const std::string& target) const
{
    if (!LinkAllowList::IsAllowed(target)) {
        Engine::Log::Warning("HyperLinkText '" + name() + "': the link \"" + target +
                                 "\" is not an http or https address of an allowed host; it is not opened",
                             this);
        return;
    }
    Engine::Application::OpenURL(target);
}

} // namespace Qor::UI::Canvas
