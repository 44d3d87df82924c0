/*
 * Registers the font asset and the text enums with reflection, under the names that data files
 * use. RTTR runs the block during static initialization, before any font is loaded, so the library
 * can find the type by its name and the file reader can fill its fields.
 */
#include "engine/reflection/registration.h"
#include "engine/text/font.h"
#include "engine/text/text_generator_settings.h"

// The strings are part of the file format: "Engine.Font" is what a font file gives as its type,
// and the field names are its keys. Renaming a string breaks existing files, while a C++ member
// can be renamed freely if its string stays. A new member or enum value needs its own entry here.
RTTR_REGISTRATION
{
    using namespace Engine;
    using namespace Engine::Reflection;
    Class<Font>("Engine.Font")
        .Field("directory", &Font::directory)
        .Field("normal", &Font::normal)
        .Field("bold", &Font::bold)
        .Field("italic", &Font::italic)
        .Field("boldItalic", &Font::boldItalic);
    HandleTypes::Register<Font>();
    Enum<FontStyle>("Engine.FontStyle", {{"Normal", FontStyle::Normal},
                                         {"Bold", FontStyle::Bold},
                                         {"Italic", FontStyle::Italic},
                                         {"BoldAndItalic", FontStyle::BoldAndItalic}});
    Enum<TextAnchor>("Engine.TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                           {"UpperCenter", TextAnchor::UpperCenter},
                                           {"UpperRight", TextAnchor::UpperRight},
                                           {"MiddleLeft", TextAnchor::MiddleLeft},
                                           {"MiddleCenter", TextAnchor::MiddleCenter},
                                           {"MiddleRight", TextAnchor::MiddleRight},
                                           {"LowerLeft", TextAnchor::LowerLeft},
                                           {"LowerCenter", TextAnchor::LowerCenter},
                                           {"LowerRight", TextAnchor::LowerRight}});
    Enum<HorizontalWrapMode>("Engine.HorizontalWrapMode",
                             {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    Enum<VerticalWrapMode>("Engine.VerticalWrapMode",
                           {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
}
