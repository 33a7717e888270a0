// Conversion between UTF-8 and a legacy "ANSI" code page (GBK by default), through iconv.
// Colour-sequence files and EMB summaries hold their texts in such a code page.
#pragma once

#include <string>
#include <string_view>

namespace hoop {

// The code page used when no setting names another: Simplified Chinese (Windows code page 936).
inline constexpr const char* kDefaultCodePage = "GBK";

class CodePage {
public:
    // `name` is an iconv name ("GBK", "CP1252", "UTF-8"). An unknown name falls back to
    // ISO-8859-1, which maps every byte to a character, and valid() reports false.
    explicit CodePage(std::string name = kDefaultCodePage);
    ~CodePage();
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    bool valid() const { return valid_; }
    const std::string& name() const { return name_; }

    // Bytes in this code page to UTF-8; a byte sequence that is not valid in the code page
    // becomes U+FFFD and the conversion goes on after it.
    std::string toUtf8(std::string_view bytes) const;

    // UTF-8 to this code page; characters the code page lacks become '?'.
    std::string fromUtf8(std::string_view utf8) const;

private:
    std::string name_;
    bool valid_ = false;
    void* toUtf8_ = nullptr; // iconv_t
    void* fromUtf8_ = nullptr;
};

} // namespace hoop
