// Save backends chosen by makeSaveDialog: a fixed folder, the pictures folder, and a dialog program;
// outcomes arrive from the runtime's poll step and a dialog never holds up the frames.
#include "platform/Runtime.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/io/SaveDialog.h"
#include "platform/io/SaveRequest.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

namespace tav {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Kind = SaveOutcome::Kind;

// Exercises the save backends with real files in temporary folders, checking the outcome, the
// bytes on disk and the log lines. The fixture supplies a made-up environment, a script that plays
// the dialog program, and a helper that ticks the runtime until a save reports, because outcomes
// arrive from a tick and not from save(). The script notes the arguments it was started with, so
// the dialog tests check what is passed in as well as what comes back. The later tests use a
// recording dialog, which keeps the offers made to it and answers with a prepared outcome, or with
// a cancel if none was prepared.
std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

class SaveDialogTest : public ::testing::Test {
  protected:
    // A private home folder; DISPLAY is set so a dialog program may be tried.
    EnvLookup env(bool display = true) {
        std::map<std::string, std::string> table = {{"HOME", home.path().string()}};
        if (display) table["DISPLAY"] = ":99";
        // The lookup captures its own copy of the table, so it stays usable after this function
        // has returned. A missing name gives nullopt rather than an empty string.
        return [table](const std::string& name) -> std::optional<std::string> {
            auto it = table.find(name);
            if (it == table.end()) return std::nullopt;
            return it->second;
        };
    }
    // Saves and ticks until the outcome arrives (about five seconds at most); counts the ticks it took.
    std::optional<SaveOutcome> saveAndWait(SaveDialog& dialog, const std::string& text,
                                           const std::string& name) {
        std::optional<SaveOutcome> outcome;
        auto id = dialog.save(bytesOf(text), name, [&](const SaveOutcome& o) { outcome = o; });
        EXPECT_NE(id, 0u);
        // The caller must hold the id before any outcome arrives, otherwise it could not match the
        // two or forget the save in time.
        EXPECT_FALSE(outcome) << "called back from inside save()";
        ticks = 0;
        for (int i = 0; i < 1000 && !outcome; ++i) {
            runtime.tick();
            ++ticks;
            // The dialog program runs in real time while the runtime's clock is virtual, so the
            // loop has to sleep for the script to get on. The sleep is skipped once the outcome is
            // there.
            if (!outcome) std::this_thread::sleep_for(5ms);
        }
        return outcome;
    }
    // A dialog program standing in for zenity: writes its arguments to args, then runs `then`.
    fs::path fakeDialog(const std::string& then) {
        // Each call rewrites the same script, so only the latest one counts. The arguments are
        // written first, one to a line, so args exists even when `then` fails or kills the shell;
        // a test that finds no args knows the program never started.
        auto program = tools / "fake-dialog";
        test::writeScript(program, "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                                       (tools / "args").string() + "\"\n" + then);
        return program;
    }
    SaveOptions dialogOptions(const fs::path& program, DialogTool::Style style = DialogTool::Style::Zenity) {
        SaveOptions options;
        // The list names this one program alone, so no other dialog installed on the machine is
        // offered.
        options.dialogTools = {{style, program.string()}};
        options.environment = env();
        return options;
    }

    // Three folders keep things apart: a listing of out shows just what a save left there,
    // undisturbed by the script and its notes in tools or by the Pictures folder in home.
    test::TempFolder home;
    test::TempFolder tools;
    test::TempFolder out;
    // Must stay above runtime, which is built from it: members are made in this order and
    // destroyed in reverse.
    VirtualClock clock{30};
    Runtime runtime{clock};
    int ticks = 0;
};

TEST_F(SaveDialogTest, SaveDirWritesTheBytesUnderThePlainNameWithoutOverwriting) {
    test::LogCapture log;
    SaveOptions options;
    options.saveDir = out.path();
    auto dialog = makeSaveDialog(runtime, options);
    // Takes the plain name beforehand, so the first save has to move on to tavirelle-2.jpg.
    test::writeText(out / "tavirelle.jpg", "earlier");

    auto first = saveAndWait(*dialog, "JPEG bytes", "tavirelle.jpg");
    auto hostile = saveAndWait(*dialog, "escaped?", "../../x.jpg");
    ASSERT_TRUE(first && hostile);
    ASSERT_EQ(first->kind, Kind::Saved) << first->reason;
    EXPECT_EQ(first->path, out / "tavirelle-2.jpg");
    EXPECT_EQ(test::readText(out / "tavirelle-2.jpg"), "JPEG bytes");
    EXPECT_EQ(test::readText(out / "tavirelle.jpg"), "earlier");
    ASSERT_EQ(hostile->kind, Kind::Saved);
    EXPECT_EQ(hostile->path, out / "x.jpg");
    // Two folders up is where the raw name would have led from out. The folder parts are dropped
    // and just x.jpg is kept.
    EXPECT_FALSE(fs::exists(out.path().parent_path().parent_path() / "x.jpg"));
    EXPECT_EQ(log.count("save: saved " + (out / "tavirelle-2.jpg").string()), 1u);
}

TEST_F(SaveDialogTest, UnwritableSaveDirFailsAndLeavesNothing) {
    // A regular file stands where a parent folder would be needed, so file/sub cannot be created
    // whatever rights the test runs with.
    test::writeText(out / "file", "x");
    SaveOptions options;
    options.saveDir = out / "file/sub";
    // The temporary dialog lives to the end of this full expression, so it is there for the whole
    // wait.
    auto outcome = saveAndWait(*makeSaveDialog(runtime, options), "data", "tavirelle.jpg");
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, Kind::Failed);
    EXPECT_NE(outcome->reason.find((out / "file/sub").string()), std::string::npos) << outcome->reason;
    // Neither a partial file nor a helper file may stay behind after the failure.
    EXPECT_EQ(test::folderNames(out.path()), std::vector<std::string>{"file"});
}

