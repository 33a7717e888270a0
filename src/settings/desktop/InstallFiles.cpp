// hoop-desktop-files PROGRAM_DIR DATA_DIR: writes the desktop files of an installed tree (the
// MIME package, the viewer's desktop entry, the icons, the thumbnailers and the properties
// entries) under DATA_DIR, naming the programs in PROGRAM_DIR. `cmake --install` runs it with
// the installed paths; it builds the same bytes the settings dialog writes for one user.
#include "settings/desktop/DesktopFiles.h"
#include "settings/desktop/FileBatch.h"

#include <iostream>

int main(int argc, char** argv)
{
    using namespace hoop::desktop;
    if (argc != 3) {
        std::cerr << "usage: hoop-desktop-files PROGRAM_DIR DATA_DIR\n";
        return 2;
    }
    const std::string programDir = argv[1];
    const std::string dataDir = argv[2];
    std::vector<DesktopFile> files = associationFiles(programDir);
    files.push_back(thumbnailerFile(programDir, DesignKind::Dst));
    files.push_back(thumbnailerFile(programDir, DesignKind::Emb));
    for (DesktopFile& file : propertiesFiles(programDir)) {
        files.push_back(std::move(file));
    }
    FileBatch batch;
    for (DesktopFile& file : files) {
        std::cout << "-- Installing: " << dataDir << "/" << file.relativePath << "\n";
        batch.write(dataDir + "/" + file.relativePath, std::move(file.contents), file.executable);
    }
    if (hoop::Status s = batch.apply(); !s) {
        std::cerr << "hoop-desktop-files: " << s.message << "\n";
        return 1;
    }
    return 0;
}
