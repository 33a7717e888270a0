#include "formats/DesignLoad.h"

#include "model/FileBytes.h"
#include "model/PathText.h"
#include "model/Tembs.h"
#include "text/Messages.h"

#include <algorithm>

namespace hoop {

namespace {

Status unknownFormat()
{
    return Status::error(Status::Code::Ignored, msg("not an embroidery design of a known format"));
}

std::span<const std::uint8_t> headOf(std::span<const std::uint8_t> bytes)
{
    return bytes.first(std::min(bytes.size(), kFormatHeadSize));
}

std::uint64_t boundFor(const StitchFormat& format, std::uint64_t fileSize)
{
    if (format.modelMemoryBound != nullptr) {
        return format.modelMemoryBound(fileSize);
    }
    const std::uint64_t records = std::min<std::uint64_t>(
        kMaxPatternRecords, fileSize * std::max<std::uint32_t>(format.recordsPerByte, 1));
    // The file, what a compressed format unpacks (at most the records' own bytes again), the
    // pattern's records, and the model made from them.
    return fileSize + records * (2 * sizeof(StitchRecord)) + Tembs::patternMemoryBound(records);
}

} // namespace

Status readPattern(std::span<const std::uint8_t> bytes, std::string_view fileName,
    StitchPattern& pattern, const StitchFormat** format)
{
    const StitchFormat* found = detectFormat(fileName, headOf(bytes));
    if (format != nullptr) {
        *format = found;
    }
    if (found == nullptr) {
        return unknownFormat();
    }
    StitchPattern read;
    if (Status s = found->read(bytes, read); !s) {
        return s;
    }
    pattern = std::move(read);
    return Status::ok();
}

Status loadDesign(std::span<const std::uint8_t> bytes, std::string_view fileName,
    const std::string& name, Tembs& design, const StitchFormat** format)
{
    const StitchFormat* found = detectFormat(fileName, headOf(bytes));
    if (format != nullptr) {
        *format = found;
    }
    if (found == nullptr) {
        return unknownFormat();
    }
    if (found->loadModel != nullptr) {
        return found->loadModel(bytes, name, design);
    }
    if (found->recordsPerByte <= 1) {
        // Decoding the bytes twice costs less than holding every record between the model's
        // two walks over them.
        return design.loadfromreader(
            [&](StitchPattern& pattern) { return found->read(bytes, pattern); }, name);
    }
    // A packed format without a loader of its own unpacks once, into a pattern the model then
    // walks twice.
    StitchPattern pattern;
    if (Status s = found->read(bytes, pattern); !s) {
        return s;
    }
    return design.loadfrompattern(pattern, name);
}

Status loadDesignFile(const std::filesystem::path& path, Tembs& design, const std::string& codepage,
    const StitchFormat** format)
{
    if (format != nullptr) {
        *format = nullptr;
    }
    FileBytes file;
    if (Status s = FileBytes::open(path.string(), file, kMaxDesignFileSize); !s) {
        return s;
    }
    return loadDesign(file.bytes(), path.filename().string(),
        pathText(path.stem().string(), codepage), design, format);
}

Status readPatternFile(
    const std::filesystem::path& path, StitchPattern& pattern, const StitchFormat** format)
{
    if (format != nullptr) {
        *format = nullptr;
    }
    FileBytes file;
    if (Status s = FileBytes::open(path.string(), file, kMaxDesignFileSize); !s) {
        return s;
    }
    return readPattern(file.bytes(), path.filename().string(), pattern, format);
}

std::uint64_t designMemoryBound(std::string_view fileName, std::uint64_t fileSize)
{
    if (const StitchFormat* format = formatByFileName(fileName)) {
        return boundFor(*format, fileSize);
    }
    std::uint64_t worst = 0;
    for (const StitchFormat& format : stitchFormats()) {
        worst = std::max(worst, boundFor(format, fileSize));
    }
    return worst;
}

} // namespace hoop
