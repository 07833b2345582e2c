/*
 * Carries a save from request to callback. save() registers the callback and passes the bytes to
 * the backend's begin(), the backend reports through finish(), and poll() lets the backend advance
 * before it delivers outcomes. The recording backend finishes at once, so its outcome waits for
 * the next poll().
 */
#include "platform/io/SaveDialog.h"

#include "platform/Runtime.h"
#include "platform/io/DebugLog.h"

namespace tav {

SaveDialog::~SaveDialog() = default;

SaveDialog::SaveId SaveDialog::save(std::vector<std::uint8_t> bytes, const std::string& suggestedName,
                                    Callback done) {
    // Registered before begin(), because a backend may call finish() with this id before begin()
    // returns.
    SaveId id = _completions.add(std::move(done));
    begin(id, std::move(bytes), plainFileName(suggestedName));
    return id;
}

void SaveDialog::poll() {
    auto self = weak_from_this().lock(); // a callback may drop the last owner
    advance();
    _completions.deliver();
}

void SaveDialog::attachTo(Runtime& runtime) {
    // The dialog owns the poller, so a shared_ptr captured here would keep the dialog alive
    // through its own member.
    std::weak_ptr<SaveDialog> weak = weak_from_this();
    _poller = PollerHandle(runtime, [weak] {
        if (auto dialog = weak.lock()) dialog->poll();
    });
}

void RecordingSaveDialog::begin(SaveId id, std::vector<std::uint8_t> bytes, const std::string& plainName) {
    trace("save: no save dialog in this run; kept " + std::to_string(bytes.size()) + " bytes of " +
          plainName);
    // With 16 offers held, the oldest goes before the 17th is added.
    if (_offers.size() == KEPT_OFFERS) _offers.erase(_offers.begin());
    _offers.push_back(Offer{plainName, std::move(bytes)});
    finish(id, _outcome);
}

std::shared_ptr<RecordingSaveDialog> makeRecordingSaveDialog(Runtime& runtime) {
    auto dialog = std::make_shared<RecordingSaveDialog>();
    dialog->attachTo(runtime);
    return dialog;
}

std::shared_ptr<SaveDialog> sharedSaveDialog() {
    return serviceOrStandIn(&Services::saves, [](Runtime* runtime) -> std::shared_ptr<SaveDialog> {
        return runtime ? makeRecordingSaveDialog(*runtime) : std::make_shared<RecordingSaveDialog>();
    });
}

SaveDialog& saveDialog() {
    return *sharedSaveDialog();
}

} // namespace tav
