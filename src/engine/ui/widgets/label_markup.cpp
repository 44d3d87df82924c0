/*
 * Reads colour markup in one pass over the text, with a stack of open colours whose top colours
 * the plain text being passed. Each tag first closes the stretch before it and then changes the
 * stack. Stripping uses the same reader, so both agree on what counts as a tag.
 */
#include "engine/ui/widgets/label_markup.h"

#include "engine/core/hex_digits.h"

#include <optional>

namespace Engine::Widgets {
namespace {

// The colour of "RRGGBB" or "RRGGBBAA"; none for anything else. Six digits keep `alpha`.
std::optional<Color> ParseColor(std::string_view digits, float alpha)
{
    const auto channels = ParseHexColor(digits);
    if (!channels)
        return std::nullopt;
    const auto unit = [](std::uint8_t byte) { return static_cast<float>(byte) / 255.0f; };
    return Color{unit((*channels)[0]), unit((*channels)[1]), unit((*channels)[2]),
                 digits.size() == 8 ? unit((*channels)[3]) : alpha};
}

void Append(std::vector<LabelRun>& runs, std::string_view text, const Color& color)
{
    if (text.empty())
        return;
    if (!runs.empty() && runs.back().color == color)
        runs.back().text.append(text);
    else
        runs.push_back({std::string(text), color});
}

} // namespace

std::vector<LabelRun> ReadLabelMarkup(std::string_view text, const Color& baseColor, bool encoding)
{
    std::vector<LabelRun> runs;
    if (!encoding) {
        Append(runs, text, baseColor);
        return runs;
    }
    // The base colour stays at the bottom: "[-]" counts as a tag only with more than one entry, so
    // back() is valid throughout.
    std::vector<Color> stack{baseColor};
    std::size_t plainStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '[') {
            ++i;
            continue;
        }
        const std::size_t close = text.find(']', i + 1);
        // Without another closing bracket no tag can follow, and the rest is added as plain text
        // after the loop.
        if (close == std::string_view::npos)
            break;
        const std::string_view inner = text.substr(i + 1, close - i - 1);
        bool tag = false;
        Color next = stack.back();
        if (inner == "-") {
            if (stack.size() > 1) {
                tag = true;
                next = stack[stack.size() - 2];
            }
        } else if (const std::optional<Color> color = ParseColor(inner, stack.back().a)) {
            tag = true;
            next = *color;
        }
        if (!tag) {
            // Steps past the bracket alone, as a tag may start inside: in "[a[-]" the first
            // bracket is plain, and "[-]" is still tried.
            ++i;
            continue;
        }
        // Added before the stack changes, so the text ahead of the tag keeps its own colour.
        Append(runs, text.substr(plainStart, i - plainStart), stack.back());
        if (inner == "-")
            stack.pop_back();
        else
            stack.push_back(next);
        i = plainStart = close + 1;
    }
    Append(runs, text.substr(plainStart), stack.back());
    return runs;
}

std::string StripLabelMarkup(std::string_view text)
{
    std::string out;
    // Only the text of the runs is used, so the base colour has no effect.
    for (const LabelRun& run : ReadLabelMarkup(text, Color::white))
        out += run.text;
    return out;
}

} // namespace Engine::Widgets
