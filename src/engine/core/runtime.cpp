#include "engine/core/runtime.h"

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/messages.h"
#include "engine/core/scene_loader.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <unordered_set>

namespace Engine {
namespace {

Runtime* current = nullptr;
std::atomic<float> threadSafeTime{0.0f};
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
// Destroy passes and start flushes repeat for work queued during them, this many times at most.
constexpr int kRepeatBound = 16;

template <class F>
void Guarded(Component* c, F&& f)
{
    RunLogged(std::forward<F>(f), c);
}

void CollectSubtree(SceneObject* o, std::vector<SceneObject*>& out)
{
    o->VisitDepthFirst(true, [&out](const SceneObject& n) {
        out.push_back(const_cast<SceneObject*>(&n));
        return true;
    });
}

} // namespace

float Time_ThreadSafeTime() { return threadSafeTime.load(std::memory_order_relaxed); }

// ----- routines -----------------------------------------------------------

struct Runtime::RunningRoutine {
    enum class Wait { None, NextFrame, Seconds, Realtime, EndOfFrame, FixedStep, Until, While, Other };
    Handle<Component> host;
    const Component* hostKey = nullptr;
    std::vector<std::shared_ptr<Routine>> stack; // the body at the bottom, nested bodies above it
    std::shared_ptr<RoutineHandle::State> state;
    Wait wait = Wait::None;
    int yieldFrame = 0;
    double resumeAt = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineHandle::State> awaited;
    bool stepping = false;
    bool stopped = false;
};

struct Runtime::Invoke {
    Handle<Component> host;
    const Component* hostKey = nullptr;
    std::string method;
    double due = 0;
    float repeat = -1;
    bool cancelled = false;
};

// ----- construction -------------------------------------------------------

Runtime::Runtime(RuntimeOptions options) : options_(options)
{
    if (current)
        throw std::logic_error("Engine::Runtime: only one runtime may exist at a time");
    current = this;
    persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    if (options_.loadProjectSettings)
        LoadProjectSettings();
    threadSafeTime.store(0.0f);
}

Runtime::~Runtime()
{
    tearingDown_ = true;
    Teardown();
    routines_.clear();
    invokes_.clear();
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        dead.clear();
    }
    services_.clear();
    current = nullptr;
}

Runtime& Runtime::Current()
{
    if (!current)
        throw std::logic_error("Engine::Runtime: no runtime exists");
    return *current;
}

Runtime* Runtime::TryCurrent() { return current; }

void Runtime::LoadProjectSettings()
{
    if (!std::filesystem::exists(Content::Path("project.json"))) {
        Log::Warning("Runtime: content/project.json not found; using the default layers, tags and an empty build list");
        return;
    }
    auto json = Content::ReadJson("project.json");
    if (!json || !json->is_object())
        return;
    try {
        if (auto it = json->find("scenes"); it != json->end() && it->is_array())
            for (auto& s : *it)
                if (s.is_string())
                    buildList_.push_back({s.get<std::string>(), {}});
        if (auto it = json->find("layers"); it != json->end() && it->is_object())
            for (auto& [key, value] : it->items()) {
                const int index = std::atoi(key.c_str());
                if (index >= 8 && index < Layers::Count && value.is_string())
                    Layers::SetName(index, value.get<std::string>());
                else
                    Log::Warning("Runtime: ignoring layer '" + key + "' in project.json (user layers are 8..31)");
            }
        if (auto it = json->find("tags"); it != json->end() && it->is_array())
            for (auto& t : *it)
                if (t.is_string())
                    Tags::Define(t.get<std::string>());
        ApplicationSettings settings;
        settings.productName = json->value("productName", settings.productName);
        settings.companyName = json->value("companyName", settings.companyName);
        settings.version = json->value("version", settings.version);
        Application::Configure(settings);
    } catch (const std::exception& e) {
        Log::Error(std::string("Runtime: bad project.json: ") + e.what());
    }
}

// ----- registry -----------------------------------------------------------

void Runtime::Register(Object* object) { objects_[object->GetInstanceID()] = object; }

