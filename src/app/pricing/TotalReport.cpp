#include "app/pricing/TotalReport.h"

#include "app/pricing/ReportText.h"
#include "model/SizeText.h"

#include <string_view>

namespace hoop {

namespace {

constexpr std::size_t kRuleWidth = 95;
// Names and sizes are cut to this many display columns before they are padded.
constexpr std::size_t kCutColumns = 28;

class Lines
{
public:
    void add(const ReportCell& cell) { line_ += cell.bytes; }
    void add(std::string_view ascii) { line_ += ascii; }
    void end()
    {
        text_ += line_;
        text_ += "\r\n";
        line_.clear();
    }
    std::string take() { return std::move(text_); }

private:
    std::string line_;
    std::string text_;
};

std::string title(const std::string& folder, const ReportEncoder& encoder)
{
    const ReportCell path = encoder.encode(encoder.printableTextOf(folder));
    std::string line;
    if (path.chars < kRuleWidth && path.chars < 90) {
        line.assign((90 - path.chars) / 2, ' ');
    }
    return line + path.bytes;
}

} // namespace

std::string reportCodePageOf(const std::string& setting)
{
    return setting.empty() ? localeCodePage() : setting;
}

TotalReport makeTotalReport(const ReportRequest& request, const CodePage& codePage)
{
    return makeTotalReport(request, codePage, codePage);
}

TotalReport makeTotalReport(
    const ReportRequest& request, const CodePage& codePage, const CodePage& nameCodePage)
{
    const ReportEncoder encoder(codePage, nameCodePage);
    const std::string& dp = request.decimalPoint;
    const auto text = [&](std::string_view utf8) { return encoder.encode(utf8); };

    TotalReport report;
    Lines out;
    out.add(title(request.folder, encoder));
    out.end();
    out.end();
    out.add(padChars(text("编号"), 4));
    out.add(padChars(text("文件名"), 27));
    out.add(padChars(text("尺寸（mm）"), 16));
    out.add(padChars(text("针数"), 13));
    out.add(padChars(text("单价"), 13));
    out.add(padChars(text("金额"), 13));
    out.end();
    const std::string rule(kRuleWidth, '-');
    out.add(rule);
    out.end();

    double total = 0;
    std::size_t number = 0;
    for (const ReportDesign& design : request.designs) {
        ++number;
        out.add(padChars(text(std::to_string(number)), 6));
        out.add(padtext(encoder.encode(encoder.printableTextOf(design.name), kCutColumns), -15));
        if (!design.readable) {
            ++report.unreadable;
            out.add(padtext(encoder.encode(kUnreadableText, kCutColumns), -10));
            out.end();
            continue;
        }
        const PriceOutcome priced = priceDesign(request.options, design.stitches);
        if (priced.missing) {
            return {{}, priced.missing, 0, 0, 0};
        }
        const std::string size = sizeText(design.width, design.height, dp);
        out.add(padChars(encoder.encode(size, kCutColumns), 20));
        out.add(padChars(text(std::to_string(design.stitches)), 15));
        const std::optional<double>& unit = priced.price.unitPrice;
        out.add(padChars(text(unit ? formatGeneral(*unit, dp) : std::string("--")), 15));
        out.add(padChars(text(formatFixed2(priced.price.amount, dp)), 15));
        out.end();
        total += priced.price.amount;
        report.stitches += design.stitches;
    }

    out.add(rule);
    out.end();
    out.add(text("数量："));
    out.add(padChars(text(std::to_string(request.designs.size())), 42));
    out.add(padChars(text("总针数: " + std::to_string(report.stitches)), 30));
    out.add(text("汇总:"));
    out.add(text(formatFixed2(total, dp)));
    out.end();

    report.bytes = out.take();
    report.amount = total;
    return report;
}

} // namespace hoop
