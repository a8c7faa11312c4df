#pragma once
// A component that writes each trigger call it receives into a journal as
// "label.Enter:OtherName", so tests can check who heard what, in which order.
#include <functional>
#include <string>
#include <utility>

#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "support/recorder.h"

namespace testing_support {

class TriggerLog : public engine::Component {
  public:
    TriggerLog(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("Enter", other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Note("Stay", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("Exit", other); }

    // Runs after the call is written down.
    std::function<void(const std::string& what, engine::Collider2D& other)> onCall;

  private:
    void Note(const std::string& what, engine::Collider2D& other) {
        // Reading the other's name also proves it is still in memory.
        journal_.push_back(label_ + "." + what + ":" + other.gameObject().name());
        if (onCall) onCall(what, other);
    }
    Journal& journal_;
    std::string label_;
};

}  // namespace testing_support