void Runtime::Unregister(Object* object)
{
    objects_.erase(object->GetInstanceID());
    if (auto* c = dynamic_cast<Component*>(object); c && c->frameSlot_ != kNoSlot) {
        if (c->frameSlot_ < frameOrder_.size() && frameOrder_[c->frameSlot_] == c)
            frameOrder_[c->frameSlot_] = nullptr;
        c->frameSlot_ = kNoSlot;
    }
}

Object* Runtime::FindObject(int instanceId) const
{
    auto it = objects_.find(instanceId);
    return it == objects_.end() ? nullptr : it->second;
}

void Runtime::ForEachObject(const std::function<void(Object*)>& visit) const
{
    for (Scene* scene : AllScenes())
        for (SceneObject* root : scene->GetRootObjects())
            root->VisitDepthFirst(true, [&](const SceneObject& o) {
                visit(const_cast<SceneObject*>(&o));
                for (Component* c : o.components())
                    visit(c);
                return true;
            });
    for (auto& [id, asset] : assets_)
        visit(asset.get());
}

bool Runtime::PassesActiveFilter(Object* o, bool includeInactive)
{
    if (includeInactive)
        return true;
    if (auto* so = dynamic_cast<SceneObject*>(o))
        return so->activeInHierarchy();
    if (auto* c = dynamic_cast<Component*>(o))
        return c->sceneObject() && c->sceneObject()->activeInHierarchy();
    return true;
}

SceneObject* Runtime::FindSceneObject(const std::string& name) const
{
    for (auto* o : FindObjectsOfType<SceneObject>())
        if (o->name() == name)
            return o;
    return nullptr;
}

std::vector<SceneObject*> Runtime::FindSceneObjectsWithTag(const std::string& tag) const
{
    if (!Tags::IsDefined(tag)) {
        Log::Error("Tag: " + tag + " is not defined.");
        return {};
    }
    std::vector<SceneObject*> out;
    auto visitScene = [&](const Scene& scene) {
        for (auto* root : scene.GetRootObjects())
            root->VisitDepthFirst(false, [&](const SceneObject& o) {
                if (o.CompareTag(tag))
                    out.push_back(const_cast<SceneObject*>(&o));
                return true;
            });
    };
    for (auto& s : scenes_)
        visitScene(*s);
    visitScene(*persistentScene_);
    return out;
}

// ----- enable state and starts --------------------------------------------

void Runtime::OnComponentEnabled(Component* c)
{
    SceneObject* owner = c->sceneObject();
    const bool desired = c->enabled_ && c->awoken_ && owner && owner->activeInHierarchy() && c->IsAlive();
    if (desired == c->enableState_)
        return;
    if (!desired) {
        OnComponentDisabled(c);
        return;
    }
    c->enableState_ = true;
    if (c->frameSlot_ == kNoSlot) {
        c->frameSlot_ = frameOrder_.size();
        frameOrder_.push_back(c);
    }
    if (!c->started_)
        pendingStarts_.emplace_back(c);
    Guarded(c, [&] { c->OnEnable(); });
}

void Runtime::OnComponentDisabled(Component* c)
{
    if (!c->enableState_)
        return;
    c->enableState_ = false;
    Guarded(c, [&] { c->OnDisable(); });
}

void Runtime::FlushStarts()
{
    for (int pass = 0; pass < kRepeatBound && !pendingStarts_.empty(); ++pass) {
        auto list = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& h : list) {
            Component* c = h.Get();
            if (!c || c->started_ || !c->enableState_ || c->IsDestroyRequested())
                continue;
            c->started_ = true;
            Guarded(c, [&] { c->Start(); });
        }
    }
}

template <class Hook>
void Runtime::RunComponentHooks(Hook hook)
{
    const std::size_t count = frameOrder_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = frameOrder_[i];
        if (!c || !c->started_ || !c->enableState_ || c->IsDestroyRequested())
            continue;
        Guarded(c, [&] { (c->*hook)(); });
    }
}

// ----- frame --------------------------------------------------------------

