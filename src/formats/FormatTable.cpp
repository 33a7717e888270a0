// The one table of stitch formats (StitchFormat.h). Content tests run in this order, so a
// format with a long, sure magic comes before one told by a short or loose test.
#include "formats/StitchFormat.h"
#include "formats/readers/Readers.h"

#include "model/DstRecord.h"
#include "model/Tembs.h"

namespace hoop {

namespace {

// A JEF header whose stitch offset is where a header of its colour count puts the stitches
// (116 bytes, then a colour index and a thread type for each colour), with a small hoop code and
// small palette indices: Janome's only sign. JEF+ files, which keep more before their
// stitches, are told by their name.
bool looksLikeJef(std::span<const std::uint8_t> head)
{
    constexpr std::size_t kHeader = 116;
    if (head.size() < kHeader) {
        return false;
    }
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(head[at]) | static_cast<std::uint32_t>(head[at + 1]) << 8
            | static_cast<std::uint32_t>(head[at + 2]) << 16
            | static_cast<std::uint32_t>(head[at + 3]) << 24;
    };
    const std::uint32_t colors = u32(24);
    if (colors < 1 || colors > 256 || u32(0) != kHeader + 8 * colors || u32(32) > 0xFF) {
        return false;
    }
    for (std::size_t at = kHeader; at < kHeader + 4 * colors && at + 4 <= head.size(); at += 4) {
        if (u32(at) > 0xFF) {
            return false;
        }
    }
    return true;
}

// A DST header with Barudan or ZSK records behind it is one of their look-alike formats.
bool looksLikeDst(std::span<const std::uint8_t> head)
{
    return !looksLikeDsb(head) && !looksLikeDsz(head);
}

Status loadDstModel(std::span<const std::uint8_t> bytes, const std::string& name, Tembs& out)
{
    return out.loadfromdata(bytes, name);
}

const StitchFormat kFormats[] = {
    // Commercial formats with a sure magic, before DST, whose "LA:" two of them share.
    {.name = "tbf",
        .title = "Tajima TBF",
        .extensions = "tbf",
        .mimeType = "application/x-tajima-tbf",
        .magic = {0x80, "LA:"},
        .test = looksLikeTbf,
        .read = readTbfPattern,
        .threads = ThreadSource::Rgb},
    {.name = "u01",
        .title = "Barudan U01",
        .extensions = "u01 u00",
        .mimeType = "application/x-barudan-u01",
        .magic = {0, "0000000000000000"},
        .test = looksLikeU01,
        .read = readU01Pattern},
    {.name = "dsb",
        .title = "Barudan DSB",
        .extensions = "dsb",
        .mimeType = "application/x-barudan-dsb",
        .magic = {0, "LA:"},
        .test = looksLikeDsb,
        .read = readDsbPattern},
    {.name = "dsz",
        .title = "ZSK DSZ",
        .extensions = "dsz",
        .mimeType = "application/x-zsk-dsz",
        .magic = {0, "LA:"},
        .test = looksLikeDsz,
        .read = readDszPattern},
    {.name = "stx",
        .title = "Data Stitch STX",
        .extensions = "stx",
        .mimeType = "application/x-datastitch-stx",
        .magic = {0, "STX"},
        .test = looksLikeStx,
        .read = readStxPattern},
    {.name = "dst",
        .title = "Tajima DST",
        .extensions = "dst",
        .mimeType = "application/x-tajima-dst",
        .magic = {0, "LA:"},
        .test = looksLikeDst,
        .read = readDstPattern,
        .threads = ThreadSource::None,
        .loadModel = loadDstModel,
        .modelMemoryBound = Tembs::loadMemoryBound},
    {.name = "pes",
        .title = "Brother PES",
        .extensions = "pes",
        .mimeType = "application/x-brother-pes",
        .magic = {0, "#PES"},
        .read = readPesPattern,
        .threads = ThreadSource::Palette},
    {.name = "pec",
        .title = "Brother PEC",
        .extensions = "pec",
        .mimeType = "application/x-brother-pec",
        .magic = {0, "#PEC0001"},
        .read = readPecPattern,
        .threads = ThreadSource::Palette},
    {.name = "jef",
        .title = "Janome JEF",
        .extensions = "jef sow",
        .mimeType = "application/x-janome-jef",
        .test = looksLikeJef,
        .read = readJefPattern,
        .threads = ThreadSource::Palette},
    {.name = "jpx",
        .title = "Janome JPX",
        .extensions = "jpx",
        .mimeType = "application/x-janome-jpx",
        .read = readJpxPattern,
        .threads = ThreadSource::None},
    {.name = "sew",
        .title = "Janome SEW",
        .extensions = "sew",
        .mimeType = "application/x-janome-sew",
        .read = readSewPattern,
        .threads = ThreadSource::Palette},
    {.name = "xxx",
        .title = "Singer XXX",
        .extensions = "xxx",
        .mimeType = "application/x-singer-xxx",
        .read = readXxxPattern,
        .threads = ThreadSource::Rgb},
    {.name = "exp",
        .title = "Melco EXP",
        .extensions = "exp",
        .mimeType = "application/x-melco-exp",
        .read = readExpPattern,
        .threads = ThreadSource::None},
    {.name = "vp3",
        .title = "Husqvarna Viking / Pfaff VP3",
        .extensions = "vp3",
        .mimeType = "application/x-husqvarna-vp3",
        .magic = {0, std::string_view("%vsm%\0", 6)},
        .read = readVp3Pattern,
        .threads = ThreadSource::Rgb},
    {.name = "hus",
        .title = "Husqvarna Viking HUS",
        .extensions = "hus",
        .mimeType = "application/x-husqvarna-hus",
        .test = isHusHeader,
        .read = readHusPattern,
        .threads = ThreadSource::Palette,
        .recordsPerByte = kHusRecordsPerByte,
        .loadModel = loadHusModel},
    {.name = "vip",
        .title = "Pfaff VIP",
        .extensions = "vip",
        .mimeType = "application/x-pfaff-vip",
        .magic = {0, "\x5D\xFC\x90\x01"},
        .read = readVipPattern,
        .threads = ThreadSource::Rgb,
        .recordsPerByte = kHusRecordsPerByte,
        .loadModel = loadVipModel},
    {.name = "shv",
        .title = "Husqvarna Viking SHV",
        .extensions = "shv",
        .mimeType = "application/x-husqvarna-shv",
        .magic = {0,
            "Embroidery disk created using software licensed from Viking Sewing Machines AB, "
            "Sweden"},
        .read = readShvPattern,
        .threads = ThreadSource::Palette},
    {.name = "pcs",
        .title = "Pfaff PCS",
        .extensions = "pcs",
        .mimeType = "application/x-pfaff-pcs",
        .test = isPcsHeader,
        .read = readPcsPattern,
        .threads = ThreadSource::Rgb},
    {.name = "pcd",
        .title = "Pfaff PCD",
        .extensions = "pcd",
        .mimeType = "application/x-pfaff-pcd",
        .read = readPcdPattern,
        .threads = ThreadSource::Rgb},
    {.name = "pcq",
        .title = "Pfaff PCQ",
        .extensions = "pcq",
        .mimeType = "application/x-pfaff-pcq",
        .read = readPcqPattern,
        .threads = ThreadSource::Rgb},
    {.name = "pcm",
        .title = "Pfaff PCM (Macintosh)",
        .extensions = "pcm",
        .mimeType = "application/x-pfaff-pcm",
        .read = readPcmPattern,
        .threads = ThreadSource::Palette},
    // Commercial formats without a sure magic: read by their name. Barudan DAT comes before
    // Sunstar DAT, which shares its extension and is told from it by its content.
    {.name = "barudan-dat",
        .title = "Barudan DAT",
        .extensions = "dat",
        .mimeType = "application/x-barudan-dat",
        .read = readBarudanDatPattern},
    {.name = "sunstar-dat",
        .title = "Sunstar DAT",
        .extensions = "dat",
        .mimeType = "application/x-sunstar-dat",
        .test = looksLikeSunstarDat,
        .read = readSunstarDatPattern},
    {.name = "10o",
        .title = "Toyota 10O",
        .extensions = "10o",
        .mimeType = "application/x-toyota-10o",
        .read = readToyota10oPattern},
    {.name = "100",
        .title = "Toyota 100",
        .extensions = "100",
        .mimeType = "application/x-toyota-100",
        .read = readToyota100Pattern},
    {.name = "tap",
        .title = "Happy TAP",
        .extensions = "tap",
        .mimeType = "application/x-happy-tap",
        .read = readTapPattern},
    {.name = "ksm",
        .title = "Pfaff KSM",
        .extensions = "ksm",
        .mimeType = "application/x-pfaff-ksm",
        .read = readKsmPattern},
    {.name = "exy",
        .title = "Eltac EXY",
        .extensions = "exy",
        .mimeType = "application/x-fortron-exy",
        .read = readExyPattern},
    {.name = "fxy",
        .title = "Fortron FXY",
        .extensions = "fxy",
        .mimeType = "application/x-fortron-fxy",
        .read = readFxyPattern},
    {.name = "zxy",
        .title = "ZSK ZXY",
        .extensions = "zxy",
        .mimeType = "application/x-zsk-zxy",
        .read = readZxyPattern},
    {.name = "mit",
        .title = "Mitsubishi MIT",
        .extensions = "mit",
        .mimeType = "application/x-mitsubishi-mit",
        .read = readMitPattern},

    // Brother's PEC relatives and the commercial and home formats with one documented reader
    // each (docs/FORMATS.md); only PHB has a magic.
    {.name = "phb",
        .title = "Brother PHB",
        .extensions = "phb",
        .mimeType = "application/x-brother-phb",
        .magic = {0, "#PHB"},
        .read = readPhbPattern,
        .threads = ThreadSource::Palette},
    {.name = "phc",
        .title = "Brother PHC",
        .extensions = "phc",
        .mimeType = "application/x-brother-phc",
        .read = readPhcPattern,
        .threads = ThreadSource::Palette},
    {.name = "csd",
        .title = "Singer CSD",
        .extensions = "csd",
        .mimeType = "application/x-singer-csd",
        .read = readCsdPattern,
        .threads = ThreadSource::Rgb},
    {.name = "inb",
        .title = "Inbro INB",
        .extensions = "inb",
        .mimeType = "application/x-inbro-inb",
        .read = readInbPattern,
        .threads = ThreadSource::None},
    {.name = "emd",
        .title = "Elna EMD",
        .extensions = "emd",
        .mimeType = "application/x-elna-emd",
        .read = readEmdPattern,
        .threads = ThreadSource::None},
    {.name = "max",
        .title = "Pfaff MAX",
        .extensions = "max",
        .mimeType = "application/x-pfaff-max",
        .read = readMaxPattern,
        .threads = ThreadSource::None},
    {.name = "new",
        .title = "Ameco NEW",
        .extensions = "new",
        .mimeType = "application/x-ameco-new",
        .read = readNewPattern,
        .threads = ThreadSource::None},
    {.name = "spx",
        .title = "Pfaff SPX",
        .extensions = "spx",
        .mimeType = "application/x-pfaff-spx",
        .read = readSpxPattern,
        .threads = ThreadSource::None},
    {.name = "stc",
        .title = "Gunold STC",
        .extensions = "stc",
        .mimeType = "application/x-gunold-stc",
        .read = readStcPattern,
        .threads = ThreadSource::None},
    {.name = "bro",
        .title = "Bits & Volts BRO",
        .extensions = "bro",
        .mimeType = "application/x-bitsandvolts-bro",
        .read = readBroPattern,
        .threads = ThreadSource::None},
};

} // namespace

std::span<const StitchFormat> stitchFormats()
{
    return kFormats;
}

} // namespace hoop
