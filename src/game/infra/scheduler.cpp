/*
 * Runs named timers as coroutines on a scene component, while a static registry holds their
 * records. CreateScheduler stops a timer of the same name, makes sure a Scheduler exists,
 * registers the record and starts its routine. A record leaves the registry through Stop, which
 * the routine also calls on itself when its runs are used up, or when the component it runs on is
 * destroyed.
 */
#include "game/infra/scheduler.h"

#include "engine/core/log.h"
#include "engine/scene/callback_guard.h"
#include "engine/scene/world.h"

namespace game {

std::map<std::string, std::shared_ptr<SchedulerData>>& Scheduler::schedulers() {
    static std::map<std::string, std::shared_ptr<SchedulerData>> registry;
    return registry;
}

SchedulerData::SchedulerData(std::string name_, float startInterval_, int runCount_, float timeInterval_,
                             SchedulerCallback callback_, std::any param_)
    : name(std::move(name_)),
      startInterval(startInterval_),
      runCount(runCount_),
      timeInterval(timeInterval_),
      callback(std::move(callback_)),
      param(std::move(param_)) {}

engine::Routine SchedulerData::RunFunction() {
    // The registry may drop this record (Stop) while the routine runs: keep it alive until the end.
    auto self = shared_from_this();
    co_await engine::Seconds(startInterval);
    // With a start of 1 s, an interval of 2 s and a runCount of 3, the callback runs at about 1, 3
    // and 5 s. The limit is tested after the wait that follows the last run, so the name stays
    // registered until about 7 s.
    for (int counter = 0;; ++counter) {
        if (runCount > 0 && counter >= runCount) {
            Scheduler::Stop(name);
            co_return;
        }
        // A run that throws is logged and still counts; the timer goes on.
        if (callback) {
            try {
                callback(param);
            } catch (...) {
                engine::ReportCallbackError("Callback of the timer '" + name + "'", nullptr);
            }
        }
        co_await engine::Seconds(timeInterval);
    }
}

std::shared_ptr<SchedulerData> Scheduler::CreateScheduler(const std::string& name, float startInterval,
                                                          int runCount, float timeInterval,
                                                          SchedulerCallback callback, std::any param) {
    if (name.empty()) {
        engine::Log::Error("The name is illegal");
        return nullptr;
    }
    // Only overwriting the map entry would leave the old routine running with no name to stop it
    // by.
    if (schedulers().count(name)) Stop(name);
    if (!Instance) {
        // Timers need a live component to run on; make one rather than drop the timer.
        engine::World::Current()->CreateObject("Scheduler")->AddComponent<Scheduler>();
    }
    auto data = std::make_shared<SchedulerData>(name, startInterval, runCount, timeInterval,
                                                std::move(callback), std::move(param));
    schedulers()[name] = data;
    // Lets OnDestroying tell which timers belong to which component.
    data->runner = Instance;
    data->handle = Instance->StartCoroutine(data->RunFunction());
    return data;
}

void Scheduler::Stop(const std::string& name) {
    auto& registry = schedulers();
    auto found = registry.find(name);
    if (found == registry.end()) return;
    // Keeps the record alive past the erase, as its handle is still needed to stop the routine.
    auto data = found->second;
    registry.erase(found);
    if (data->handle && Instance) Instance->StopCoroutine(data->handle);
}

// Matches on runner instead of clearing the map: a newer Scheduler may already have taken over
// Instance and started timers of its own, and those must stay.
void Scheduler::OnDestroying() {
    std::erase_if(schedulers(), [this](const auto& entry) { return entry.second->runner == this; });
}

}  // namespace game
