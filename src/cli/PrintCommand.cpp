// hoop print: the design sheet of the print window as a one-page PDF, on a machine with or
// without a display, so job sheets for a whole folder can come from a script.
#include "cli/Args.h"
#include "cli/DrawCommands.h"
#include "cli/DrawingBudget.h"
#include "cli/GuiApplication.h"
#include "formats/DesignFile.h"
#include "model/PathText.h"
#include "print/CompanyLogo.h"
#include "print/PageSettings.h"
#include "print/SheetPdf.h"
#include "print/StitchCountText.h"
#include "settings/ConfigReader.h"
#include "settings/core/AppPaths.h"
#include "text/Messages.h"

#include <QFile>
#include <QGuiApplication>

#include <filesystem>
#include <ostream>

namespace hoop::cli {

namespace {

const char* kPrintHelp = HOOP_MSG_NOOP(R"(usage: hoop print DESIGN -o SHEET.pdf [OPTIONS]

Draws the design sheet of the viewer's print window (for a design of any format `hoop --help`
lists) into a one-page PDF: the company header, the design information, the text description,
the thread colours and the design as coloured stitch lines. The options default to those saved
in the print window (config.ini, section [printer]); the company details come from
[companyinfo] and the logo companylogo.bmp in the settings folder. The thread colours are those
of the file, or of the .hsq file beside the design. Needs no display.

options:
  -o, --output FILE       the PDF file to write
  --fit                   fit the design to the paper (shrunk when larger than 555 x 640)
  --actual                actual size (scale 1)
                          (default: fit when the design is larger than that, else actual size)
  --header, --no-header   the company header
  --info, --no-info       the design information
  --colors, --no-colors   the thread colour swatches
  --border, --no-border   the rule above the design
  --shading, --no-shading stitches drawn as shaded thread
  --marks, --no-marks     the first and last needle positions marked
  --text TEXT             the text description (a line break in TEXT starts a new line)
  --stitches N            the stitch count printed instead of the design's
  --paper NAME            A4 (the default), A3, A5, Letter or Legal

A design of more than 4000000 stitches is refused (no sheet could show them). A company logo
that cannot be read is left out and the reason is said on stderr.

exit status: 0 when the sheet was written, 1 when the design could not be read, had too many
stitches, or the sheet was not written (no PDF is left then), 2 on wrong usage.
)");

struct Switch
{
    const char* on;
    const char* off;
    bool PageOptions::*field;
};

constexpr Switch kSwitches[] = {
    {"--header", "--no-header", &PageOptions::companyInfo},
    {"--info", "--no-info", &PageOptions::designInfo},
    {"--colors", "--no-colors", &PageOptions::colours},
    {"--border", "--no-border", &PageOptions::border},
    {"--shading", "--no-shading", &PageOptions::shading},
    {"--marks", "--no-marks", &PageOptions::beginEnd},
};

std::vector<OptionSpec> printOptions()
{
    std::vector<OptionSpec> specs = {{"--output", true, "-o"}, {"--fit", false},
        {"--actual", false}, {"--text", true}, {"--stitches", true}, {"--paper", true}};
    for (const Switch& s : kSwitches) {
        specs.push_back({s.on, false});
        specs.push_back({s.off, false});
    }
    return specs;
}

std::optional<QPageSize> paperNamed(const std::string& name)
{
    const std::pair<const char*, QPageSize::PageSizeId> papers[]
        = {{"A4", QPageSize::A4}, {"A3", QPageSize::A3}, {"A5", QPageSize::A5},
            {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal}};
    for (const auto& [paperName, id] : papers) {
        if (QString::fromStdString(name).compare(QLatin1String(paperName), Qt::CaseInsensitive)
            == 0) {
            return QPageSize(id);
        }
    }
    return std::nullopt;
}

// What the settings folder gives: the [printer] options, the company details and the code
// page of colour names. A bad value is said and the defaults stand.
struct PrintSettings
{
    PageOptions options;
    CompanyInfo company;
    std::string codepage = kDefaultCodePage;
};

PrintSettings readSettings(std::ostream& err)
{
    PrintSettings settings;
    const AppPaths paths = AppPaths::fromEnvironment();
    if (!paths.problem().empty()) {
        err << "hoop print: " << msg("%1 The defaults are used.", {paths.problem()}) << "\n";
        return settings;
    }
    const ConfigReader config(paths.configFile());
    if (!config.loadError().isEmpty()) {
        err << "hoop print: "
            << msg("%1; the defaults are used", {config.loadError().toStdString()}) << "\n";
    }
    if (const QString problem = readPageOptions(config, settings.options); !problem.isEmpty()) {
        err << "hoop print: " << problem.toStdString() << "\n";
    }
    settings.company = readCompanyInfo(config, paths.userFile(kLogoFileName));
    if (!settings.company.logoProblem.isEmpty()) {
        err << "hoop print: " << settings.company.logoProblem.toStdString() << "\n";
    }
    if (const QString codepage = config.text(config::kCodePage); !codepage.isEmpty()) {
        settings.codepage = codepage.toStdString();
    }
    return settings;
}

} // namespace

