#pragma once
// The game's handle on one save: save(bytes, name), then "complete", "cancel" or an I/O-error event.
#include "platform/events/EventDispatcher.h"
#include "platform/io/SaveDialog.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tav {

/// Offers bytes to the current runtime's save dialog (sharedSaveDialog()) and reports the outcome as an
/// event on the game thread: Event::COMPLETE once written (savedPath() says where), CANCEL when the player
/// cancelled, an IOErrorEvent with the reason when writing failed. Owned by a std::shared_ptr it stays
/// alive until then; destroyed earlier, it dispatches nothing (the save itself goes on).
class SaveRequest : public EventDispatcher, public std::enable_shared_from_this<SaveRequest> {
  public:
    static constexpr const char* CANCEL = "cancel";

    SaveRequest() = default;
    ~SaveRequest() override;

    /// Opens the dialog with the bytes and the suggested file name. A save still open is let go first.
    void save(std::vector<std::uint8_t> bytes, const std::string& suggestedName);
    bool saving() const { return _save != 0; }
    const std::filesystem::path& savedPath() const { return _savedPath; }

  private:
    void onOutcome(const SaveOutcome& outcome);
    void release();

    std::weak_ptr<SaveDialog> _dialog;
    SaveDialog::SaveId _save = 0;
    std::filesystem::path _savedPath;
};

} // namespace tav
