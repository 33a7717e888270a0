#include "cli/Json.h"

#include "model/PathText.h"
#include "model/Utf8.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace hoop::cli {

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

void writeFileField(JsonWriter& json, std::string_view path, const std::string& codepage)
{
    if (isValidUtf8(path)) {
        json.field("file", path);
        return;
    }
    json.field("file", pathText(path, codepage)).field("file_bytes", percentEncodePath(path));
}

} // namespace hoop::cli