TEST_F(SaveDialogTest, WithoutADialogFilesGoToThePicturesFolderAndTheLogSaysWhere) {
    test::LogCapture log;
    SaveOptions options;
    // env() still sets DISPLAY, so this flag alone is what rules out a dialog.
    options.allowDialog = false;
    options.environment = env();
    auto dialog = makeSaveDialog(runtime, options);

    auto a = saveAndWait(*dialog, "one", "tavirelle.jpg");
    auto b = saveAndWait(*dialog, "two", "tavirelle.jpg");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->kind, Kind::Saved) << a->reason;
    EXPECT_EQ(a->path, home / "Pictures/tavirelle.jpg"); // the folder is made
    EXPECT_EQ(b->path, home / "Pictures/tavirelle-2.jpg");
    EXPECT_EQ(test::readText(b->path), "two");
    EXPECT_EQ(
        log.count("save: saved to the pictures folder as " + (home / "Pictures/tavirelle.jpg").string()), 1u);
}

TEST_F(SaveDialogTest, DialogChoiceIsWrittenThereAndTheFramesRunWhileItIsOpen) {
    // The space checks that the printed line is taken whole as one path.
    auto chosen = out / "chosen name.jpg";
    test::writeText(chosen, "old"); // the player confirmed overwriting it in the dialog
    auto program = fakeDialog("sleep 0.3\nprintf '%s\\n' '" + chosen.string() + "'\n");
    auto dialog = makeSaveDialog(runtime, dialogOptions(program));

    auto outcome = saveAndWait(*dialog, "picture", "../tavirelle.jpg");
    ASSERT_TRUE(outcome);
    ASSERT_EQ(outcome->kind, Kind::Saved) << outcome->reason;
    EXPECT_EQ(outcome->path, chosen);
    EXPECT_EQ(test::readText(chosen), "picture");
    // A 0.3 second dialog polled every 5 ms allows about 60 ticks. Ten leaves room for a slow
    // machine, while a save that blocked until the answer would need only a tick or so.
    EXPECT_GE(ticks, 10); // the frame loop went on while the dialog was open
    // The suggested path is the pictures folder plus the plain name, so the "../" of the offered
    // name is gone.
    EXPECT_EQ(test::readText(tools / "args"), "--file-selection\n--save\n--confirm-overwrite\n--filename=" +
                                                  (home / "Pictures/tavirelle.jpg").string() + "\n");
}