void Runtime::AdvanceClock(float unscaledDelta)
{
    float raw = unscaledDelta;
    if (options_.realClock) {
        const auto now = static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
        raw = lastRealTick_ == 0 ? unscaledDelta : static_cast<float>(now - lastRealTick_) * 1e-6f;
        lastRealTick_ = now;
    }
    if (!(raw >= 0.0f) || !std::isfinite(raw))
        raw = 0.0f;
    const float unscaled = std::min(raw, time_.maximumDeltaTime);
    time_.frameCount += 1;
    time_.realtimeSinceStartup += raw;
    time_.unscaledDeltaTime = unscaled;
    time_.unscaledTime += unscaled;
    time_.deltaTime = unscaled * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.smoothDeltaTime = time_.frameCount == 1 ? time_.deltaTime
                                                  : time_.smoothDeltaTime + (time_.deltaTime - time_.smoothDeltaTime) * 0.2f;
    threadSafeTime.store(static_cast<float>(time_.time), std::memory_order_relaxed);
}

void Runtime::RunPhaseHooks(FramePhase phase)
{
    phase_ = phase;
    auto it = phaseHooks_.find(phase);
    if (it == phaseHooks_.end())
        return;
    auto hooks = it->second; // hooks may add or remove hooks
    for (auto& [id, hook] : hooks) {
        try {
            hook();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

std::uint64_t Runtime::AddPhaseHook(FramePhase phase, std::function<void()> hook)
{
    const auto id = NextId();
    phaseHooks_[phase].emplace_back(id, std::move(hook));
    return id;
}

void Runtime::RemovePhaseHook(std::uint64_t id)
{
    for (auto& [phase, hooks] : phaseHooks_)
        std::erase_if(hooks, [id](auto& h) { return h.first == id; });
}

void Runtime::FixedSteps()
{
    phase_ = FramePhase::FixedStep;
    const float step = time_.fixedDeltaTime;
    if (!(step > 0.0f))
        return;
    time_.fixedAccumulator += time_.deltaTime;
    // At most as many steps as the longest allowed frame holds, so a slow frame cannot spiral.
    const int maxSteps = std::max(1, static_cast<int>(std::ceil(time_.maximumDeltaTime / step)));
    int steps = 0;
    while (time_.fixedAccumulator + 1e-7 >= step && steps < maxSteps) {
        time_.fixedAccumulator -= step;
        time_.fixedTime += step;
        time_.fixedUnscaledTime += time_.timeScale > 0 ? step / time_.timeScale : 0;
        time_.inFixedTimeStep = true;
        FlushStarts();
        RunComponentHooks(&Component::FixedUpdate);
        RunPhaseHooks(FramePhase::FixedStep);
        ResumeRoutines(static_cast<int>(RunningRoutine::Wait::FixedStep));
        time_.inFixedTimeStep = false;
        ++steps;
    }
    if (steps == maxSteps && time_.fixedAccumulator >= step)
        time_.fixedAccumulator = std::fmod(time_.fixedAccumulator, static_cast<double>(step));
}

void Runtime::Step(float unscaledDelta)
{
    if (hasQuit_)
        return;
    inFrame_ = true;
    phase_ = FramePhase::Clock;
    AdvanceClock(unscaledDelta);
    RunPhaseHooks(FramePhase::Clock);

    phase_ = FramePhase::SceneActivation;
    ActivatePendingLoads();
    RunPhaseHooks(FramePhase::SceneActivation);

    RunPhaseHooks(FramePhase::Input);
    FixedSteps();
    RunPhaseHooks(FramePhase::Pointer);

    phase_ = FramePhase::Update;
    FlushStarts();
    RunComponentHooks(&Component::Update);
    RunPhaseHooks(FramePhase::Update);

    RunPhaseHooks(FramePhase::Tweens);

    phase_ = FramePhase::Routines;
    ResumeRoutines(-1);
    RunInvokes();
    RunPhaseHooks(FramePhase::Routines);

    RunPhaseHooks(FramePhase::Navigation);
    RunPhaseHooks(FramePhase::Animation);

    phase_ = FramePhase::LateUpdate;
    FlushStarts();
    RunComponentHooks(&Component::LateUpdate);
    RunPhaseHooks(FramePhase::LateUpdate);

    RunPhaseHooks(FramePhase::Render);

    phase_ = FramePhase::EndOfFrame;
    ResumeRoutines(static_cast<int>(RunningRoutine::Wait::EndOfFrame));
    RunPhaseHooks(FramePhase::EndOfFrame);

    phase_ = FramePhase::Destroy;
    RunDeferredDestroys();
    RunPhaseHooks(FramePhase::Destroy);
    CompactLists();
    inFrame_ = false;

    if (quitRequested_)
        Quit();
}

void Runtime::RunFrames(int frames, float unscaledDelta)
{
    for (int i = 0; i < frames && !hasQuit_; ++i)
        Step(unscaledDelta);
}

int Runtime::RunUntilQuit(float targetFrameSeconds)
{
    using clock = std::chrono::steady_clock;
    options_.realClock = true;
    while (!hasQuit_) {
        const auto start = clock::now();
        Step(targetFrameSeconds);
        const auto spent = clock::now() - start;
        const auto budget = std::chrono::duration<float>(targetFrameSeconds);
        if (spent < budget)
            std::this_thread::sleep_for(budget - spent);
    }
    return 0;
}

void Runtime::CompactLists()
{
    std::size_t out = 0;
    for (std::size_t i = 0; i < frameOrder_.size(); ++i) {
        Component* c = frameOrder_[i];
        if (!c)
            continue;
        c->frameSlot_ = out;
        frameOrder_[out++] = c;
    }
    frameOrder_.resize(out);
    std::erase_if(routines_, [](auto& r) { return r->state->finished && !r->stepping; });
    std::erase_if(invokes_, [](auto& i) { return i->cancelled; });
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        dead.clear();
    }
}

// ----- routines -----------------------------------------------------------

RoutineHandle Runtime::StartRoutine(Component* host, Routine routine)
{
    if (!routine.IsValid())
        return {};
    auto running = std::make_unique<RunningRoutine>();
    running->host = Handle<Component>(host);
    running->hostKey = host;
    running->stack.push_back(std::make_shared<Routine>(std::move(routine)));
    running->state = std::make_shared<RoutineHandle::State>();
    running->state->id = NextId();
    RoutineHandle handle(running->state);
    RunningRoutine& ref = *running;
    routines_.push_back(std::move(running));
    AdvanceRoutine(ref);
    return handle;
}

void Runtime::StopRoutine(const RoutineHandle& handle)
{
    if (!handle.state())
        return;
    for (auto& r : routines_)
        if (r->state == handle.state() && !r->state->finished) {
            r->stopped = true;
            FinishRoutine(*r);
        }
}

void Runtime::StopRoutines(const Component* host)
{
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto& r = *routines_[i];
        if (r.hostKey == host && !r.state->finished) {
            r.stopped = true;
            FinishRoutine(r);
        }
    }
}

void Runtime::FinishRoutine(RunningRoutine& routine)
{
    if (routine.state->finished)
        return;
    routine.state->finished = true;
    routine.wait = RunningRoutine::Wait::None;
    routine.predicate = nullptr;
    if (!routine.stepping)
        routine.stack.clear();
    // Routines waiting on this one resume in the same pass.
    auto finished = routine.state;
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto& r = *routines_[i];
        if (r.wait == RunningRoutine::Wait::Other && r.awaited == finished && !r.state->finished) {
            r.awaited.reset();
            r.wait = RunningRoutine::Wait::None;
            AdvanceRoutine(r);
        }
    }
}

