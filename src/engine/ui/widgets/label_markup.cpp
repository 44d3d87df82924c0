#include "engine/ui/widgets/label_markup.h"

#include <optional>

namespace Engine::Widgets {
namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The colour of "RRGGBB" or "RRGGBBAA"; none for anything else. Six digits keep `alpha`.
std::optional<Color> ParseColor(std::string_view digits, float alpha)
{
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    float channels[4] = {0.0f, 0.0f, 0.0f, alpha};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = HexDigit(digits[i]);
        const int low = HexDigit(digits[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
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
    std::vector<Color> stack{baseColor};
    std::size_t plainStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '[') {
            ++i;
            continue;
        }
        const std::size_t close = text.find(']', i + 1);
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
            ++i;
            continue;
        }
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
    for (const LabelRun& run : ReadLabelMarkup(text, Color::white))
        out += run.text;
    return out;
}

} // namespace Engine::Widgets
