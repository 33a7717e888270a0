/*
 * Reads named streams from a compound file through libgsf. Opening a file loads its bytes, checks
 * the signature, fetches the library and builds a root storage over those bytes without copying
 * them; OpenStream then copies one stream out. The bytes must therefore outlive the root, which
 * governs the order of release. ReadStream does the whole sequence with a local object, and its
 * result does not depend on that object afterwards.
 */
#include "finder/readers/TStructuredStorage.h"

#include "finder/readers/GsfLibrary.h"
#include "text/Messages.h"

#include <gsf/gsf-infile-impl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <unistd.h>

namespace hoop {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

// Reads the first eight bytes without moving the file position; a shorter file or a failed read
// counts as no signature.
bool hasSignature(int fd)
{
    std::array<std::uint8_t, kSignature.size()> head{};
    return ::pread(fd, head.data(), head.size(), 0) == static_cast<ssize_t>(head.size())
        && head == kSignature;
}

// The child called exactly `name`, or null. Asks the storage's class directly, so that a
// damaged directory or allocation table comes back as an error value: the public
// gsf_infile_child_by_name turns it into a GLib warning in the default log domain.
GsfInput* childByName(const GsfLibrary& gsf, GsfInfile* storage, const char* name)
{
    auto* klass
        = reinterpret_cast<GsfInfileClass*>(reinterpret_cast<GTypeInstance*>(storage)->g_class);
    GError* error = nullptr;
    GsfInput* child = nullptr;
    // Uses the class's own lookup by name if it has one; otherwise the children are compared one
    // by one, with case counting, until a match or an error. The child returned carries a
    // reference that the caller must drop.
    if (klass->child_by_name != nullptr) {
        child = klass->child_by_name(storage, name, &error);
    } else {
        const int n = klass->num_children(storage);
        for (int i = 0; i < n && child == nullptr && error == nullptr; ++i) {
            const char* childName = klass->name_by_index(storage, i);
            if (childName != nullptr && std::strcmp(childName, name) == 0) {
                child = klass->child_by_index(storage, i, &error);
            }
        }
    }
    // An error outweighs a child that came with it: both are released and the caller sees null.
    if (error != nullptr) {
        gsf.errorFree(error);
        if (child != nullptr) {
            gsf.objectUnref(child);
        }
        return nullptr;
    }
    return child;
}

// A stream name for messages: control characters (the \x05 of property-set streams) left out.
std::string printable(const std::string& name)
{
    std::string out;
    for (char c : name) {
        // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would
        // compare as negative and be dropped.
        if (static_cast<unsigned char>(c) >= 0x20) {
            out.push_back(c);
        }
    }
    return out;
}

Status notCompound()
{
    return Status::error(Status::Code::BadData, msg("not a compound (OLE) file"));
}

} // namespace

TStructuredStorage::TStructuredStorage() = default;

TStructuredStorage::~TStructuredStorage()
{
    release();
}

// Closes the root and frees the file bytes; may be called when nothing is open. A set StorageFile
// implies a set gsf_, since only openInput assigns it.
void TStructuredStorage::release()
{
    if (StorageFile != nullptr) {
        gsf_->objectUnref(StorageFile);
        StorageFile = nullptr;
    }
    file_ = FileBytes(); // after the storage that reads from it
}

// Needs only the first eight bytes, so libgsf is not loaded for this test. True says nothing about
// whether the rest of the file is intact.
bool TStructuredStorage::IsStorageFile(const std::string& filename)
{
    int fd = -1;
    std::uint64_t size = 0;
    if (!openRegularFile(filename, FileBytes::kNoLimit, fd, size)) {
        return false;
    }
    const bool compound = hasSignature(fd);
    ::close(fd);
    return compound;
}

Status TStructuredStorage::openInput(void* input)
{
    GError* error = nullptr;
    GsfInfile* root = gsf_->infileMsoleNew(static_cast<GsfInput*>(input), &error);
    // The root holds its own reference to the input, so the caller's is dropped here, on success
    // and on failure alike.
    gsf_->objectUnref(input);
    if (root == nullptr) {
        std::string message = msg("damaged compound file");
        if (error != nullptr) {
            message = msg("damaged compound file (%1)", {error->message});
            gsf_->errorFree(error);
        }
        return Status::error(Status::Code::BadData, message);
    }
    // A root was made in spite of the error, so the storage is used and only the error object is
    // freed.
    if (error != nullptr) {
        gsf_->errorFree(error);
    }
    StorageFile = root;
    return Status::ok();
}