void Runtime::AdvanceRoutine(RunningRoutine& r)
{
    using Wait = RunningRoutine::Wait;
    if (r.state->finished || r.stepping)
        return;
    r.stepping = true;
    r.wait = Wait::None;
    bool done = false;
    while (!r.stopped && !r.stack.empty()) {
        std::shared_ptr<Routine> top = r.stack.back();
        bool more = false;
        try {
            more = top->MoveNext();
        } catch (const std::exception& e) {
            Log::Exception(e, r.host.Get());
            done = true;
            break;
        } catch (...) {
            Log::Exception("unknown exception in a routine", r.host.Get());
            done = true;
            break;
        }
        if (r.stopped)
            break;
        if (!more) {
            r.stack.pop_back();
            continue; // resume the body that waited on the nested one
        }
        YieldInstruction& current = top->Current();
        r.yieldFrame = time_.frameCount;
        if (auto* nested = std::get_if<std::shared_ptr<Routine>>(&current)) {
            auto body = std::move(*nested);
            current = WaitForNextFrame{};
            if (body && body->IsValid())
                r.stack.push_back(std::move(body));
            continue;
        }
        if (auto* other = std::get_if<RoutineHandle>(&current)) {
            if (!other->IsRunning())
                continue;
            r.awaited = other->state();
            r.wait = Wait::Other;
            break;
        }
        std::visit(
            [&](auto& w) {
                using W = std::decay_t<decltype(w)>;
                if constexpr (std::is_same_v<W, WaitForNextFrame>) {
                    r.wait = Wait::NextFrame;
                } else if constexpr (std::is_same_v<W, WaitForSeconds>) {
                    r.wait = Wait::Seconds;
                    r.resumeAt = time_.time + static_cast<double>(w.seconds);
                } else if constexpr (std::is_same_v<W, WaitForSecondsRealtime>) {
                    r.wait = Wait::Realtime;
                    r.resumeAt = time_.realtimeSinceStartup + static_cast<double>(w.seconds);
                } else if constexpr (std::is_same_v<W, WaitForEndOfFrame>) {
                    r.wait = Wait::EndOfFrame;
                    // Asked for inside a frame before its end: this frame; otherwise the next one.
                    const bool thisFrame = inFrame_ && phase_ < FramePhase::EndOfFrame;
                    r.resumeAt = time_.frameCount + (thisFrame ? 0 : 1);
                } else if constexpr (std::is_same_v<W, WaitForFixedUpdate>) {
                    r.wait = Wait::FixedStep;
                } else if constexpr (std::is_same_v<W, WaitUntil>) {
                    r.wait = Wait::Until;
                    r.predicate = std::move(w.predicate);
                } else if constexpr (std::is_same_v<W, WaitWhile>) {
                    r.wait = Wait::While;
                    r.predicate = std::move(w.predicate);
                }
            },
            current);
        break;
    }
    r.stepping = false;
    if (done || r.stack.empty() || r.stopped) {
        r.stack.clear();
        FinishRoutine(r);
    }
}

