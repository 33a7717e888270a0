// The readers of every stitch format, one file each, for the table in FormatTable.cpp. Each
// reads a whole file's bytes into a pattern (model/StitchPattern.h) and returns why it could
// not; each checks every count and offset against the bytes it has (formats/ByteCursor.h) and
// bounds what it allocates by them. docs/FORMATS.md gives each format's bad-input policy.
#pragma once

#include "model/Status.h"
#include "model/StitchPattern.h"

#include <cstdint>
#include <span>
#include <string>

namespace hoop {

class Tembs;

Status readDstPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readExpPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readPesPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readPecPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readJefPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readJpxPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readSewPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readXxxPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);

// Commercial machines' formats, mostly fixed-size records.
Status readU01Pattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readDsbPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readBarudanDatPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readSunstarDatPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readDszPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readFxyPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readZxyPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readTbfPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readTapPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readExyPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readToyota10oPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readToyota100Pattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readKsmPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readMitPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readStxPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);

// Content tests of the formats above that can be told by their first bytes (at least
// kFormatHeadSize of them when the file is that long).
bool looksLikeU01(std::span<const std::uint8_t> head);
bool looksLikeDsb(std::span<const std::uint8_t> head);
bool looksLikeDsz(std::span<const std::uint8_t> head);
bool looksLikeSunstarDat(std::span<const std::uint8_t> head);
bool looksLikeTbf(std::span<const std::uint8_t> head);
bool looksLikeStx(std::span<const std::uint8_t> head);

// Husqvarna Viking and Pfaff.
Status readVp3Pattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readHusPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readVipPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readShvPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readPcsPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readPcdPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readPcqPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readPcmPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);

// The design model of a HUS or VIP file, its sections unpacked once (the model walks the
// records twice); the same model as readHusPattern or readVipPattern and
// Tembs::loadfrompattern give.
Status loadHusModel(std::span<const std::uint8_t> bytes, const std::string& name, Tembs& out);
Status loadVipModel(std::span<const std::uint8_t> bytes, const std::string& name, Tembs& out);

// Whether a file starts as a HUS file does (either of its two magic numbers).
bool isHusHeader(std::span<const std::uint8_t> head);
// Whether a file starts as a PCS file does: version '2', a PCS hoop, 16 colours.
bool isPcsHeader(std::span<const std::uint8_t> head);

// The most stitches a HUS or VIP file may hold per byte of it. Its sections are packed: the
// published samples hold 0.7 and 5 stitches a byte, a machine-perfect satin column of 20,000
// stitches about 180. A header counting more is refused before anything is unpacked, so no
// packed stream can make a reader use more memory than this allows.
inline constexpr std::uint32_t kHusRecordsPerByte = 256;

// Brother's PEC relatives and the commercial and home formats with one documented reader each.
Status readPhbPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readPhcPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readCsdPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readInbPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readEmdPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readMaxPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readNewPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readSpxPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readStcPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);
Status readBroPattern(std::span<const std::uint8_t> bytes, StitchPattern& out);

} // namespace hoop
