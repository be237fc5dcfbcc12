// The installer run whole on the script host, with drives C: and D: pointed
// at temporary folders and the start directory C:\INSTALL.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "installer/installer.h"
#include "platform/directories.h"
#include "platform/graph.h"
#include "platform/text_file.h"
#include "program_run.h"

namespace {

const std::string kStart = "C:\\INSTALL";
const std::string kEmptyBatch = "\r\n";
const std::string kCreateQuestion = "does not exist may I create it? (Y/N)";

struct InstallerRun {
    ScriptRun run;
    std::string output;            // what went to standard output
    std::string currentDirectory;  // the current directory when it ended
};

class InstallerTest : public ::testing::Test {
protected:
    TempDir root;
    std::string driveC = root.MakeFolder("c");
    std::string driveD = root.MakeFolder("d");
    std::string start = root.MakeFolder("c/INSTALL");

    InstallerRun Run(const std::string& script) {
        SetDriveTable({{'C', driveC}, {'D', driveD}});
        ScriptOptions options;
        options.directory = start;
        options.script = script;
        options.idleLimitSeconds = 5;
        InstallerRun result;
        ::testing::internal::CaptureStdout();
        result.run = RunScripted(options, RunInstaller);
        result.output = ::testing::internal::GetCapturedStdout();
        CurrentDirectoryOf(0, result.currentDirectory);
        return result;
    }

