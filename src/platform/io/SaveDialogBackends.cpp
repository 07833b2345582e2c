// The save backends behind makeSaveDialog(): a fixed folder, the pictures folder, and a dialog program.
#include "platform/io/SaveDialog.h"

#include "platform/Runtime.h"
#include "platform/io/DebugLog.h"
#include "platform/io/Subprocess.h"

#include <cerrno>
#include <cstring>
#include <deque>

namespace tav {

namespace fs = std::filesystem;

namespace {

// Used for folder saves and for the dialog's fallback. An empty folder is what picturesFolder()
// gives when no home folder is found. The path returned may differ from the name asked for, since
// writeNewFile() numbers names that are taken.
SaveOutcome writeInto(const std::optional<fs::path>& folder, const std::string& name,
                      const std::vector<std::uint8_t>& bytes) {
    if (!folder) return SaveOutcome::failed("no folder to save " + name + " in: the home folder is unknown");
    WriteResult written = writeNewFile(*folder, name, bytes);
    if (!written.ok) return SaveOutcome::failed(written.error);
    return SaveOutcome::saved(written.path);
}

void logOutcome(const SaveOutcome& outcome, const std::string& savedPrefix) {
    switch (outcome.kind) {
    case SaveOutcome::Kind::Saved:
        trace("save: " + savedPrefix + outcome.path.string());
        break;
    case SaveOutcome::Kind::Cancelled:
        trace("save: cancelled");
        break;
    case SaveOutcome::Kind::Failed:
        reportFailure(Severity::Error, "save", "failed: " + outcome.reason);
        break;
    }
}

/// Writes into one folder: the given one, or the pictures folder found at the time of the save.
class FolderSaver final : public SaveDialog {
  public:
    FolderSaver(fs::path folder, EnvLookup env) : _folder(std::move(folder)), _env(std::move(env)) {}

  private:
    // Writes before returning, so save() lasts as long as the write does; only the callback waits
    // for poll().
    void begin(SaveId id, std::vector<std::uint8_t> bytes, const std::string& plainName) override {
        bool pictures = _folder.empty();
        SaveOutcome outcome =
            writeInto(pictures ? picturesFolder(_env) : std::optional<fs::path>(_folder), plainName, bytes);
        logOutcome(outcome, pictures ? "saved to the pictures folder as " : "saved ");
        finish(id, std::move(outcome));
    }

    fs::path _folder; // empty: the pictures folder
    EnvLookup _env;
};

/// Asks the player through a dialog program, one dialog at a time; falls back to the pictures folder when
/// no dialog can be shown.
class ToolSaveDialog final : public SaveDialog {
  public:
    ToolSaveDialog(std::vector<DialogTool> tools, EnvLookup env, std::chrono::milliseconds timeout)
        : _tools(std::move(tools)), _env(std::move(env)), _timeout(timeout) {}
    ~ToolSaveDialog() override {
        if (_active) _active->process->terminate(); // do not leave a dialog open after the game is gone
    }

  private:
    // A save waiting for its turn. It holds its bytes until its dialog has ended, since the place
    // to write them is not known sooner.
    struct Job {
        SaveId id;
        std::vector<std::uint8_t> bytes;
        std::string name;
    };
    // The save whose dialog is open. The program name serves the messages, the start time the
    // timeout.
    struct Active {
        Job job;
        std::unique_ptr<Subprocess> process;
        std::string program;
        std::chrono::steady_clock::time_point started;
    };

    // Goes through the queue even when idle, so saves are served in order. While a dialog is open
    // the job just waits, and advance() starts it later.
    void begin(SaveId id, std::vector<std::uint8_t> bytes, const std::string& plainName) override {
        _queue.push_back(Job{id, std::move(bytes), plainName});
        if (!_active) startNext();
    }

    // Runs on each poll() and does not wait for the dialog: it returns while the program is still
    // running within its time, otherwise it settles that job and starts the next one.
    void advance() override {
        // Dialogs closed for not answering are reaped once they have ended.
        std::erase_if(_closing, [](const std::unique_ptr<Subprocess>& p) { return p->poll(); });
        if (!_active) return;
        if (!_active->process->poll()) {
            if (std::chrono::steady_clock::now() - _active->started < _timeout) return;
            // Moved out and reset before startNext(), whose loop runs only while _active is empty.
            Active hung = std::move(*_active);
            _active.reset();
            hung.process->terminate();
            // The process was told to end but may not have done so yet. Keeping it here lets later
            // polls collect it while the next dialog opens at once.
            _closing.push_back(std::move(hung.process));
            SaveOutcome outcome =
                SaveOutcome::failed("the dialog " + hung.program + " did not answer within " +
                                    std::to_string(_timeout.count()) + " ms and was closed");
            logOutcome(outcome, "saved ");
            finish(hung.job.id, std::move(outcome));
            startNext();
            return;
        }
        Active done = std::move(*_active);
        _active.reset();
        // This step also writes the file when the player chose a path, so the outcome covers both
        // the dialog and the write.
        SaveOutcome outcome = outcomeOf(done);
        logOutcome(outcome, "saved ");
        finish(done.job.id, std::move(outcome));
        startNext();
    }

