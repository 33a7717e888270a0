// hoop render: the high-resolution simulation picture of designs, as the viewer's save
// command makes it, on a machine with or without a display.
#include "cli/Args.h"
#include "cli/DrawCommands.h"
#include "cli/GuiApplication.h"
#include "formats/DesignFile.h"
#include "model/FileBytes.h"
#include "render/SimulationSave.h"
#include "settings/core/AppPaths.h"
#include "settings/core/IniFile.h"
#include "settings/core/IniValues.h"
#include "text/Messages.h"

#include <QGuiApplication>

#include <charconv>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>

namespace hoop::cli {

namespace {

namespace fs = std::filesystem;

// The largest --size: pictures of about 200 MB of pixels in each of the drawing buffer, the
// read-back and the image.
constexpr int kMaxSize = 8192;

// The range 1 to 8192 is spelled out in this text and does not follow kMaxSize, so the two have to
// be changed together.
const char* kRenderHelp = HOOP_MSG_NOOP(R"(usage: hoop render [--size N] DESIGN OUT.jpg
       hoop render [--size N] -o DIR DESIGN...

Saves the high-resolution simulation picture of a design (any format `hoop --help` lists) as
JPEG (quality 100), as the viewer's "save high-definition simulation picture" does: the design
drawn at 8 times its actual size, fitted so that its larger side is at most 3000 pixels, the
thread colours of the file (or of the .hsq file beside the design), the background and sequin
colours of config.ini ([general] backcolor, [sequin] sequincolor) and its credit lines
([render] credit1..credit3). Needs no display.

options:
  --size N   largest side in pixels instead of 3000 (1 to 8192)
  -o DIR     write one picture per design into DIR, named after the design (DIR is created)

exit status: 0 when every picture was written, 1 when any failed, 2 on wrong usage.
)");

// The settings the picture takes from config.ini, with the viewer's defaults.
struct RenderSettings
{
    // These initialisers are what a picture gets whenever config.ini gives nothing usable:
    // readSettings returns the object as constructed, and readColor leaves a member as it finds
    // it.
    std::uint32_t backcolor = config::kViewBackColor;
    std::uint32_t sequincolor = config::kViewSequinColor;
    CreditLines credits;
    std::string codepage = config::kCodePage.fallback;
};

// Leaves target as it was when the key is empty or does not parse, so the caller must have put the
// default there first. Only a value that does not parse is reported; neither case stops the
// command.
void readColor(const IniFile& ini, const config::Key& key, std::uint32_t& target, std::ostream& err)
{
    const std::string text = ini.read(key);
    if (text.empty()) {
        return;
    }
    if (const auto color = parseIniColor(text)) {
        target = *color;
    } else {
        err << "hoop render: "
            << msg("config.ini: [%1] %2 = %3 is not a colour; the default is used",
                   {key.section, key.name, quoteIniValue(text)})
            << "\n";
    }
}

// Cannot fail: a problem is said on err and the pictures are still made. Trouble with the paths or
// with loading the file gives the complete set of defaults, while a bad colour costs only that one
// colour.
RenderSettings readSettings(std::ostream& err)
{
    RenderSettings settings;
    const AppPaths paths = AppPaths::fromEnvironment();
    if (!paths.problem().empty()) {
        err << "hoop render: " << msg("%1 The defaults are used.", {paths.problem()}) << "\n";
        return settings;
    }
    const std::string path = paths.configFile();
    IniFile ini;
    // A missing config.ini is normal and gives the defaults without a word. Testing for it before
    // the load keeps it apart from a file that exists but cannot be loaded, which is reported
    // below.
    if (!fileExists(path)) {
        return settings;
    }
    if (const Status status = IniFile::load(path, ini); !status) {
        err << "hoop render: " << msg("%1: %2; defaults are used", {path, status.message}) << "\n";
        return settings;
    }
    readColor(ini, config::kBackColor, settings.backcolor, err);
    readColor(ini, config::kSequinColor, settings.sequincolor, err);
    settings.credits
        = {ini.read(config::kCredit1), ini.read(config::kCredit2), ini.read(config::kCredit3)};
    settings.codepage = ini.readOr(config::kCodePage);
    return settings;
}

// Returns false when no picture was written, after saying why on err. A damaged colour file is
// only a warning: the picture is still made and the result stays true.
bool renderOne(const std::string& design, const std::string& output, int cap,
    const RenderSettings& settings, std::ostream& out, std::ostream& err)
{
    // This read supplies the status, the colour-file warning and the colour list. The save request
    // further down is given the path and those colours, not the design read here.
    const DesignFile file = readDesignFile(design, settings.codepage);
    if (!file.status) {
        err << "hoop render: " << design << ": "
            << (file.status.code == Status::Code::Ignored ? msg("not a design of a format read")
                                                          : file.status.message)
            << "\n";
        return false;
    }
    if (file.colorFileDamaged()) {
        err << "hoop render: "
            << msg("%1: %2; the default colours are used",
                   {file.colorFile.string(), file.colorStatus.message})
            << "\n";
    }
    SimulationSaveRequest request;
    request.designPath = design;
    request.outputPath = output;
    request.backcolor = settings.backcolor;
    request.sequincolor = settings.sequincolor;
    // Dereferences file.design, so this has to stay behind the status check that returns early.
    request.colors = colorListOf(*file.design);
    request.credits = settings.credits;
    request.locale = QLocale::system();
    request.cap = cap;
    request.codepage = settings.codepage;
    const SimulationSaveResult result = saveSimulationPicture(request);
    if (!result.status) {
        err << "hoop render: " << design << ": " << result.status.message << "\n";
        return false;
    }
    // The cast drops the fraction: a scale of 8 prints 720 dpi, and a scale of 1.24 gives 111.6
    // and prints 111.
    out << output << ": " << result.imageWidth << " x " << result.imageHeight << " pixels, "
        << static_cast<int>(static_cast<double>(result.size.scale) * 90.0) << " dpi\n";
    return true;
}

// The whole text must be the number: "300px" stops before the end and is refused, as are an empty
// text, a leading space or a plus sign. A number too large for int sets ec, and "-5" parses but
// fails the range test.
std::optional<int> parseSize(const std::string& text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxSize) {
        return std::nullopt;
    }
    return value;
}

} // namespace

int runRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const ParsedArgs parsed = parseArgs(args, {{"--size", true}, {"--output", true, "-o"}});
    // Help is tested before the error, so a line that asks for help gets it with exit status 0
    // even if parsing also set an error.
    if (parsed.help) {
        out << msg(kRenderHelp);
        return kExitOk;
    }
    if (!parsed.error.empty()) {
        err << "hoop render: " << parsed.error << "\n" << msg(kRenderHelp);
        return kExitUsage;
    }
    int cap = kSaveSizeCap;
    if (const auto size = parsed.get("--size")) {
        const auto value = parseSize(*size);
        if (!value) {
            err << "hoop render: "
                << msg("--size takes a whole number from 1 to %1", {std::to_string(kMaxSize)})
                << "\n";
            return kExitUsage;
        }
        cap = *value;
    }
    // The list is complete before anything is drawn, so wrong usage returns without having written
    // a picture.
    std::vector<std::pair<std::string, std::string>> jobs; // design, picture
    if (const auto dir = parsed.get("--output")) {
        if (parsed.operands.empty()) {
            err << "hoop render: " << msg("no design given") << "\n" << msg(kRenderHelp);
            return kExitUsage;
        }
        std::error_code ec;
        fs::create_directories(*dir, ec);
        // The outcome of create_directories is not looked at; what counts is whether a folder
        // stands there afterwards. A regular file of that name fails here, with status 1 rather
        // than the usage status.
        if (!fs::is_directory(*dir, ec)) {
            err << "hoop render: " << msg("cannot create the folder %1", {*dir}) << "\n";
            return kExitFailed;
        }
        for (const std::string& design : parsed.operands) {
            // stem() drops only the last extension: "a.b.dst" becomes "a.b.jpg". Designs such as
            // x/rose.dst and y/rose.emb both become rose.jpg, which the loop below has to catch.
            const std::string name = fs::path(design).stem().string() + ".jpg";
            jobs.emplace_back(design, (fs::path(*dir) / name).string());
        }
    } else if (parsed.operands.size() == 2) {
        jobs.emplace_back(parsed.operands[0], parsed.operands[1]);
    } else {
        err << "hoop render: " << msg("give one design and one picture, or -o DIR and designs")
            << "\n"
            << msg(kRenderHelp);
        return kExitUsage;
    }

    // Comes after every argument check, so help and usage errors return without it. The result is
    // held in a local to last until the final picture is done.
    const auto app = ensureGuiApplication();
    const RenderSettings settings = readSettings(err);
    int status = kExitOk;
    std::set<std::string> written;
    for (const auto& [design, picture] : jobs) {
        // insert gives false for a path already in the set. The first design in argument order
        // keeps the name, and a later one is skipped instead of overwriting its picture.
        if (!written.insert(picture).second) {
            err << "hoop render: "
                << msg("%1: another design of the same name was already saved as %2; skipped",
                       {design, picture})
                << "\n";
            status = kExitFailed;
            continue;
        }
        // A failed design only marks the exit status; the remaining ones are still rendered.
        if (!renderOne(design, picture, cap, settings, out, err)) {
            status = kExitFailed;
        }
    }
    out.flush();
    return status;
}

} // namespace hoop::cli
