#include "game/ui/translation.h"

#include "game/infra/device.h"
#include "platform/translator.h"

namespace game {

std::string Translation::Translate(const std::string& englishText) {
    return Device::Translator().Translate(englishText);
}

}  // namespace game
