#pragma once
// Keeps the running routines of all components and resumes each when its wait is over.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace engine {

class Component;
struct TimeState;

enum class RoutineStage : std::uint8_t { AfterUpdate, EndOfFrame };

class RoutineScheduler {
  public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine now until its first wait. The handle is empty if it ended at once.
    RoutineHandle Start(Component* owner, Routine routine, const TimeState& time, RoutineStage stage);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    int CountFor(const Component* owner) const;
    int size() const;

    void Resume(RoutineStage stage, const TimeState& time);

  private:
    struct Task;
    void Advance(Task& task, const TimeState& time, RoutineStage stage);
    bool Ready(Task& task, RoutineStage stage, const TimeState& time);
    bool ConditionMet(Task& task);
    void Sweep();

    std::vector<std::unique_ptr<Task>> tasks_;
    std::uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace engine
