#pragma once

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/rendering/gradient.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/renderer.h"
#include "foundation/pools/object_pool.h"
#include "foundation/singletons/cached_component.h"
#include "rendering/animation/texture_sheet.h"
#include "rendering/trails/ribbon_triangles.h"
#include "rendering/trails/trail.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace Qor::Rendering {

// Which engine callback drives a trail renderer.
enum class TrailUpdateType { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

// The ribbon algorithm both trail renderers share. A renderer chooses a section's sideways
// offset (Offset), notes what it needs at a section's emission (OnEmit) and sets up its mesh
// renderer (ApplyRendererSettings); its Section type tells whether normals are written
// (kHasNormal). Everything else is here, once.
template <class Section>
class TrailRenderer : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    using Trail = Qor::Rendering::Trail<Section>;
    using TrailSection = Section;
    using UpdateType = TrailUpdateType;
    static constexpr std::size_t kInitialArraySize = 128;
    static constexpr bool kWritesNormals = Section::kHasNormal;

    Engine::Handle<Engine::Material> material;
    bool loop = true; // when false, a trail emits only while its age is at most `time`
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    bool useCurvedWidth = false;
    Engine::AnimationCurve width; // factor by age fraction
    float time = 2.0f;            // life of a section, seconds
    float minVertexDistance = 0.1f;
    bool castShadows = false;
    bool receivesShadows = false;
    bool useLightProbes = false;
    Engine::Handle<Engine::Transform> lightProbeAnchor;
    bool paused = false;    // no new trail can start
    bool keepWidth = false; // a section keeps the width of its first build
    Engine::Gradient gradient;
    UpdateType updateType = UpdateType::Update;
    float uvLengthScale = 1.0f;
    bool animatedUVs = false;
    bool useTextureSheet = false;
    int tileX = 1; // at least 1; less counts as 1
    int tileY = 1;
    float fps = 25.0f; // positive; otherwise the sheet stands still
    bool emit = true;

    // Run-time state.
    // The trail receiving new sections. After Clear it may be one given back to the pool,
    // and then reads as inactive with age 0 (ActiveTrailIsOwned).
    Trail* activeTrail = nullptr;
    float widthScale = 1.0f;
    float currentTime = 0.0f;
    int currentFrame = 0;
    int numTotalFrames = 1;
    Engine::Vector2 frameSize{1.0f, 1.0f};
    float invertedFrameRate = 1.0f;
    Engine::Vector2 frame{0.0f, 0.0f};
    std::vector<Engine::Vector3> vertices = std::vector<Engine::Vector3>(kInitialArraySize);
    std::vector<Engine::Color> vertexColors = std::vector<Engine::Color>(kInitialArraySize);
    std::vector<Engine::Vector2> uv = std::vector<Engine::Vector2>(kInitialArraySize);
    std::vector<Engine::Vector3> normals = std::vector<Engine::Vector3>(kInitialArraySize);
    std::array<Engine::Handle<Engine::Mesh>, 2> bufferedMeshes;
    Engine::Handle<Engine::Mesh> bufferedMesh;
    int currentMeshIndex = 0;
    Engine::Handle<Engine::MeshFilter> currentMeshFilter;
    std::vector<Pooled<Trail>> trails; // oldest first

    void Awake() override
    {
        CachedComponent::Awake();
        widthScale = 1.0f;
        // The pool wakes a reused object again after enabling it: the trail the enable
        // started is let go (it is empty, so the next update drops it) rather than kept active.
        Reset();
        Engine::SceneObject* object = sceneObject();
        currentMeshFilter = object->GetComponent<Engine::MeshFilter>();
        if (!currentMeshFilter)
            currentMeshFilter = object->AddComponent<Engine::MeshFilter>();
        for (auto& mesh : bufferedMeshes)
            if (!mesh)
                mesh = Engine::DataAsset::Create<Engine::Mesh>();
        auto* renderer = object->GetComponent<Engine::MeshRenderer>();
        if (!renderer)
            renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(material.Get());
        ApplyRendererSettings(*renderer);
        WarnOfValuesThatDivideByZero();
        if (useTextureSheet) {
            numTotalFrames = TilesX() * TilesY();
            frameSize = {1.0f / static_cast<float>(TilesX()), 1.0f / static_cast<float>(TilesY())};
            invertedFrameRate = fps > 0.0f ? 1.0f / fps : 0.0f;
            UpdateFrame();
        }
    }

