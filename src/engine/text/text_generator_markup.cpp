/*
 * Turns a text into one output unit per UTF-16 unit, each carrying the style, size and colour in
 * force at that point. The scan in ReadMarkup hands what stands between a '<' and the next '>' to
 * ParseTag. An accepted tag changes a stack of open tags, and StateOf folds that stack over the
 * base style and colour into the state stamped on the units that follow. Tag characters are
 * flagged rather than removed, so an index into the output is also an index into the text.
 */
#include "engine/text/text_generator_markup.h"

#include "engine/core/hex_digits.h"

#include <optional>

namespace Engine {
namespace {

enum class TagKind { Bold, Italic, Color, Size };

// `color` counts only for a Color tag and `size` only for a Size tag; the other kinds leave both
// at their defaults.
struct OpenTag {
    TagKind kind;
    Color32 color{};
    int size = 0;
};

struct Tag {
    bool closing = false;
    OpenTag open{};
};

std::optional<Color32> ParseColor(std::u16string_view hex)
{
    const auto channels = ParseHexColor(hex);
    if (!channels)
        return std::nullopt;
    return Color32((*channels)[0], (*channels)[1], (*channels)[2], (*channels)[3]);
}

std::optional<int> ParseSize(std::u16string_view digits)
{
    // Four digits at most keep the value at 9999 or below, so the loop cannot overflow. Leading
    // zeros count as digits: "0012" gives 12, "00012" is refused.
    if (digits.empty() || digits.size() > 4)
        return std::nullopt;
    int value = 0;
    for (char16_t c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return value >= 1 ? std::optional<int>(value) : std::nullopt;
}

// The tag written between the brackets, when it is one.
std::optional<Tag> ParseTag(std::u16string_view body)
{
    const bool closing = body.starts_with(u'/');
    if (closing)
        body.remove_prefix(1);
    if (body == u"b")
        return Tag{closing, {TagKind::Bold}};
    if (body == u"i")
        return Tag{closing, {TagKind::Italic}};
    // Closings carry no value, so a bare "color" or "size" is a tag only after a slash.
    if (closing && body == u"color")
        return Tag{true, {TagKind::Color}};
    if (closing && body == u"size")
        return Tag{true, {TagKind::Size}};
    // Without this stop, "/color=#..." would match the prefix below and come back as an opening
    // tag, its slash being gone already.
    if (closing)
        return std::nullopt;
    constexpr std::u16string_view colorPrefix = u"color=#";
    if (body.starts_with(colorPrefix))
        if (const auto color = ParseColor(body.substr(colorPrefix.size())))
            return Tag{false, {TagKind::Color, *color}};
    constexpr std::u16string_view sizePrefix = u"size=";
    if (body.starts_with(sizePrefix))
        if (const auto size = ParseSize(body.substr(sizePrefix.size())))
            return Tag{false, {TagKind::Size, {}, *size}};
    return std::nullopt;
}

struct State {
    FontStyle style;
    int size;
    Color32 color;
};

State StateOf(const std::vector<OpenTag>& open, FontStyle baseStyle, Color32 baseColor)
{
    bool bold = baseStyle == FontStyle::Bold || baseStyle == FontStyle::BoldAndItalic;
    bool italic = baseStyle == FontStyle::Italic || baseStyle == FontStyle::BoldAndItalic;
    State state{baseStyle, 0, baseColor};
    // Runs from the outermost tag to the innermost, so the last colour or size wins, while bold
    // and italic add up.
    for (const OpenTag& tag : open) {
        bold = bold || tag.kind == TagKind::Bold;
        italic = italic || tag.kind == TagKind::Italic;
        if (tag.kind == TagKind::Color)
            state.color = tag.color;
        if (tag.kind == TagKind::Size)
            state.size = tag.size;
    }
    state.style = bold ? (italic ? FontStyle::BoldAndItalic : FontStyle::Bold)
                       : (italic ? FontStyle::Italic : FontStyle::Normal);
    return state;
}

} // namespace

void ReadMarkup(std::u16string_view text, bool rich, FontStyle baseStyle, Color32 baseColor,
                std::vector<MarkupUnit>& out)
{
    out.clear();
    out.reserve(text.size());
    std::vector<OpenTag> open;
    State state = StateOf(open, baseStyle, baseColor);
    std::size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == u'<') {
            // Stopping at a second '<' too lets a stray bracket stay text: in "<b<i>" the first
            // '<' is plain and "<i>" is still found.
            const std::size_t end = text.find_first_of(u"<>", i + 1);
            if (end != std::u16string_view::npos && text[end] == u'>') {
                const auto tag = ParseTag(text.substr(i + 1, end - i - 1));
                // Only the innermost tag can be closed: in "<b><i></b>" the closing stays visible
                // text and both tags stay open.
                const bool closes = tag && tag->closing && !open.empty() && open.back().kind == tag->open.kind;
                if (tag && (!tag->closing || closes)) {
                    // The tag's own characters get the state from before it, opening and closing
                    // alike.
                    for (std::size_t k = i; k <= end; ++k)
                        out.push_back({text[k], true, state.style, state.size, state.color});
                    if (closes)
                        open.pop_back();
                    else
                        open.push_back(tag->open);
                    // Rebuilding from the stack brings back outer values: after
                    // "<size=10><size=20></size>" the size is 10 again.
                    state = StateOf(open, baseStyle, baseColor);
                    i = end + 1;
                    continue;
                }
            }
        }
        // A rejected '<' moves the scan on by one unit only, so what follows it is still searched
        // for tags.
        out.push_back({text[i], false, state.style, state.size, state.color});
        ++i;
    }
}

} // namespace Engine
