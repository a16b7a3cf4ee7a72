// The command line's --render-video: draws the frames of an animation and
// writes them as they are drawn, without a window.
#pragma once

#include <QString>
#include <atomic>
#include <functional>

#include "ui/cli/video_options.h"
#include "ui/export/animation_frames.h"

namespace orvalen {

// Draws settings' frames and writes them to path at fps frames a second,
// each frame as soon as it is drawn. progress(done, total) is called after
// each frame; when stop becomes true the export ends between two frames.
// Returns the reason it failed or was stopped (nothing is written then), or
// an empty string when path was written. Needs a QApplication.
QString exportAnimation(const AnimationSettings& settings, const QString& path, int fps,
                        const std::atomic<bool>& stop,
                        const std::function<void(int64_t done, int64_t total)>& progress);

// Carries out a RenderVideo request on the offscreen platform: progress on
// standard error when it is a terminal and not request.quiet; Ctrl+C
// (SIGINT) stops it. Returns 0; ExitUsageError after one line on standard
// error when the file cannot be written; 130 when stopped. Nothing is left
// of a file that is not finished. A VideoRenderer.
int renderVideoFile(const RenderVideo& request, int argc, char* argv[]);

}  // namespace orvalen