int runPrint(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const ParsedArgs parsed = parseArgs(args, printOptions());
    if (parsed.help) {
        out << msg(kPrintHelp);
        return kExitOk;
    }
    auto usage = [&err](const std::string& why) {
        err << "hoop print: " << why << "\n" << msg(kPrintHelp);
        return kExitUsage;
    };
    if (!parsed.error.empty()) {
        return usage(parsed.error);
    }
    const auto output = parsed.get("--output");
    if (parsed.operands.size() != 1 || !output || output->empty()) {
        return usage(msg("give one design and -o SHEET.pdf"));
    }
    if (parsed.has("--fit") && parsed.has("--actual")) {
        return usage(msg("%1 and %2 cannot both be given", {"--fit", "--actual"}));
    }
    for (const Switch& s : kSwitches) {
        if (parsed.has(s.on) && parsed.has(s.off)) {
            return usage(msg("%1 and %2 cannot both be given", {s.on, s.off}));
        }
    }
    StitchCountInput stitches;
    if (const auto text = parsed.get("--stitches")) {
        stitches = parseStitchCount(QString::fromStdString(*text));
        if (stitches.kind != StitchCountInput::Kind::Number) {
            return usage(msg("--stitches takes a whole number from 0 to 2147483647"));
        }
    }
    const auto app = ensureGuiApplication();
    SheetFormat format;
    if (const auto paper = parsed.get("--paper")) {
        const auto size = paperNamed(*paper);
        if (!size) {
            return usage(msg("unknown paper %1 (A4, A3, A5, Letter, Legal)", {*paper}));
        }
        format.layout.setPageSize(*size);
    }

    PrintSettings settings = readSettings(err);
    const std::string& design = parsed.operands.front();
    DesignFile file = readDesignFile(design, settings.codepage);
    if (!file.status) {
        err << "hoop print: " << design << ": "
            << (file.status.code == Status::Code::Ignored ? msg("not a design of a format read")
                                                          : file.status.message)
            << "\n";
        return kExitFailed;
    }
    if (const auto stitches = static_cast<std::uint64_t>(file.design->stitchs());
        stitches > kSheetStitchBudget) {
        err << "hoop print: "
            << msg("%1: %2 stitches are more than a sheet can draw (at most %3)",
                   {design, std::to_string(stitches), std::to_string(kSheetStitchBudget)})
            << "\n";
        return kExitFailed;
    }
    if (file.colorFileDamaged()) {
        err << "hoop print: "
            << msg("%1: %2; the default colours are used",
                   {file.colorFile.string(), file.colorStatus.message})
            << "\n";
    }

    PageContent content;
    content.options = settings.options;
    for (const Switch& s : kSwitches) {
        if (parsed.has(s.on) || parsed.has(s.off)) {
            content.options.*s.field = parsed.has(s.on);
        }
    }
    content.options.sizing = parsed.has("--fit") ? PageSizing::FitPaper
        : parsed.has("--actual")                 ? PageSizing::RealSize
                                                 : initialSizing(*file.design, format.unitMm());
    content.company = std::move(settings.company);
    content.designName = QString::fromStdString(
        pathText(std::filesystem::path(design).stem().string(), settings.codepage));
    content.stitches
        = stitches.kind == StitchCountInput::Kind::Number ? stitches.value : file.design->stitchs();
    content.colors = colorListOf(*file.design);
    if (const auto text = parsed.get("--text")) {
        content.text = QString::fromStdString(*text).split(QLatin1Char('\n'));
    }
    format.title = content.designName;

    if (const Status s = writeSheetPdf(*file.design, content, format, *output); !s) {
        err << "hoop print: " << s.message << "\n";
        return kExitFailed;
    }
    out << *output << ": " << design << ", "
        << (content.options.sizing == PageSizing::FitPaper ? "fit to paper" : "actual size")
        << ", scale " << QString::number(file.design->scale(), 'f', 2).toStdString() << "\n";
    out.flush();
    return kExitOk;
}

} // namespace hoop::cli