    std::string TempBatch() const { return root.Read("c/INSTALL/TEMP.BAT"); }
    std::string Launcher() const { return root.Read("c/TZBR.BAT"); }
    bool IsFolder(const std::string& name) const {
        struct stat info;
        return ::stat(root.PathOf(name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
};

// A normal end: exit code 0, back in the start directory, and the folder the
// text files use is the start folder again.
void ExpectNormalEnd(const InstallerRun& result, const std::string& startFolder) {
    EXPECT_EQ(result.run.exitCode, 0) << result.output;
    EXPECT_FALSE(result.run.scriptEndedWaiting);
    EXPECT_EQ(result.currentDirectory, kStart);
    std::string folder;
    ASSERT_TRUE(HostFolderOf(kStart, folder));
    EXPECT_EQ(folder, startFolder);
    EXPECT_EQ(WorkingDirectory(), startFolder);
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find("\r\n")); }

// A script item that types the text.
std::string Typed(const std::string& text) {
    std::string item = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') item += '\\';
        item += c;
    }
    return item + "\"";
}

std::vector<std::string> LauncherFor(const std::string& target) {
    return {"C:", "CD\\", "CD " + target, "TZBR2"};
}

TEST_F(InstallerTest, LowerCaseYInstallsToTheDefaultDirectory) {
    root.MakeFolder("c/TZBR");
    InstallerRun result = Run("\"y\" Enter");
    ExpectNormalEnd(result, start);
    EXPECT_EQ(TempBatch(), DosLines({
                               "COPY TZBR2.EXE C:\\TZBR\\TZBR2.EXE",
                               "COPY README.TXT C:\\TZBR\\README.TXT",
                               "COPY TZBR2.ICO C:\\TZBR\\TZBR2.ICO",
                               "CD C:\\TZBR",
                               "C:",
                               "TZBR2",
                           }));
    EXPECT_EQ(Launcher(), DosLines(LauncherFor("C:\\TZBR")));
    EXPECT_TRUE(TextsNamed(result.run, kCreateQuestion).empty());
    EXPECT_FALSE(TextsNamed(result.run, "Is it OK to install the ZBR to").empty());
    EXPECT_FALSE(TextsNamed(result.run, "C:\\TZBR").empty());
}

// Where each text of a screen ends up: the white copy of the shadowed text
// stands 2 right and 1 down of its point, Triplex, centred across.
struct PlacedText {
    const char* text;
    int row, size, vertical;
};

void ExpectPlaced(const ScriptRun& run, const PlacedText& placed) {
    SCOPED_TRACE(placed.text);
    std::vector<TextRecord> drawn = TextsNamed(run, placed.text);
    ASSERT_FALSE(drawn.empty());
    const TextRecord& last = drawn.back();
    EXPECT_EQ(last.x, kCentreX + 2);
    EXPECT_EQ(last.y, placed.row + 1);
    EXPECT_EQ(last.colour, White);
    EXPECT_EQ(last.font, 1);
    EXPECT_EQ(last.size, placed.size);
    EXPECT_EQ(last.horizontal, 1);
    EXPECT_EQ(last.vertical, placed.vertical);
}

constexpr int kBottom = 0, kCentre = 1, kTop = 2;

TEST_F(InstallerTest, ScreensAreLaidOutInTheProgramsStyle) {
    root.MakeFolder("c/INSTALL/LOTTO");
    InstallerRun result = Run("shot0:first0.png shot1:first1.png \"n\" Enter \"Q:\" Enter Space " +
                              Typed("C:\\NEW") + " Enter Esc");
    ExpectNormalEnd(result, start);
    const PlacedText texts[] = {
        {"The ZBRv2.97 Installation", 45, 4, kBottom},
        {"(Press [ENTER] To Accept -OR- [ESC] To Exit)", 309, 1, kTop},
        {"Is it OK to install the ZBR to", 90, 2, kCentre},
        {"the following directory? (Y/N)", 115, 2, kCentre},
        {"C:\\TZBR", 170, 4, kCentre},
        {"Please enter a directory name that you wish", 90, 2, kCentre},
        {"to install the Zanbora in.", 115, 2, kCentre},
        {"Be sure and include the drive indicator", 150, 2, kCentre},
        {"followed by a colon and a backslash (ie. C:\\)", 175, 2, kCentre},
        {"Q: is not a valid directory name.", 160, 2, kCentre},
        {"C:\\NEW", 120, 4, kCentre},
        {"does not exist may I create it? (Y/N)", 150, 2, kCentre},
    };
    for (const PlacedText& placed : texts) ExpectPlaced(result.run, placed);

    // The answer box of the first question, 50 x 30 around (320, 240): its
    // light magenta border and the yellow cursor, alike on both pages.
    for (const char* shot : {"first0.png", "first1.png"}) {
        SCOPED_TRACE(shot);
        const PageCapture& page = result.run.shots.at(shot);
        for (auto [x, y] : {std::pair{295, 225}, {345, 225}, {295, 255}, {345, 255}, {320, 225}, {295, 240}}) {
            EXPECT_EQ(PixelAt(page, x, y), LightMagenta) << x << "," << y;
        }
        int yellow = 0;
        for (int y = 226; y < 255; ++y) {
            for (int x = 296; x < 345; ++x) yellow += PixelAt(page, x, y) == Yellow;
        }
        EXPECT_GT(yellow, 0) << "the cursor";
    }
}

TEST_F(InstallerTest, MissingDefaultDirectoryIsMadeAfterYes) {
    InstallerRun result = Run("\"y\" Enter \"Y\" Enter");
    ExpectNormalEnd(result, start);
    EXPECT_FALSE(TextsNamed(result.run, kCreateQuestion).empty());
    EXPECT_TRUE(IsFolder("c/TZBR"));
    EXPECT_EQ(FirstLine(TempBatch()), "COPY TZBR2.EXE C:\\TZBR\\TZBR2.EXE");
    EXPECT_EQ(Launcher(), DosLines(LauncherFor("C:\\TZBR")));
}

TEST_F(InstallerTest, NoToTheCreateQuestionInstallsNothing) {
    for (const char* answer : {"\"n\" Enter", "Esc"}) {
        SCOPED_TRACE(answer);
        InstallerRun result = Run(std::string("\"y\" Enter ") + answer);
        ExpectNormalEnd(result, start);
        EXPECT_FALSE(IsFolder("c/TZBR"));
        EXPECT_EQ(TempBatch(), kEmptyBatch);
        EXPECT_FALSE(root.Exists("c/TZBR.BAT"));
    }
}

// A wrong answer empties the box: the whole screen looks as before the
// answer on both pages, whatever letter was typed, and the same question
// takes the next answer. Both yes/no questions, the one about the default
// directory and the one that offers to create it.
TEST_F(InstallerTest, AnswerOtherThanYOrNIsClearedAndAskedAgain) {
    const std::vector<std::string> refused = {"x", "Q", "W", "J", "M", ""};
    for (const bool defaultExists : {true, false}) {
        SCOPED_TRACE(defaultExists ? "default directory question" : "create question");
        if (defaultExists) root.MakeFolder("c/TZBR");
        std::string script = std::string(defaultExists ? "" : "\"y\" Enter ") + "shot0:fresh0.png shot1:fresh1.png ";
        for (std::size_t i = 0; i < refused.size(); ++i) {
            const std::string n = std::to_string(i);
            script += Typed(refused[i]) + " Enter shot0:again" + n + "_0.png shot1:again" + n + "_1.png ";
        }
        InstallerRun result = Run(script + "\"y\" Enter");
        ExpectNormalEnd(result, start);
        EXPECT_FALSE(TextsNamed(result.run, "X").empty());
        for (const char* page : {"0", "1"}) {
            const PageCapture& fresh = result.run.shots.at(std::string("fresh") + page + ".png");
            for (std::size_t i = 0; i < refused.size(); ++i) {
                const PageCapture& again =
                    result.run.shots.at("again" + std::to_string(i) + "_" + page + ".png");
                for (int y = 0; y < kScreenHeight; ++y) {
                    for (int x = 0; x < kScreenWidth; ++x) {
                        ASSERT_EQ(PixelAt(again, x, y), PixelAt(fresh, x, y))
                            << "\"" << refused[i] << "\" page " << page << " at " << x << "," << y;
                    }
                }
            }
        }
        // The rejected answers were never taken for a no: the directory
        // question never came.
        EXPECT_TRUE(TextsNamed(result.run, "Please enter a directory name that you wish").empty());
        EXPECT_EQ(FirstLine(TempBatch()), "COPY TZBR2.EXE C:\\TZBR\\TZBR2.EXE");
        EXPECT_TRUE(IsFolder("c/TZBR"));
        ::rmdir(root.PathOf("c/TZBR").c_str());
    }
}

TEST_F(InstallerTest, EscAtTheStartLeavesOneEmptyLine) {
    root.Write("c/INSTALL/TEMP.BAT", "COPY OLD THINGS\r\n");
    InstallerRun result = Run("Esc");
    ExpectNormalEnd(result, start);
    EXPECT_EQ(TempBatch(), kEmptyBatch);
    EXPECT_FALSE(root.Exists("c/TZBR.BAT"));
    EXPECT_EQ(root.Names("c"), (std::vector<std::string>{"INSTALL"}));
}

TEST_F(InstallerTest, EscAtTheDirectoryQuestionInstallsNothing) {
    InstallerRun result = Run("\"n\" Enter " + Typed("C:\\ELSEWHERE") + " Esc");
    ExpectNormalEnd(result, start);
    EXPECT_EQ(TempBatch(), kEmptyBatch);
    EXPECT_EQ(root.Names("c"), (std::vector<std::string>{"INSTALL"}));
}

// A relative name means the same directory when it is checked and when the
// installation goes on: the check leaves the current directory where it was.
TEST_F(InstallerTest, RelativeDirectoryThatExistsIsAccepted) {
    root.MakeFolder("c/INSTALL/Lotto");
    InstallerRun result = Run("\"n\" Enter \"lotto\" Enter");
    ExpectNormalEnd(result, start);
    EXPECT_TRUE(TextsNamed(result.run, kCreateQuestion).empty());
    EXPECT_EQ(TempBatch(), DosLines({
                               "COPY TZBR2.EXE lotto\\TZBR2.EXE",
                               "COPY README.TXT lotto\\README.TXT",
                               "COPY TZBR2.ICO lotto\\TZBR2.ICO",
                               "CD lotto",
                               "lo",
                               "TZBR2",
                           }));
    EXPECT_EQ(Launcher(), DosLines(LauncherFor("lotto")));
    EXPECT_EQ(root.Names("c/INSTALL/Lotto"), std::vector<std::string>{});
}

// The check makes the directory and removes it at once (the parent folder
// changes, and nothing is left), so the installation then asks to make it.
TEST_F(InstallerTest, DirectoryThatCanBeMadeIsCheckedThenOffered) {
    root.MakeFolder("c/GAMES");
    struct stat before;
    ASSERT_EQ(::stat(root.PathOf("c/GAMES").c_str(), &before), 0);
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, root.PathOf("c/GAMES").c_str(), old, 0), 0);