void Runtime::ResumeRoutines(int kind)
{
    using Wait = RunningRoutine::Wait;
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto& r = *routines_[i];
        if (r.state->finished || r.stepping)
            continue;
        Component* host = r.host.Get();
        if (!host || !host->sceneObject() || !host->sceneObject()->activeInHierarchy()) {
            r.stopped = true;
            FinishRoutine(r);
            continue;
        }
        bool resume = false;
        const bool laterFrame = time_.frameCount > r.yieldFrame;
        if (kind == static_cast<int>(Wait::FixedStep)) {
            resume = r.wait == Wait::FixedStep;
        } else if (kind == static_cast<int>(Wait::EndOfFrame)) {
            resume = r.wait == Wait::EndOfFrame && time_.frameCount >= static_cast<int>(r.resumeAt);
        } else {
            switch (r.wait) {
            case Wait::NextFrame: resume = laterFrame; break;
            case Wait::Seconds: resume = laterFrame && time_.time >= r.resumeAt; break;
            case Wait::Realtime: resume = laterFrame && time_.realtimeSinceStartup >= r.resumeAt; break;
            case Wait::Until:
            case Wait::While:
                if (laterFrame) {
                    try {
                        const bool value = r.predicate ? r.predicate() : true;
                        resume = r.wait == Wait::Until ? value : !value;
                    } catch (const std::exception& e) {
                        Log::Exception(e, host);
                        r.stopped = true;
                        FinishRoutine(r);
                    }
                }
                break;
            default: break;
            }
        }
        if (resume)
            AdvanceRoutine(r);
    }
}

