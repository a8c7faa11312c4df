#pragma once
// The game's store page on a desktop: opened in whatever the desktop opens such addresses with
// (`xdg-open ADDRESS`, the address a single argument), or only noted, where nothing may be
// opened (a headless run).
#include <string>
#include <vector>

#include "platform/store_opener.h"

namespace platform {

// An address fit to hand to a desktop opener: http, https or market, with no spaces or control
// characters.
bool IsOpenableStoreAddress(const std::string& url);

class XdgStoreOpener : public StoreOpener {
  public:
    void OpenStorePage(const std::string& url) override;
};

class RecordingStoreOpener : public StoreOpener {
  public:
    void OpenStorePage(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

}  // namespace platform
