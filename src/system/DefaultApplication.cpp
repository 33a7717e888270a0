#include "system/DefaultApplication.h"

#include "system/WaitedProcess.h"

#include <sstream>

namespace hoop {

namespace {

// `gio`'s answers are read in its own words, untranslated.
const std::vector<std::string> kUntranslated = {"LC_ALL=C"};

std::string trimmed(const std::string& text)
{
    const std::size_t begin = text.find_first_not_of(" \t\r");
    const std::size_t end = text.find_last_not_of(" \t\r");
    return begin == std::string::npos ? std::string() : text.substr(begin, end + 1 - begin);
}

} // namespace

DefaultApplication DefaultApplication::forType(const std::string& mimeType, int timeoutMs)
{
    DefaultApplication app;
    if (mimeType.empty()) {
        return app;
    }
    // The answer counts whatever gio's exit status (a tool may end with an error after saying
    // it, as a leak checker makes it); no answer line means it cannot tell.
    std::string output;
    static_cast<void>(runAndWait("gio", {"mime", mimeType}, timeoutMs, &output, kUntranslated));
    // "Default application for “TYPE”: NAME.desktop" or "No default applications for “TYPE”".
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Default application for ", 0) == 0) {
            const std::size_t colon = line.rfind(": ");
            if (colon != std::string::npos) {
                app.found_ = Found::Yes;
                app.desktopId_ = trimmed(line.substr(colon + 2));
            }
            return app;
        }
        if (line.rfind("No default applications for ", 0) == 0) {
            app.found_ = Found::No;
            return app;
        }
    }
    return app;
}

std::string DefaultApplication::typeOfFile(const std::string& path, int timeoutMs)
{
    std::string output;
    // "--" keeps a name that starts with '-' a file name.
    static_cast<void>(runAndWait("gio", {"info", "-a", "standard::content-type", "--", path},
        timeoutMs, &output, kUntranslated));
    const std::string key = "standard::content-type:";
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(key);
        if (at != std::string::npos) {
            return trimmed(line.substr(at + key.size()));
        }
    }
    return {};
}

std::string DefaultApplication::typeOfAddress(const std::string& address)
{
    const std::size_t colon = address.find(':');
    if (colon == std::string::npos || colon == 0) {
        return {};
    }
    std::string scheme = address.substr(0, colon);
    for (char& c : scheme) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') {
            return {};
        }
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return "x-scheme-handler/" + scheme;
}

} // namespace hoop