    void OnEnable() override
    {
        CachedComponent::OnEnable();
        Reset();
    }

    void OnDestroy() override
    {
        Clear();
        for (auto& mesh : bufferedMeshes)
            if (Engine::Mesh* m = mesh.Get())
                Engine::Object::Destroy(m);
        CachedComponent::OnDestroy();
    }

    void Update() override
    {
        if (updateType == UpdateType::Update)
            UpdateTrails();
    }
    void FixedUpdate() override
    {
        if (updateType == UpdateType::FixedUpdate)
            UpdateTrails();
    }
    void LateUpdate() override
    {
        if (updateType == UpdateType::LateUpdate)
            UpdateTrails();
    }

    // The active trail fades out and a new one starts. A trail already handed to another
    // renderer by Clear is not touched.
    void Reset()
    {
        if (ActiveTrailIsOwned())
            activeTrail->active = false;
        AddTrail();
    }

    // Gives every trail back and empties both meshes; starts no new trail.
    void Clear()
    {
        trails.clear();
        for (auto& mesh : bufferedMeshes)
            if (Engine::Mesh* m = mesh.Get())
                m->Clear();
    }

    // True when looping, or while the active trail's age is at most `time`; a trail given
    // back by Clear counts with age 0.
    bool IsAlive() const
    {
        if (loop)
            return true;
        return activeTrail && ActiveTrailAge() <= time;
    }

    // The active trail's age; 0 when it was given back.
    float ActiveTrailAge() const { return ActiveTrailIsOwned() ? activeTrail->time : 0.0f; }

    void AddTrail()
    {
        if (paused)
            return;
        Pooled<Trail> trail = ObjectPoolManager::CreateObject<Trail>();
        trail->active = true;
        trail->startWidth = startWidth;
        trail->endWidth = endWidth;
        trail->keepWidth = keepWidth;
        trail->useCurve = useCurvedWidth;
        trail->width = width;
        activeTrail = trail.get();
        trails.push_back(std::move(trail));
    }

    void UpdateFrame()
    {
        frame = SheetFrame(currentFrame, TilesX(), TilesY());
    }

    // The scene-object pool took the object back.
    void OnReturnedToPool()
    {
        activeTrail = nullptr;
        Clear();
        emit = true;
    }

    bool ActiveTrailIsOwned() const
    {
        return activeTrail
               && std::any_of(trails.begin(), trails.end(), [this](const auto& t) { return t.get() == activeTrail; });
    }

