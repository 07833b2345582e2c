// Entering the start page begins a new game: every counter and record is made afresh (only the show page's
// thumbnail alternation lives on), and the music and mute button are set up again.
#include "platform/io/DebugLog.h"
#include "shell/GameRoot.h"

namespace tav::game {

void GameRoot::enterStartPage() {
    stop();
    level = 1;
    pauseSound = false;
    i = 0;
    j = 0;
    sno = 0;
    dummyArray = MakeUpFrames{};
    dummc = std::make_shared<TaggedClip>();
    // At a cold start the panel lies above the stage and no transition runs; after a replay this stops the
    // transition that the replay began. Either way the title animation starts right after this entry.
    if (Clip* panel = childClip("leveluppans"); panel && panel->y() < 0) {
        if (Clip* txt = transitionClip()) txt->gotoAndStop(1);
        callLater(AFTER_HANDLER_MS, &GameRoot::ddfun1);
    }
    innerLevel = 1;
    glow1 = GlowFilter{};
    dollChangeCount = 0;
    changeId = 0;
    dollRecords = DollRecords{};

    bgTransform = SoundTransform{MUSIC_VOLUME};
    bgSndObj.emplace("bgSnd");
    callLater(AFTER_HANDLER_MS, &GameRoot::hgihjkgh);
    callLater(ARM_MUTE_MS, &GameRoot::stnfun);
}

void GameRoot::ddfun1() {
    trace("ddfun1");
    if (Clip* title = childClip("ani")) title->gotoAndPlay(2);
    if (Clip* mute = muteButton()) mute->gotoAndStop(1);
}

} // namespace tav::game