// ----- delayed calls ------------------------------------------------------

void Runtime::AddInvoke(Component* host, const std::string& method, float delay, float repeat)
{
    auto invoke = std::make_unique<Invoke>();
    invoke->host = Handle<Component>(host);
    invoke->hostKey = host;
    invoke->method = method;
    invoke->due = time_.time + std::max(0.0f, delay);
    invoke->repeat = repeat;
    invokes_.push_back(std::move(invoke));
}

void Runtime::CancelInvokes(const Component* host, const std::string* method)
{
    for (auto& i : invokes_)
        if (i->hostKey == host && (!method || i->method == *method))
            i->cancelled = true;
}

bool Runtime::HasInvokes(const Component* host, const std::string* method) const
{
    for (auto& i : invokes_)
        if (!i->cancelled && i->hostKey == host && i->host && (!method || i->method == *method))
            return true;
    return false;
}

void Runtime::RunInvokes()
{
    const std::size_t count = invokes_.size();
    for (std::size_t n = 0; n < count; ++n) {
        Invoke& i = *invokes_[n];
        if (i.cancelled)
            continue;
        Component* host = i.host.Get();
        if (!host) {
            i.cancelled = true;
            continue;
        }
        if (time_.time < i.due)
            continue;
        if (i.repeat > 0)
            i.due += i.repeat;
        else
            i.cancelled = true;
        if (!Messages::Invoke(*host, i.method, {}))
            Log::Error("Trying to Invoke method: " + std::string(rttr::type::get(*host).get_name()) + "." + i.method +
                           " couldn't be called.",
                       host);
    }
}

// ----- destroy ------------------------------------------------------------

void Runtime::ScheduleDestroy(Object* object, float delay)
{
    if (!Engine::IsAlive(object))
        return;
    if (!(delay > 0.0f)) {
        // Per-frame hooks of the whole subtree stop at once; the objects stay readable.
        if (auto* so = dynamic_cast<SceneObject*>(object)) {
            std::vector<SceneObject*> nodes;
            CollectSubtree(so, nodes);
            for (auto* n : nodes) {
                n->MarkDestroyRequested();
                for (auto* c : n->components())
                    c->MarkDestroyRequested();
            }
        } else {
            object->MarkDestroyRequested();
        }
        delay = 0.0f;
    }
    pendingDestroys_.push_back({Handle<Object>(object), time_.time + static_cast<double>(delay)});
}

void Runtime::RunDeferredDestroys()
{
    for (int pass = 0; pass < kRepeatBound && !pendingDestroys_.empty(); ++pass) {
        std::vector<PendingDestroy> due, later;
        for (auto& p : pendingDestroys_)
            (p.dueTime <= time_.time ? due : later).push_back(std::move(p));
        pendingDestroys_ = std::move(later);
        if (due.empty())
            break;
        for (auto& p : due)
            if (Object* o = p.target.Get())
                DestroyImmediately(o);
    }
}

void Runtime::Bury(std::unique_ptr<Object> object)
{
    if (object)
        graveyard_.push_back(std::move(object));
}

