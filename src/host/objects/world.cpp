/*
 * Runs one game world: it keeps the per-run states, takes each frame through services, component
 * callbacks and routines in a fixed order, and tears everything down at the end. A component
 * enters through Enlist, waits in starting_ until RunStarts calls its OnStart, and then joins the
 * lists that RunTick walks. Those lists hold raw pointers, so destroyed entities are kept in
 * destroyed_ until FreeDestroyed has taken them out of the lists.
 */
#include "host/objects/world.h"

#include <fmt/format.h>

#include "host/content/game_file.h"
#include "host/input/input.h"
#include "host/objects/clock.h"
#include "host/objects/scene.h"
#include "host/objects/scheduler.h"
#include "host/objects/time.h"
#include "host/render/gui_pass.h"
#include "host/text/log.h"

namespace host {

World::World(WorldOptions options) : options_(std::move(options)) {
    if (current_) throw std::logic_error("only one world can exist at a time");
    current_ = this;
    Log::SetEnabled(true);
    try {
        GameFile::Current();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the world must undo itself here;
        // current_ would otherwise stay set and refuse the next world.
        ShutDown();
        throw;
    }
    // The devices are read before any other service runs, whichever is asked for first.
    Input::AfterUpdate();
}

World::~World() {
    Notify([](Component& component) { component.OnAppQuit(); });
    ShutDown();
}

// Objects go before states, so that their last callbacks can still reach the states. States go one
// at a time, the last made first, and each turn of the loop looks again for objects made
// meanwhile.
void World::ShutDown() {
    // The last callbacks may make objects, and a state's destructor may ask for another state.
    while (!objects_.empty() || !destroyed_.empty() || !ownedStates_.empty()) {
        std::vector<Object*> roots;
        for (const auto& object : objects_) {
            if (!object->parent_) roots.push_back(object.get());
        }
        Object::Retire(roots);
        FreeDestroyed();
        if (!objects_.empty() || ownedStates_.empty()) continue;

        // The state is moved out and its slot cleared before it dies at the end of this turn. A
        // destructor that asks for the same type then gets a new state, which the loop also
        // removes.
        const auto [index, state] = std::move(ownedStates_.back());
        ownedStates_.pop_back();
        states_[index] = nullptr;
    }
    // Cleared last, because the destructors above may still call World::Current.
    current_ = nullptr;
}

// State calls this once for each type, and the count outlives the world, so a type keeps its index
// from one world to the next.
std::size_t World::NewStateIndex() {
    static std::size_t count = 0;
    return count++;
}

// Slots below a new index stay null until their type is asked for: adopting index 5 first makes
// six slots, five of them null.
void World::Adopt(std::size_t index, std::shared_ptr<void> state) {
    if (index >= states_.size()) states_.resize(index + 1);
    states_[index] = state.get();
    ownedStates_.emplace_back(index, std::move(state));
}

void World::Step(float seconds) {
    State<Clock>().Advance(seconds, held_);
    RunServices(Phase::Input);
    State<GuiPass>().BeginFrame();
    if (held_) {
        RunServices(Phase::Render);
        RunServices(Phase::Present);
    } else {
        RunGame();
    }
    FreeDestroyed();
}

// RunStarts comes three times so that components made by the physics or pointer events start
// before OnFrame, and those made in OnFrame start before OnLateFrame.
void World::RunGame() {
    using Tick = Component::Tick;
    RunStarts();
    RunPhysicsSteps();
    RunServices(Phase::PointerEvents);
    RunStarts();
    RunTick(Tick::Frame, &Component::OnFrame);
    State<Scheduler>().RunFrame();
    RunServices(Phase::Tweens);
    RunServices(Phase::Timelines);
    RunServices(Phase::Animation);
    RunStarts();
    RunTick(Tick::LateFrame, &Component::OnLateFrame);
    RunServices(Phase::Layout);
    RunTick(Tick::Draw, &Component::OnDraw);
    State<GuiPass>().EndFrame();
    RunServices(Phase::Render);
    State<Scheduler>().RunEndOfFrame();
    // Entities that fall due are still drawn in this frame and seen by the end-of-frame routines.
    DestroyDue();
    RunServices(Phase::Present);
    RunServices(Phase::Load);
}

void World::Enlist(Component& component) {
    if (!component.started_) {
        starting_.push_back(&component);
        return;
    }
    for (std::size_t i = 0; i < ticks_.size(); ++i) {
        const std::uint8_t bit = Component::Bit(static_cast<Component::Tick>(i));
        if ((component.listed_ | component.declined_) & bit) continue;
        component.listed_ |= bit;
        // RunTick may be walking members at this moment, so newcomers wait in joining until its
        // next run. The listed_ bit keeps a second call from adding the component twice.
        ticks_[i].joining.push_back(&component);
    }
}

void World::RunStarts() {
    while (!starting_.empty()) {
        // The batch is taken out whole, since OnStart may enlist more components; these form the
        // next batch.
        auto batch = std::exchange(starting_, {});
        Object::SortByOrder(batch, false);
        for (Component* component : batch) {
            if (!component->live_ || component->started_) continue;
            component->started_ = true;
            Enlist(*component);
            Guarded(component, [component] { component->OnStart(); });
        }
    }
}

// Catches up with the clock in whole steps and leaves the rest for later frames. If the step were
// 0.02, with physicsNow at 1.00 and now at 1.05, two steps would run and 0.01 would remain. A
// short frame may run none.
void World::RunPhysicsSteps() {
    Clock& clock = State<Clock>();
    while (clock.physicsNow + Time::fixedStep <= clock.now) {
        clock.physicsNow += Time::fixedStep;
        clock.inPhysicsStep = true;
        RunTick(Component::Tick::PhysicsStep, &Component::OnPhysicsStep);
        RunServices(Phase::PhysicsStep);
        State<Scheduler>().RunPhysicsStep();
        clock.inPhysicsStep = false;
    }
}

void World::RunTick(Component::Tick tick, void (Component::*callback)()) {
    auto& [members, joining] = ticks_[static_cast<std::size_t>(tick)];
    if (!joining.empty()) {
        members.insert(members.end(), joining.begin(), joining.end());
        joining.clear();
        Object::SortByOrder(members, false);
    }

    GuiPass* gui = tick == Component::Tick::Draw ? &State<GuiPass>() : nullptr;
    const std::uint8_t bit = Component::Bit(tick);
    std::size_t kept = 0;
    for (Component* component : members) {
        if (component->live_) {
            if (gui) gui->BeginComponent();
            Guarded(component, [&] { (component->*callback)(); });
        }
        // Tested again because the callback may have changed either flag. Kept members move down
        // over dropped ones: if B leaves A, B, C, then C takes slot 1 and the list shrinks to two.
        if (component->live_ && !(component->declined_ & bit)) {
            members[kept++] = component;
        } else {
            component->listed_ &= static_cast<std::uint8_t>(~bit);
        }
    }
    members.resize(kept);
}

void World::RunServices(Phase phase) {
    // By index, because a service may bring another into being.
    for (std::size_t i = 0; i < services_.size(); ++i) {
        Guarded(nullptr, [&] { services_[i]->Run(phase); });
    }
}

void World::DestroyDue() {
    const double now = State<Clock>().now;
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (doomed_[i].time > now) continue;
        // A copy, because DestroyNow may lead to new entries in doomed_ and move its storage.
        const Ref<Entity> entity = doomed_[i].entity;
        if (const auto object = entity.As<Object>()) object->DestroyNow();
        if (const auto component = entity.As<Component>()) component->DestroyNow();
    }
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.entity; });
}

