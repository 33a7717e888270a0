// Conversion between UTF-8 and a legacy "ANSI" code page (GBK by default), through iconv.
// Colour-sequence files and EMB summaries hold their texts in such a code page.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace hoop {

// The code page used when no setting names another: Simplified Chinese (Windows code page 936).
inline constexpr const char* kDefaultCodePage = "GBK";

// The character set of the user's locale (LC_ALL, LC_CTYPE, LANG) as iconv names it
// ("UTF-8", "GB18030", ...): what the user's own programs read. The C locale and a locale that
// cannot be had give "UTF-8", as ASCII cannot hold the texts of a Chinese program.
std::string localeCodePage();

// The converters are opened on first use (valid() included), once: a program that never meets
// a text in the code page never loads iconv's tables. Safe to use from several threads at once
// (a converter holds its shift state, so conversions take turns).
class CodePage
{
public:
    // `name` is an iconv name ("GBK", "CP1252", "UTF-8"). An unknown name falls back to
    // ISO-8859-1, which maps every byte to a character, and valid() reports false.
    explicit CodePage(std::string name = kDefaultCodePage);
    ~CodePage();
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    bool valid() const;
    const std::string& name() const { return name_; }

    // Bytes in this code page to UTF-8; a byte sequence that is not valid in the code page
    // becomes U+FFFD and the conversion goes on after it. With `firstInvalid`, that is set to
    // where the first such U+FFFD stands in the result (npos when every byte was valid).
    std::string toUtf8(std::string_view bytes, std::size_t* firstInvalid = nullptr) const;

    // UTF-8 to this code page; characters the code page lacks become '?'.
    std::string fromUtf8(std::string_view utf8) const;

private:
    void open() const;

    std::string name_;
    mutable std::once_flag opened_;
    mutable bool valid_ = false;
    mutable void* toUtf8_ = nullptr; // iconv_t
    mutable void* fromUtf8_ = nullptr;
    mutable std::mutex converting_;
};

} // namespace hoop
