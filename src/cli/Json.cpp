#include "cli/Json.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace hoop::cli {

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not valid.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + len > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            return 0;
        }
        cp = cp << 6 | (cc & 0x3F);
    }
    const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (overlong || surrogate || cp > 0x10FFFF) {
        return 0;
    }
    return len;
}

} // namespace

void appendJsonString(std::string& out, std::string_view text)
{
    static const char* hex = "0123456789abcdef";
    out.push_back('"');
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
            ++i;
        } else if (c < 0x20) {
            switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out.push_back(hex[c >> 4]);
                out.push_back(hex[c & 15]);
            }
            ++i;
        } else {
            const std::size_t len = utf8SequenceLength(text, i);
            if (len == 0) {
                out += "\\ufffd";
                ++i;
            } else {
                out.append(text.substr(i, len));
                i += len;
            }
        }
    }
    out.push_back('"');
}

void JsonWriter::separate()
{
    if (out_.size() >= kChunk) {
        flush();
    }
    if (needComma_) {
        out_ += ", ";
    }
    needComma_ = true;
}

void JsonWriter::flush()
{
    if (sink_ != nullptr && !out_.empty()) {
        sink_->write(out_.data(), static_cast<std::streamsize>(out_.size()));
        out_.clear();
    }
}

JsonWriter& JsonWriter::beginObject()
{
    separate();
    out_.push_back('{');
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::endObject()
{
    out_.push_back('}');
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::beginArray()
{
    separate();
    out_.push_back('[');
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::endArray()
{
    out_.push_back(']');
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name)
{
    separate();
    appendJsonString(out_, name);
    out_ += ": ";
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text)
{
    separate();
    appendJsonString(out_, text);
    return *this;
}

JsonWriter& JsonWriter::value(bool b)
{
    separate();
    out_ += b ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(std::int64_t n)
{
    separate();
    out_ += std::to_string(n);
    return *this;
}

template <typename F> static void appendNumber(std::string& out, F f)
{
    if (!std::isfinite(f)) {
        out += "null";
        return;
    }
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, f);
    out.append(buffer, r.ptr);
}

JsonWriter& JsonWriter::value(std::nullptr_t)
{
    separate();
    out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::value(float f)
{
    separate();
    appendNumber(out_, f);
    return *this;
}

JsonWriter& JsonWriter::value(double d)
{
    separate();
    appendNumber(out_, d);
    return *this;
}

} // namespace hoop::cli
