// What the settings dialog's "常规" buttons do on a freedesktop desktop: make the viewer the
// program for DST (and EMB) files, and register or remove the thumbnailers and the file
// manager's "Design properties" entry. Each is one plain function that writes (or removes)
// files under the user's XDG folders and returns what happened; none opens a window, so the
// dialog shows the outcome and tests point the places at temporary folders.
#pragma once

#include <string>

namespace hoop::desktop {

// Where the functions look and write. Get the running user's with placesFromEnvironment().
struct DesktopPlaces
{
    std::string programDir; // folder holding hoopscope, hoopfind and hoop
    std::string dataHome; // $XDG_DATA_HOME, default ~/.local/share
    std::string configHome; // $XDG_CONFIG_HOME, default ~/.config
};

// The places of the running user: `programDir` as given, the XDG folders from the environment
// (relative or empty values fall back to their defaults under the home folder).
DesktopPlaces placesFromEnvironment(const std::string& programDir);

// The outcome of one button.
struct DesktopResult
{
    enum class Code {
        Ok,
        // The program the entry would run is not beside the viewer (the thumbnailer's `hoop`,
        // the properties window): nothing was written. The dialog shows its own message.
        ProgramMissing,
        // Something could not be written, removed or run; `error` says what. Whatever was
        // written before the failure has been taken back, so nothing is left half done.
        Failed,
        // This build cannot do it.
        Unavailable,
    };

    Code code = Code::Ok;
    std::string error; // a sentence for the window to show; empty when Ok

    bool ok() const { return code == Code::Ok; }
};

// The kinds of design file the thumbnailers draw.
enum class DesignKind { Dst, Emb };

// "关联dst格式": the MIME types, the viewer's .desktop entry and icons, and the viewer made the
// default program for DST files (put first in mimeapps.list's list for the type, the programs
// listed before kept after it; a mimeapps.list that is a link to a file not made yet gets that
// file). Doing it twice leaves what doing it once leaves.
DesktopResult associateDesignFiles(const DesktopPlaces& places);
// Takes the association back: the files written above are removed and the viewer taken out of
// the types' default list, so the programs listed before are the defaults again; every other
// line of mimeapps.list is kept.
DesktopResult unassociateDesignFiles(const DesktopPlaces& places);

// "注册dst缩略图" / "注册emb缩略图" and "卸载dst缩略图" / "卸载emb缩略图".
DesktopResult registerThumbnailer(const DesktopPlaces& places, DesignKind kind);
DesktopResult unregisterThumbnailer(const DesktopPlaces& places, DesignKind kind);

// "注册dst属性页" / "卸载dst属性页": the file managers' "Design properties" entry.
DesktopResult registerPropertiesEntry(const DesktopPlaces& places);
DesktopResult unregisterPropertiesEntry(const DesktopPlaces& places);

} // namespace hoop::desktop
