#pragma once
// Whether the device can reach the internet, and how.
namespace platform {

enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class Reachability {
  public:
    virtual ~Reachability() = default;
    virtual NetworkReachability Current() const = 0;
};

// A device that never reaches the internet.
class NullReachability : public Reachability {
  public:
    NetworkReachability Current() const override { return NetworkReachability::NotReachable; }
};

}  // namespace platform
