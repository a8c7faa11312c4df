/*
 * Writes and reads one save through a main file and a temporary one beside it. Load tries the main
 * file first, turns to the temporary when the main one is missing or damaged, and reports Loaded
 * once the callback has accepted a text. A process-wide set of paths links the two directions:
 * Load enters a path whose file must not be overwritten, and Write refuses it. That protection
 * exists only after a load, so load a path before first writing it.
 */
#include "game/persistence/save_file.h"

#include <set>

#include "engine/core/log.h"
#include "game/infra/device.h"
#include "game/persistence/save_file_error.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"

namespace game {
namespace {

// Files that could be neither read nor moved aside in this run: writing would destroy them.
std::set<std::filesystem::path>& KeptUnreadable() {
    // Kept outside SaveFile because each load or save may build its own object, as SaveDataUtility
    // does; a mark set through one must stop a write through another.
    static std::set<std::filesystem::path> paths;
    return paths;
}

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

}  // namespace

SaveFolder SaveFolder::OfDevice() {
    return {Device::DataFolder(), &Device::FileSystem()};
}

// temporaryPath_ is built from path_, which is declared before it and so is initialised first: a
// path ending in data.txt gives data.txt.temp.
SaveFile::SaveFile(const SaveFolder& folder, std::string_view savePath)
    : fileSystem_(*folder.fileSystem),
      path_(platform::DataFile(folder.path, savePath)),
      temporaryPath_(path_.string() + kTemporarySuffix) {}

std::string SaveFile::Write(std::string_view text) {
    if (KeptUnreadable().count(path_) != 0) {
        return "the unreadable save file " + Quoted(path_) +
               " could not be moved aside and is not saved over";
    }
    return platform::WriteFileAtomically(path_, text, temporaryPath_, fileSystem_).error;
}

SaveFile::Attempt SaveFile::TryUnderstand(const std::filesystem::path& file,
                                          const std::function<void(const std::string&)>& understand) const {
    const platform::FileReadResult read = platform::ReadWholeFile(file, fileSystem_, kMaxFileBytes);
    if (!read.exists) return {};
    // A file over the size limit counts as damaged and may be moved aside; any other read error
    // sets readFailed, which makes Load leave the file alone.
    if (!read.error.empty()) return {true, !read.tooLarge, read.error};
    if (read.contents.empty()) return {true, false, "Loaded safe file is empty."};
    try {
        // Load may call this again with the temporary file's text after the first call threw, so
        // the callback should publish its result only at its end.
        understand(read.contents);
    } catch (const std::exception& error) {
        return {true, false, error.what()};
    }
    return {true, false, {}};
}

bool SaveFile::SetAside(const std::filesystem::path& file, std::string& where) {
    const platform::MoveAsideResult moved = platform::MoveAside(file, kSetAsideSuffix, fileSystem_);
    where = moved ? moved.path.string() : moved.error;
    return static_cast<bool>(moved);
}

SaveFile::LoadResult SaveFile::Load(const std::function<void(const std::string&)>& understand) {
    const Attempt attempt = TryUnderstand(path_, understand);
    if (attempt.readFailed) {
        // The disk may give it back on the next start: leave every file as it is and write nothing.
        KeptUnreadable().insert(path_);
        return {Outcome::Unreadable, attempt.error + "; the file is left as it is and not saved over"};
    }
    const bool temporaryThere = platform::PathTaken(temporaryPath_, fileSystem_);
    if (attempt.exists && attempt.error.empty()) {
        // A good read lifts a refusal left by an earlier load in this run.
        KeptUnreadable().erase(path_);
        if (temporaryThere) {
            // The remains of a save that never finished; the file beside it is the last good save.
            if (const auto removed = platform::RemoveFile(temporaryPath_, fileSystem_); removed) {
                engine::Log::Info("Removed the unfinished save " + Quoted(temporaryPath_));
            } else {
                engine::Log::Warning("Could not remove the unfinished save: " + removed.error);
            }
        }
        return {Outcome::Loaded, {}};
    }

    if (temporaryThere) {
        // A save that was cut off before its rename may have left a whole file in the ".temp".
        const Attempt temporary = TryUnderstand(temporaryPath_, understand);
        if (temporary.exists && temporary.error.empty()) {
            std::string kept;
            // Setting the damaged file aside waits until the temporary has proved whole, and must
            // come before the move that takes over its name. A missing main file skips this step.
            if (attempt.exists && !SetAside(path_, kept)) {
                KeptUnreadable().insert(path_);
                engine::Log::Error("Save file " + Quoted(path_) + " is unreadable (" + attempt.error +
                                   ") and could not be moved aside (" + kept +
                                   "); playing on from the save in " + Quoted(temporaryPath_) +
                                   " without saving over either");
                return {Outcome::Loaded, {}};
            }
            const std::string replaced = attempt.exists ? " (the save file was unreadable: " + attempt.error +
                                                              "; kept as \"" + kept + "\")"
                                                        : "";
            // A move that reports an error but leaves nothing under the temporary name counts as
            // done.
            if (const auto moved = platform::MoveFile(temporaryPath_, path_, fileSystem_);
                moved || !platform::PathTaken(temporaryPath_, fileSystem_)) {
                engine::Log::Warning("Recovered the save from " + Quoted(temporaryPath_) + replaced);
            } else {
                engine::Log::Warning("Took the save from " + Quoted(temporaryPath_) + replaced +
                                     " but could not put it in place: " + moved.error);
            }
            // The damaged file, if there was one, now lies under another name, so writing to this
            // path may resume.
            KeptUnreadable().erase(path_);
            return {Outcome::Loaded, {}};
        }
        std::string keptTemporary;
        // A temporary the disk would not give stays in place, since its contents may still be
        // whole.
        if (!temporary.readFailed && SetAside(temporaryPath_, keptTemporary)) {
            engine::Log::Warning("The unfinished save " + Quoted(temporaryPath_) + " holds no whole save (" +
                                 temporary.error + "); kept it as \"" + keptTemporary + "\"");
        } else {
            engine::Log::Warning("The unfinished save " + Quoted(temporaryPath_) + " holds no whole save (" +
                                 temporary.error + ") and is left as it is");
        }
    }

    // A damaged temporary alone still counts as Missing, because there was no save file to call
    // unreadable.
    if (!attempt.exists) return {Outcome::Missing, {}};
    std::string kept;
    if (SetAside(path_, kept)) {
        KeptUnreadable().erase(path_);
        return {Outcome::Unreadable, attempt.error + "; the file is kept as \"" + kept + "\""};
    }
    KeptUnreadable().insert(path_);
    return {Outcome::Unreadable,
            attempt.error + "; the file could not be moved aside (" + kept + ") and is not saved over"};
}

}  // namespace game
