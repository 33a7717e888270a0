// The design model: one embroidery design read from a DST file as an ordered list of colour
// blocks, with its counts, size, bounding rectangle, first and last point and current scale.
// Create one per owner (view, renderer, thumbnail, print page), then call loadfromfile.
//
// Units: model units relative to the design centre, y downwards. At scale 1 one model unit is
// 2.83465 DST units (0.283465 mm; 3.5278 units make a millimetre) and one screen pixel.
// Points are stored already multiplied by the scale, so drawing adds an offset and draws.
#pragma once

#include "model/CodePage.h"
#include "model/DesignSummary.h"
#include "model/Status.h"
#include "model/StitchPattern.h"
#include "model/TGraphlist.h"
#include "model/TPoint3F.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace hoop {

class Tembs
{
public:
    // The most memory a model holds at any moment while a DST file of `fileSize` bytes is read
    // into it (loadfromfile) and a colour file applied (loadcolorfile), whatever the records:
    // the file's bytes, a point per record, and at worst a block per two records, each with a
    // thread name. A file above kMaxDstFileSize (model/DstRecord.h) is refused before anything
    // is allocated.
    static std::uint64_t loadMemoryBound(std::uint64_t fileSize);
    // The same for loadfrompattern on a pattern of `records` records (the pattern itself not
    // counted): a point per record and at worst a block per two.
    static std::uint64_t patternMemoryBound(std::uint64_t records);

    // DST units per model unit at scale 1.
    static constexpr double kDstUnitsPerModelUnit = 2.83465;
    // Margin added to every side of the bounding rectangle, model units at scale 1.
    static constexpr float kRectMargin = 20.0f;
    // Scale limits: a step is refused when the scale is already past them in its direction.
    static constexpr float kMinScale = 0.1f;
    static constexpr float kMaxScale = 10.0f;

    Tembs();
    ~Tembs();
    Tembs(const Tembs&) = delete;
    Tembs& operator=(const Tembs&) = delete;

    // Reads a DST file and replaces the whole design; the scale becomes 1 and every colour is
    // shown. A path whose extension is not ".dst" (any case) is Ignored; a file larger than
    // kMaxDstFileSize (model/DstRecord.h) is refused before anything is allocated. On any failure
    // the model is left exactly as it was, scale included, and the Status says why. The file
    // name without its extension becomes dstfilename(), as text: decoded from `codepage` when it
    // is not UTF-8 (PathText.h).
    Status loadfromfile(
        const std::string& filepath, const std::string& codepage = kDefaultCodePage);

    // The same from bytes already in memory; `name` becomes dstfilename().
    Status loadfromdata(std::span<const std::uint8_t> bytes, const std::string& name);

    // Reads a design from the records of any stitch format (StitchPattern.h; the readers are in
    // src/formats) and replaces the whole design as loadfromdata does; `name` becomes
    // dstfilename(). One rule for every format's counts: stitchs() is the needle positions
    // (stitch and sequin records), colorcount() the colour sections that sew at least one
    // (numbered 0, 1, ... in sewing order; sections without a needle position are left out, so
    // a colour index always has blocks), sequins() the sequin records, and width(), height()
    // and dstrect() come from the extent of the needle positions. Each section takes the
    // pattern's thread for it, or the default palette's colour for its index when the pattern
    // names none. Blocks are cut as the DST reader cuts them: a block starts at a needle
    // position after a jump, trim, stop, colour change or the end, and its last point is the
    // record that closed it (a copy of its last needle position when the records just stop).
    // Sequin records are points of value 0x83 in a block marked issequin(); sequin-mode
    // switches are not points. Fails (the model unchanged) only on a pattern whose unit is
    // not a positive finite number.
    Status loadfrompattern(const StitchPattern& pattern, const std::string& name);
    // The same from a reader run twice instead of from its records: `read` fills the pattern it
    // is given, whose records go to the pattern's sink as they are written (StitchPattern.h),
    // and must give the same records both times (as a reader of the same bytes does). The
    // records are never all held at once, so a large design costs the model's points alone.
    // A failure of `read` is returned and the model stays as it was.
    Status loadfromreader(
        const std::function<Status(StitchPattern&)>& read, const std::string& name);

