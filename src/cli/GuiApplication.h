// The Qt application the drawing commands need for fonts and pictures, on a machine with or
// without a display (the offscreen platform).
#pragma once

#include <memory>

class QGuiApplication;

namespace hoop::cli {

// Makes a QGuiApplication on the offscreen platform unless one exists; keep the result alive
// while drawing. Qt's notes about the session (no runtime folder on a server) are dropped.
std::unique_ptr<QGuiApplication> ensureGuiApplication();

} // namespace hoop::cli
