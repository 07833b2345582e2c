// The file side of saving: plain names, the pictures folder, writes that never overwrite and leave nothing
// behind when they fail.
#include "platform/io/SaveFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <map>
#include <sys/resource.h>

namespace tav {
namespace {

namespace fs = std::filesystem;

// Covers the path of a saved file: a suggested name is reduced to a plain one, a pictures folder
// is chosen from an environment lookup, and the bytes are written either beside existing files
// under a numbered name or in place of a chosen file. The tests use real temporary folders and
// list them afterwards, which also exposes leftover temporary files. Folder lookups take their
// variables from a table, so the process environment is not touched.
std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

EnvLookup tableEnv(std::map<std::string, std::string> table) {
    // The lambda owns the table, so the lookup stays valid after the caller's temporary map is
    // gone. An absent name gives nullopt, which differs from a variable set to an empty value.
    return [table = std::move(table)](const std::string& name) -> std::optional<std::string> {
        auto it = table.find(name);
        if (it == table.end()) return std::nullopt;
        return it->second;
    };
}

TEST(SaveFiles, SuggestedNameBecomesAPlainNameInsideTheFolder) {
    // Slash and backslash both separate folders, and what follows the last one is kept. Dots and
    // spaces are trimmed from both ends and control characters removed; if nothing remains, the
    // name is "untitled". A leading hyphen and UTF-8 bytes stay.
    struct Case {
        std::string suggested;
        std::string plain;
    } cases[] = {
        {"tavirelle.jpg", "tavirelle.jpg"},
        {"../../x.jpg", "x.jpg"},
        {"/etc/passwd", "passwd"},
        {"..\\..\\win.jpg", "win.jpg"},
        {"..", "untitled"},
        {"", "untitled"},
        {"dir/", "untitled"},
        {".hidden.jpg", "hidden.jpg"},
        {"  . spaced .jpg. ", "spaced .jpg"},
        {"a\nb\x01\x7f.jpg", "ab.jpg"},
        {"-rf.jpg", "-rf.jpg"},
        {"caf\xC3\xA9.jpg", "caf\xC3\xA9.jpg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainFileName(c.suggested), c.plain) << c.suggested;

    std::string longName;
    for (int i = 0; i < 150; ++i)
        longName += "\xC3\xA9"; // 300 bytes of two-byte characters
    // The input is 304 bytes. The cut has to come out of the stem so that the extension survives:
    // at the limit of 200, 196 bytes remain for it, which is 98 whole characters.
    std::string cut = plainFileName(longName + ".jpg");
    EXPECT_LE(cut.size(), 200u);
    EXPECT_EQ(cut.substr(cut.size() - 4), ".jpg");
    EXPECT_EQ(cut.size() % 2, 0u); // no character split: 2-byte characters plus ".jpg"

    // Number 1 is the name itself; from 2 on the number goes before the extension, or at the end
    // when there is none.
    EXPECT_EQ(numberedName("tavirelle.jpg", 1), "tavirelle.jpg");
    EXPECT_EQ(numberedName("tavirelle.jpg", 2), "tavirelle-2.jpg");
    EXPECT_EQ(numberedName("notes", 3), "notes-3");
}

TEST(SaveFiles, NewFilesNeverReplaceExistingOnesAndLeaveNoTemporaryFile) {
    test::TempFolder dir;
    test::writeText(dir / "tavirelle.jpg", "old picture");

    // The plain name is taken, so the search moves on to 2, and the next call, finding that taken
    // too, to 3.
    WriteResult second = writeNewFile(dir.path(), "tavirelle.jpg", bytesOf("new one"));
    WriteResult third = writeNewFile(dir.path(), "tavirelle.jpg", bytesOf("newer"));
    ASSERT_TRUE(second.ok) << second.error;
    ASSERT_TRUE(third.ok) << third.error;

    EXPECT_EQ(second.path, dir / "tavirelle-2.jpg");
    EXPECT_EQ(third.path, dir / "tavirelle-3.jpg");
    EXPECT_EQ(test::readText(dir / "tavirelle.jpg"), "old picture");
    EXPECT_EQ(test::readText(second.path), "new one");
    EXPECT_EQ(test::readText(third.path), "newer");
    // The full listing is compared so that a temporary file under any name would fail the test.
    EXPECT_EQ(test::folderNames(dir.path()),
              (std::vector<std::string>{"tavirelle-2.jpg", "tavirelle-3.jpg", "tavirelle.jpg"}));

    // A missing folder is made; an empty file is a file too.
    WriteResult nested = writeNewFile(dir / "a/b", "empty.bin", {});
    ASSERT_TRUE(nested.ok) << nested.error;
    EXPECT_EQ(fs::file_size(nested.path), 0u);
}

TEST(SaveFiles, FailedWritesReportWhyAndLeaveNothing) {
    test::TempFolder dir;
    test::writeText(dir / "plainfile", "x");
    // The parent path runs through a regular file, so the folder cannot be made.
    WriteResult underFile = writeNewFile(dir / "plainfile/sub", "x.jpg", bytesOf("data"));
    EXPECT_FALSE(underFile.ok);
    EXPECT_NE(underFile.error.find("cannot write"), std::string::npos) << underFile.error;

    // A write that fails half-way (the file size limit) leaves neither the file nor its temporary.
    auto target = dir / "out";
    fs::create_directories(target);
    // The limit applies to the whole process, so the old value is kept and put back before
    // anything else is checked.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error the code can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, since an unprivileged process could not raise the hard one
    // again.
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    // 65536 bytes against a limit of 1024: the start of the file can be written before the
    // failure, which makes this a half-finished write.
    WriteResult tooBig = writeNewFile(target, "big.jpg", std::vector<std::uint8_t>(64 * 1024, 7));
    WriteResult tooBigReplacing =
        writeReplacing(target / "chosen.jpg", std::vector<std::uint8_t>(64 * 1024, 7));
    // Restored before the checks, whose own output may be going to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(tooBig.ok);
    EXPECT_NE(tooBig.error.find("File too large"), std::string::npos) << tooBig.error;
    EXPECT_FALSE(tooBigReplacing.ok);
    EXPECT_TRUE(test::folderNames(target).empty());
}

TEST(SaveFiles, ReplacingWriteRefusesWhatIsNotARegularFile) {
    test::TempFolder dir;
    // Opening a pipe for writing blocks until a reader appears, so the kind of file has to be
    // checked before it is opened.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_directories(dir / "folder");
    for (const fs::path& target :
         {dir / "pipe", dir / "folder", fs::path("/dev/full"), fs::path("/dev/null")}) {
        SCOPED_TRACE(target.string());
        WriteResult result = writeReplacing(target, bytesOf("data"));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, "cannot write " + target.string() + ": it is not a regular file");
    }
    // The refused targets must still be what they were: renaming a finished file over the pipe
    // would have replaced it.
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_EQ(test::folderNames(dir.path()), (std::vector<std::string>{"folder", "pipe"}));
}

TEST(SaveFiles, ReplacingWriteSwapsTheWholeFile) {
    test::TempFolder dir;
    test::writeText(dir / "chosen.jpg", "old");
    WriteResult r = writeReplacing(dir / "chosen.jpg", bytesOf("replacement"));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(test::readText(dir / "chosen.jpg"), "replacement");
    EXPECT_EQ(test::folderNames(dir.path()), std::vector<std::string>{"chosen.jpg"});
    // A relative target is refused.
    EXPECT_FALSE(writeReplacing("relative.jpg", bytesOf("x")).ok);
    // Unlike writeNewFile, a replacing write does not make a missing folder.
    EXPECT_FALSE(writeReplacing(dir / "missing-folder/x.jpg", bytesOf("x")).ok);
}

TEST(SaveFiles, PicturesFolderComesFromTheEnvironmentThenUserDirsThenHome) {
    test::TempFolder home;
    std::string h = home.path().string();
    EXPECT_EQ(picturesFolder(tableEnv({{"HOME", h}, {"XDG_PICTURES_DIR", h + "/Fotos"}})), home / "Fotos");
    // A leading $HOME is expanded in the variable's value too, not just in the user-dirs file.
    EXPECT_EQ(picturesFolder(tableEnv({{"HOME", h}, {"XDG_PICTURES_DIR", "$HOME/Bilder"}})), home / "Bilder");
    // Must come before the user-dirs file is written below, as it checks the fallback used when
    // there is none.
    EXPECT_EQ(picturesFolder(tableEnv({{"HOME", h}})), home / "Pictures");
    EXPECT_EQ(picturesFolder(tableEnv({{"HOME", h}, {"XDG_PICTURES_DIR", "relative"}})), home / "Pictures");

    fs::create_directories(home / ".config");
    // The desktop entry and the commented-out entry must both be passed over to reach Images.
    test::writeText(home / ".config/user-dirs.dirs", "# written by xdg-user-dirs-update\n"
                                                     "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                     "#XDG_PICTURES_DIR=\"$HOME/Commented\"\n"
                                                     "XDG_PICTURES_DIR=\"$HOME/Images\"\n");
    EXPECT_EQ(picturesFolder(tableEnv({{"HOME", h}})), home / "Images");

    fs::create_directories(home / "cfg");
    test::writeText(home / "cfg/user-dirs.dirs", "XDG_PICTURES_DIR=\"/srv/shared pics\"\n");
    // XDG_CONFIG_HOME replaces ~/.config: the file there still names Images but is no longer
    // consulted.
    EXPECT_EQ(picturesFolder(tableEnv({{"HOME", h}, {"XDG_CONFIG_HOME", h + "/cfg"}})),
              fs::path("/srv/shared pics"));
}

TEST(SaveFiles, UserDirsEntryExpandsOnlyALeadingHome) {
    // This folder need not exist, because parsing an entry works on text alone.
    fs::path home = "/home/ana";
    EXPECT_EQ(picturesEntry("XDG_PICTURES_DIR=\"$HOME/P\"", home), home / "P");
    EXPECT_EQ(picturesEntry("  XDG_PICTURES_DIR = \"$HOME\"", home), home);
    // Shell syntax after the leading $HOME stays as literal characters of the path; nothing is run
    // or substituted.
    EXPECT_EQ(picturesEntry("XDG_PICTURES_DIR=\"$HOME/$(rm -rf ~)/`id`\"", home), home / "$(rm -rf ~)/`id`");
    // Backslash escapes are undone, and an escaped dollar is a plain character and not the start
    // of a variable.
    EXPECT_EQ(picturesEntry("XDG_PICTURES_DIR=\"/a \\\"q\\\" \\$x\"", home), fs::path("/a \"q\" $x"));
    // The variable name must end after HOME, so $HOMEX is a different variable and the entry is
    // rejected.
    EXPECT_EQ(picturesEntry("XDG_PICTURES_DIR=\"$HOMEX/P\"", home), std::nullopt);
    EXPECT_EQ(picturesEntry("XDG_PICTURES_DIR=\"$USER/P\"", home), std::nullopt);
    EXPECT_EQ(picturesEntry("XDG_PICTURES_DIR=\"relative/P\"", home), std::nullopt);
    EXPECT_EQ(picturesEntry("XDG_PICTURES_DIR=\"$HOME/unclosed", home), std::nullopt);
    // The key has to match in full; one extra letter makes it another entry.
    EXPECT_EQ(picturesEntry("XDG_PICTURES_DIRS=\"$HOME/P\"", home), std::nullopt);
    // When the key appears twice the later line wins, as it would if a shell read the file.
    EXPECT_EQ(picturesEntry("XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"", home), home / "B");
}

} // namespace
} // namespace tav
