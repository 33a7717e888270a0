#include "cli/Commands.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    return hoop::cli::runHoop(
        std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