    InstallerRun asked = Run("\"n\" Enter " + Typed("C:\\GAMES\\ZBR") + " Enter \"N\" Enter");
    ExpectNormalEnd(asked, start);
    EXPECT_FALSE(TextsNamed(asked.run, kCreateQuestion).empty());
    EXPECT_FALSE(TextsNamed(asked.run, "C:\\GAMES\\ZBR").empty());
    EXPECT_NE(root.ModifiedTime("c/GAMES").tv_sec, old[1].tv_sec);
    EXPECT_EQ(root.Names("c/GAMES"), std::vector<std::string>{});
    EXPECT_EQ(TempBatch(), kEmptyBatch);

    InstallerRun made = Run("\"n\" Enter " + Typed("C:\\GAMES\\ZBR") + " Enter \"y\" Enter");
    ExpectNormalEnd(made, start);
    EXPECT_TRUE(IsFolder("c/GAMES/ZBR"));
    EXPECT_EQ(FirstLine(TempBatch()), "COPY TZBR2.EXE C:\\GAMES\\ZBR\\TZBR2.EXE");
    EXPECT_EQ(Launcher(), DosLines(LauncherFor("C:\\GAMES\\ZBR")));
}

// The launcher always starts from drive C and its root; only TEMP.BAT
// changes to the target's drive.
TEST_F(InstallerTest, TargetOnDriveD) {
    root.MakeFolder("d/GAMES");
    InstallerRun result = Run("\"n\" Enter " + Typed("d:\\games") + " Enter");
    ExpectNormalEnd(result, start);
    EXPECT_EQ(TempBatch(), DosLines({
                               "COPY TZBR2.EXE d:\\games\\TZBR2.EXE",
                               "COPY README.TXT d:\\games\\README.TXT",
                               "COPY TZBR2.ICO d:\\games\\TZBR2.ICO",
                               "CD d:\\games",
                               "d:",
                               "TZBR2",
                           }));
    EXPECT_EQ(Launcher(), DosLines({"C:", "CD\\", "CD d:\\games", "TZBR2"}));
    EXPECT_FALSE(root.Exists("d/TZBR.BAT"));
    EXPECT_FALSE(root.Exists("d/GAMES/TEMP.BAT"));
}

