#pragma once
// A loaded scene: its name and its index in the game's scene list. Objects kept across scene
// loads belong to a scene of their own that is never unloaded.
#include <string>

namespace engine {

class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }

  private:
    friend class World;
    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
};

}  // namespace engine
