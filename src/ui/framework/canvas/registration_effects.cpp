/*
 * Registers the canvas effects and their settings with the reflection system, so that code holding
 * only a string can find the type, enum value or member behind it. There is no logic beyond that:
 * one block, run by RTTR during static initialisation, ties names under "Qor.UI.Canvas." to C++
 * types and chains the members of each class onto its entry. The engine headers supply the full
 * RectTransform, Texture and Material types, which soft_mask.h only forward-declares. No effect is
 * created here and no value is set; defaults stay in the classes.
 */
#include "ui/framework/canvas/advanced_outline.h"
#include "ui/framework/canvas/advanced_shadow.h"
#include "ui/framework/canvas/color_effect.h"
#include "ui/framework/canvas/color_mode.h"
#include "ui/framework/canvas/curved_text.h"
#include "ui/framework/canvas/flip.h"
#include "ui/framework/canvas/gradient.h"
#include "ui/framework/canvas/nicer_outline.h"
#include "ui/framework/canvas/soft_mask.h"
#include "ui/framework/canvas/typewriter_text.h"
#include "ui/framework/canvas/vertex_bend_effect.h"

#include "engine/reflection/registration.h"
#include "engine/rendering/material.h"
#include "engine/rendering/texture.h"
#include "engine/ui/rect_transform.h"

// RTTR allows one such block per source file, so a new effect goes inside this one. The strings
// are independent of the C++ names: renaming effectColor_ leaves "effectColor" as it is, while
// editing the string makes lookups by the old one fail. A member left out cannot be reached by
// name; TypewriterText offers its two settings but not its running progress. Its secondsPerLetter_
// is private and can be named here only because the class declares RTTR_REGISTRATION_FRIEND. A
// value added to ColorMode or GradientDirection needs its own pair in the list.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor::UI::Canvas;
    Enum<ColorMode>("Qor.UI.Canvas.ColorMode", {{"Add", ColorMode::Add},
                                                {"Subtract", ColorMode::Subtract},
                                                {"AdditiveBlend", ColorMode::AdditiveBlend},
                                                {"Multiply", ColorMode::Multiply},
                                                {"Overwrite", ColorMode::Overwrite}});
    Enum<GradientDirection>("Qor.UI.Canvas.GradientDirection", {{"Vertical", GradientDirection::Vertical},
                                                                {"Horizontal", GradientDirection::Horizontal},
                                                                {"Diagonal1", GradientDirection::Diagonal1},
                                                                {"Diagonal2", GradientDirection::Diagonal2}});
    Class<AdvancedShadow>("Qor.UI.Canvas.AdvancedShadow").Field("alphaFactor", &AdvancedShadow::alphaFactor);
    Class<AdvancedOutline>("Qor.UI.Canvas.AdvancedOutline")
        .Field("alphaFactor", &AdvancedOutline::alphaFactor)
        .Field("iterations", &AdvancedOutline::iterations)
        .Field("nicerOutline", &AdvancedOutline::nicerOutline);
    Class<NicerOutline>("Qor.UI.Canvas.NicerOutline")
        .Field("effectColor", &NicerOutline::effectColor_)
        .Field("effectDistance", &NicerOutline::effectDistance_)
        .Field("useGraphicAlpha", &NicerOutline::useGraphicAlpha_);
    Class<ColorEffect>("Qor.UI.Canvas.ColorEffect")
        .Field("ignoreParent", &ColorEffect::ignoreParent)
        .Field("color", &ColorEffect::color)
        .Field("mode", &ColorEffect::mode);
    Class<Flip>("Qor.UI.Canvas.Flip").Field("flipX", &Flip::flipX_).Field("flipY", &Flip::flipY_);
    Class<Gradient>("Qor.UI.Canvas.Gradient")
        .Field("direction", &Gradient::direction)
        .Field("gradientMode", &Gradient::gradientMode)
        .Field("gradient", &Gradient::gradient)
        .Field("global", &Gradient::global)
        .Field("flip", &Gradient::flip);
    Class<VertexBendEffect>("Qor.UI.Canvas.VertexBendEffect")
        .Field("scale", &VertexBendEffect::scale)
        .Field("amplitude", &VertexBendEffect::amplitude)
        .Field("phase", &VertexBendEffect::phase)
        .Field("keepCharacter", &VertexBendEffect::keepCharacter)
        .Field("keepBaseLine", &VertexBendEffect::keepBaseLine);
    Class<TypewriterText>("Qor.UI.Canvas.TypewriterText")
        .Field("playOnAwake", &TypewriterText::playOnAwake)
        .Field("secondsPerLetter", &TypewriterText::secondsPerLetter_);
    Class<CurvedText>("Qor.UI.Canvas.CurvedText")
        .Field("curve", &CurvedText::curve)
        .Field("multiplier", &CurvedText::multiplier)
        .Field("local", &CurvedText::local)
        .Field("alignAlongCurve", &CurvedText::alignAlongCurve);
    Class<SoftMask>("Qor.UI.Canvas.SoftMask")
        .Field("clipArea", &SoftMask::clipArea)
        .Field("alphaMask", &SoftMask::alphaMask)
        .Field("cutOff", &SoftMask::cutOff);
}