    // Applies a colour-sequence (.hsq) file: when it has a record for every colour index each
    // block takes its colour and thread name; with fewer records only the chart name changes.
    // A model without blocks, a file of 11 bytes or less, or a wrong magic is Ignored. A file
    // that ends inside a record that is needed is Truncated and nothing changes. Texts are
    // converted from `codepage` to UTF-8.
    Status loadcolorfile(
        const std::string& filepath, const std::string& codepage = kDefaultCodePage);
    Status loadcolordata(
        std::span<const std::uint8_t> bytes, const std::string& codepage = kDefaultCodePage);

    // Gives every block of colour index i (i < colors.size()) the thread colour colors[i] and
    // the thread name names[i], or an empty name where `names` is shorter.
    void setthreads(std::span<const std::uint32_t> colors, std::span<const std::string> names);
    // The same for the one colour index `colorindex`.
    void setthread(int colorindex, std::uint32_t color, const std::string& name);

    // Multiplies the scale by x. Refused when the scale is below 0.1 and x < 1, or above 10
    // and x > 1 (the test uses the scale before the step), and for x that is not a positive
    // finite number.
    void Setscale(float x);
    // Back to scale 1 ("one to one": actual size).
    void yibiyi();
    // Fits the bounding rectangle (margins included) into wid x hei ("window": fit to window).
    // Sizes that are not positive and finite are ignored.
    void chuangkou(float wid, float hei);
    // zoomin makes the design smaller (x 0.8) and zoomout larger (x 1.2): the names say the
    // opposite of what they do. The view's zoom commands call Setscale directly.
    void zoomin() { Setscale(0.8f); }
    void zoomout() { Setscale(1.2f); }

    // Colour stepping: the model's own position, 0 .. colorcount().
    void firstcolor() { FColorindex = 0; }
    void nextcolor();
    void priorcolor();
    void endcolor() { FColorindex = Fcolorcount; }
    int Colorindex() const { return FColorindex; }
    void setColorindex(int value);

    // The default thread palette as 156 decimal strings.
    const std::vector<std::string>& colorlist() const { return Fcolorlist; }
    // Copies entries 0 .. colorcount() - 1 of value over the same entries (as far as both
    // lists reach).
    void setcolorlist(const std::vector<std::string>& value);

    // The blocks in file order, and a second list of the same blocks (filled at each load).
    const TGraphlist& Graphlist() const { return FObjectlist; }
    const TGraphlist& Graphlistex() const { return FObjectlistex; }

    // Chart the colours come from: "default" after a load, or a colour-sequence file's chart name.
    const std::string& colorcard() const { return Fcolorcard; }
    int colorcount() const { return Fcolorcount; }
    int sequins() const { return Fsequins; }
    // DST records decoded: stitches, jumps and control records together.
    int stitchs() const { return Fstitchs; }
    // Bounding rectangle with a margin of 20 units per side, centred on the origin, scaled.
    const TRectF& dstrect() const { return Fdstrect; }
    // Size in millimetres, one decimal; not changed by scaling.
    double width() const { return Fwidth; }
    double height() const { return Fheight; }
    // First and last decoded record, at the current scale.
    TPointF firstpoint() const { return Ffirstpoint1; }
    TPointF lastpoint() const { return Flastpoint1; }
    float scale() const { return Fscale; }
    // The file name without folder and extension, as UTF-8 text (see loadfromfile).
    const std::string& dstfilename() const { return ffilename; }

private:
    struct Loaded;
    Status readdst(std::span<const std::uint8_t> bytes, Loaded& out) const;
    static Status readpattern(const std::function<Status(StitchPattern&)>& read, Loaded& out);
    void commit(Loaded&& loaded, const std::string& name);

    std::vector<std::string> Fcolorlist;
    std::vector<TGraphObject> Fblocks; // owns the blocks both lists refer to
    TGraphlist FObjectlist;
    TGraphlist FObjectlistex;
    std::string Fcolorcard;
    TRectF Fdstrect;
    double Fwidth = 0;
    double Fheight = 0;
    float Fscale = 1;
    int Fcolorcount = 0;
    int Fsequins = 0;
    int Fstitchs = 0;
    int FColorindex = 0;
    TPointF Ffirstpoint;
    TPointF Flastpoint;
    TPointF Ffirstpoint1;
    TPointF Flastpoint1;
    std::string ffilename;
};

// The design's summary as the viewer reads it: stitchs(), colorcount(), width(), height() and
// sequins().
DesignSummary designSummary(const Tembs& design);

} // namespace hoop
