#include "cli/Args.h"

#include "text/Messages.h"

namespace hoop::cli {

std::optional<std::string> ParsedArgs::get(const std::string& name) const
{
    const auto it = values.find(name);
    if (it == values.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::vector<std::string> ParsedArgs::all(const std::string& name) const
{
    std::vector<std::string> out;
    for (const auto& [option, value] : given) {
        if (option == name) {
            out.push_back(value);
        }
    }
    return out;
}

namespace {

void keep(ParsedArgs& parsed, const std::string& name, const std::string& value)
{
    parsed.values[name] = value;
    parsed.given.emplace_back(name, value);
}

} // namespace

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
            parsed.error = msg("unknown option %1", {name});
            return parsed;
        }
        if (!spec->takesValue) {
            if (inlineValue) {
                parsed.error = msg("option %1 takes no value", {spec->name});
                return parsed;
            }
            keep(parsed, spec->name, "");
        } else if (inlineValue) {
            keep(parsed, spec->name, *inlineValue);
        } else if (i + 1 < args.size()) {
            keep(parsed, spec->name, args[++i]);
        } else {
            parsed.error = msg("option %1 needs a value", {spec->name});
            return parsed;
        }
    }
    return parsed;
}

} // namespace hoop::cli
