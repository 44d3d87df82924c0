#pragma once

#include "engine/math/color.h"
#include "engine/rendering/fog_mode.h"

namespace Engine {

class Material;

// The settings of the current runtime that hold for every camera: fog, ambient light,
// lens flares, halos and the sky box. Headless: they are kept for the drawing backend.
class RenderSettings {
public:
    static bool fog();
    static void SetFog(bool enabled);
    static Color fogColor();
    static void SetFogColor(const Color& color);
    static float fogDensity(); // of exponential fog
    static void SetFogDensity(float density);
    static float fogStartDistance(); // of linear fog
    static void SetFogStartDistance(float distance);
    static float fogEndDistance();
    static void SetFogEndDistance(float distance);
    static FogMode fogMode();
    // A value that is not a fog mode is refused with a warning.
    static void SetFogMode(FogMode mode);

    static Color ambientLight();
    static void SetAmbientLight(const Color& color);

    static float flareStrength();
    static void SetFlareStrength(float strength);
    static float flareFadeSpeed(); // seconds a flare takes to fade
    static void SetFlareFadeSpeed(float speed);
    static float haloStrength(); // size of light halos
    static void SetHaloStrength(float strength);

    // Null when there is no sky box (also once its material is destroyed).
    static Material* skybox();
    // Null removes the sky box.
    static void SetSkybox(Material* material);
};

} // namespace Engine
