#pragma once
// A file that whole lines are appended to, kept to a bounded size: once it has grown to `keepBytes`
// (found so when it opens, or reached by a line) it becomes "<name>.1", replacing the one before,
// and a new file starts, so a game left open for days keeps at most two files' worth. Each line is
// one write: with O_APPEND no other writer to the same file splits it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class BoundedAppendFile {
  public:
    // What went wrong, for the owner to say in its own words (a log file cannot say it through the
    // log); `reason` is the system's text.
    enum class Trouble { kCannotMoveAside, kCannotWrite, kCannotReopen };
    using Complaint = std::function<void(Trouble, const std::string& reason)>;

    BoundedAppendFile(std::filesystem::path file, std::uintmax_t keepBytes, Complaint complain);
    ~BoundedAppendFile();
    BoundedAppendFile(const BoundedAppendFile&) = delete;
    BoundedAppendFile& operator=(const BoundedAppendFile&) = delete;

    // Opens for appending, moving a full file aside first; false (errno tells why) when it cannot.
    bool Open();
    bool IsOpen() const { return fd_ >= 0; }
    const std::filesystem::path& FilePath() const { return file_; }
    std::filesystem::path EarlierFilePath() const;

    void Append(std::string_view line);

  private:
    bool OpenAsItIs();
    bool MoveAside();  // false (complained of) when the file cannot be renamed: it then grows on

    std::filesystem::path file_;
    std::uintmax_t keepBytes_;
    Complaint complain_;
    std::uintmax_t size_ = 0;
    bool movesAside_ = true;
    int fd_ = -1;
};

}  // namespace platform
