#include "ui/export/animation_frames.h"

#include "view/animation.h"

namespace orvalen {

AnimationFrames::AnimationFrames(const AnimationSettings& settings)
    : settings_(settings), drawer_(settings.scale) {}

QImage AnimationFrames::next() {
  const SceneInstant instant =
      AnimationFrameInstant(settings_.startJulianDay, settings_.step, next_++);
  return drawer_.picture(settings_.controls, instant);
}

}  // namespace orvalen
