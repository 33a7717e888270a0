/*
 * Reads the window's start values in a fixed order and stops at the first one that does not parse,
 * keeping those read before it.
 */
#include "settings/StartupConfig.h"

#include "settings/ConfigReader.h"

namespace hoop {

StartupConfig loadconfig(const std::string& configPath, const QLocale& locale)
{
    StartupConfig out;
    const ConfigReader reader(configPath, locale);
    if (!reader.exists()) {
        out.error = reader.loadError();
        return out;
    }
    out.present = true;
    out.editor = reader.text(config::kEditor);

    // Each step either stores its value or stops the reading at its key.
    const auto colour = [&](const config::Key& key, std::optional<std::uint32_t>& into) {
        const auto v = reader.colour(key);
        into = v.value;
        out.error = v.error;
        return !v.failed();
    };
    const auto size = [&](const config::Key& key, std::optional<float>& into) {
        const auto v = reader.number(key);
        if (v.value) {
            into = static_cast<float>(*v.value);
        }
        out.error = v.error;
        return !v.failed();
    };
    // The && chain does the stopping. An absent key counts as success, so reading goes on; a bad
    // sequincolor leaves backcolor as read, skips both sizes, and its error stays because no later
    // step overwrites it.
    colour(config::kBackColor, out.backcolor) && colour(config::kSequinColor, out.sequincolor)
        && size(config::kSequinSize1, out.sequinsizeD)
        && size(config::kSequinSize2, out.sequinsizeX);
    return out;
}

} // namespace hoop
