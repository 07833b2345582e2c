#pragma once
// A stage with a pointer, recorded sounds and fresh framework services, for buttons and items: squares to
// press, a pointer to move, press and release, and the sound manager with "Click" and "Hover" registered.
#include "framework/entity/StageFixture.h"
#include "framework/global/Globals.h"
#include "framework/info/PlatformInfo.h"
#include "framework/sound/SoundManager.h"
#include "platform/display/Shape.h"
#include "platform/media/SilentSoundSystem.h"
#include "support/TestSymbols.h"

namespace tav::test {

class PointerFixture : public StageFixture {
  protected:
    PointerFixture() : StageFixture(30) {
        sounds = std::make_shared<SilentSoundSystem>();
        for (const char* name : {"Click", "Hover"})
            sounds->setSoundLength(name, 200);
        installSoundSystem(runtime, sounds);
        fw::Globals::reset();
        sounds_().reset();
        sounds_().addSound(std::make_shared<Sound>("Click"));
        sounds_().addSound(std::make_shared<Sound>("Hover"));
    }
    ~PointerFixture() override {
        sounds_().reset();
        fw::Globals::reset();
    }
    static fw::SoundManager& sounds_() { return fw::SoundManager::singleton(); }

    /// A filled square of `size` with its top-left at the origin.
    static std::shared_ptr<Shape> square(double size = 100) {
        auto s = std::make_shared<Shape>();
        s->setContent(squareArt(size));
        return s;
    }
    /// Registers a platform of that kind.
    static void onPlatform(const char* kind) {
        auto platform = std::make_shared<fw::PlatformInfo>();
        platform->set_platform(kind);
        fw::Globals::addObject(fw::Value(platform), fw::Globals::PLATFORM_INFO);
    }

    void moveTo(double x, double y) { stage().pointerMove({x, y}); }
    void press() { stage().pointerDown(); }
    void release() { stage().pointerUp(); }
    void tapAt(double x, double y) {
        moveTo(x, y);
        press();
        release();
    }
    /// The names of the sounds started so far.
    std::vector<std::string> played() const {
        std::vector<std::string> out;
        for (const SoundRecord& r : sounds->records())
            if (r.kind == SoundRecord::Kind::Play) out.push_back(r.name);
        return out;
    }

    std::shared_ptr<SilentSoundSystem> sounds;
};

} // namespace tav::test