Status TStructuredStorage::OpenStorageFile(const std::string& filename)
{
    // Done before the open, so a failure leaves nothing open rather than the previous file.
    release();
    if (Status s = FileBytes::open(filename, file_, kMaxFileSize); !s) {
        return s;
    }
    return OpenStorageData(file_.bytes());
}

Status TStructuredStorage::OpenStorageData(std::span<const std::uint8_t> bytes)
{
    // Drops only the old root and not file_: OpenStorageFile passes a span of file_'s own bytes,
    // which a call to release() would free.
    if (StorageFile != nullptr) {
        gsf_->objectUnref(StorageFile);
        StorageFile = nullptr;
    }
    // Comes before the library is fetched, so data that is not a compound file does not cause
    // libgsf to load.
    if (bytes.size() < kSignature.size()
        || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
        return notCompound();
    }
    std::string why;
    gsf_ = gsfLibrary(why);
    if (gsf_ == nullptr) {
        return Status::error(Status::Code::Unreadable, why);
    }
    // FALSE tells libgsf not to free the buffer, which remains the caller's and is read in place.
    GsfInput* input
        = gsf_->inputMemoryNew(bytes.data(), static_cast<gsf_off_t>(bytes.size()), FALSE);
    if (input == nullptr) {
        return Status::error(Status::Code::Unreadable, msg("cannot read the data"));
    }
    return openInput(input);
}

Status TStructuredStorage::OpenStream(
    const std::string& name, std::vector<std::uint8_t>& contents, std::size_t maxSize) const
{
    contents.clear();
    if (StorageFile == nullptr) {
        return Status::error(Status::Code::NotFound, msg("no compound file is open"));
    }
    const GsfLibrary& gsf = *gsf_;
    GsfInput* stream = childByName(gsf, static_cast<GsfInfile*>(StorageFile), name.c_str());
    if (stream == nullptr) {
        return Status::error(Status::Code::NotFound,
            msg("the file has no readable stream \"%1\"", {printable(name)}));
    }
    Status status = Status::ok();
    const gsf_off_t size = gsf.inputSize(stream);
    // The negative case comes first, because the cast would turn it into a huge unsigned number.
    // Nothing has been allocated yet.
    if (size < 0 || static_cast<std::uint64_t>(size) > maxSize) {
        status = Status::error(Status::Code::TooLarge,
            msg("stream \"%1\" is too large (%2 bytes)", {printable(name), std::to_string(size)}));
    } else if (gsf.isInfile(stream)
        && gsf.infileNumChildren(reinterpret_cast<GsfInfile*>(stream)) >= 0) {
        // The object type alone does not settle this, as libgsf can use the same type for streams
        // inside a compound file. A child count of 0 or more marks a storage, even an empty one; a
        // stream gives -1.
        status = Status::error(
            Status::Code::BadData, msg("\"%1\" is a storage, not a stream", {printable(name)}));
    } else {
        contents.resize(static_cast<std::size_t>(size));
        constexpr std::size_t kChunk = 64 * 1024;
        for (std::size_t done = 0; done < contents.size();) {
            // Copies in pieces of at most 64 KiB: a stream of 150000 bytes takes reads of 65536,
            // 65536 and 18928. An empty stream skips the loop and succeeds.
            const std::size_t n = std::min(kChunk, contents.size() - done);
            if (gsf.inputRead(stream, n, contents.data() + done) == nullptr) {
                status = Status::error(Status::Code::Truncated,
                    msg("stream \"%1\" ends before its declared size", {printable(name)}));
                // Discards the pieces already copied, so a caller does not mistake them for the
                // whole stream.
                contents.clear();
                break;
            }
            done += n;
        }
    }
    // Reached from every branch above, so the child's reference is dropped after failures too.
    gsf.objectUnref(stream);
    return status;
}

Status TStructuredStorage::ReadStream(const std::string& filename, const std::string& name,
    std::vector<std::uint8_t>& contents, std::size_t maxSize)
{
    // Needed here as well, because a failed open returns before OpenStream could clear the
    // caller's buffer.
    contents.clear();
    TStructuredStorage storage;
    if (Status s = storage.OpenStorageFile(filename); !s) {
        return s;
    }
    return storage.OpenStream(name, contents, maxSize);
}

} // namespace hoop
