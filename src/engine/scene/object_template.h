#pragma once
// A named recipe for an object tree: copies are built from it and named after it with "(Clone)".
// Whatever a copy should inherit (a picture, a colour) lives in the state the recipe captures,
// so changing that state changes every copy made afterwards.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

class ObjectTemplate {
  public:
    using Builder = std::function<void(GameObject&)>;

    ObjectTemplate(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    void Build(GameObject& root) const {
        if (build_) build_(root);
    }

  private:
    std::string name_;
    Builder build_;
};

using TemplateRef = std::shared_ptr<const ObjectTemplate>;

inline TemplateRef MakeTemplate(std::string name, ObjectTemplate::Builder build) {
    return std::make_shared<const ObjectTemplate>(std::move(name), std::move(build));
}

}  // namespace engine
