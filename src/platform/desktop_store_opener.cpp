/*
 * Checks a store address by scheme and by character, then hands it to `xdg-open` without waiting;
 * a refused address or an absent opener ends in a logged warning.
 */
#include "platform/desktop_store_opener.h"

#include "engine/core/log.h"
#include "platform/process_launch.h"

namespace platform {

bool IsOpenableStoreAddress(const std::string& url) {
    bool known = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://");
    if (!known) return false;
    // Bytes are read unsigned so that those of UTF-8 letters, 0x80 and up, pass; as signed chars
    // they would be negative and count as control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

void XdgStoreOpener::OpenStorePage(const std::string& url) {
    if (!IsOpenableStoreAddress(url)) {
        engine::Log::Warning("Store page: \"" + url + "\" is not an address to open; nothing opened");
        return;
    }
    if (FindProgram("xdg-open").empty()) {
        engine::Log::Warning("Store page: no xdg-open (Debian package xdg-utils) to open " + url);
        return;
    }
    engine::Log::Info("Store page: opening " + url);
    // The opener may stay until the browser closes: it is not waited for.
    RunProgram({"xdg-open", url}, std::chrono::milliseconds(0));
}

}  // namespace platform
