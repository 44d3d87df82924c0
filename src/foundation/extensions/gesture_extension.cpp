/*
 * Answers whether a gesture recognizer belongs to a kit by passing the question to the kit.
 */
#include "foundation/extensions/gesture_extension.h"

namespace Qor::Extensions {

bool GestureExtension::ContainsRecognizer(const Engine::Gestures::GestureKit& kit,
                                          const Engine::Gestures::GestureRecognizer* recognizer)
{
    return kit.Contains(recognizer);
}

} // namespace Qor::Extensions
