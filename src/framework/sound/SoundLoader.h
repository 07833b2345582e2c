#pragma once
// The component that registers a game's library sounds with the sound manager when it is created.
#include "framework/entity/Entity.h"
#include "platform/media/Sound.h"

#include <memory>
#include <optional>
#include <vector>

namespace tav::fw {

/// Abstract: a concrete loader fills `list` (in its constructor or `setDefaults`) and is placed in the
/// editor or made with Entity::make. At its creation each entry registers its sound: a name containing
/// MUSIC_NAME as music (the one named exactly so becomes the current music and starts), any other as an
/// effect, with the entry's volume when it has one. Entries without a sound are skipped. Making a
/// SoundLoader itself is the fatal ErrorAbstractClass.
class SoundLoader : public Entity {
    TAV_CLASS(SoundLoader, tav::fw::Entity, "framework.sound")

  public:
    static constexpr const char* MUSIC_NAME = "Music";
    static constexpr const char* CLICK_NAME = "Click";
    static constexpr const char* HOVER_NAME = "Hover";
    static constexpr const char* UNLOCK_NAME = "Unlock";

    struct Entry {
        std::shared_ptr<const Sound> sound;
        std::optional<double> volume;
    };

    SoundLoader() = default;

  protected:
    void construct() override;
    void create() override;

    std::vector<Entry> list;
};

} // namespace tav::fw
