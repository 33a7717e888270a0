// The stitch formats the programs read, in one table (FormatTable.cpp): each format's name,
// extensions, magic bytes, reader and where its thread colours come from. Every program asks
// this table which files are designs, which format a file is and how to read it; nothing above
// it knows a format by name. Adding a format is a reader in formats/readers and a row here.
#pragma once

#include "model/Status.h"
#include "model/StitchPattern.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace hoop {

class Tembs;

// Where a format's thread colours come from.
enum class ThreadSource : std::uint8_t {
    None, // the file names no colours: the default palette gives them
    Palette, // indices into the maker's fixed thread table
    Rgb, // colour values stored in the file
};

// Bytes that every file of a format has at `offset`.
struct FormatMagic
{
    std::size_t offset = 0;
    std::string_view bytes;
};

struct StitchFormat
{
    // Short lower-case name: "format" in `hoop info`, `hoop find --type`, the MIME type's key.
    std::string_view name = {};
    // What a person calls it: "Brother PES".
    std::string_view title = {};
    // File name extensions, lower case without the dot, separated by spaces: "dsb dsz".
    std::string_view extensions = {};
    // The desktop's MIME type for these files.
    std::string_view mimeType = {};
    // Magic bytes every file of the format starts with (empty when the format has none), and a
    // further test of the first bytes (null when the magic says enough, or when the format can
    // only be told by its name). A format is recognised by its content when its magic matches
    // and its test, if any, passes; a format without magic but with a test is recognised by the
    // test alone.
    FormatMagic magic = {};
    bool (*test)(std::span<const std::uint8_t> head) = nullptr;
    // Reads a whole file into `out` (empty on entry). On failure `out` may hold anything; the
    // caller drops it. Readers check every count and offset against the bytes they have.
    Status (*read)(std::span<const std::uint8_t> bytes, StitchPattern& out) = nullptr;
    ThreadSource threads = ThreadSource::None;
    // Records a file may hold per byte of it, at most (1 for every format whose records take a
    // byte or more; more for compressed formats). Bounds the memory of a read before it starts.
    std::uint32_t recordsPerByte = 1;
    // The design model's own reader for the format, when it has one that every reading must
    // keep exactly (DST), or a quicker way to the model of the records `read` gives (HUS and
    // VIP unpack once); null: the model is loaded from the records `read` gives.
    Status (*loadModel)(std::span<const std::uint8_t> bytes, const std::string& name, Tembs& out)
        = nullptr;
    std::uint64_t (*modelMemoryBound)(std::uint64_t fileSize) = nullptr;

    // Whether `fileName`'s extension (any case) is one of this format's.
    bool hasExtension(std::string_view fileName) const;
    // Whether `head` (the first bytes of a file, at least kFormatHeadSize when the file is that
    // long) shows a file of this format. False for a format that can only be told by name.
    bool recognises(std::span<const std::uint8_t> head) const;
    // Whether the format can be told by its content at all.
    bool hasContentTest() const { return !magic.bytes.empty() || test != nullptr; }
};

// How many bytes of a file the content tests look at.
inline constexpr std::size_t kFormatHeadSize = 1024;

// Files larger than this are refused before they are read, whatever their format.
inline constexpr std::uint64_t kMaxDesignFileSize = 64ull * 1024 * 1024;

// Every format, in the order files are tested.
std::span<const StitchFormat> stitchFormats();

// The format of that name (any case), or null.
const StitchFormat* formatByName(std::string_view name);

// The format whose extension `fileName` carries (any case), or null: what a listing of a
// folder goes by, without opening the file.
const StitchFormat* formatByFileName(std::string_view fileName);

// The format to read a file with: the one its extension names when the content agrees (or the
// format cannot be told by content), else the first format that recognises the content (a
// file whose extension lies is read as what it is), else the one its extension names. Null
// when neither the name nor the content shows a known format.
const StitchFormat* detectFormat(std::string_view fileName, std::span<const std::uint8_t> head);

// Whether `fileName` carries the extension of any format: the folder listings' rule for what
// is a design.
inline bool isDesignFileName(std::string_view fileName)
{
    return formatByFileName(fileName) != nullptr;
}

} // namespace hoop
