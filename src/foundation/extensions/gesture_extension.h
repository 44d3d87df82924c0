#pragma once

#include "engine/gestures/gesture_kit.h"
#include "engine/gestures/gesture_recognizer.h"

namespace Qor::Extensions {

class GestureExtension {
public:
    GestureExtension() = delete;

    // True when the recognizer is registered with the kit (the kit answers this itself).
    static bool ContainsRecognizer(const Engine::Gestures::GestureKit& kit,
                                   const Engine::Gestures::GestureRecognizer* recognizer);
};

} // namespace Qor::Extensions
