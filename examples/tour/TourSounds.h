#pragma once
// The tour's sounds: the buttons' click and hover sounds, the finale's chime and the looping music.
#include "framework/sound/SoundLoader.h"

namespace tav::tour {

class TourSounds : public fw::SoundLoader {
    TAV_CLASS(TourSounds, tav::fw::SoundLoader, "tour")

  public:
    static constexpr const char* CHIME_NAME = "Chime";

    TourSounds() {
        list = {{std::make_shared<Sound>(MUSIC_NAME), 0.35},
                {std::make_shared<Sound>(CLICK_NAME), std::nullopt},
                {std::make_shared<Sound>(HOVER_NAME), 0.6},
                {std::make_shared<Sound>(CHIME_NAME), 0.8}};
    }
};

} // namespace tav::tour