TEST_F(SaveDialogTest, DialogCancelOrFailureChangesNothing) {
    struct Case {
        std::string script;
        Kind kind;
        // An empty part is found in any text, so the cancel case puts no demand on the reason.
        const char* reasonPart;
    } cases[] = {
        {"exit 1\n", Kind::Cancelled, ""},
        {"exit 5\n", Kind::Failed, "ended with exit code 5"},
        {"echo relative.jpg\n", Kind::Failed, "no absolute file path"},
        {"echo " + (out / "missing/x.jpg").string() + "\n", Kind::Failed, "cannot write"},
        {"kill -SEGV $$\n", Kind::Failed, "was ended by signal 11"},
        {"echo " + out.path().string() + "\n", Kind::Failed, "it is not a regular file"},
        // A full disk: the device stays a device and nothing is left beside it.
        {"echo /dev/full\n", Kind::Failed, "cannot write /dev/full: it is not a regular file"},
    };
    for (const auto& c : cases) {
        auto dialog = makeSaveDialog(runtime, dialogOptions(fakeDialog(c.script)));
        auto outcome = saveAndWait(*dialog, "picture", "tavirelle.jpg");
        ASSERT_TRUE(outcome) << c.script;
        EXPECT_EQ(outcome->kind, c.kind) << c.script;
        EXPECT_NE(outcome->reason.find(c.reasonPart), std::string::npos) << outcome->reason;
        // All cases share out, so a file left by one would also show up in the rounds after it.
        EXPECT_TRUE(test::folderNames(out.path()).empty()) << c.script;
        // Suggesting a path in Pictures must not create the folder, and a failed dialog must not
        // fall back to saving there.
        EXPECT_FALSE(fs::exists(home / "Pictures")) << c.script;
    }
    // Putting a new file in place of the device, as a write-and-rename would, makes this fail.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// The script leaves a marker in tools on its first run and answers when it finds the marker on the
// second. Its exec turns the shell itself into the sleeper, so ending that process leaves no child
// sleeping on.
TEST_F(SaveDialogTest, ADialogThatDoesNotAnswerIsClosedAndTheNextSaveWorks) {
    test::LogCapture log;
    auto chosen = out / "next.jpg";
    // The first dialog hangs; the second answers at once.
    fs::path program =
        fakeDialog("if [ -e \"" + (tools / "hung").string() + "\" ]; then echo " + chosen.string() +
                   "; exit 0; fi\ntouch \"" + (tools / "hung").string() + "\"\nexec sleep 30\n");
    SaveOptions options = dialogOptions(program);
    // Far shorter than the script's 30 seconds, and short enough for the second save to finish
    // within the wait of saveAndWait.
    options.dialogTimeout = 200ms;
    auto dialog = makeSaveDialog(runtime, options);
    std::optional<SaveOutcome> first;
    (void)dialog->save(bytesOf("one"), "a.jpg", [&](const SaveOutcome& o) { first = o; });
    // Made while the first dialog is still pending, so it has to wait for the timeout; when it
    // reports, the first outcome must be in as well.
    auto second = saveAndWait(*dialog, "two", "b.jpg");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->kind, Kind::Failed);
    EXPECT_NE(first->reason.find("did not answer within 200 ms and was closed"), std::string::npos)
        << first->reason;
    ASSERT_TRUE(second);
    EXPECT_EQ(second->kind, Kind::Saved);
    EXPECT_EQ(test::readText(chosen), "two");
    EXPECT_EQ(test::folderNames(out.path()), std::vector<std::string>{"next.jpg"});
    EXPECT_EQ(log.count("save: failed: the dialog "), 1u);
}

TEST_F(SaveDialogTest, KdialogStyleGetsTheStartPathAsItsArgument) {
    auto chosen = out / "k.jpg";
    auto dialog = makeSaveDialog(
        runtime, dialogOptions(fakeDialog("echo " + chosen.string() + "\n"), DialogTool::Style::Kdialog));
    auto outcome = saveAndWait(*dialog, "picture", "tavirelle.jpg");
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, Kind::Saved);
    // Here the path stands alone after the option, with no "--filename=" and no overwrite flag as
    // in the other style.
    EXPECT_EQ(test::readText(tools / "args"),
              "--getsavefilename\n" + (home / "Pictures/tavirelle.jpg").string() + "\n");
}

TEST_F(SaveDialogTest, MissingDialogProgramOrDisplayFallsBackToThePicturesFolder) {
    test::LogCapture log;
    SaveOptions missing = dialogOptions("tavirelle-no-such-dialog");
    auto a = saveAndWait(*makeSaveDialog(runtime, missing), "one", "tavirelle.jpg");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->kind, Kind::Saved);
    EXPECT_EQ(a->path, home / "Pictures/tavirelle.jpg");
    EXPECT_EQ(log.count("save: no save dialog program is installed"), 1u);

    // The script would note its arguments if started, so the missing args file below proves that
    // it never ran.
    SaveOptions noDisplay = dialogOptions(fakeDialog("echo /should/not/run\n"));
    noDisplay.environment = env(false);
    auto b = saveAndWait(*makeSaveDialog(runtime, noDisplay), "two", "tavirelle.jpg");
    ASSERT_TRUE(b);
    // The number comes from the first half of the test, which already put tavirelle.jpg into the
    // same home folder.
    EXPECT_EQ(b->path, home / "Pictures/tavirelle-2.jpg");
    EXPECT_FALSE(fs::exists(tools / "args"));
    EXPECT_EQ(log.count("save: no display for a save dialog"), 1u);
}

