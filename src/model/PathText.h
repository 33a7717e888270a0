// Paths are bytes. File names reach the programs from the file system, the command line, the
// single-instance socket and drops exactly as the system that made them wrote them, and shops
// receive designs named in a legacy code page (GBK). The programs keep every path as bytes to
// every open and turn it into text only to show it (pathText), or into ASCII where a text
// format must carry it exactly (percent-encoding, file URIs).
#pragma once

#include "model/CodePage.h"

#include <optional>
#include <string>
#include <string_view>

namespace hoop {

// The path as people read it, UTF-8: each '/'-separated part that is valid UTF-8 stays as it
// is, any other part is decoded from `codepage` (bytes the code page lacks become U+FFFD). A
// name that happens to be valid UTF-8 reads as UTF-8.
std::string pathText(std::string_view path, const CodePage& codepage);

// The same with the code page named; a converter is opened only when some part needs one.
std::string pathText(std::string_view path, const std::string& codepage = kDefaultCodePage);

// Percent-encoding of path bytes as in the path of a URI (RFC 3986): ASCII letters and digits
// and "-._~!$&'()*+,;=:@/" stay, every other byte becomes %XX (upper-case hexadecimal). The
// result is ASCII and decodes (percentDecode) to the same bytes.
std::string percentEncodePath(std::string_view path);

// Undoes percent-encoding; nullopt when a '%' is not followed by two hexadecimal digits.
std::optional<std::string> percentDecode(std::string_view text);

// The file URI of an absolute path: "file://" + percentEncodePath(path).
std::string fileUri(std::string_view absolutePath);

// The path a local file URI names ("file:///p", "file://localhost/p" or "file:/p"); nullopt
// for anything else (another host, a query or fragment, a bad escape, no absolute path).
std::optional<std::string> pathFromFileUri(std::string_view uri);

} // namespace hoop
