#pragma once
// Font faces made straight from font files, for a host without the system's font lookup (the browser
// build has no font configuration): "DejaVu Sans" bold is DejaVuSans-Bold.ttf in the font folder. The
// renderer sets hinting and antialiasing itself, so these faces draw exactly what the looked-up ones do.
#include <cairo.h>

#include <string>

namespace tav {

/// The folder the font files are read from ("/fonts" unless set).
void setFontFileFolder(std::string folder);

/// A new reference to a face of `family` from its file; a family without a file of its own gets DejaVu
/// Sans's, italic is slanted by cairo. Null, with one log line, when no file can be read.
cairo_font_face_t* fontFileFace(const std::string& family, bool bold, bool italic);

} // namespace tav