TEST_F(SaveDialogTest, SavesWaitForTheOpenDialogAndForgottenOnesStillSave) {
    auto first = out / "first.jpg";
    auto dialog =
        makeSaveDialog(runtime, dialogOptions(fakeDialog("sleep 0.1\necho " + first.string() + "\n")));
    bool forgottenCalled = false;
    auto forgotten =
        dialog->save(bytesOf("one"), "a.jpg", [&](const SaveOutcome&) { forgottenCalled = true; });
    // Forgetting drops the callback but not the save: its dialog still runs and the next save
    // queues behind it.
    dialog->forget(forgotten);
    auto outcome = saveAndWait(*dialog, "two", "b.jpg"); // opens after the first dialog closed
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(forgottenCalled);
    EXPECT_EQ(outcome->path, first);
    EXPECT_EQ(test::readText(first), "two"); // both chose the same file: the later save replaced it
}

TEST_F(SaveDialogTest, SaveRequestReportsEachOutcomeAsAnEvent) {
    auto recording = makeRecordingSaveDialog(runtime);
    // The request is given no dialog of its own, so the recording one must be in the services
    // before the first save.
    runtime.services().saves = recording;
    std::vector<std::string> seen;
    auto request = std::make_shared<SaveRequest>();
    request->addEventListener(Event::COMPLETE, Listener::make([&](Event& e) {
                                  seen.push_back("complete " +
                                                 e.targetAs<SaveRequest>()->savedPath().string());
                              }));
    // Nothing may arrive here: a save replaced by a newer one is dropped silently, not reported as
    // cancelled.
    request->addEventListener(SaveRequest::CANCEL, Listener::make([&](Event&) { seen.push_back("cancel"); }));
    request->addEventListener(IOErrorEvent::IO_ERROR,
                              Listener::make([&](IOErrorEvent& e) { seen.push_back("error " + e.text()); }));

    request->save(bytesOf("a"), "tavirelle.jpg");
    recording->respondWith(SaveOutcome::saved("/p/tavirelle.jpg"));
    request->save(bytesOf("b"), "tavirelle.jpg"); // the first one is let go
    runtime.tick();
    recording->respondWith(SaveOutcome::failed("disk full"));
    request->save(bytesOf("c"), "tavirelle.jpg");
    // A weak pointer shows when the request goes away without keeping it alive; it must be gone
    // once the last outcome is delivered.
    std::weak_ptr<SaveRequest> watch = request;
    request.reset(); // still reports: the open save holds it
    runtime.tick();
    EXPECT_TRUE(watch.expired());

    EXPECT_EQ(seen, (std::vector<std::string>{"complete /p/tavirelle.jpg", "error disk full"}));
    // Offers are recorded even for a save that was let go, so three saves give three offers but
    // two events.
    ASSERT_EQ(recording->offers().size(), 3u);
    EXPECT_EQ(recording->offers()[1].bytes, bytesOf("b"));
}

TEST(SaveDialogStandIn, RuntimeWithoutHostGetsARecordingDialogThatCancels) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    std::optional<SaveOutcome> outcome;
    auto id =
        saveDialog().save(bytesOf("jpeg"), "../tavirelle.jpg", [&](const SaveOutcome& o) { outcome = o; });
    EXPECT_NE(id, 0u);
    runtime.tick();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, Kind::Cancelled);
    // The cast shows that the runtime set up the recording dialog by itself, as no test code
    // installed one.
    auto recording = std::dynamic_pointer_cast<RecordingSaveDialog>(runtime.services().saves);
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->offers().at(0).name, "tavirelle.jpg");
}

TEST(SaveDialogStandIn, KeepsOnlyTheLatestOffersSoThatManySavesDoNotGrow) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    auto recording = makeRecordingSaveDialog(runtime);
    // Offers are numbered from 0, so with five too many the numbers 0 to 4 fall out: the oldest
    // one kept is 5 and the newest is saves - 1.
    const std::size_t saves = RecordingSaveDialog::KEPT_OFFERS + 5;
    for (std::size_t n = 0; n < saves; ++n)
        (void)recording->save(bytesOf(std::to_string(n)), "tavirelle.jpg", [](const SaveOutcome&) {});
    runtime.tick();
    ASSERT_EQ(recording->offers().size(), RecordingSaveDialog::KEPT_OFFERS);
    EXPECT_EQ(recording->offers().front().bytes,
              bytesOf(std::to_string(saves - RecordingSaveDialog::KEPT_OFFERS)));
    EXPECT_EQ(recording->offers().back().bytes, bytesOf(std::to_string(saves - 1)));
}

} // namespace
} // namespace tav
