// The scene's picture outside the window: its file name, writing it to a
// file, and drawing it for the command line without a window.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

#include "ui/command_line.h"

namespace orvalen {

// The name offered for the picture of the instant julianDay (UT), to the
// minute: "orvalen-2011-11-17-0000.png".
QString suggestedPictureName(double julianDay);

// Writes picture to path whole or not at all (through a temporary file in
// the same folder, renamed over path at the end): JPEG when the name ends in
// .jpg or .jpeg, PNG when it ends in .png, any case. Returns the reason when
// nothing was written (an unknown ending, a folder that cannot be written, a
// full disk), or an empty string.
QString writePicture(const QImage& picture, const QString& path);

// The scene panel's picture (ScenePanel::picture) for request's settings, as
// the window shows them after start-up (English planet names, the window's
// font), the date fields filled from nowUtc when request names no date.
// Needs a QApplication; shows no window.
QImage renderScenePicture(const RenderScene& request, const QDateTime& nowUtc);

// The command line's --render: makes an application on the offscreen
// platform, draws the picture for the present minute or the date asked for
// and writes it. Returns 0, or ExitUsageError after one line on standard
// error when the file cannot be written. A SceneRenderer.
int renderSceneFile(const RenderScene& request, int argc, char* argv[]);

}  // namespace orvalen
