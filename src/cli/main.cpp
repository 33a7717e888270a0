#include "cli/Commands.h"

#include "settings/core/AppPaths.h"
#include "settings/core/ProgramLanguage.h"
#include "text/Messages.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    // Messages in the user's language; config.ini is read for it only when one is said.
    hoop::setMessageLanguageSource(
        [] { return hoop::programLanguage(hoop::AppPaths::fromEnvironment().configFile()); });
    return hoop::cli::runHoop(
        std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
