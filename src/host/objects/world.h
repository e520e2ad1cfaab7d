#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/objects/object.h"

namespace host {

/// The moments of a frame at which the host's services work, in order.
enum class Phase {
    Input,          ///< Before any callback.
    PointerEvents,  ///< After the physics steps, before `OnFrame`.
    PhysicsStep,    ///< In each step, after `OnPhysicsStep` and before the routines that wait for it.
    Tweens,         ///< After `OnFrame` and the routines.
    Timelines,
    Animation,  ///< Before `OnLateFrame`.
    Layout,     ///< After `OnLateFrame`.
    Render,     ///< After `OnDraw`, before the routines that wait for the end of the frame.
    Present,    ///< After destruction.
    Load,       ///< Between two frames.
};

/// Per-run state that takes part in the frame from the moment that `PerRun` first makes it.
class Service {
public:
    virtual ~Service() = default;
    virtual void Run(Phase phase) = 0;
};

struct WorldOptions {
    std::filesystem::path gameFolder;  ///< Empty for a world without content.
    std::filesystem::path dataFolder;  ///< Saves and preferences; made on the first write.
    std::uint32_t seed = 1;
    int screenWidth = 1280;
    int screenHeight = 720;
};

/// One run of a game: its objects, its clock and everything "static". One exists at a time.
class World {
public:
    /// Opens no scene yet. Throws `ContentError` when the game file cannot be read.
    explicit World(WorldOptions options);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Calls `OnAppQuit`, then destroys every object.
    ~World();

    static World& Current() { return *current_; }
    static bool Exists() { return current_ != nullptr; }

    const WorldOptions& Options() const { return options_; }

    /// Runs one whole frame that lasts `seconds` of real time.
    void Step(float seconds);

    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool IsFocused() const { return focused_; }
    bool IsPaused() const { return paused_; }
    /// While held, a frame only reads the devices, draws and presents; the game's clock stands still.
    void SetHeld(bool held) { held_ = held; }
    bool IsHeld() const { return held_; }
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

    template <class T>
    T& State() {
        static const std::size_t index = NewStateIndex();
        if (index >= states_.size() || !states_[index]) {
            const auto state = std::make_shared<T>();
            if constexpr (std::derived_from<T, Service>) services_.push_back(state.get());
            Adopt(index, state);
        }
        return *static_cast<T*>(states_[index]);
    }

private:
    friend class Component;
    friend class Object;

    struct Doomed {
        Ref<Entity> entity;
        double time;
    };
    struct TickList {
        std::vector<Component*> members;
        std::vector<Component*> joining;
    };

    static std::size_t NewStateIndex();
    void Adopt(std::size_t index, std::shared_ptr<void> state);

    void Enlist(Component& component);
    void RunGame();
    void RunStarts();
    void RunPhysicsSteps();
    void RunTick(Component::Tick tick, void (Component::*callback)());
    void RunServices(Phase phase);
    void DestroyDue();
    void FreeDestroyed();
    void ShutDown();
    template <class Callback>
    void Notify(Callback callback);

    static inline World* current_ = nullptr;

    WorldOptions options_;
    bool focused_ = true;
    bool paused_ = false;
    bool held_ = false;
    bool quitRequested_ = false;

    std::vector<void*> states_;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> ownedStates_;  ///< In the order of making.
    std::vector<Service*> services_;

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> starting_;
    std::array<TickList, 4> ticks_;
    std::vector<Doomed> doomed_;
    std::vector<std::unique_ptr<Entity>> destroyed_;
};

/// The current run's one `T`, made on first use. This is where "static" state lives.
template <class T>
T& PerRun() {
    return World::Current().State<T>();
}

/// Logs a failure that was caught at the edge of a callback.
void ReportFailure(const Entity* context, const std::exception& failure);

/// Runs one callback so that its failure is logged and the frame goes on.
template <class Callback>
void Guarded(const Entity* context, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        ReportFailure(context, failure);
    }
}

/// Calls `call(handler)`, guarded, for each enabled `Handler` on the object, which may be null.
template <class Handler, class Call>
void Deliver(const Object* object, Call call) {
    if (!object) return;
    for (const auto& handler : object->GetComponents<Handler>()) {
        const Ref<Component> component = handler.template As<Component>();
        if (component && component->IsActiveAndEnabled()) Guarded(component, [&] { call(*handler); });
    }
}

}  // namespace host
