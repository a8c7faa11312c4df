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

    ObjectTemplate(std::string name, Builder build, std::shared_ptr<std::string> firstImagePicture = nullptr)
        : name_(std::move(name)),
          build_(std::move(build)),
          firstImagePicture_(std::move(firstImagePicture)) {}

    const std::string& name() const { return name_; }
    // What a scene may change on the template itself: the picture of its first image (the first UI
    // image of the tree), which every copy made afterwards shows. The recipe reads it from here when
    // it builds that image; null for a template without an image.
    const std::shared_ptr<std::string>& firstImagePicture() const { return firstImagePicture_; }
    void Build(GameObject& root) const {
        if (build_) build_(root);
    }

  private:
    std::string name_;
    Builder build_;
    std::shared_ptr<std::string> firstImagePicture_;
};

using TemplateRef = std::shared_ptr<const ObjectTemplate>;

inline TemplateRef MakeTemplate(std::string name, ObjectTemplate::Builder build,
                                std::shared_ptr<std::string> firstImagePicture = nullptr) {
    return std::make_shared<const ObjectTemplate>(std::move(name), std::move(build),
                                                  std::move(firstImagePicture));
}

}  // namespace engine
