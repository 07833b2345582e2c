#pragma once
// An animation whose cue points are drawn as frame labels: a frame labelled "cue_NAME" announces the cue
// NAME, and the last frame announces the end.
#include "framework/util/Animation.h"

namespace tav::tour {

class TourAnimation : public fw::Animation {
    TAV_CLASS(TourAnimation, tav::fw::Animation, "tour")

  public:
    static constexpr const char* CUE_PREFIX = "cue_";

    TourAnimation() = default;

  protected:
    void construct() override;
};

} // namespace tav::tour