    // A variable that is set but empty counts as no display.
    bool displayPresent() const {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
            auto value = _env(name);
            if (value && !value->empty()) return true;
        }
        return false;
    }

    std::vector<std::string> argumentsFor(const DialogTool& tool, const std::string& name) const {
        // An absolute start path: the pictures folder and the name, so the name can never read as an option.
        auto folder = picturesFolder(_env);
        // Without a home folder, "./" does the same job as the absolute path: "-x.png" becomes
        // "./-x.png".
        std::string start = folder ? (*folder / name).string() : "./" + name;
        if (tool.style == DialogTool::Style::Kdialog) return {tool.program, "--getsavefilename", start};
        return {tool.program, "--file-selection", "--save", "--confirm-overwrite", "--filename=" + start};
    }

    // Ends with either a dialog open or the queue empty. A job that gets no dialog is written to
    // the pictures folder right away, and the loop goes on to the next job.
    void startNext() {
        while (!_active && !_queue.empty()) {
            Job job = std::move(_queue.front());
            _queue.pop_front();
            if (displayPresent()) {
                for (const auto& tool : _tools) {
                    int error = 0;
                    auto process =
                        Subprocess::start(argumentsFor(tool, job.name),
                                          {Subprocess::Stream::Capture, Subprocess::Stream::Discard}, error);
                    if (process) {
                        // The job is moved only once a program has started; until then the next
                        // tool or the fallback below still needs its name and bytes.
                        _active = Active{std::move(job), std::move(process), tool.program,
                                         std::chrono::steady_clock::now()};
                        return;
                    }
                    // ENOENT means that the program is not installed, an ordinary case that just
                    // leads to the next tool. Other errors are logged, and the next tool is tried
                    // all the same.
                    if (error != ENOENT)
                        reportFailure(Severity::Error, "save",
                                      "cannot start " + tool.program + ": " + std::strerror(error));
                }
                reportFailure(Severity::Warning, "save", "no save dialog program is installed");
            } else {
                trace("save: no display for a save dialog");
            }
            SaveOutcome outcome = writeInto(picturesFolder(_env), job.name, job.bytes);
            logOutcome(outcome, "saved to the pictures folder as ");
            finish(job.id, std::move(outcome));
        }
    }

    // Reads the exit code first: 1 is a cancel, and a code above 128 is taken as 128 plus a signal
    // number, so 143 reports signal 15. Only 0 leads on to the path in the program's output.
    static SaveOutcome outcomeOf(const Active& done) {
        int code = done.process->exitCode();
        if (code == 1) return SaveOutcome::cancelled();
        if (code > 128)
            return SaveOutcome::failed("the dialog " + done.program + " was ended by signal " +
                                       std::to_string(code - 128));
        if (code != 0)
            return SaveOutcome::failed("the dialog " + done.program + " ended with exit code " +
                                       std::to_string(code));
        std::string chosen = done.process->output();
        // Only the first line counts: "/home/a/pic.png\n" becomes "/home/a/pic.png".
        if (auto end = chosen.find_first_of("\r\n"); end != std::string::npos) chosen.erase(end);
        if (chosen.empty() || chosen.front() != '/')
            return SaveOutcome::failed("the dialog " + done.program + " gave no absolute file path");
        // Replaces an existing file at the chosen path, unlike the folder saves, which pick a free
        // name.
        WriteResult written = writeReplacing(chosen, done.job.bytes);
        if (!written.ok) return SaveOutcome::failed(written.error);
        return SaveOutcome::saved(written.path);
    }

    std::vector<DialogTool> _tools;
    EnvLookup _env;
    std::chrono::milliseconds _timeout;
    std::deque<Job> _queue;
    // Set only while a dialog is open or its end has not been handled yet.
    std::optional<Active> _active;
    std::vector<std::unique_ptr<Subprocess>> _closing;
};

} // namespace

// A saveDir wins over the dialog settings. The dialog is attached here and not in a constructor,
// because attachTo() needs weak_from_this(), which works only once a shared_ptr owns the object.
std::shared_ptr<SaveDialog> makeSaveDialog(Runtime& runtime, SaveOptions options) {
    std::shared_ptr<SaveDialog> dialog;
    if (!options.saveDir.empty()) {
        std::error_code ec;
        // Made absolute now, so that a later change of the working directory does not move the
        // saves. If that fails, the path is used as given.
        fs::path folder = fs::absolute(options.saveDir, ec);
        dialog = std::make_shared<FolderSaver>(ec ? options.saveDir : folder, options.environment);
    } else if (options.allowDialog && !options.dialogTools.empty()) {
        dialog = std::make_shared<ToolSaveDialog>(std::move(options.dialogTools), options.environment,
                                                  options.dialogTimeout);
    } else {
        // An empty folder tells FolderSaver to look up the pictures folder at each save.
        dialog = std::make_shared<FolderSaver>(fs::path(), options.environment);
    }
    dialog->attachTo(runtime);
    return dialog;
}

} // namespace tav
