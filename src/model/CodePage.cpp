#include "model/CodePage.h"

#include <cerrno>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

namespace hoop {

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

iconv_t openConverter(const std::string& to, const std::string& from)
{
    return ::iconv_open(to.c_str(), from.c_str());
}

// Runs a converter over the whole input. On an invalid or incomplete sequence it appends
// `replacement`, skips one input byte and goes on; `firstInvalid` (when given) gets where the
// first replacement went in the output, npos when there was none.
std::string convert(void* handle, std::string_view in, std::string_view replacement,
    std::size_t* firstInvalid = nullptr)
{
    if (firstInvalid != nullptr) {
        *firstInvalid = std::string::npos;
    }
    auto cd = static_cast<iconv_t>(handle);
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr); // reset shift state
    std::string out;
    out.reserve(in.size() * 2 + 4);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char buffer[256];
    while (srcLeft > 0) {
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        const std::size_t r = ::iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (r == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) {
                continue;
            }
            // EILSEQ or EINVAL: one bad byte; replace it and resynchronise after it.
            if (firstInvalid != nullptr && *firstInvalid == std::string::npos) {
                *firstInvalid = out.size();
            }
            out.append(replacement);
            ++src;
            --srcLeft;
        }
    }
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    ::iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    return out;
}

} // namespace

std::string localeCodePage()
{
    locale_t user = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr)) {
        return "UTF-8";
    }
    std::string name = nl_langinfo_l(CODESET, user);
    freelocale(user);
    if (name.empty() || name == "ANSI_X3.4-1968" || name == "ASCII" || name == "US-ASCII") {
        return "UTF-8";
    }
    return name;
}

CodePage::CodePage(std::string name)
    : name_(std::move(name))
{ }

bool CodePage::valid() const
{
    std::call_once(opened_, [this] { open(); });
    return valid_;
}

void CodePage::open() const
{
    iconv_t to = openConverter("UTF-8", name_);
    iconv_t from = openConverter(name_ + "//TRANSLIT", "UTF-8");
    valid_ = to != kNoConverter && from != kNoConverter;
    if (!valid_) {
        if (to != kNoConverter) {
            ::iconv_close(to);
        }
        if (from != kNoConverter) {
            ::iconv_close(from);
        }
        to = openConverter("UTF-8", "ISO-8859-1");
        from = openConverter("ISO-8859-1//TRANSLIT", "UTF-8");
    }
    toUtf8_ = to == kNoConverter ? nullptr : static_cast<void*>(to);
    fromUtf8_ = from == kNoConverter ? nullptr : static_cast<void*>(from);
}

CodePage::~CodePage()
{
    if (toUtf8_ != nullptr) {
        ::iconv_close(static_cast<iconv_t>(toUtf8_));
    }
    if (fromUtf8_ != nullptr) {
        ::iconv_close(static_cast<iconv_t>(fromUtf8_));
    }
}

std::string CodePage::toUtf8(std::string_view bytes, std::size_t* firstInvalid) const
{
    std::call_once(opened_, [this] { open(); });
    if (toUtf8_ == nullptr) {
        if (firstInvalid != nullptr) {
            *firstInvalid = std::string::npos;
        }
        return std::string(bytes);
    }
    const std::lock_guard lock(converting_);
    return convert(toUtf8_, bytes, "\xEF\xBF\xBD", firstInvalid);
}

std::string CodePage::fromUtf8(std::string_view utf8) const
{
    std::call_once(opened_, [this] { open(); });
    if (fromUtf8_ == nullptr) {
        return std::string(utf8);
    }
    const std::lock_guard lock(converting_);
    return convert(fromUtf8_, utf8, "?");
}

} // namespace hoop
