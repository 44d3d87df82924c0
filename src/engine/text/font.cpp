/*
 * Turns a font's style into an opened face. Face asks FacePath for the style's file, then answers
 * from the style's slot, from another slot that holds the same path, or by opening the file.
 * Problems checks the same paths but opens every named file afresh and leaves the slots alone.
 */
#include "engine/text/font.h"

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/text/font_face.h"

namespace Engine {
namespace {

const char* StyleName(FontStyle style)
{
    switch (style) {
    case FontStyle::Bold:
        return "bold";
    case FontStyle::Italic:
        return "italic";
    case FontStyle::BoldAndItalic:
        return "boldItalic";
    case FontStyle::Normal:
        break;
    }
    return "normal";
}

// The enum's numbers are the indexes of both `files` and `faces_`; a value outside 0..3 falls back
// to slot 0, the normal style.
int SlotOf(FontStyle style)
{
    const int index = static_cast<int>(style);
    return index >= 0 && index < 4 ? index : 0;
}

} // namespace

std::filesystem::path Font::FacePath(FontStyle style) const
{
    const std::string* files[] = {&normal, &bold, &italic, &boldItalic};
    const std::string& file = files[SlotOf(style)]->empty() ? normal : *files[SlotOf(style)];
    if (file.empty())
        return {};
    // An empty directory is relative too, so its files are looked for in the content root itself.
    std::filesystem::path folder(directory);
    if (folder.is_relative())
        folder = Content::Root() / folder;
    return folder / file;
}

FontFace* Font::Face(FontStyle style)
{
    Slot& slot = faces_[SlotOf(style)];
    const std::filesystem::path path = FacePath(style);
    // Comparing the path makes a changed directory or file name reopen the face, while a failed
    // open is not repeated for the same path.
    if (slot.tried && slot.path == path)
        return slot.face.get();
    // Marked as tried before anything can fail, so each early return below is remembered. The
    // slot's old face is released here unless another slot shares it.
    slot = {path, nullptr, true};
    if (path.empty()) {
        Log::Error("Font '" + name() + "' has no face file for its normal style; its texts stay empty", this);
        return nullptr;
    }
    // Styles that use the same file share its face, or its failure (logged once).
    for (const Slot& other : faces_)
        if (&other != &slot && other.tried && other.path == path) {
            slot.face = other.face;
            return slot.face.get();
        }
    std::string error;
    slot.face = FontFace::Open(path, error);
    if (!slot.face)
        Log::Error("Font '" + name() + "': " + error + "; its " + StyleName(style) + " texts stay empty", this);
    return slot.face.get();
}

std::vector<std::string> Font::Problems() const
{
    std::vector<std::string> problems;
    if (normal.empty())
        problems.push_back("the font gives no face file for its normal style");
    const std::pair<FontStyle, const std::string*> styles[] = {{FontStyle::Normal, &normal},
                                                               {FontStyle::Bold, &bold},
                                                               {FontStyle::Italic, &italic},
                                                               {FontStyle::BoldAndItalic, &boldItalic}};
    for (const auto& [style, file] : styles) {
        if (file->empty())
            continue;
        std::string error;
        // The face is opened only for its error and is closed again at once.
        if (!FontFace::Open(FacePath(style), error))
            problems.push_back(std::string(StyleName(style)) + ": " + error);
    }
    return problems;
}

} // namespace Engine
