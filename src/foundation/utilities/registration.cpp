/*
 * Registers ScreenshotCreator and its six public data members with the reflection system under a
 * dotted name, so that code working through reflection can find and set them by these strings.
 */
#include "engine/reflection/registration.h"
#include "foundation/utilities/screenshot_creator.h"

RTTR_REGISTRATION
{
    using Qor::General::ScreenshotCreator;
    Engine::Reflection::Class<ScreenshotCreator>("Qor.General.ScreenshotCreator")
        .Field("superSize", &ScreenshotCreator::superSize)
        .Field("prefix", &ScreenshotCreator::prefix)
        .Field("useProductName", &ScreenshotCreator::useProductName)
        .Field("useDate", &ScreenshotCreator::useDate)
        .Field("useBundleVersion", &ScreenshotCreator::useBundleVersion)
        .Field("frameRate", &ScreenshotCreator::frameRate);
}
