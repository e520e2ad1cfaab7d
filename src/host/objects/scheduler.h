#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/objects/component.h"

namespace host {

/// A started routine.
struct RoutineTask {
    Ref<Component> owner;
    std::optional<Routine> root;  ///< Empty once it has ended.
    Routine::Frame waiting;       ///< The innermost of its nested routines.
    Wait wait;
    std::int64_t waitFrame = 0;
    double wakeTime = 0;
    bool executing = false;
    bool stopped = false;
};

/// Resumes the run's routines when their waits are over.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);

    void RunFrame() { Run(frame_); }
    void RunPhysicsStep() { Run(physicsStep_); }
    void RunEndOfFrame() { Run(endOfFrame_); }

private:
    using Queue = std::vector<std::shared_ptr<RoutineTask>>;

    void Run(Queue& queue);
    static bool IsDue(RoutineTask& task);
    void Resume(const std::shared_ptr<RoutineTask>& task);
    void Enqueue(const std::shared_ptr<RoutineTask>& task);

    Queue frame_, physicsStep_, endOfFrame_;
    Queue running_;
};

}  // namespace host
