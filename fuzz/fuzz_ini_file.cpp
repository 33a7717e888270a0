// config.ini text on arbitrary bytes: parsing, reading keys, setting a value with line breaks
// and writing the text again. The text written must read back to itself (no value ever turns
// into two lines), and the value set must read back as set, less blanks and line breaks.
#include "settings/core/AsciiText.h"
#include "settings/core/IniFile.h"
#include "settings/core/IniValues.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    hoop::IniFile ini = hoop::IniFile::fromText(bytes);
    (void)ini.value("general", "backcolor");
    (void)hoop::quoteIniValue(ini.read("general", "editor"));

    // The last bytes, up to 64, as a value: ASCII (a value in another encoding is the code
    // page's business), line breaks and all.
    std::string value(bytes.substr(size > 64 ? size - 64 : 0));
    for (char& c : value) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            c = '?';
        }
    }
    ini.set("hoopfind", "folder", value);
    const std::string text = ini.text();
    const hoop::IniFile again = hoop::IniFile::fromText(text);
    if (again.text() != text) {
        __builtin_trap();
    }
    const std::string expected(hoop::ascii::trim(hoop::oneLineIniValue(value)));
    if (again.value("hoopfind", "folder") != expected) {
        __builtin_trap();
    }
    return 0;
}
