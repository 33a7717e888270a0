#include "settings/core/WebAddress.h"

#include "settings/core/AsciiText.h"

namespace hoop {

bool isWebAddress(std::string_view address)
{
    for (const char c : address) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F || c == '\\') {
            return false;
        }
    }
    std::string_view rest;
    for (const std::string_view scheme :
        {std::string_view("http://"), std::string_view("https://")}) {
        if (address.size() >= scheme.size()
            && ascii::equalsNoCase(address.substr(0, scheme.size()), scheme)) {
            rest = address.substr(scheme.size());
        }
    }
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    // The host part, without any user name before '@', must name something.
    const auto at = host.rfind('@');
    const std::string_view name = at == std::string_view::npos ? host : host.substr(at + 1);
    return !name.empty() && name.front() != ':' && name.front() != '.';
}

} // namespace hoop
