#include "game/persistence/data_controller.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "game/debug/brisko_test.h"
#include "game/infra/device.h"
#include "platform/clock.h"

namespace game {
namespace {

void CheckFits(const GameData& record) {
    record.CheckFitsScene();
}

}  // namespace

bool DataController::FilesOff() {
    return BriskoTest::Present();
}

void DataController::OnAwake() {
    if (FilesOff()) {
        doneLoading = true;
        return;
    }
    file_ = std::make_unique<GameDataFile>(SaveFolder::OfDevice(), filenameSuffix, Device::Preferences());
    data.emplace();
    data->time = Device::Clock().Now();
    Load();
}

void DataController::Load() {
    if (!FilesOff() && file_) {
        std::optional<GameData> loaded = file_->Load(CheckFits);
        // A file the disk would not give stays as it is: until a save has been written, what the file
        // says is not to be trusted over the game on screen.
        fileTrusted_ = file_->LastLoadOutcome() != SaveFile::Outcome::Unreadable;
        if (loaded) {
            data = std::move(loaded);
            try {
                data->LoadAllData(*this);
            } catch (const std::exception& error) {
                engine::Log::Error(std::string("Error loading save file!: ") + error.what());
            }
        }
    }
    doneLoading = true;
}

bool DataController::Save() {
    if (FilesOff() || !file_ || !data) return false;
    try {
        data->SetAllData();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Error writing save file!: ") + error.what());
        return false;
    }
    if (!file_->Save(*data)) return false;
    fileTrusted_ = true;
    return true;
}

void DataController::LoadOnlyTime() {
    if (FilesOff() || !file_) return;
    file_->CheckFirstLaunch();
    if (!fileTrusted_) return;
    std::optional<GameData> loaded = file_->Load(CheckFits);
    if (!loaded) return;
    data = std::move(loaded);
    data->LoadOnlyTime();
}

void DataController::PrestigeEarningsCheck() {
    if (data) data->PrestigeEarningsCheck();
}

}  // namespace game
