// The CPU-pixel passes at the game's screen size, for reference: a blur through a half-size
// texture and back (the two blits of the blur effect), and one four-tap cone blur of the
// whole image. A headless game frame runs none of this: outside the CPU-pixel mode blits
// are only recorded.
#include "engine/core/runtime.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/material.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/shader.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

using namespace Engine;

RenderTexture* Picture(int w, int h)
{
    RenderTexture* image = RenderTexture::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image->SetPixel(x, y, {static_cast<float>(x % 7) / 7.0f, static_cast<float>(y % 5) / 5.0f, 0.5f, 1.0f});
    return image;
}

void BlurThroughHalfSize1280x720(benchmark::State& state)
{
    auto runtime = std::make_unique<Runtime>(RuntimeOptions{false, false});
    Graphics::SetCpuPixels(true);
    RenderTexture* source = Picture(1280, 720);
    RenderTexture* destination = RenderTexture::Create(1280, 720);
    for (auto _ : state) {
        RenderTexture* half = RenderTexture::GetTemporary(640, 360);
        Graphics::Blit(source, half);
        Graphics::Blit(half, destination);
        RenderTexture::ReleaseTemporary(half);
        Graphics::ClearCalls();
        benchmark::DoNotOptimize(destination->GetPixel(640, 360));
    }
}
BENCHMARK(BlurThroughHalfSize1280x720)->Unit(benchmark::kMillisecond);

void ConeTapBlur1280x720(benchmark::State& state)
{
    auto runtime = std::make_unique<Runtime>(RuntimeOptions{false, false});
    Graphics::SetCpuPixels(true);
    RenderTexture* source = Picture(1280, 720);
    RenderTexture* destination = RenderTexture::Create(1280, 720);
    Material* coneTap = Material::Create(Shader::Find("Hidden/BlurEffectConeTap"));
    const std::array<Vector2, 4> taps{Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)};
    for (auto _ : state) {
        Graphics::BlitMultiTap(source, destination, coneTap, taps);
        Graphics::ClearCalls();
        benchmark::DoNotOptimize(destination->GetPixel(640, 360));
    }
}
BENCHMARK(ConeTapBlur1280x720)->Unit(benchmark::kMillisecond);

} // namespace
