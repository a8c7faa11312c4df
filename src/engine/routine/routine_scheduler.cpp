/*
 * Runs coroutines as tasks, each holding a stack of nested frames of which only the innermost is
 * resumed. Starting or resuming a task drives it until it reaches a wait, which is copied into the
 * task and tested at later stages of the frame. Stopping only marks a task; its frames are
 * destroyed by a sweep, which is held off while the depth counter is above zero, so code running
 * inside a routine can start or stop routines without freeing a task in use.
 */
#include "engine/routine/routine_scheduler.h"

#include <algorithm>
#include <string>

#include "engine/scene/callback_guard.h"
#include "engine/scene/component.h"
#include "engine/time/time_state.h"

namespace engine {

struct RoutineScheduler::Task {
    std::uint64_t id = 0;
    const Component* owner = nullptr;
    std::vector<Routine::Handle> stack;  // the routine and the nested ones it awaits, innermost last
    WaitState wait;
    double resumeAt = 0;
    std::int64_t suspendedFrame = 0;
    bool suspendedAtEndOfFrame = false;
    bool stopped = false;
    bool running = false;

    void DestroyFrames() {
        // Innermost first, so a nested routine's locals go before those of the routine awaiting
        // it.
        while (!stack.empty()) {
            stack.back().destroy();
            stack.pop_back();
        }
    }
    bool finished() const { return stack.empty(); }
};

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    for (auto& task : tasks_) task->DestroyFrames();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, const TimeState& time,
                                      RoutineStage stage) {
    if (!routine.valid()) return {};
    auto task = std::make_unique<Task>();
    task->id = nextId_++;
    task->owner = owner;
    task->stack.push_back(routine.Release());
    Task& ref = *task;
    tasks_.push_back(std::move(task));
    // A raised depth keeps a Stop made inside the routine from sweeping this task away. The
    // reference also survives growth of the list, since tasks are held by pointer.
    ++resumeDepth_;
    Advance(ref, time, stage);
    --resumeDepth_;
    // Worked out before the sweep, which may free the task that ref points to.
    RoutineHandle handle = ref.finished() || ref.stopped ? RoutineHandle{} : RoutineHandle(ref.id);
    if (resumeDepth_ == 0) Sweep();
    return handle;
}

// Loops until the innermost routine reaches a real wait, the stack runs empty or the task is
// stopped. With A awaiting B, B is pushed and run; when B ends it is popped and A resumes in the
// same call.
void RoutineScheduler::Advance(Task& task, const TimeState& time, RoutineStage stage) {
    while (!task.stack.empty() && !task.stopped) {
        Routine::Handle current = task.stack.back();
        task.running = true;
        current.resume();
        task.running = false;
        auto& promise = current.promise();
        if (promise.error) {
            try {
                // Rethrown so that the reporter, which reads the exception being handled, can
                // describe it.
                std::rethrow_exception(std::exchange(promise.error, nullptr));
            } catch (...) {
                ReportCallbackError("Routine", task.owner);
            }
            // An error in a nested routine ends the whole task: the routines awaiting it are not
            // resumed and cannot catch it.
            task.stopped = true;
            return;
        }
        if (task.stopped) return;
        if (current.done()) {
            current.destroy();
            task.stack.pop_back();
            continue;  // the awaiting routine goes on at once
        }
        if (promise.child) {
            task.stack.push_back(std::exchange(promise.child, nullptr));
            continue;  // a nested routine runs at once until its first wait
        }
        // Taking the wait out leaves the promise with kind None, so an old wait cannot be mistaken
        // for a new one.
        task.wait = std::exchange(promise.wait, WaitState{});
        task.suspendedFrame = time.frameCount;
        task.suspendedAtEndOfFrame = stage == RoutineStage::EndOfFrame;
        // The deadline is fixed on suspending: a wait of 2 seconds begun at game time 10 is due at
        // 12.
        if (task.wait.kind == WaitKind::Seconds) task.resumeAt = time.time + task.wait.seconds;
        if (task.wait.kind == WaitKind::RealSeconds) task.resumeAt = time.unscaledTime + task.wait.seconds;
        return;
    }
}

// A condition that throws ends its routine, as an error inside the routine would.
bool RoutineScheduler::ConditionMet(Task& task) {
    // An empty condition counts as met for both Until and While.
    if (!task.wait.condition) return true;
    bool holds = false;
    if (!GuardedCall("Routine condition", task.owner, [&] { holds = task.wait.condition(); })) {
        task.stopped = true;
        return false;
    }
    return task.wait.kind == WaitKind::Until ? holds : !holds;
}

bool RoutineScheduler::Ready(Task& task, RoutineStage stage, const TimeState& time) {
    if (task.stopped || task.running || task.finished()) return false;
    bool laterFrame = time.frameCount > task.suspendedFrame;
    // A wait begun after Update in frame 10 ends at the close of frame 10; one begun at the end of
    // frame 10 lasts until the end of frame 11.
    if (task.wait.kind == WaitKind::EndOfFrame)
        return stage == RoutineStage::EndOfFrame && (laterFrame || !task.suspendedAtEndOfFrame);
    // Even a wait of 0 seconds therefore lasts until a later frame.
    if (stage != RoutineStage::AfterUpdate || !laterFrame) return false;
    switch (task.wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return time.time + kTimeTolerance >= task.resumeAt;
        case WaitKind::RealSeconds:
            return time.unscaledTime + kTimeTolerance >= task.resumeAt;
        case WaitKind::Until:
        case WaitKind::While:
            return ConditionMet(task);
        case WaitKind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineScheduler::Resume(RoutineStage stage, const TimeState& time) {
    ++resumeDepth_;
    // Routines started while this runs are appended; they already ran up to their first wait.
    size_t count = tasks_.size();
    // Tasks are not removed during this loop, because the raised depth holds off sweeping, so the
    // indexes stay valid.
    for (size_t i = 0; i < count && i < tasks_.size(); ++i) {
        Task& task = *tasks_[i];
        if (Ready(task, stage, time)) Advance(task, time, stage);
    }
    --resumeDepth_;
    if (resumeDepth_ == 0) Sweep();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& task : tasks_)
        if (task->id == handle.id()) task->stopped = true;
    if (resumeDepth_ == 0) Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& task : tasks_)
        if (task->owner == owner) task->stopped = true;
    if (resumeDepth_ == 0) Sweep();
}

// Ids start at 1, so an empty handle, whose id is 0, matches no task.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [&](auto& t) { return t->id == handle.id() && !t->stopped && !t->finished(); });
}

int RoutineScheduler::CountFor(const Component* owner) const {
    return static_cast<int>(std::count_if(tasks_.begin(), tasks_.end(), [&](auto& t) {
        return t->owner == owner && !t->stopped && !t->finished();
    }));
}

int RoutineScheduler::size() const {
    return static_cast<int>(
        std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->stopped && !t->finished(); }));
}

void RoutineScheduler::Sweep() {
    // Destroying a frame runs its locals' destructors, which may stop other routines: collect first.
    std::vector<std::unique_ptr<Task>> dead;
    for (auto& task : tasks_)
        if ((task->stopped || task->finished()) && !task->running) dead.push_back(std::move(task));
    std::erase(tasks_, nullptr);
    // Stops made by those destructors then only mark their tasks, which a later sweep collects.
    ++resumeDepth_;
    for (auto& task : dead) task->DestroyFrames();
    --resumeDepth_;
}

}  // namespace engine