// Each of these can be neither entered nor made: the message names it, the
// question comes again, and nothing is made anywhere.
// Every text the installer shows stays inside its panel (x 15 to 620), however
// long and wide the typed directory: a message too long for one row gives
// the name a row of its own, and the name is cut in the middle only where
// even that would not fit.
TEST_F(InstallerTest, ALongDirectoryStaysInsideThePanel) {
    const std::string wide = "Q:\\" + std::string(27, 'W');
    const std::string widest = "Q:\\" + std::string(27, 'm');
    const struct {
        std::string typed;
        std::vector<std::string> rows;  // the message as it is shown
    } cases[] = {
        {"Q:\\TZBR", {"Q:\\TZBR is not a valid directory name."}},
        {wide, {wide, "is not a valid directory name."}},
        {widest, {widest, "is not a valid directory name."}},
    };
    // The picture beside the panel's edges, where no text may reach, as a
    // short name leaves it.
    std::string shortScript = "\"n\" Enter \"Q:\\\\X\" Enter shot:message.png Space Esc";
    const PageCapture plain = Run(shortScript).run.shots.at("message.png");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        InstallerRun result = Run("\"n\" Enter " + Typed(c.typed) + " Enter shot:message.png Space Esc");
        ExpectNormalEnd(result, start);
        for (const std::string& row : c.rows) EXPECT_FALSE(TextsNamed(result.run, row).empty()) << row;
        const PageCapture& shown = result.run.shots.at("message.png");
        for (int y = 60; y < 290; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                if (x > 17 && x < 618) continue;
                ASSERT_EQ(PixelAt(shown, x, y), PixelAt(plain, x, y)) << "at " << x << "," << y;
            }
        }
    }
}

