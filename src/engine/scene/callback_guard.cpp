/*
 * Turns the exception being handled into one log line naming the callback and, where it can be
 * found, the game object it belongs to.
 */
#include "engine/scene/callback_guard.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

const GameObject* ObjectOf(const Object* owner) {
    if (auto* object = dynamic_cast<const GameObject*>(owner)) return object;
    if (auto* component = dynamic_cast<const Component*>(owner)) return &component->gameObject();
    // A null owner also ends here, and the line is then logged without an object name.
    return nullptr;
}

}  // namespace

void ReportCallbackError(std::string_view callback, const Object* owner) noexcept {
    try {
        std::string what = "unknown error";
        try {
            // Rethrows the current exception to learn its type, so this must be called from inside
            // a catch block; with no exception in flight the program would terminate.
            throw;
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        std::string line(callback);
        if (const GameObject* object = ObjectOf(owner)) line += " of '" + object->name() + "'";
        Log::Error(line + " stopped by an error: " + what);
    } catch (...) {
        // Out of memory while reporting: nothing better to do than carry on with the frame.
    }
}

}  // namespace engine
