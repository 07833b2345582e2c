#pragma once
// The demo's root clip: a start button leads to a star to press, which leads to the end screen, where the
// back key quits. The host tests play it (tests/data/demo), so they do not depend on the game's art.
#include "platform/display/Clip.h"
#include "platform/time/TimerQueue.h"

namespace tav {
class KeyEvent;
class MouseEvent;
class Stage;
} // namespace tav

namespace tav::test {

class DemoRoot : public Clip {
    TAV_CLASS(DemoRoot, tav::Clip, "tests")

  public:
    /// How long after pressing the star the end screen comes.
    static constexpr std::int64_t DONE_DELAY_MS = 500;

    DemoRoot() = default;
    ~DemoRoot() override;

  protected:
    void construct() override;

  private:
    void onStart(MouseEvent& e);
    void onStar(MouseEvent& e);
    void onKey(KeyEvent& e);
    void onAddedToStage(Event& e);
    void onRemovedFromStage(Event& e);

    std::weak_ptr<Stage> _keyStage; ///< the stage our key listener is on
    TimerId _doneTimer = 0;
};

} // namespace tav::test
