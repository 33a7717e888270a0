#include "cli/Args.h"

namespace hoop::cli {

std::optional<std::string> ParsedArgs::get(const std::string& name) const
{
    const auto it = values.find(name);
    if (it == values.end()) {
        return std::nullopt;
    }
    return it->second;
}

ParsedArgs parseArgs(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs)
{
    ParsedArgs parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> inlineValue;
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& s : specs) {
            if (s.name == name || (!s.shortName.empty() && s.shortName == name)) {
                spec = &s;
            }
        }
        if (spec == nullptr) {
            parsed.error = "unknown option " + name;
            return parsed;
        }
        if (!spec->takesValue) {
            if (inlineValue) {
                parsed.error = "option " + spec->name + " takes no value";
                return parsed;
            }
            parsed.values[spec->name] = "";
        } else if (inlineValue) {
            parsed.values[spec->name] = *inlineValue;
        } else if (i + 1 < args.size()) {
            parsed.values[spec->name] = args[++i];
        } else {
            parsed.error = "option " + spec->name + " needs a value";
            return parsed;
        }
    }
    return parsed;
}

} // namespace hoop::cli
