/*
 * Completes a save within begin() itself: the offer function's answer decides whether the id
 * finishes as failed with that reason or, when it is empty, as saved.
 */
#include "platform/io/DownloadSaveDialog.h"

#include "platform/io/DebugLog.h"

namespace tav {

void DownloadSaveDialog::begin(SaveId id, std::vector<std::uint8_t> bytes, const std::string& plainName) {
    const std::string whyNot = _offer(plainName, bytes);
    if (!whyNot.empty()) {
        reportFailure(Severity::Error, "save", "failed: " + whyNot);
        finish(id, SaveOutcome::failed(whyNot));
        return;
    }
    trace("save: offered as the download " + plainName + " (" + std::to_string(bytes.size()) + " bytes)");
    finish(id, SaveOutcome::saved(plainName));
}

} // namespace tav
