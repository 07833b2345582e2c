#pragma once
// A makeup brush: a clip that stands still on the frame the code gives it (one frame per colour for the
// brushes that show their colour), carrying the tag `id` that the root's carried brush `dummc` needs.
#include "shell/GameRoot.h"

namespace tav::game {

class MakeupBrush : public TaggedClip {
    TAV_CLASS(MakeupBrush, TaggedClip, "makeover")

  protected:
    void construct() override { stop(); }
};

} // namespace tav::game
