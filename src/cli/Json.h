// A small writer of one-line JSON objects for the command-line tool's output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace hoop::cli {

// Builds JSON text; the caller opens and closes objects and arrays in order and the writer
// places the commas. Strings are escaped; bytes that are not valid UTF-8 become U+FFFD.
// Floats are written in their shortest exact form (a float keeps all of its about 7
// significant digits); numbers that are not finite are written as null.
// Made with a sink, the writer hands its text to the stream in pieces of about kChunk bytes as
// it goes (so a design of millions of blocks needs no text of that size in memory); flush()
// writes the rest. Made without one, the whole text stays in text().
class JsonWriter
{
public:
    static constexpr std::size_t kChunk = 64 * 1024;

    JsonWriter() = default;
    explicit JsonWriter(std::ostream& sink)
        : sink_(&sink)
    { }

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(bool b);
    JsonWriter& value(std::int64_t n);
    JsonWriter& value(int n) { return value(static_cast<std::int64_t>(n)); }
    JsonWriter& value(std::uint32_t n) { return value(static_cast<std::int64_t>(n)); }
    JsonWriter& value(float f);
    JsonWriter& value(double d);
    JsonWriter& value(std::nullptr_t);

    template <typename T> JsonWriter& field(std::string_view name, const T& v)
    {
        return key(name).value(v);
    }

    const std::string& text() const { return out_; }

    // Hands the text not yet written to the sink (nothing without one).
    void flush();

private:
    void separate();

    std::ostream* sink_ = nullptr;
    std::string out_;
    bool needComma_ = false;
};

// Appends `text` as a quoted JSON string.
void appendJsonString(std::string& out, std::string_view text);

// Writes a file's path as the "file" field: the path as people read it (pathText: parts that
// are not UTF-8 decoded from `codepage`). A path that is not UTF-8 also gets "file_bytes", its
// exact bytes percent-encoded as a URI path (percentEncodePath), so a program reading the
// JSON can still open the file.
void writeFileField(JsonWriter& json, std::string_view path, const std::string& codepage);

} // namespace hoop::cli
