// The screens of the benchmarks brought to their steady states, shared by the native benchmarks and the
// browser's (bench/web/).
#pragma once

#include "BenchGame.h"
#include "shell/StoryLine3.h"

namespace tav::bench {

/// The title once its intro has settled on the start button: twinkles and the outfit slideshow.
inline void settleTitle(Game& g) {
    g.frames(45);
}

/// The story on its second frame, playing; the clip of its scenes.
inline Clip& startStory(Game& g) {
    g.root().gotoAndStop("storyline");
    Clip& story = g.clip(g.root(), "ani1");
    story.gotoAndPlay(2);
    g.frame();
    return story;
}

/// Frames the story plays from its second frame to its play button.
inline constexpr int STORY_FRAMES = game::StoryLine3::PLAY_BUTTON_FRAME - 2;

/// The story stopped on its play button: the rays pulse and the sparkles twinkle.
inline void waitOnPlayButton(Game& g) {
    Clip& story = startStory(g);
    story.gotoAndPlay(game::StoryLine3::PLAY_BUTTON_FRAME - 1);
    g.frames(3);
}

/// The level select once its transition has ended; the lock of its open button.
inline Clip& enterLevelSelect(Game& g) {
    g.root().gotoAndStop("levelselect");
    g.frames(30); // the transition has ended
    Clip& button = g.clip(g.clip(g.root(), "lpanel"), "lbtn1");
    return g.clip(button, "llock");
}

} // namespace tav::bench
