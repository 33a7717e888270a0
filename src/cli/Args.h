// Parsing of a subcommand's arguments: long options (with or without a value) and operands.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hoop::cli {

struct OptionSpec
{
    std::string name; // "--codepage"
    bool takesValue = false;
    std::string shortName = {}; // "-o", optional
};

struct ParsedArgs
{
    std::vector<std::string> operands;
    std::map<std::string, std::string> values; // option name -> value ("" for flags)
    bool help = false;
    std::string error; // non-empty when the arguments are wrong

    // Every option given, in order (an option given more than once is here each time).
    std::vector<std::pair<std::string, std::string>> given;

    bool has(const std::string& name) const { return values.count(name) != 0; }
    std::optional<std::string> get(const std::string& name) const;
    // Each value given for the option, in order.
    std::vector<std::string> all(const std::string& name) const;
};

// Parses args against specs. "--help"/"-h" set help; "--" ends the options; "--name=value"
// and "--name value" are both accepted; an unknown option or a missing value sets error.
ParsedArgs parseArgs(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs);

// Exit statuses of the tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // some file could not be read or written
inline constexpr int kExitUsage = 2;

} // namespace hoop::cli
