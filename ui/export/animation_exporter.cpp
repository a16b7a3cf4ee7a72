#include "ui/export/animation_exporter.h"

#include <utility>

#include "ui/export/animation_writer.h"

namespace orvalen {

AnimationExporter::AnimationExporter(const AnimationSettings& settings, QString path, int fps,
                                     QObject* parent)
    : QObject(parent), frames_(settings), path_(std::move(path)), fps_(fps) {
  timer_.setObjectName("exportTimer");
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &AnimationExporter::step);
}

AnimationExporter::~AnimationExporter() = default;

void AnimationExporter::start() {
  running_ = true;
  timer_.start();
}

void AnimationExporter::step() {
  if (!running_) return;
  if (frames_.atEnd()) {
    end(writer_ ? writer_->finish() : QStringLiteral("no frames"));
    return;
  }
  const QImage frame = frames_.next();
  if (!writer_) {
    QString error;
    writer_ = openAnimationWriter(path_, frame.size(), fps_, error);
    if (!writer_) {
      end(error);
      return;
    }
  }
  if (const QString error = writer_->addFrame(frame); !error.isEmpty()) {
    end(error);
    return;
  }
  emit progressed(frames_.done(), frames_.count());
  // The file is finished at the same turn as its last frame.
  if (frames_.atEnd()) end(writer_->finish());
}

void AnimationExporter::cancel() {
  running_ = false;
  timer_.stop();
  writer_.reset();  // removes what was written
}

void AnimationExporter::end(const QString& error) {
  running_ = false;
  timer_.stop();
  // A writer that failed removes its temporary file or folder when it goes.
  writer_.reset();
  emit finished(error);
}

}  // namespace orvalen
