#pragma once
// Opens the game's page in the device's app store ("market://details?id=…").
#include <string>

namespace platform {

class StoreOpener {
  public:
    virtual ~StoreOpener() = default;
    virtual void OpenStorePage(const std::string& url) = 0;
};

// A device without a store: the page stays shut.
class NullStoreOpener : public StoreOpener {
  public:
    void OpenStorePage(const std::string&) override {}
};

}  // namespace platform
