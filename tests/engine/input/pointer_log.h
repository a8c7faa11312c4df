#pragma once
// A component that writes each pointer event it receives into a journal ("label.Down") and keeps
// the events, so tests can check who heard what and with which positions.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "support/recorder.h"

namespace testing_support {

class PointerLog : public engine::Component {
  public:
    PointerLog(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void OnPointerDown(const engine::PointerEvent& e) override { Note("Down", e); }
    void OnPointerDrag(const engine::PointerEvent& e) override { Note("Drag", e); }
    void OnPointerUp(const engine::PointerEvent& e) override { Note("Up", e); }

    std::vector<engine::PointerEvent> events;
    // Runs after the event is written down.
    std::function<void(const std::string& what, const engine::PointerEvent&)> onEvent;

  private:
    void Note(const std::string& what, const engine::PointerEvent& e) {
        journal_.push_back(label_ + "." + what);
        events.push_back(e);
        if (onEvent) onEvent(what, e);
    }
    Journal& journal_;
    std::string label_;
};

}  // namespace testing_support
