/*
 * Passes the bytes to the shared save dialog and turns the outcome it reports into an event. A
 * nonzero _save marks an open save: save() sets it, release() and onOutcome() clear it.
 */
#include "platform/io/SaveRequest.h"

#include "platform/events/IOErrorEvent.h"

namespace tav {

SaveRequest::~SaveRequest() {
    release();
}

void SaveRequest::save(std::vector<std::uint8_t> bytes, const std::string& suggestedName) {
    release();
    std::shared_ptr<SaveDialog> dialog = sharedSaveDialog();
    _dialog = dialog;
    std::shared_ptr<SaveRequest> keep = weak_from_this().lock(); // see WebLoader::load
    SaveRequest* self = this;
    _save = dialog->save(std::move(bytes), suggestedName,
                         [keep, self](const SaveOutcome& outcome) { self->onOutcome(outcome); });
}

void SaveRequest::release() {
    if (_save == 0) return;
    // Forgetting the save may drop the callback that holds the last reference to this request, so
    // a local one keeps it alive until the end of this function.
    std::shared_ptr<SaveRequest> keep = weak_from_this().lock();
    SaveDialog::SaveId id = _save;
    _save = 0;
    if (auto dialog = _dialog.lock()) dialog->forget(id);
}

void SaveRequest::onOutcome(const SaveOutcome& outcome) {
    // Cleared before any event goes out, so a listener sees saving() as false and may start
    // another save.
    _save = 0;
    switch (outcome.kind) {
    case SaveOutcome::Kind::Saved: {
        _savedPath = outcome.path;
        Event done(Event::COMPLETE);
        dispatchEvent(done);
        break;
    }
    case SaveOutcome::Kind::Cancelled: {
        Event cancelled(CANCEL);
        dispatchEvent(cancelled);
        break;
    }
    case SaveOutcome::Kind::Failed: {
        IOErrorEvent failed(outcome.reason);
        dispatchEvent(failed);
        break;
    }
    }
}

} // namespace tav
