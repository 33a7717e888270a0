// hoop summary FILE...: what the finder reads from DST and EMB files, one JSON object per line,
// and with --preview DIR the preview it shows, written as PNG files.
#include "cli/Args.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "finder/preview/DrawDstPreview.h"
#include "finder/preview/EmbIconImage.h"
#include "finder/readers/DstSummary.h"
#include "finder/readers/EmbDesignInfo.h"
#include "finder/readers/EmbSummaryInfo.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include <filesystem>
#include <ostream>

namespace hoop::cli {

namespace {

const char* kSummaryHelp = R"(usage: hoop summary [--preview DIR] [--codepage NAME] FILE...

Prints one JSON object per file, one per line, with what the finder reads from it:
  {"file", "type": "DST"|"EMB", "stitches", "colors", "width", "height" (millimetres),
   "sequins"}
and for EMB files also "title", "subject", "author", "keywords", "comments" and
"preview": [width, height] of the picture the file carries ([0, 0] when it has none).
A file that cannot be read still prints its zero record, with "error" saying why.

options:
  --preview DIR    also write each file's preview to DIR/<file name>.png: the finder's
                   196 x 196 line drawing of a DST file (in the colours of the .hsq file beside
                   it), the picture an EMB file carries
  --codepage NAME  code page of EMB summary texts (default GBK)

exit status: 0 when every file was read, 1 when any failed, 2 on wrong usage.
)";

constexpr int kDstPreviewSize = 196;

std::string upperExtension(const std::string& path)
{
    std::string ext = std::filesystem::path(path).extension().string();
    for (char& c : ext) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return ext;
}

// Writes a PNG through a temporary file renamed into place; the error text, or "".
std::string writePng(const QImage& image, const std::string& dir, const std::string& file)
{
    const QString path = QDir(QFile::decodeName(QByteArray::fromStdString(dir)))
                             .filePath(QFile::decodeName(QByteArray::fromStdString(
                                           std::filesystem::path(file).filename().string()))
                                 + QStringLiteral(".png"));
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, "PNG") || !out.commit()) {
        return "cannot write " + QFile::encodeName(path).toStdString() + ": "
            + out.errorString().toStdString();
    }
    return {};
}

struct Described
{
    std::string json;
    bool ok = true;
};

Described describeDst(const std::string& path, const std::string& previewDir)
{
    JsonWriter json;
    json.beginObject().field("file", path).field("type", "DST");
    TDstSummary s;
    Status status;
    QImage preview(kDstPreviewSize, kDstPreviewSize, QImage::Format_RGB32);
    preview.fill(Qt::white);
    if (previewDir.empty()) {
        status = ReadDstSummary(path, s);
    } else {
        QPainter painter(&preview);
        status = DrawDstPreview(path, painter, kDstPreviewSize, kDstPreviewSize, true, s).file;
    }
    json.field("stitches", s.stitches)
        .field("colors", s.colors)
        .field("width", s.width)
        .field("height", s.height)
        .field("sequins", s.sequins);
    Described d;
    if (!status) {
        json.field("error", status.message);
        d.ok = false;
    } else if (!previewDir.empty()) {
        if (const std::string e = writePng(preview, previewDir, path); !e.empty()) {
            json.field("preview_error", e);
            d.ok = false;
        }
    }
    json.endObject();
    d.json = json.text();
    return d;
}

Described describeEmb(
    const std::string& path, const std::string& previewDir, const CodePage& codepage)
{
    JsonWriter json;
    json.beginObject().field("file", path).field("type", "EMB");
    TEmbDesignInfo info;
    const Status status = ReadEmbDesignInfo(path, info);
    tbeizhuinfo texts;
    QImage picture;
    if (status) {
        ReadEmbSummaryInfo(path, texts, codepage);
        ReadEmbIcon(path, picture);
    }
    json.field("stitches", info.stitches)
        .field("colors", info.colors)
        .field("width", info.width / 10.0)
        .field("height", info.height / 10.0)
        .field("sequins", 0)
        .field("title", texts.biaoti)
        .field("subject", texts.xiangmu)
        .field("author", texts.zuozhe)
        .field("keywords", texts.key)
        .field("comments", texts.beizhu);
    json.key("preview").beginArray().value(picture.width()).value(picture.height()).endArray();
    Described d;
    if (!status) {
        json.field("error", status.message);
        d.ok = false;
    } else if (!previewDir.empty() && !picture.isNull()) {
        if (const std::string e = writePng(picture, previewDir, path); !e.empty()) {
            json.field("preview_error", e);
            d.ok = false;
        }
    }
    json.endObject();
    d.json = json.text();
    return d;
}

Described describe(const std::string& path, const std::string& previewDir, const CodePage& codepage)
{
    const std::string ext = upperExtension(path);
    if (ext == ".DST") {
        return describeDst(path, previewDir);
    }
    if (ext == ".EMB") {
        return describeEmb(path, previewDir, codepage);
    }
    JsonWriter json;
    json.beginObject()
        .field("file", path)
        .field("type", "")
        .field("stitches", 0)
        .field("colors", 0)
        .field("width", 0.0)
        .field("height", 0.0)
        .field("sequins", 0)
        .field("error", "not a .dst or .emb file")
        .endObject();
    return {json.text(), false};
}

} // namespace

int runSummary(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const ParsedArgs parsed = parseArgs(args, {{"--preview", true}, {"--codepage", true}});
    if (parsed.help) {
        out << kSummaryHelp;
        return kExitOk;
    }
    if (!parsed.error.empty()) {
        err << "hoop summary: " << parsed.error << "\n" << kSummaryHelp;
        return kExitUsage;
    }
    if (parsed.operands.empty()) {
        err << "hoop summary: no file given\n" << kSummaryHelp;
        return kExitUsage;
    }
    const std::string codepageName = parsed.get("--codepage").value_or(kDefaultCodePage);
    const CodePage codepage(codepageName);
    if (!codepage.valid()) {
        err << "hoop summary: unknown code page '" << codepageName << "'\n";
        return kExitUsage;
    }
    const std::string previewDir = parsed.get("--preview").value_or("");
    if (parsed.has("--preview")) {
        std::error_code ec;
        std::filesystem::create_directories(previewDir, ec);
        if (previewDir.empty() || !std::filesystem::is_directory(previewDir, ec)) {
            err << "hoop summary: cannot use '" << previewDir << "' as the preview folder\n";
            return kExitUsage;
        }
    }
    int status = kExitOk;
    for (const std::string& path : parsed.operands) {
        const Described d = describe(path, previewDir, codepage);
        out << d.json << "\n";
        if (!d.ok) {
            status = kExitFailed;
        }
    }
    out.flush();
    return status;
}

} // namespace hoop::cli
