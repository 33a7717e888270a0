#include "model/PathText.h"

#include "model/AsciiCase.h"
#include "model/Utf8.h"

#include <memory>

namespace hoop {

namespace {

constexpr std::string_view kFileScheme = "file:";

bool keptInUriPath(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return std::string_view("-._~!$&'()*+,;=:@/").find(static_cast<char>(c))
        != std::string_view::npos;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The path with each '/'-separated part that is not valid UTF-8 replaced by part(bytes).
template <class Part> std::string mapParts(std::string_view path, Part part)
{
    std::string out;
    out.reserve(path.size());
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        const std::string_view piece = path.substr(start, slash - start);
        if (isValidUtf8(piece)) {
            out.append(piece);
        } else {
            out.append(part(piece));
        }
        if (slash == std::string_view::npos) {
            return out;
        }
        out.push_back('/');
        start = slash + 1;
    }
}

} // namespace

std::string pathText(std::string_view path, const CodePage& codepage)
{
    return mapParts(path, [&codepage](std::string_view part) { return codepage.toUtf8(part); });
}

std::string pathText(std::string_view path, const std::string& codepage)
{
    if (isValidUtf8(path)) {
        return std::string(path);
    }
    std::unique_ptr<CodePage> converter;
    return mapParts(path, [&](std::string_view part) {
        if (!converter) {
            converter = std::make_unique<CodePage>(codepage);
        }
        return converter->toUtf8(part);
    });
}

std::string percentEncodePath(std::string_view path)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        if (keptInUriPath(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::optional<std::string> percentDecode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>(high << 4 | low));
        i += 2;
    }
    return out;
}

std::string fileUri(std::string_view absolutePath)
{
    return "file://" + percentEncodePath(absolutePath);
}

std::optional<std::string> pathFromFileUri(std::string_view uri)
{
    if (!ascii::equalsNoCase(uri.substr(0, kFileScheme.size()), kFileScheme)) {
        return std::nullopt;
    }
    std::string_view rest = uri.substr(kFileScheme.size());
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && host != "localhost") {
            return std::nullopt;
        }
        rest.remove_prefix(slash);
    }
    if (rest.empty() || rest.front() != '/' || rest.find_first_of("?#") != std::string_view::npos) {
        return std::nullopt;
    }
    return percentDecode(rest);
}

} // namespace hoop
