#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace host {

struct RoutineTask;

/// What a routine waits for. Made by the functions below, and used with `co_await`.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }
/// After drawing, when the frame's pixels can be read. Begun in that pass, it ends in the next frame's.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0, nullptr}; }
/// After the next physics step; there is none at time scale 0.
inline Wait PhysicsStep() { return {Wait::Kind::PhysicsStep, 0, nullptr}; }
/// Scaled time. Every timed wait lasts at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds, nullptr}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds, nullptr}; }
/// Tested once a frame, from the next frame on. Let the lambda capture by reference: g++ 12
/// destroys twice what a lambda written inside a `co_await` expression captures by value.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

/// Names a started routine. Awaiting it waits, frame by frame, until that routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that is executing right now runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> task_;
};

/// A procedure that spans frames. It does nothing until it is given to `Component::StartRoutine`,
/// or is awaited by another routine, which then runs it as a part of itself.
///
/// Take parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct Nested {
            Frame inner;
            bool await_ready() const;
            void await_suspend(Frame) const {}
            void await_resume() const;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(const RoutineHandle& other);
        Nested await_transform(const Routine& inner);

        RoutineTask* task = nullptr;
        Frame outer;  ///< The routine that awaits this one.
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

}  // namespace host
