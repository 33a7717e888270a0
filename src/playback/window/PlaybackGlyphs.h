// The symbols of the playback window's four buttons, painted in code: continue (a triangle),
// pause (two bars), halt (a square) and restart (a bar and a triangle pointing back).
#pragma once

#include <QIcon>

namespace hoop {

enum class PlaybackGlyph { Continue, Pause, Halt, Restart };

QIcon playbackIcon(PlaybackGlyph glyph);

} // namespace hoop
