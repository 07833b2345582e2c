#pragma once
// A clip that is always cached as a bitmap: the renderer draws its content once into a picture and then
// only places that picture, however the clip moves, scales or turns. For art whose parts stay still while
// the whole is animated (a character that hops, squashes and sways), named by its symbol's "class".
#include "platform/display/Clip.h"

namespace tav {

class PictureClip : public Clip {
    TAV_CLASS(PictureClip, Clip, "platform.display")

  public:
    PictureClip() { setCacheAsBitmap(true); }
};

} // namespace tav
