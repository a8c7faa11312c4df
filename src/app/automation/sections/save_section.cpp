// `save`: the area's save file, whether it is on disk, whether the game has been loaded from it,
// and the time stamp of the record (the last save written, or the one read back).
#include <cstdio>
#include <memory>

#include "app/automation/protocol_section.h"
#include "game/infra/device.h"
#include "game/persistence/data_controller.h"
#include "game/persistence/json_date_time.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"

namespace app {
namespace {

std::string Shown(platform::DateTime moment) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", moment.Year(), moment.Month(),
                  moment.Day(), moment.Hour(), moment.Minute(), moment.Second());
    return text;
}

class SaveSection : public ProtocolSection {
  public:
    void AddState(StateWriter& state) const override {
        const game::DataController* store = game::DataController::Instance;
        if (!store) return;
        state.Object("save", [store](StateWriter& save) {
            const std::string path = store->GetSavePath();
            save.Set("file", path.substr(1));
            save.Set("onDisk", platform::PathTaken(platform::DataFile(game::Device::DataFolder(), path),
                                                   game::Device::FileSystem()));
            save.Set("loaded", store->DoneLoading());
            if (store->data && !store->data->timeString.empty())
                save.Set("savedAt", Shown(game::JsonDateTime::MomentOf(store->data->timeString, {})));
            else
                save.SetNull("savedAt");
        });
    }
};

}  // namespace

std::unique_ptr<ProtocolSection> MakeSaveSection(const SectionContext&) {
    return std::make_unique<SaveSection>();
}

}  // namespace app
