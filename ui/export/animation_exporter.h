// Saving an animation from the window: the frames drawn one per turn of the
// event loop, so that the window and its clock go on between two frames,
// and encoded or compressed on the writer's own thread meanwhile.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "ui/export/animation_frames.h"

namespace orvalen {

class AnimationWriter;

class AnimationExporter : public QObject {
  Q_OBJECT

 public:
  // An export of settings' frames to path (its ending chooses the format,
  // as openAnimationWriter reads it) at fps frames a second, not yet
  // started. Needs a QApplication.
  AnimationExporter(const AnimationSettings& settings, QString path, int fps,
                    QObject* parent = nullptr);
  // An export not finished leaves nothing behind.
  ~AnimationExporter() override;

  int64_t frameCount() const { return frames_.count(); }
  int64_t framesDone() const { return frames_.done(); }
  bool running() const { return running_; }

 public slots:
  // Starts drawing: one frame at each turn of the event loop.
  void start();
  // Draws and writes the next frame; after the last one finishes the file.
  // The timer calls it; nothing happens when the export is not running.
  void step();
  // Stops the export between two frames; nothing is left of the file and
  // finished is not emitted.
  void cancel();

 signals:
  // After each frame written: frames done and the total.
  void progressed(qint64 done, qint64 total);
  // The export ended: error is empty when the file was written, else the
  // reason it was not (nothing is then left).
  void finished(const QString& error);

 private:
  void end(const QString& error);

  AnimationFrames frames_;
  QString path_;
  int fps_;
  std::unique_ptr<AnimationWriter> writer_;
  QTimer timer_;
  bool running_ = false;
};

}  // namespace orvalen