void Runtime::DestroyImmediately(Object* object)
{
    static thread_local std::unordered_set<const Object*> inProgress;
    if (!Engine::IsAlive(object) || inProgress.contains(object))
        return;

    if (auto* so = dynamic_cast<SceneObject*>(object)) {
        std::vector<SceneObject*> nodes;
        CollectSubtree(so, nodes);
        std::vector<Handle<SceneObject>> handles(nodes.begin(), nodes.end());
        for (auto* n : nodes) {
            inProgress.insert(n);
            n->MarkDestroyRequested();
        }
        // Disable hooks, then destroy hooks, parents first.
        for (auto& h : handles)
            if (auto* n = h.Get())
                for (auto* c : n->components())
                    OnComponentDisabled(c);
        for (auto& h : handles)
            if (auto* n = h.Get())
                for (auto* c : n->components())
                    if (c->awoken_ && c->IsAlive())
                        Guarded(c, [&] { c->OnDestroy(); });
        for (auto& h : handles)
            if (auto* n = h.Get()) {
                for (auto* c : n->components()) {
                    StopRoutines(c);
                    CancelInvokes(c, nullptr);
                    c->MarkDead();
                }
                n->activeInHierarchy_ = false;
            }
        auto owned = so->DetachFromOwner();
        for (auto& h : handles)
            if (auto* n = h.Get())
                n->MarkDead();
        for (auto* n : nodes)
            inProgress.erase(n);
        Bury(std::move(owned));
        return;
    }

    if (auto* c = dynamic_cast<Component*>(object)) {
        SceneObject* owner = c->sceneObject();
        if (owner && owner->transform() == static_cast<Object*>(c) && owner->IsAlive()) {
            Log::Error("Destroying the transform of '" + owner->name() +
                           "' is not permitted; destroy the scene object instead.",
                       c);
            return;
        }
        inProgress.insert(c);
        c->MarkDestroyRequested();
        OnComponentDisabled(c);
        if (c->awoken_)
            Guarded(c, [&] { c->OnDestroy(); });
        StopRoutines(c);
        CancelInvokes(c, nullptr);
        c->MarkDead();
        inProgress.erase(c);
        if (owner)
            owner->RemoveComponent(c, graveyard_);
        return;
    }

    inProgress.insert(object);
    DestroyAsset(object);
    inProgress.erase(object);
}

// ----- quit, pause and focus ----------------------------------------------

namespace {
template <class F>
void ForEachWokenComponent(const std::vector<Scene*>& scenes, F&& f)
{
    std::vector<Handle<Component>> targets;
    for (Scene* scene : scenes)
        for (auto* root : scene->GetRootObjects())
            root->VisitDepthFirst(true, [&](const SceneObject& o) {
                for (auto* c : o.components())
                    if (c->hasAwoken())
                        targets.emplace_back(c);
                return true;
            });
    for (auto& h : targets)
        if (auto* c = h.Get())
            Guarded(c, [&] { f(*c); });
}
} // namespace

std::vector<Scene*> Runtime::AllScenes() const
{
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        out.push_back(s.get());
    out.push_back(persistentScene_.get());
    return out;
}

