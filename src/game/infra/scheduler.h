#pragma once
// Named, repeating timers: after a first delay a callback runs with a fixed parameter, then again
// after each interval, a set number of times or for ever. A name is unique: making a timer under
// a name in use replaces the running one.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/scene_singleton.h"

namespace game {

using SchedulerCallback = std::function<void(const std::any& param)>;

class Scheduler;

class SchedulerData : public std::enable_shared_from_this<SchedulerData> {
  public:
    SchedulerData(std::string name, float startInterval, int runCount, float timeInterval,
                  SchedulerCallback callback, std::any param);

    std::string name;
    float startInterval;
    int runCount;  // 0 or less: no limit
    float timeInterval;
    SchedulerCallback callback;
    std::any param;
    engine::RoutineHandle handle;
    const Scheduler* runner = nullptr;  // the component the routine runs on

    engine::Routine RunFunction();
};

class Scheduler : public engine::SceneSingleton<Scheduler, engine::InstancePolicy::Overwrite> {
  public:
    // Null (and the error line "The name is illegal") when the name is empty.
    static std::shared_ptr<SchedulerData> CreateScheduler(const std::string& name, float startInterval,
                                                          int runCount, float timeInterval,
                                                          SchedulerCallback callback, std::any param = {});
    static void Stop(const std::string& name);
    static const std::map<std::string, std::shared_ptr<SchedulerData>>& Schedulers() { return schedulers(); }

    // The timers running here end with this component, and are forgotten with it.
    void OnDestroying() override;

  private:
    static std::map<std::string, std::shared_ptr<SchedulerData>>& schedulers();
};

}  // namespace game
