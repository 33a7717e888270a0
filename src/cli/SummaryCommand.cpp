// hoop summary FILE...: what the finder reads from design files of every format, one JSON object
// per line, and with --preview DIR the preview it shows, written as PNG files.
#include "cli/Args.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/SummaryRecord.h"
#include "finder/readers/DesignPreview.h"
#include "finder/readers/DstPreviewImage.h"
#include "finder/readers/DstSummary.h"
#include "finder/readers/EmbDesignInfo.h"
#include "finder/readers/EmbIcon.h"
#include "finder/readers/EmbSummaryInfo.h"
#include "formats/StitchFormat.h"
#include "image/PngFile.h"
#include "model/ColorFilePath.h"
#include "text/Messages.h"

#include <cctype>
#include <filesystem>
#include <ostream>
#include <vector>

namespace hoop::cli {

namespace {

// The preview size and the default code page are written out in this text, so a change of
// kDstPreviewSize or kDefaultCodePage has to be repeated here.
const char* kSummaryHelp
    = HOOP_MSG_NOOP(R"(usage: hoop summary [--preview DIR] [--codepage NAME] FILE...

Prints one JSON object per file, one per line, with what the finder reads from it:
  {"file", "type": "DST"|"EMB"|"PES"|..., "stitches", "colors", "width", "height"
   (millimetres), "sequins"}
and for EMB files also "title", "subject", "author", "keywords", "comments" and
"preview": [width, height] of the picture the file carries ([0, 0] when it has none).
An EMB stitch count that is not a count (the field holds 0xFF bytes) prints as null.
"type" is the format's short name in upper case (`hoop --help` lists them); the counts of a
format other than DST and EMB follow the viewer's rule: needle positions, colour sections
sewn, the size of the needle positions' extent.
A path that is not UTF-8 (a name in GBK) is written in "file" decoded from the code page,
and exactly in "file_bytes", percent-encoded as the path of a URI: letters, digits and
-._~!$&'()*+,;=:@/ as they are, every other byte as %XX ("%C4%E3" for the GBK bytes C4 E3).
A file that cannot be read still prints its zero record, with "error" saying why; a damaged
EMB summary or preview adds "summary_error" or "preview_error", a damaged .hsq file beside a
stitch file (with --preview) "colorfile_error", a preview that cannot be written
"preview_error". Each of these is also said on stderr and makes the exit status 1.

options:
  --preview DIR    also write each file's preview to DIR/<file name>.png: the finder's
                   196 x 196 line drawing of a stitch file (in the colours of the .hsq file
                   beside it, else of the file), the picture an EMB file carries
  --codepage NAME  code page of EMB summary texts and of file names that are not UTF-8
                   (default GBK)

exit status: 0 when every file was read, 1 when any problem was met, 2 on wrong usage.
)");

constexpr int kDstPreviewSize = 196;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// The result keeps its dot: "rose.dst" gives ".DST", and a name without an extension gives an
// empty string. The cast to unsigned char is needed because toupper is undefined for negative
// values, which bytes outside ASCII have where char is signed.
std::string upperExtension(const std::string& path)
{
    std::string ext = std::filesystem::path(path).extension().string();
    for (char& c : ext) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return ext;
}

// Records a problem both in the JSON (under `key`) and for stderr.
void report(JsonWriter& json, SummaryRecord& d, const char* key, const std::string& message)
{
    json.field(key, message);
    d.problems.push_back(message);
}

// Writes DIR/<file name>.png through SaveFile; the error text, or "".
std::string writePreview(const RgbImage& image, const std::string& dir, const std::string& file)
{
    // The design's own extension is kept, so rose.dst and rose.emb in one run give rose.dst.png
    // and rose.emb.png and do not overwrite each other.
    const std::string path
        = (std::filesystem::path(dir) / (std::filesystem::path(file).filename().string() + ".png"))
              .string();
    const Status status = writePngFile(image, path);
    return status ? std::string() : status.message;
}

std::string upperName(std::string_view name)
{
    std::string out(name);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

// A stitch file: DST through the finder's own DST reader, any other format (`format`, null
// for DST) through the design model.
SummaryRecord describeStitches(const std::string& path, const std::string& previewDir,
    const CodePage& codepage, const StitchFormat* format)
{
    SummaryRecord d;
    JsonWriter json;
    json.beginObject();
    writeFileField(json, path, codepage.name());
    json.field("type", format == nullptr ? std::string("DST") : upperName(format->name));
    TDstSummary s;
    DstPreviewOutcome outcome;
    RgbImage preview;
    // Without a preview folder only the summary is read. With one, a single drawing call fills
    // both the white canvas and the summary s, so the fields below are written the same way on
    // either path.
    if (previewDir.empty()) {
        outcome.file = format == nullptr ? ReadDstSummary(path, s) : readDesignSummary(path, s);
    } else {
        preview = RgbImage(kDstPreviewSize, kDstPreviewSize, kWhite);
        outcome = format == nullptr ? drawDstPreview(path, preview, true, s)
                                    : drawDesignPreview(path, preview, true, s);
    }
    // Written before the outcome is tested, so a file that could not be read still prints a record
    // with all its fields, followed by "error".
    json.field("stitches", s.stitches)
        .field("colors", s.colors)
        .field("width", s.width)
        .field("height", s.height)
        .field("sequins", s.sequins);
    if (!outcome.file) {
        report(json, d, "error", outcome.file.message);
    } else if (!previewDir.empty()) {
        // A colour file problem is reported but does not hold back the preview, which is still
        // written below. The Ignored code passes silently.
        if (!outcome.colors && outcome.colors.code != Status::Code::Ignored) {
            report(json, d, "colorfile_error",
                msg("%1: %2; the preview is drawn in the default colours",
                    {findColorFile(path).string(), outcome.colors.message}));
        }
        if (const std::string e = writePreview(preview, previewDir, path); !e.empty()) {
            report(json, d, "preview_error", e);
        }
    }
    json.endObject();
    d.json = json.text();
    return d;
}

// Reads the file in three steps: design data, summary texts, carried picture. Every field is
// written whatever they return; the problems are added after the fields.
SummaryRecord describeEmb(
    const std::string& path, const std::string& previewDir, const CodePage& codepage)
{
    SummaryRecord d;
    JsonWriter json;
    json.beginObject();
    writeFileField(json, path, codepage.name());
    json.field("type", "EMB");
    TEmbDesignInfo info;
    const Status status = ReadEmbDesignInfo(path, info);
    tbeizhuinfo texts;
    RgbImage picture;
    Status textStatus;
    Status pictureStatus;
    // The texts and the picture are tried only once the design data was read. Otherwise both
    // statuses and both results keep their initial values, and the record carries those.
    if (status) {
        textStatus = ReadEmbSummaryInfo(path, texts, codepage);
        pictureStatus = ReadEmbIconPicture(path, picture);
    }
    json.key("stitches");
    // An unknown count is printed as null, so that a reader of the JSON cannot take it for a real
    // number.
    if (embStitchesKnown(info)) {
        json.value(info.stitches);
    } else {
        json.value(nullptr);
    }
    // The division turns tenths of a millimetre into the millimetres the help promises: 1234
    // becomes 123.4. Dividing by 10.0 keeps the fraction.
    json.field("colors", info.colors)
        .field("width", info.width / 10.0)
        .field("height", info.height / 10.0)
        .field("sequins", 0)
        .field("title", texts.biaoti)
        .field("subject", texts.xiangmu)
        .field("author", texts.zuozhe)
        .field("keywords", texts.key)
        .field("comments", texts.beizhu);
    json.key("preview").beginArray().value(picture.width).value(picture.height).endArray();
    // A file without a summary or a preview is normal; one whose summary or preview is
    // damaged is not.
    if (!status) {
        report(json, d, "error", status.message);
    }
    if (!textStatus && textStatus.code != Status::Code::NotFound) {
        report(json, d, "summary_error", textStatus.message);
    }
    // The two sources of "preview_error", reading the picture and writing it, sit in exclusive
    // branches, so the key appears at most once in the object.
    if (!pictureStatus && pictureStatus.code != Status::Code::NotFound) {
        report(json, d, "preview_error", pictureStatus.message);
    } else if (status && !previewDir.empty() && !picture.isNull()) {
        if (const std::string e = writePreview(picture, previewDir, path); !e.empty()) {
            report(json, d, "preview_error", e);
        }
    }
    json.endObject();
    d.json = json.text();
    return d;
}

} // namespace

// Chooses the reader from the file name, ignoring the case of .dst and .emb. These two are tested
// before formatByFileName because each has its own reader; a null format tells describeStitches to
// use the DST one.
SummaryRecord describeDesignFile(
    const std::string& path, const std::string& previewDir, const CodePage& codepage)
{
    const std::string ext = upperExtension(path);
    if (ext == ".DST") {
        return describeStitches(path, previewDir, codepage, nullptr);
    }
    if (ext == ".EMB") {
        return describeEmb(path, previewDir, codepage);
    }
    if (const StitchFormat* format = formatByFileName(path)) {
        return describeStitches(path, previewDir, codepage, format);
    }
    // An unrecognised name still gets a line with the common fields, so the output keeps one
    // object per operand. The entry in problems makes the exit status 1.
    SummaryRecord d;
    JsonWriter json;
    json.beginObject();
    writeFileField(json, path, codepage.name());
    json.field("type", "")
        .field("stitches", 0)
        .field("colors", 0)
        .field("width", 0.0)
        .field("height", 0.0)
        .field("sequins", 0);
    report(json, d, "error", msg("not a design file of a format read (see hoop --help)"));
    json.endObject();
    d.json = json.text();
    return d;
}

int runSummary(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const ParsedArgs parsed = parseArgs(args, {{"--preview", true}, {"--codepage", true}});
    if (parsed.help) {
        out << msg(kSummaryHelp);
        return kExitOk;
    }
    if (!parsed.error.empty()) {
        err << "hoop summary: " << parsed.error << "\n" << msg(kSummaryHelp);
        return kExitUsage;
    }
    if (parsed.operands.empty()) {
        err << "hoop summary: " << msg("no file given") << "\n" << msg(kSummaryHelp);
        return kExitUsage;
    }
    const std::string codepageName = parsed.get("--codepage").value_or(kDefaultCodePage);
    const CodePage codepage(codepageName);
    // Only a name given by the user is checked, so a default that cannot be opened does not stop
    // the run here.
    if (parsed.has("--codepage") && !codepage.valid()) { // the default is opened when used
        err << "hoop summary: " << msg("unknown code page '%1'", {codepageName}) << "\n";
        return kExitUsage;
    }
    // An empty string means "no preview" to the describe functions.
    const std::string previewDir = parsed.get("--preview").value_or("");
    if (parsed.has("--preview")) {
        std::error_code ec;
        std::filesystem::create_directories(previewDir, ec);
        // An explicitly empty folder name is refused, since further on it would look the same as
        // leaving the option out. The error from create_directories is not consulted: an existing
        // folder is fine, and the is_directory test decides.
        if (previewDir.empty() || !std::filesystem::is_directory(previewDir, ec)) {
            err << "hoop summary: " << msg("cannot use '%1' as the preview folder", {previewDir})
                << "\n";
            return kExitUsage;
        }
    }
    int status = kExitOk;
    for (const std::string& path : parsed.operands) {
        // Each file is handled on its own: its line goes to out, its problems go to err with the
        // path in front, and the loop continues with the next one.
        const SummaryRecord d = describeDesignFile(path, previewDir, codepage);
        out << d.json << "\n";
        for (const std::string& problem : d.problems) {
            err << "hoop summary: " << msg("%1: %2", {path, problem}) << "\n";
        }
        if (!d.problems.empty()) {
            status = kExitFailed;
        }
    }
    // The flush has to come before the test of out: a write error, such as a full disk, may show
    // only when buffered text is pushed out. It then gives status 1 even if every file was read.
    out.flush();
    if (!out) {
        err << "hoop summary: " << msg("cannot write the output") << "\n";
        return kExitFailed;
    }
    return status;
}

} // namespace hoop::cli