// The directory's box holds whatever is typed into it: 30 of the widest
// characters stay inside the box, and taken back with Backspace they leave
// the screen as it was before.
TEST_F(InstallerTest, TheDirectoryBoxHoldsThirtyOfTheWidestCharacters) {
    for (const char wide : {'m', 'W', '@', 'M'}) {
        SCOPED_TRACE(std::string(1, wide));
        std::string script = "\"n\" Enter shot0:fresh0.png shot1:fresh1.png " + Typed(std::string(30, wide)) +
                             " shot0:typed0.png shot1:typed1.png ";
        for (int i = 0; i < 30; ++i) script += "Backspace ";
        InstallerRun result = Run(script + "shot0:back0.png shot1:back1.png Esc");
        ExpectNormalEnd(result, start);
        for (const char* page : {"0", "1"}) {
            const PageCapture& fresh = result.run.shots.at(std::string("fresh") + page + ".png");
            const PageCapture& typed = result.run.shots.at(std::string("typed") + page + ".png");
            const PageCapture& back = result.run.shots.at(std::string("back") + page + ".png");
            for (int y = 0; y < kScreenHeight; ++y) {
                for (int x = 0; x < kScreenWidth; ++x) {
                    ASSERT_EQ(PixelAt(back, x, y), PixelAt(fresh, x, y)) << "page " << page << " at " << x << "," << y;
                    const bool inBox = x >= 25 && x <= 615 && y >= 225 && y <= 255;
                    if (!inBox) {
                        ASSERT_EQ(PixelAt(typed, x, y), PixelAt(fresh, x, y)) << "page " << page << " at " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST_F(InstallerTest, DirectoryThatCanBeNeitherEnteredNorMade) {
    root.Write("c/PLAIN", "a file, not a directory\r\n");
    const char* const cases[] = {
        "Q:\\TZBR",          // a drive that is not in the table
        "C:\\NO\\DEEPER",    // its parent is missing
        "..\\..\\OUTSIDE",   // above the root of drive C
        "C:\\PLAIN",         // a file of that name is there
        "C:\\MY DIR",        // a blank is no part of a DOS name
        "C:\\A*B",           // nor is a wildcard
        "C:\\A&DEL",         // would be a second command in a batch line
        "C:\\100%",          // would expand in a batch line
        "",                  // nothing typed
    };
    for (const char* typed : cases) {
        SCOPED_TRACE(typed);
        std::string script = "\"n\" Enter " + Typed(typed) + " Enter Space Esc";
        InstallerRun result = Run(script);
        ExpectNormalEnd(result, start);
        std::string message = std::string(typed) + " is not a valid directory name.";
        std::vector<TextRecord> shown = TextsNamed(result.run, message);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().x, kCentreX + 2) << "the message ends centred";
        EXPECT_FALSE(TextsNamed(result.run, "(Press Any Key To Continue)").empty());
        // The question comes again after the message.
        bool messageSeen = false, askedAgain = false;
        for (const TextRecord& text : result.run.texts) {
            if (text.text == message) messageSeen = true;
            if (messageSeen && text.text == "Please enter a directory name that you wish") askedAgain = true;
        }
        EXPECT_TRUE(askedAgain);
        EXPECT_EQ(root.Names(), (std::vector<std::string>{"c", "d"}));
        EXPECT_EQ(root.Names("c"), (std::vector<std::string>{"INSTALL", "PLAIN"}));
        EXPECT_EQ(root.Names("d"), std::vector<std::string>{});
        EXPECT_EQ(TempBatch(), kEmptyBatch);
    }
}

TEST_F(InstallerTest, DirectoryThatCannotBeMadeAfterYesIsARunTimeError) {
    root.Write("c/TZBR", "a file where the directory would go\r\n");
    InstallerRun result = Run("\"y\" Enter \"y\" Enter");
    EXPECT_EQ(result.run.exitCode, kErrorAccessDenied);
    EXPECT_EQ(result.output, "Runtime error 5: cannot make the directory C:\\TZBR\n");
    EXPECT_EQ(result.currentDirectory, kStart);
    EXPECT_EQ(TempBatch(), kEmptyBatch);
    EXPECT_FALSE(root.Exists("c/TZBR.BAT"));
}

// Without a drive C the launcher has nowhere to go and is skipped; TEMP.BAT
// is still written.
TEST_F(InstallerTest, LauncherIsSkippedWithoutDriveC) {
    TempDir other;
    std::string folder = other.MakeFolder("GAMES");
    SetDriveTable({{'D', other.path()}});
    ScriptOptions options;
    options.directory = other.path();
    options.script = "\"n\" Enter \"GAMES\" Enter";
    options.idleLimitSeconds = 5;
    ScriptRun run = RunScripted(options, RunInstaller);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(FirstLine(other.Read("TEMP.BAT")), "COPY TZBR2.EXE GAMES\\TZBR2.EXE");
    EXPECT_EQ(other.Names(), (std::vector<std::string>{"GAMES", "TEMP.BAT"}));
}

TEST_F(InstallerTest, StartFolderOnNoDriveIsARunTimeError) {
    TempDir elsewhere;
    SetDriveTable({{'C', driveC}});
    ScriptOptions options;
    options.directory = elsewhere.path();
    options.script = "Esc";
    options.idleLimitSeconds = 5;
    ::testing::internal::CaptureStdout();
    ScriptRun run = RunScripted(options, RunInstaller);
    std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(run.exitCode, kErrorPathNotFound);
    EXPECT_EQ(output.rfind("Runtime error 3: the start folder ", 0), 0u) << output;
    EXPECT_EQ(elsewhere.Names(), std::vector<std::string>{});
}

// The start directory vanished while the installer ran: going back to it
// fails, and that ends the program with a run-time error naming it.
std::string vanishedStart;
int InstallIntoExistingTargetFromVanishedStart() {
    try {
        EnterWorkingDirectory();
        InstallTo("C:\\TZBR", vanishedStart);
        return 0;
    } catch (const RunErrorException& error) {
        std::fputs((error.message + "\n").c_str(), stdout);
        return error.code;
    }
}

TEST_F(InstallerTest, ChangingBackToAVanishedStartDirectoryIsARunTimeError) {
    root.MakeFolder("c/TZBR");
    vanishedStart = "C:\\GONE";
    SetDriveTable({{'C', driveC}});
    ScriptOptions options;
    options.directory = start;
    options.script = "";
    ::testing::internal::CaptureStdout();
    ScriptRun run = RunScripted(options, InstallIntoExistingTargetFromVanishedStart);
    std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(run.exitCode, kErrorPathNotFound);
    EXPECT_EQ(output, "Runtime error 3: cannot change back to the start directory C:\\GONE\n");
    EXPECT_FALSE(root.Exists("c/INSTALL/TEMP.BAT"));
    EXPECT_FALSE(root.Exists("c/TZBR.BAT"));
}

// The runner as a process: --installer with --drive options.
TEST_F(InstallerTest, RunnerRunsTheInstallerOnItsDrives) {
    root.MakeFolder("d/GAMES");
    std::string command = std::string(ZBR_PLAY_BINARY) + " --installer --drive C=" + driveC +
                          " --drive d=" + driveD + " --dir " + start +
                          " --idle-limit 5 - 2>/dev/null <<'EOF'\n\"n\" Enter " + Typed("D:\\GAMES") +
                          " Enter\nEOF\n";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FirstLine(TempBatch()), "COPY TZBR2.EXE D:\\GAMES\\TZBR2.EXE");
    EXPECT_EQ(Launcher(), DosLines(LauncherFor("D:\\GAMES")));
}

}  // namespace
