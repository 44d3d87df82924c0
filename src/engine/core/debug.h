#pragma once

#include "engine/core/callback.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

#include <vector>

namespace Engine {

// One line drawn for the developer, as recorded.
struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color = Color::white;
    float duration = 0.0f; // seconds of game time; 0 lasts the frame it was drawn in
    bool depthTest = true; // hidden behind geometry
    double drawnAt = 0.0;  // game time when drawn
    int frame = 0;         // frame count when drawn
};

// Developer aids. Lines and rays are recorded for tests and for the desktop build to draw:
// each stays for its duration of game time (so the time scale stretches it and time scale 0
// holds it), and one of duration 0 (or a negative or NaN one) for the frame it was drawn
// in. Lines go at the start of the first frame whose game time reaches drawn time plus
// duration. Without a runtime nothing is recorded.
class Debug {
public:
    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::white,
                         float duration = 0.0f, bool depthTest = true);
    // A line from `start` to `start + direction`.
    static void DrawRay(const Vector3& start, const Vector3& direction, const Color& color = Color::white,
                        float duration = 0.0f, bool depthTest = true);
    // The lines showing now, oldest first.
    static std::vector<DebugLine> lines();

    // A development build: set by the build option MEWSLY_DEVELOPMENT_BUILD (on in debug
    // builds); tests may switch it.
    static bool isDebugBuild();
    static void SetDebugBuild(bool development);

    // Asks the developer console to clear itself: raises developerConsoleCleared.
    static void ClearDeveloperConsole();
    // Heard by the developer console; process-wide, as the log is.
    static Callback<void()>& developerConsoleCleared();
};

} // namespace Engine
