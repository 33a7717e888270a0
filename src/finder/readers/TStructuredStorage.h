// A compound file (OLE structured storage: a small file system of named streams inside one
// file) opened read-only, with its root-level streams read whole into memory. A thin wrapper
// on libgsf (loaded on first use, GsfLibrary.h); make one per read, open the file, copy the
// stream you need, let it go.
#pragma once

#include "model/FileBytes.h"
#include "model/Status.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hoop {

struct GsfLibrary;

class TStructuredStorage
{
public:
    // Streams larger than this are refused before anything is allocated for them.
    static constexpr std::size_t kMaxStreamSize = 64u * 1024 * 1024;
    // Files are read whole into memory for the visit; larger ones are refused. Designs with
    // their artwork embedded stay well below this.
    static constexpr std::uint64_t kMaxFileSize = 256ull * 1024 * 1024;

    TStructuredStorage();
    ~TStructuredStorage();
    TStructuredStorage(const TStructuredStorage&) = delete;
    TStructuredStorage& operator=(const TStructuredStorage&) = delete;

    // Whether the file is a regular file that begins with the compound-file signature.
    static bool IsStorageFile(const std::string& filename);

    // Opens the root storage of the file read-only: the file is read into memory and closed
    // again at once. Fails without opening anything when the file is missing, not a regular
    // file, larger than kMaxFileSize, not a compound file or damaged in its header, allocation
    // tables or directory. Replaces a storage opened before.
    Status OpenStorageFile(const std::string& filename);

    // The same for a compound file held in memory; `bytes` must outlive the storage (or the
    // next open).
    Status OpenStorageData(std::span<const std::uint8_t> bytes);

    // Finds the stream called exactly `name` directly inside the root storage and copies it
    // whole into `contents`. NotFound when there is no open storage or no such stream,
    // TooLarge above maxSize, Truncated when the file ends inside the stream; `contents` is
    // empty after any failure.
    Status OpenStream(const std::string& name, std::vector<std::uint8_t>& contents,
        std::size_t maxSize = kMaxStreamSize) const;

    bool isOpen() const { return StorageFile != nullptr; }

    // One reader's whole visit: opens the file's root storage, copies the stream called
    // `name` into `contents` and closes everything again. Fails as the two steps do.
    static Status ReadStream(const std::string& filename, const std::string& name,
        std::vector<std::uint8_t>& contents, std::size_t maxSize = kMaxStreamSize);

private:
    Status openInput(void* input); // takes a GsfInput*, keeps no reference of its own
    void release();

    FileBytes file_; // the bytes of a file opened with OpenStorageFile
    const GsfLibrary* gsf_ = nullptr; // loaded by the first open of a compound file
    void* StorageFile = nullptr; // GsfInfile* of the root storage
};

} // namespace hoop
