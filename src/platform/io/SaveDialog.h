#pragma once
// The save-file dialog: offers a block of bytes under a suggested name and reports where it went.
#include "platform/io/SaveFiles.h"
#include "platform/net/Completions.h"
#include "platform/net/PollerHandle.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tav {

class Runtime;

/// How one save ended.
struct SaveOutcome {
    enum class Kind { Saved, Cancelled, Failed };
    Kind kind = Kind::Failed;
    std::filesystem::path path; // where the file was written (Saved)
    std::string reason;         // what went wrong (Failed)

    static SaveOutcome saved(std::filesystem::path p) { return {Kind::Saved, std::move(p), {}}; }
    static SaveOutcome cancelled() { return {Kind::Cancelled, {}, {}}; }
    static SaveOutcome failed(std::string why) { return {Kind::Failed, {}, std::move(why)}; }
};

/// Saves bytes where the player chooses. The outcome is called back from poll() on the game thread, never
/// from inside save(): a dialog runs beside the frame loop and never holds it up. The suggested name is
/// first reduced to a plain file name (plainFileName()), so it cannot point outside a folder. A cancelled
/// or failed save changes nothing on disk. Always owned by a std::shared_ptr.
class SaveDialog : public std::enable_shared_from_this<SaveDialog> {
  public:
    using SaveId = std::uint64_t;
    using Callback = std::function<void(const SaveOutcome&)>;

    virtual ~SaveDialog();
    SaveDialog(const SaveDialog&) = delete;
    SaveDialog& operator=(const SaveDialog&) = delete;

    /// Starts saving; `done` is called once, later. The bytes are kept only until they are written.
    [[nodiscard]] SaveId save(std::vector<std::uint8_t> bytes, const std::string& suggestedName,
                              Callback done);
    /// Drops the callback of a save (the save itself goes on: the player may be choosing a place).
    void forget(SaveId id) { _completions.cancel(id); }
    /// Moves dialogs on without waiting and delivers outcomes.
    void poll();
    std::size_t pendingCount() const { return _completions.pendingCount(); }

    /// Polls this dialog on every tick of the runtime for as long as it lives.
    void attachTo(Runtime& runtime);

  protected:
    SaveDialog() = default;
    /// Begins one save of bytes under a plain file name; report the end with finish().
    virtual void begin(SaveId id, std::vector<std::uint8_t> bytes, const std::string& plainName) = 0;
    virtual void advance() {}
    void finish(SaveId id, SaveOutcome outcome) { _completions.finish(id, std::move(outcome)); }

  private:
    Completions<SaveOutcome> _completions;
    PollerHandle _poller;
};

/// The stand-in for runs without a desktop: writes nothing, keeps the offered files in memory, and answers
/// with the outcome set by respondWith() (Cancelled unless told otherwise), logging one line per save. It
/// keeps only the latest KEPT_OFFERS files, so that a long headless run that saves again and again does
/// not grow.
class RecordingSaveDialog final : public SaveDialog {
  public:
    static constexpr std::size_t KEPT_OFFERS = 16;
    struct Offer {
        std::string name; // the plain file name
        std::vector<std::uint8_t> bytes;
    };
    RecordingSaveDialog() = default;
    const std::vector<Offer>& offers() const { return _offers; }
    void respondWith(SaveOutcome outcome) { _outcome = std::move(outcome); }

  private:
    void begin(SaveId id, std::vector<std::uint8_t> bytes, const std::string& plainName) override;
    std::vector<Offer> _offers;
    SaveOutcome _outcome = SaveOutcome::cancelled();
};

/// A dialog program and the way it is called.
struct DialogTool {
    enum class Style {
        Zenity, // PROGRAM --file-selection --save --confirm-overwrite --filename=FOLDER/NAME
        Kdialog // PROGRAM --getsavefilename FOLDER/NAME
    };
    Style style = Style::Zenity;
    std::string program;
};

/// How hosts choose the save backend (makeSaveDialog()).
struct SaveOptions {
    /// Not empty: every file goes into this folder (created if missing) under its plain name, never
    /// overwriting ("name.jpg", then "name-2.jpg", ...). For headless runs and tests.
    std::filesystem::path saveDir;
    /// Show a real dialog when one of `dialogTools` is installed and a display is there (DISPLAY or
    /// WAYLAND_DISPLAY). The player confirms overwriting in the dialog itself. Without one, or when
    /// false, files go into the pictures folder, never overwriting, and the log says where.
    bool allowDialog = true;
    /// A dialog that has not answered within this time is closed and its save fails, so that a dialog
    /// program that hangs cannot hold up every later save.
    std::chrono::milliseconds dialogTimeout = std::chrono::minutes(30);
    /// Tried in order; the first one that starts is used.
    std::vector<DialogTool> dialogTools = {{DialogTool::Style::Zenity, "zenity"},
                                           {DialogTool::Style::Kdialog, "kdialog"}};
    /// Where HOME, XDG_PICTURES_DIR, XDG_CONFIG_HOME, DISPLAY and WAYLAND_DISPLAY are read.
    EnvLookup environment = processEnvironment();
};

/// The backend the options ask for, attached to the runtime.
std::shared_ptr<SaveDialog> makeSaveDialog(Runtime& runtime, SaveOptions options = {});
/// The stand-in, attached to the runtime.
std::shared_ptr<RecordingSaveDialog> makeRecordingSaveDialog(Runtime& runtime);

/// The current runtime's save dialog; when the host installed none, a RecordingSaveDialog is installed
/// and attached first. Without any runtime, a stand-in that nothing polls.
std::shared_ptr<SaveDialog> sharedSaveDialog();
SaveDialog& saveDialog();

} // namespace tav