void World::FreeDestroyed() {
    while (!destroyed_.empty()) {
        const auto forget = [](std::vector<Component*>& list) {
            std::erase_if(list, std::mem_fn(&Entity::IsDestroyed));
        };
        forget(starting_);
        for (TickList& list : ticks_) {
            forget(list.members);
            forget(list.joining);
        }
        // Swapped out before clearing, so that entities destroyed by these destructors land in a
        // fresh list for the next turn.
        std::exchange(destroyed_, {}).clear();
    }
}

template <class Callback>
void World::Notify(Callback callback) {
    for (const auto& component : FindAll<Component>()) {
        // Checked at each turn, since an earlier callback may have destroyed or switched off this
        // component.
        if (component && component->live_) Guarded(component, [&] { callback(*component); });
    }
}

void World::SetFocused(bool focused) {
    // The flag changes before anyone is told, so callbacks already read the new value; setting the
    // same value again tells nobody.
    if (std::exchange(focused_, focused) != focused)
        Notify([=](Component& component) { component.OnAppFocus(focused); });
}

void World::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) Notify([=](Component& component) { component.OnAppPause(paused); });
}

void ReportFailure(const Entity* context, const std::exception& failure) {
    Log::Error(fmt::format("A callback was cut short: {}", failure.what()), context);
}

}  // namespace host