void Runtime::Quit()
{
    if (hasQuit_ || quitting_)
        return;
    quitting_ = true;
    ForEachWokenComponent(AllScenes(), [](Component& c) { c.OnApplicationQuit(); });
    auto quitHooks = quitHooks_;
    for (auto& [id, hook] : quitHooks) {
        try {
            hook();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    Teardown();
    hasQuit_ = true;
}

void Runtime::SendApplicationPause(bool paused)
{
    ForEachWokenComponent(AllScenes(), [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::SendApplicationFocus(bool focused)
{
    ForEachWokenComponent(AllScenes(), [focused](Component& c) { c.OnApplicationFocus(focused); });
}

std::uint64_t Runtime::AddQuitHook(std::function<void()> hook)
{
    const auto id = NextId();
    quitHooks_.emplace_back(id, std::move(hook));
    return id;
}

void Runtime::RemoveQuitHook(std::uint64_t id)
{
    std::erase_if(quitHooks_, [id](auto& h) { return h.first == id; });
}

void Runtime::Teardown()
{
    // Objects created by teardown hooks wake, never start, and go in a later round.
    for (int round = 0; round < kRepeatBound; ++round) {
        bool any = false;
        for (Scene* scene : AllScenes())
            for (auto* root : scene->GetRootObjects()) {
                any = true;
                DestroyImmediately(root);
            }
        if (!any)
            break;
    }
    std::vector<Object*> assets;
    for (auto& [id, asset] : assets_)
        assets.push_back(asset.get());
    for (auto* a : assets)
        DestroyImmediately(a);
    pendingDestroys_.clear();
    pendingStarts_.clear();
    for (auto& r : routines_)
        if (!r->state->finished) {
            r->stopped = true;
            r->state->finished = true;
        }
    routines_.clear();
    invokes_.clear();
    pendingLoads_.clear();
    std::vector<std::unique_ptr<Scene>> scenes = std::move(scenes_);
    scenes_.clear();
    activeScene_ = nullptr;
    scenes.clear();
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        dead.clear();
    }
}

// ----- assets -------------------------------------------------------------

Object* Runtime::AdoptAsset(std::unique_ptr<Object> asset)
{
    Object* raw = asset.get();
    if (raw)
        assets_[raw->GetInstanceID()] = std::move(asset);
    return raw;
}

void Runtime::DestroyAsset(Object* asset)
{
    const int id = asset->GetInstanceID();
    if (auto* hooks = dynamic_cast<AssetLifecycle*>(asset))
        hooks->NotifyDestroy();
    asset->MarkDead();
    auto it = assets_.find(id);
    if (it != assets_.end()) {
        Bury(std::move(it->second));
        assets_.erase(it);
    }
}

// ----- scenes -------------------------------------------------------------

Scene* Runtime::CreateScene(const std::string& name)
{
    int index = -1;
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name)
            index = static_cast<int>(i);
    scenes_.push_back(std::make_unique<Scene>(name, index));
    Scene* scene = scenes_.back().get();
    if (!activeScene_)
        activeScene_ = scene;
    return scene;
}

std::shared_ptr<AsyncOperation> Runtime::QueueSceneLoad(const std::string& name, LoadSceneMode mode)
{
    auto op = std::make_shared<AsyncOperation>();
    const bool listed = std::any_of(buildList_.begin(), buildList_.end(), [&](auto& e) { return e.name == name; });
    if (!listed) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the build list of content/project.json");
        op->Complete(false);
        return op;
    }
    pendingLoads_.push_back({name, mode, sceneLoadFrames_, op});
    return op;
}

void Runtime::ActivatePendingLoads()
{
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    std::vector<PendingLoad> waiting;
    for (auto& load : loads) {
        if (--load.framesLeft > 0) {
            load.operation->progress_ = std::min(0.9f, load.operation->progress_ + 0.9f / static_cast<float>(sceneLoadFrames_));
            waiting.push_back(std::move(load));
            continue;
        }
        if (load.mode == LoadSceneMode::Single) {
            // Weak singletons hear about it in their destroy hooks; persistent objects stay.
            std::vector<std::unique_ptr<Scene>> old = std::move(scenes_);
            scenes_.clear();
            activeScene_ = nullptr;
            for (auto& scene : old)
                for (auto* root : scene->GetRootObjects())
                    DestroyImmediately(root);
            old.clear();
        }
        Scene* scene = CreateScene(load.name);
        if (load.mode == LoadSceneMode::Single)
            activeScene_ = scene;
        const bool built = BuildScene(*scene, load.name);
        if (load.mode == LoadSceneMode::Single)
            time_.timeSinceLevelLoadStart = time_.time;
        auto callbacks = sceneLoaded_;
        for (auto& [id, cb] : callbacks) {
            try {
                cb(*scene, load.mode);
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
        }
        load.operation->Complete(built);
    }
    for (auto& w : waiting)
        pendingLoads_.push_back(std::move(w));
}

void Runtime::UnloadScene(Scene* scene)
{
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
    if (it == scenes_.end())
        return;
    for (auto* root : scene->GetRootObjects())
        DestroyImmediately(root);
    scene->isLoaded_ = false;
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (activeScene_ == scene)
        activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

bool Runtime::BuildScene(Scene& scene, const std::string& name)
{
    for (auto& entry : buildList_)
        if (entry.name == name && entry.builder) {
            try {
                entry.builder(scene);
                return true;
            } catch (const std::exception& e) {
                Log::Error("Scene '" + name + "': building failed: " + e.what());
                return false;
            }
        }
    const std::string file = "scenes/" + name + ".json";
    if (!std::filesystem::exists(Content::Path(file))) {
        Log::Error("Scene '" + name + "': no builder and no file content/" + file);
        return false;
    }
    auto json = Content::ReadJson(file);
    if (!json)
        return false;
    return SceneLoader::Build(scene, *json, name);
}

} // namespace Engine
