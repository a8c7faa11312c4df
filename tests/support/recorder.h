/*
 * Callbacks pass their name to one helper, which appends it with the recorder's label to a journal
 * held by reference, so recorders sharing a journal show their relative order.
 */
#pragma once
// A component that writes each callback it receives into a shared journal, for order tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
  public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // Runs after the entry is written, so callbacks it triggers are journalled after this
        // "Update", and runs even when `recordUpdates` is false. An empty function would throw if
        // called.
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus:1" : "Focus:0"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause:1" : "Pause:0"); }
    void OnApplicationQuit() override { Note("Quit"); }

    std::function<void(Recorder&)> onUpdate;
    bool recordUpdates = true;

  private:
    void Note(const std::string& what) {
        // Drops just the two per-frame entries; "Start" or "Focus:1" still get through.
        if (!recordUpdates && (what == "Update" || what == "LateUpdate")) return;
        // Label "a" with "Focus:1" gives "a.Focus:1".
        journal_.push_back(label_ + "." + what);
    }
    // Not owned: the journal must outlive every callback, "OnDestroy" included.
    Journal& journal_;
    std::string label_;
};

}  // namespace testing_support