    // One update of every trail and of the mesh, as the engine callback named by
    // updateType runs it.
    void UpdateTrails()
    {
        const float delta = Engine::Time::deltaTime();
        // 1. The mesh the previous update did not write.
        bufferedMesh = bufferedMeshes[static_cast<std::size_t>(currentMeshIndex)];
        currentMeshIndex = (currentMeshIndex + 1) % 2;
        // 2. The texture sheet.
        if (useTextureSheet && invertedFrameRate > 0.0f) {
            currentTime += delta;
            if (currentTime >= invertedFrameRate) {
                currentTime = 0.0f;
                currentFrame = currentFrame + 1 >= numTotalFrames ? 0 : currentFrame + 1;
                UpdateFrame();
            }
        }
        // 3.
        const Engine::Vector3 p = transform()->position();
        const float now = Engine::Time::time();
        // 4. Ageing, last trail first.
        for (std::size_t i = trails.size(); i-- > 0;) {
            Trail& trail = *trails[i];
            std::size_t expired = 0;
            while (expired < trail.sections.size() && now >= trail.sections[expired]->time + time) {
                trail.length -= trail.sections[expired]->distance;
                ++expired;
            }
            trail.sections.erase(trail.sections.begin(), trail.sections.begin() + static_cast<std::ptrdiff_t>(expired));
            if (trail.sections.size() <= 1 && !trail.active)
                trails.erase(trails.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // 5.
        const Engine::Matrix4x4 toLocal = transform()->worldToLocalMatrix();
        // 6. Each trail's emission and build.
        for (const auto& owned : trails) {
            Trail& trail = *owned;
            trail.time += delta;
            const std::size_t before = trail.sections.size();
            Emit(trail, p, now);
            trail.numVertices = 0;
            trail.numTriangles = 0;
            if (before < 2)
                continue;
            Build(trail, toLocal, now);
        }
        // 7. and 8.
        Merge();
    }

protected:
    // Authored values the verifier refuses: read as the nearest sound value, with a warning
    // while playing (the verifier, outside play, reports the fields themselves).
    void WarnOfValuesThatDivideByZero() const
    {
        if (!Engine::Application::isPlaying())
            return;
        std::string bad;
        if (!(time > 0.0f))
            bad += " time " + std::to_string(time) + " (each section is drawn at its end);";
        if (useTextureSheet && (tileX < 1 || tileY < 1))
            bad += " tiles " + std::to_string(tileX) + " x " + std::to_string(tileY) + " (read as at least 1);";
        if (useTextureSheet && !(fps > 0.0f))
            bad += " fps " + std::to_string(fps) + " (the sheet stands still);";
        if (!bad.empty())
            Engine::Log::Warning("Trail renderer on " + sceneObject()->name() + ":" + bad, this);
    }

    // The unit vector a section's two vertices lie apart along, either side of its point.
    virtual Engine::Vector3 Offset(Trail& trail, int k) = 0;
    // A new section, before it joins its trail.
    virtual void OnEmit(Section& /*section*/) {}
    virtual void ApplyRendererSettings(Engine::MeshRenderer& renderer) = 0;

    int TilesX() const { return std::max(tileX, 1); }
    int TilesY() const { return std::max(tileY, 1); }

private:
    void Emit(Trail& trail, const Engine::Vector3& p, float now)
    {
        if (!trail.active || &trail != activeTrail || !(loop || trail.time <= time) || !emit)
            return;
        float distance = 0.0f;
        if (!trail.sections.empty()) {
            const float s = (p - trail.sections.back()->point).SqrMagnitude();
            if (!(s > minVertexDistance * minVertexDistance))
                return;
            distance = std::sqrt(s);
        }
        Pooled<Section> section = ObjectPoolManager::CreateObject<Section>();
        section->point = p;
        section->time = now;
        section->distance = distance;
        trail.length += distance;
        OnEmit(*section);
        trail.sections.push_back(std::move(section));
    }

    void Build(Trail& trail, const Engine::Matrix4x4& toLocal, float now)
    {
        const int n = static_cast<int>(trail.sections.size());
        const auto count = static_cast<std::size_t>(2 * n);
        trail.numVertices = 2 * n;
        if (trail.vertices.size() < count) {
            trail.vertices.assign(count, Engine::Vector3::zero);
            trail.colors.assign(count, Engine::Color());
            trail.uv.assign(count, Engine::Vector2{0.0f, 0.0f});
            trail.normals.assign(count, Engine::Vector3::zero);
        }
        float e = 0.0f;
        for (int k = n - 1; k >= 0; --k) {
            Section& section = *trail.sections[static_cast<std::size_t>(k)];
            const Engine::Vector3 offset = Offset(trail, k);
            section.update = false;
            const float t = time > 0.0f ? Engine::Mathf::Clamp01((now - section.time) / time) : 1.0f;
            float half = Engine::Mathf::Lerp(trail.startWidth, trail.endWidth, t) * 0.5f;
            if (trail.useCurve && !trail.width.keys.empty())
                half *= trail.width.Evaluate(t);
            if (!(trail.keepWidth && section.width >= 0.0f))
                section.width = half;
            const Engine::Vector3 side = offset * section.width * widthScale;
            const auto a = static_cast<std::size_t>(2 * k);
            trail.vertices[a] = toLocal.MultiplyPoint3x4(section.point + side);
            trail.vertices[a + 1] = toLocal.MultiplyPoint3x4(section.point - side);
            e += section.distance;
            const float h = animatedUVs ? t * uvLengthScale
                            : trail.length > 0.0f ? e / trail.length * uvLengthScale
                                                  : 0.0f;
            if (useTextureSheet) {
                const float u = frame.x + (1.0f - h) / static_cast<float>(TilesX());
                trail.uv[a] = {u, 1.0f - frame.y};
                trail.uv[a + 1] = {u, 1.0f - (frame.y + frameSize.y)};
            } else {
                trail.uv[a] = {1.0f - h, 0.0f};
                trail.uv[a + 1] = {1.0f - h, 1.0f};
            }
            const Engine::Color color = gradient.Evaluate(t);
            trail.colors[a] = color;
            trail.colors[a + 1] = color;
            if constexpr (kWritesNormals) {
                const Engine::Vector3 normal = toLocal.MultiplyVector(section.normal);
                trail.normals[a] = normal;
                trail.normals[a + 1] = normal;
            }
        }
        FillRibbonTriangles(trail.triangles, n - 1);
        trail.numTriangles = n - 1;
    }

    void Merge()
    {
        std::size_t totalVertices = 0;
        std::size_t totalIndices = 0;
        for (const auto& owned : trails) {
            Trail& trail = *owned;
            if (trail.numTriangles < 1)
                continue;
            for (int& index : trail.triangles)
                index += static_cast<int>(totalVertices);
            totalVertices += static_cast<std::size_t>(trail.numVertices);
            totalIndices += trail.triangles.size();
        }
        if (vertices.size() < totalVertices) {
            vertices.assign(totalVertices, Engine::Vector3::zero);
            vertexColors.assign(totalVertices, Engine::Color());
            uv.assign(totalVertices, Engine::Vector2{0.0f, 0.0f});
            normals.assign(totalVertices, Engine::Vector3::zero);
        }
        std::vector<int> indices;
        indices.reserve(totalIndices);
        std::size_t offset = 0;
        for (const auto& owned : trails) {
            const Trail& trail = *owned;
            if (trail.numTriangles < 1)
                continue;
            indices.insert(indices.end(), trail.triangles.begin(), trail.triangles.end());
            const auto n = static_cast<std::ptrdiff_t>(trail.numVertices);
            std::copy_n(trail.vertices.begin(), n, vertices.begin() + static_cast<std::ptrdiff_t>(offset));
            std::copy_n(trail.colors.begin(), n, vertexColors.begin() + static_cast<std::ptrdiff_t>(offset));
            std::copy_n(trail.uv.begin(), n, uv.begin() + static_cast<std::ptrdiff_t>(offset));
            if constexpr (kWritesNormals)
                std::copy_n(trail.normals.begin(), n, normals.begin() + static_cast<std::ptrdiff_t>(offset));
            offset += static_cast<std::size_t>(trail.numVertices);
        }
        Engine::Mesh* mesh = bufferedMesh.Get();
        if (!mesh)
            return;
        mesh->SetTriangles({});
        mesh->SetVertices(vertices);
        mesh->SetColors(vertexColors);
        mesh->SetUv(uv);
        if constexpr (kWritesNormals) {
            mesh->SetNormals(normals);
            mesh->RecalculateBounds();
        }
        mesh->SetTriangles(std::move(indices));
        if (Engine::MeshFilter* filter = currentMeshFilter.Get())
            filter->sharedMesh = mesh;
    }
};

} // namespace Qor::Rendering
