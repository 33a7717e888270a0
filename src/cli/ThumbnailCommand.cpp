// hoop thumbnail -s SIZE INPUT OUTPUT: the file manager's thumbnail of a design of any format
// read, as the freedesktop thumbnailer convention calls it (once per file, a fresh process each
// time). Drawn without Qt: the finder's line preview for stitch files, in the colours of the
// .hsq file beside it; the picture an EMB file carries, scaled to the size asked.
#include "cli/Args.h"
#include "cli/Commands.h"
#include "cli/DrawingBudget.h"
#include "finder/readers/DesignPreview.h"
#include "finder/readers/DstPreviewWalk.h"
#include "finder/readers/EmbIcon.h"
#include "finder/readers/SavedColors.h"
#include "formats/DesignLoad.h"
#include "image/ImageScale.h"
#include "image/PngFile.h"
#include "model/DstRecord.h"
#include "model/FileBytes.h"
#include "model/PathText.h"
#include "model/Tembs.h"
#include "text/Messages.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hoop::cli {

namespace {

const char* kThumbnailHelp = HOOP_MSG_NOOP(R"(usage: hoop thumbnail [-s SIZE] INPUT OUTPUT

Writes the thumbnail of the design INPUT (any format `hoop --help` lists, or EMB) as a PNG
file OUTPUT, as file managers call a thumbnailer: a stitch design is drawn in lines (the
finder's preview) on white, SIZE x SIZE pixels, in the thread colours of the .hsq file beside
it, else those the file names; an EMB design gives the picture it carries, scaled to SIZE.
The kind of file is taken from its first bytes (EMB files are compound files), then from its
extension, then from its content. INPUT may be a path or a file:// URI.

options:
  -s, --size SIZE  the largest side in pixels, 1 to 1024 (default 128)

exit status: 0 when OUTPUT was written; 1 when the design cannot be read, an EMB file
carries no picture, or OUTPUT cannot be written (OUTPUT is then left as it was);
2 on wrong usage.
)");

constexpr int kDefaultSize = 128;
constexpr int kMaxSize = 1024;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// Draws into the canvas until the pixel budget (DrawingBudget.h) is spent.
class BudgetSink : public DstPenSink
{
public:
    explicit BudgetSink(RgbImage& canvas)
        : canvas_(canvas)
    { }

    void line(int x0, int y0, int x1, int y1, std::uint32_t color) override
    {
        const std::uint64_t steps = static_cast<std::uint64_t>(
            std::max(std::llabs(std::int64_t{x1} - x0), std::llabs(std::int64_t{y1} - y0)));
        if (steps > budget_) {
            budget_ = 0;
            return;
        }
        budget_ -= steps;
        canvas_.drawLine(x0, y0, x1, y1, argbFromColorref(color));
    }

private:
    RgbImage& canvas_;
    std::uint64_t budget_ = kPixelBudget;
};

// A local file URI as the path it names; anything else (a path) as it is.
std::string localPath(const std::string& input)
{
    if (input.compare(0, 5, "file:") != 0) {
        return input;
    }
    return pathFromFileUri(input).value_or(input);
}

bool parseSize(const std::string& text, int& size)
{
    if (text.empty() || text.size() > 5
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    size = std::atoi(text.c_str());
    return size >= 1 && size <= kMaxSize;
}

Status dstThumbnail(const std::string& path, int size, RgbImage& picture)
{
    FileBytes file;
    if (Status s = FileBytes::open(path, file, kMaxDstFileSize); !s) {
        return s;
    }
    std::vector<std::uint32_t> colors;
    ReadSavedColors(path, colors); // a missing or damaged .hsq file leaves the default palette
    RgbImage canvas(size, size, kWhite);
    BudgetSink sink(canvas);
    TDstSummary summary;
    if (Status s = walkDstPreview(file.bytes(), size, size, colors, sink, summary); !s) {
        return s;
    }
    picture = std::move(canvas);
    return Status::ok();
}

// A design of any other format, read into the design model (its size bounded by the format's
// own limit before anything is allocated).
Status designThumbnail(const std::string& path, int size, RgbImage& picture)
{
    Tembs design;
    if (Status s = loadDesignFile(path, design); !s) {
        return s;
    }
    std::vector<std::uint32_t> colors;
    ReadSavedColors(path, colors); // a missing or damaged .hsq file leaves the file's colours
    RgbImage canvas(size, size, kWhite);
    BudgetSink sink(canvas);
    walkDesignPreview(design, size, size, colors, sink);
    picture = std::move(canvas);
    return Status::ok();
}

Status embThumbnail(const std::string& path, int size, RgbImage& picture)
{
    RgbImage carried;
    if (Status s = ReadEmbIconPicture(path, carried); !s) {
        return s;
    }
    if (carried.isNull()) {
        return Status::error(Status::Code::NotFound, msg("the design carries no preview picture"));
    }
    picture = scaleToFit(carried, size);
    return Status::ok();
}

// Whether the file is a regular file that starts as a compound file does (EMB). Reads the
// first eight bytes only; false when they cannot be read, so the DST reader says what is wrong.
bool isCompoundFile(const std::string& path)
{
    static constexpr unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info = {};
    unsigned char head[8] = {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const bool read = regular && ::pread(fd, head, sizeof head, 0) == sizeof head;
    ::close(fd);
    return read && std::equal(head, head + 8, kSignature);
}

std::string lowerExtension(const std::string& path)
{
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
        [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return ext;
}

} // namespace

int runThumbnail(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const ParsedArgs parsed = parseArgs(args, {{"--size", true, "-s"}});
    if (parsed.help) {
        out << msg(kThumbnailHelp);
        return kExitOk;
    }
    int size = kDefaultSize;
    if (parsed.error.empty() && parsed.has("--size") && !parseSize(*parsed.get("--size"), size)) {
        err << "hoop thumbnail: "
            << msg("the size must be a whole number from 1 to %1", {std::to_string(kMaxSize)})
            << "\n"
            << msg(kThumbnailHelp);
        return kExitUsage;
    }
    if (!parsed.error.empty() || parsed.operands.size() != 2) {
        err << "hoop thumbnail: "
            << (parsed.error.empty() ? msg("give one design and one output file") : parsed.error)
            << "\n"
            << msg(kThumbnailHelp);
        return kExitUsage;
    }
    const std::string input = localPath(parsed.operands[0]);
    const std::string& output = parsed.operands[1];
    RgbImage picture;
    const std::string ext = lowerExtension(input);
    const bool emb = isCompoundFile(input) || ext == ".emb";
    const Status s = emb ? embThumbnail(input, size, picture)
        : ext == ".dst"  ? dstThumbnail(input, size, picture)
                         : designThumbnail(input, size, picture);
    if (!s) {
        err << "hoop thumbnail: " << input << ": " << s.message << "\n";
        return kExitFailed;
    }
    // A thumbnail is a cache the file manager takes over at once: written atomically and
    // checked, without the folder's sync that would cost more than drawing it.
    if (Status s = writePngFile(picture, output, SaveDurability::Cache); !s) {
        err << "hoop thumbnail: " << s.message << "\n";
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace hoop::cli
