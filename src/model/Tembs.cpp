/*
 * Changes a loaded design in place: its scale, its thread colours and its current colour position.
 * File input passes through a check first, then goes on as bytes: loadfromfile calls loadfromdata,
 * and loadcolorfile calls loadcolordata. The zoom operations end in Setscale, which keeps the
 * points, the bounding rectangle and the first and last point at one common scale. Thread changes
 * are written straight to Fblocks and matched by colour index, so one change can reach several
 * blocks.
 */
#include "model/Tembs.h"

#include "model/DstRecord.h"
#include "model/FileBytes.h"
#include "model/HsqFile.h"
#include "model/PathText.h"
#include "model/ThreadPalette.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace hoop {

namespace {

std::string upper(std::string s)
{
    // toupper is undefined for negative values, which a plain char can hold for non-ASCII bytes;
    // hence the unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(),
        [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Removes leading and trailing blanks and control characters (bytes up to 0x20).
std::string trimmed(const std::string& s)
{
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    const auto first = std::find_if_not(s.begin(), s.end(), isBlank);
    // base() is one past the last character kept. For all-blank text first is the end and last the
    // beginning, so the comparison below gives an empty string.
    const auto last = std::find_if_not(s.rbegin(), s.rend(), isBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

} // namespace

Tembs::Tembs()
{
    Fcolorlist.reserve(kDefaultPaletteSize);
    for (int i = 0; i < kDefaultPaletteSize; ++i) {
        Fcolorlist.push_back(std::to_string(defaultThreadColor(i)));
    }
}

Tembs::~Tembs() = default;

Status Tembs::loadfromfile(const std::string& filepath, const std::string& codepage)
{
    const std::filesystem::path path(filepath);
    // std::filesystem sees no extension in a name that is just ".dst", so such a file is Ignored
    // too.
    if (upper(path.extension().string()) != ".DST") {
        return Status::error(Status::Code::Ignored, "not a DST file (the name must end in .dst)");
    }
    FileBytes file;
    if (Status s = FileBytes::open(filepath, file, kMaxDstFileSize); !s) {
        return s;
    }
    return loadfromdata(file.bytes(), pathText(path.stem().string(), codepage));
}

void Tembs::Setscale(float x)
{
    if (!std::isfinite(x) || x <= 0) {
        return;
    }
    // Only a step leading further out is refused, so a single step may cross a limit: 9 x 1.2
    // gives 10.8, after which enlarging is refused but shrinking still works.
    if ((Fscale < kMinScale && x < 1) || (Fscale > kMaxScale && x > 1)) {
        return;
    }
    Fscale *= x;
    // This writes through the shared point arrays, so other holders of them see the new scale.
    // Blocks must not overlap in storage, or the common points would be multiplied twice.
    for (TGraphObject& block : Fblocks) {
        for (TPoint3F& p : block.PointList()) {
            p.X *= x;
            p.Y *= x;
        }
    }
    // Derived from the unscaled points each time, so the only rounding carried from step to step
    // is that of Fscale.
    Ffirstpoint1 = {Ffirstpoint.X * Fscale, Ffirstpoint.Y * Fscale};
    Flastpoint1 = {Flastpoint.X * Fscale, Flastpoint.Y * Fscale};
    Fdstrect.Left *= x;
    Fdstrect.Top *= x;
    Fdstrect.Right *= x;
    Fdstrect.Bottom *= x;
}

void Tembs::yibiyi()
{
    // The limits cannot refuse this step: below 0.1 the factor is above 1, and above 10 it is
    // below 1.
    Setscale(1 / Fscale);
}

void Tembs::chuangkou(float wid, float hei)
{
    if (!(std::isfinite(wid) && std::isfinite(hei) && wid > 0 && hei > 0)) {
        return;
    }
    const float w = Fdstrect.width();
    const float h = Fdstrect.height();
    if (!(w > 0 && h > 0)) {
        return;
    }
    // The tighter side sets the factor so that the other fits as well: 200 x 100 into 400 x 400
    // compares 0.25 with 0.5 and scales by 400 / 200 = 2.
    if (h / hei > w / wid) {
        Setscale(hei / h);
    } else {
        Setscale(wid / w);
    }
}

void Tembs::nextcolor()
{
    FColorindex = std::min(FColorindex + 1, Fcolorcount);
}

void Tembs::priorcolor()
{
    FColorindex = std::max(FColorindex - 1, 0);
}

void Tembs::setColorindex(int value)
{
    FColorindex = std::clamp(value, 0, Fcolorcount);
}

void Tembs::setcolorlist(const std::vector<std::string>& value)
{
    // The count is raised to 0 before the cast, since a negative int would turn into a huge size.
    const std::size_t n = std::min(
        {static_cast<std::size_t>(std::max(Fcolorcount, 0)), value.size(), Fcolorlist.size()});
    std::copy_n(value.begin(), n, Fcolorlist.begin());
}

void Tembs::setthreads(std::span<const std::uint32_t> colors, std::span<const std::string> names)
{
    for (TGraphObject& block : Fblocks) {
        const int k = block.Colorindex();
        // Blocks whose index lies past the end of colors keep their present thread.
        if (k < 0 || static_cast<std::size_t>(k) >= colors.size()) {
            continue;
        }
        const auto i = static_cast<std::size_t>(k);
        block.setColor(colors[i]);
        block.setcolorname(i < names.size() ? names[i] : std::string());
    }
}

void Tembs::setthread(int colorindex, std::uint32_t color, const std::string& name)
{
    for (TGraphObject& block : Fblocks) {
        if (block.Colorindex() == colorindex) {
            block.setColor(color);
            block.setcolorname(name);
        }
    }
}

Status Tembs::loadcolorfile(const std::string& filepath, const std::string& codepage)
{
    if (FObjectlist.empty()) {
        return Status::error(Status::Code::Ignored, "the design has no colour blocks");
    }
    FileBytes file;
    if (Status s = FileBytes::open(filepath, file, HsqFile::kMaxFileSize); !s) {
        return s;
    }
    return loadcolordata(file.bytes(), codepage);
}

Status Tembs::loadcolordata(std::span<const std::uint8_t> bytes, const std::string& codepage)
{
    if (FObjectlist.empty()) {
        return Status::error(Status::Code::Ignored, "the design has no colour blocks");
    }
    const HsqFile hsq(bytes);
    if (!hsq.valid()) {
        return Status::error(Status::Code::Ignored, "not a colour-sequence file");
    }
    const int n = std::min(hsq.count(), Fcolorcount);
    // Tested before the first write to the model. With 2 whole records where 5 are needed, the
    // message names record 3 of 5.
    if (n > hsq.available()) {
        return Status::error(Status::Code::Truncated,
            "colour-sequence file ends inside record " + std::to_string(hsq.available() + 1)
                + " of " + std::to_string(n));
    }
    // Without a record there is no chart name to take; n - 1 below would be -1.
    if (n == 0) {
        return Status::ok();
    }
    const CodePage cp(codepage);
    std::vector<std::uint32_t> colors(static_cast<std::size_t>(n));
    std::vector<std::string> names(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        colors[static_cast<std::size_t>(i)] = hsq.color(i);
    }
    // The last record used, not the last in the file: 12 records for 5 colours take the chart name
    // from the fifth.
    const HsqRecord last = hsq.record(n - 1);
    Fcolorcard = trimmed(cp.toUtf8(last.chartname));
    if (n == Fcolorcount) {
        for (int i = 0; i < n; ++i) {
            names[static_cast<std::size_t>(i)] = cp.toUtf8(hsq.record(i).threadname);
        }
        for (TGraphObject& block : Fblocks) {
            const int k = block.Colorindex();
            if (k >= 0 && k < n) {
                block.setColor(colors[static_cast<std::size_t>(k)]);
                block.setcolorname(names[static_cast<std::size_t>(k)]);
            }
        }
    }
    return Status::ok();
}

DesignSummary designSummary(const Tembs& design)
{
    // The values are matched by position, so their order must follow DesignSummary.
    return {
        design.stitchs(), design.colorcount(), design.width(), design.height(), design.sequins()};
}

} // namespace hoop
