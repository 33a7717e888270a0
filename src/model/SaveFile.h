// Writing a whole file so that readers see the old file or the new one, never a part of
// either: the bytes go to a temporary file beside the target, are flushed to the disk, and the
// temporary file replaces the target only when every write, the flush and the close succeeded.
// A failure (a full disk, a quota, a lost network share) leaves the old file as it was, removes
// the temporary file and says why. A symbolic link is written through: the file it points to
// is replaced and the link stays a link, except a link in a folder everyone may write to (/tmp)
// that belongs neither to the user nor to the folder's owner: the save is refused. The new
// file keeps the permissions and group of the file it replaces; a new file gets 0666 less the
// umask.
//
// Every file the programs write goes through here (pictures, config.ini, colour-sequence
// files, reports): saveFile for bytes already in memory, or a SaveFile to write in pieces:
//   SaveFile file(path);
//   file.write(header);
//   file.write(body);
//   if (Status s = file.commit(); !s) { ... s.message names the file and the reason ... }
#pragma once

#include "model/Status.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace hoop {

// How far a commit goes beyond putting the new file in place atomically.
enum class SaveDurability {
    // The rename itself is flushed to the disk too (the folder is synced): after a crash the
    // new file is there. For everything the user keeps.
    Durable,
    // Nothing is flushed to the disk (every write and the close are still checked, so a full
    // disk fails the commit on local file systems and on shares that report at close): a file
    // that is only a cache, handed on at once (a thumbnail for the file manager), for which
    // the flushes would cost several times the work of making it. After a crash it may be
    // empty, and is made again.
    Cache,
};

class SaveFile
{
public:
    explicit SaveFile(std::string path, SaveDurability durability = SaveDurability::Durable);
    // Removes the temporary file unless commit() succeeded; the target stays as it was.
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Appends bytes (buffered; the temporary file is made by the first write). The first
    // failure is kept: later writes do nothing and commit() reports it.
    void write(std::string_view bytes);
    void write(std::span<const std::uint8_t> bytes);

    // Writes what is buffered, flushes it to the disk, closes the temporary file and renames it
    // over the target. Ok only when the new file is in place; otherwise WriteFailed with
    // "cannot write PATH: reason", the target untouched and the temporary file removed.
    Status commit();

    // Drops everything written so far; the target stays as it was.
    void cancel();

private:
    bool open();
    bool writeOut(const char* data, std::size_t size);
    void fail(int err);
    void fail(const std::string& why);
    void discard(); // closes and removes the temporary file

    std::string path_; // as given, for messages
    std::string target_; // the file replaced: path_ with symbolic links followed
    std::string temp_;
    std::string buffer_;
    int fd_ = -1;
    bool opened_ = false;
    bool finished_ = false;
    SaveDurability durability_;
    Status status_;
};

// Replaces the file at path by `bytes` as SaveFile does.
Status saveFile(const std::string& path, std::string_view bytes,
    SaveDurability durability = SaveDurability::Durable);
Status saveFile(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace hoop
