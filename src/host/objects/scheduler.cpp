/*
 * Runs coroutines that pause on waits and picks them up again later. Start resumes a routine at
 * once; its co_await leaves the innermost frame and the wait in the shared RoutineTask, and Resume
 * then files the task into the queue for that kind of wait. Run empties one queue, resumes the
 * tasks that are due and puts the others back. Handles just watch a task through a weak pointer.
 */
#include "host/objects/scheduler.h"

#include "host/objects/clock.h"
#include "host/objects/world.h"

namespace host {

bool RoutineHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && task->root && !task->stopped;
}

void RoutineHandle::Stop() const {
    const auto task = task_.lock();
    if (!task || task->stopped) return;
    task->stopped = true;
    // A coroutine must not be destroyed while it executes, so then just the flag is set and Resume
    // drops the frame afterwards. A queued task stays listed until Run skips it.
    if (!task->executing) task->root.reset();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    task->waiting = Frame::from_promise(*this);
    task->wait = std::move(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

Routine::promise_type::Nested Routine::promise_type::await_transform(const Routine& inner) {
    inner.frame_.promise().task = task;
    inner.frame_.promise().outer = Frame::from_promise(*this);
    return {inner.frame_};
}

// Runs the inner routine at once, up to its end or first wait. If it ended, the outer one goes on
// without suspending; otherwise Resume later climbs back to it through `outer`.
bool Routine::promise_type::Nested::await_ready() const {
    inner.resume();
    return inner.done();
}

void Routine::promise_type::Nested::await_resume() const {
    if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto task = std::make_shared<RoutineTask>();
    task->owner = &owner;
    task->waiting = routine.frame_;
    routine.frame_.promise().task = task.get();
    task->root.emplace(std::move(routine));

    // Listed before it runs, so that it can stop itself along with the component's other routines.
    RoutineHandle handle(task);
    std::erase_if(owner.routines_, [](const RoutineHandle& other) { return !other.IsRunning(); });
    owner.routines_.push_back(handle);
    Resume(task);
    return handle;
}

void Scheduler::Run(Queue& queue) {
    // The swap leaves `queue` empty, so a task that waits again during the loop lands there for
    // the next run instead of growing the list being walked.
    running_.swap(queue);
    for (const auto& task : running_) {
        if (task->stopped) continue;
        if (IsDue(*task)) {
            Resume(task);
        } else {
            queue.push_back(task);
        }
    }
    running_.clear();
}

bool Scheduler::IsDue(RoutineTask& task) {
    const Clock& clock = PerRun<Clock>();
    // A wait begun in frame 5 has to reach frame 6, even for zero seconds or a condition that
    // already holds.
    const bool isLaterFrame = clock.frame > task.waitFrame;
    // Frame times are floats, so sixty sixtieths may fall just short of a second.
    constexpr double slack = 1e-6;
    switch (task.wait.kind) {
        case Wait::Kind::EndOfFrame:
        case Wait::Kind::PhysicsStep: return true;
        case Wait::Kind::NextFrame: return isLaterFrame;
        case Wait::Kind::Seconds: return isLaterFrame && clock.now + slack >= task.wakeTime;
        case Wait::Kind::RealSeconds: return isLaterFrame && clock.unscaledNow + slack >= task.wakeTime;
        case Wait::Kind::Condition: break;
    }
    if (!isLaterFrame) return false;
    try {
        return task.wait.condition();
    } catch (const std::exception& failure) {
        ReportFailure(task.owner, failure);
        task.stopped = true;
        task.root.reset();
        return false;
    }
}

void Scheduler::Resume(const std::shared_ptr<RoutineTask>& task) {
    // A condition may stop its own routine and still return true; the frame that `waiting` names
    // is then gone.
    if (!task->root) return;
    task->executing = true;
    Routine::Frame frame = task->waiting;
    frame.resume();
    while (frame.done() && frame.promise().outer) {
        frame = frame.promise().outer;
        frame.resume();
    }
    task->executing = false;

    // await_resume has passed nested errors outwards, so this one is the outermost routine's. It
    // lives in the frame and must be read before the reset below.
    if (frame.done() && frame.promise().error) {
        Guarded(task->owner, [&] { std::rethrow_exception(frame.promise().error); });
    }
    if (frame.done() || task->stopped) {
        task->root.reset();
    } else {
        Enqueue(task);
    }
}

void Scheduler::Enqueue(const std::shared_ptr<RoutineTask>& task) {
    const Clock& clock = PerRun<Clock>();
    const Wait::Kind kind = task->wait.kind;
    // Negative and NaN lengths count as 0.
    const double seconds = task->wait.seconds > 0 ? task->wait.seconds : 0;
    task->waitFrame = clock.frame;
    task->wakeTime = (kind == Wait::Kind::RealSeconds ? clock.unscaledNow : clock.now) + seconds;
    (kind == Wait::Kind::EndOfFrame    ? endOfFrame_
     : kind == Wait::Kind::PhysicsStep ? physicsStep_
                                       : frame_)
        .push_back(task);
}

}  // namespace host
