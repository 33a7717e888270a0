// A group of file writes and removals that happens as a whole: each file is replaced
// atomically (model/SaveFile.h), and when one step fails, the files already changed get back
// the bytes they had (or go again when they were new), so a failure never leaves half of the
// group in place. Folders made on the way are left behind (empty ones harm nothing).
#pragma once

#include "model/Status.h"

#include <optional>
#include <string>
#include <vector>

namespace hoop::desktop {

class FileBatch
{
public:
    // Queues writing `contents` to `path` (parent folders made as needed); `executable` adds
    // the execute permission wherever the file may be read.
    void write(std::string path, std::string contents, bool executable = false);
    // Queues removing `path`; a file that is not there is no failure.
    void remove(std::string path);

    // Carries out the queued steps in order. On the first failure every step done is undone and
    // that failure returned.
    Status apply();

    // Undoes every step apply() carried out, the last first (best effort: a file that cannot be
    // put back is left as it is). For a failure met after apply(), such as a cache tool.
    void undo();

private:
    struct Step
    {
        std::string path;
        std::optional<std::string> contents; // none: remove
        bool executable = false;
    };
    struct Done
    {
        std::string path;
        std::optional<std::string> before; // none: the file was not there
        unsigned mode = 0; // its permissions then
    };

    std::vector<Step> steps_;
    std::vector<Done> done_;
};

} // namespace hoop::desktop
