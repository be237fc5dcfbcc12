// Changing the current database and deleting a database, through the main
// menu of the whole program on the script host, against files on disk.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "database/delete_database.h"
#include "platform/graph.h"
#include "program_run.h"
#include "screen/graphics_start.h"
#include "script_host.h"

namespace {

// Main-menu items 3 and 6 from the title screen; Up wraps to the last item.
constexpr const char* kChange = "Space Down Down Enter ";
constexpr const char* kChangeAgain = "Down Down Enter ";  // from the menu drawn afresh
constexpr const char* kDelete = "Space Up Enter ";
constexpr const char* kLeave = " Esc Space";

const std::string kDefault = DosLines({"$", "Default Lottery", "5", "45", "ST", "54,979,155",
                                       "MMDDYY____________"});
const std::string kTexas = DosLines({"Texas Lotto", "6", "54", "TX", "25,827,165",
                                     "MMDDYY____________"});
const std::string kCalifornia = DosLines({"$", "Super Lotto", "5", "47", "CA", "41,416,353",
                                          "MMDDYY____________"});

// The default database current, and two more; the catalogue lists all three.
void WriteThree(const TempDir& folder) {
    folder.Write("ZBRDATA.ZBR", DosLines({"ST45$_5.ZBR"}));
    folder.Write("CONTROL.ZBR", DosLines({"ST45$_5.ZBR", "TX54_6.ZBR", "CA47$_5.ZBR"}));
    folder.Write("ST45$_5.ZBR", kDefault);
    folder.Write("TX54_6.ZBR", kTexas);
    folder.Write("CA47$_5.ZBR", kCalifornia);
}

// The lottery names the main menu's footer showed, in order, one per menu
// drawn (the footer is drawn on both pages; page 0 is taken).
std::vector<std::string> FooterNames(const ScriptRun& run) {
    std::vector<std::string> names;
    for (const TextRecord& text : run.texts) {
        if (text.page == 0 && text.x == 15 && text.y == 320 && text.colour == 9) {
            names.push_back(text.text);
        }
    }
    return names;
}
std::vector<std::string> FooterFiles(const ScriptRun& run) {
    std::vector<std::string> names;
    for (const TextRecord& text : run.texts) {
        if (text.page == 0 && text.x == 620 && text.y == 320 && text.colour == 9) {
            names.push_back(text.text);
        }
    }
    return names;
}

bool Shows(const ScriptRun& run, const std::string& text) { return !TextsNamed(run, text).empty(); }

// Puts a file's last change far in the past, so a rewrite shows.
void MakeOld(const TempDir& folder, const std::string& name) {
    timespec times[2] = {{946684800, 0}, {946684800, 0}};  // 2000-01-01
    ASSERT_EQ(utimensat(AT_FDCWD, folder.PathOf(name).c_str(), times, 0), 0);
}
bool Untouched(const TempDir& folder, const std::string& name) {
    return folder.ModifiedTime(name).tv_sec == 946684800;
}

TEST(ChangeDatabase, TheSettingsFileNamesTheChoiceAndTheFooterFollows) {
    TempDir folder;
    WriteThree(folder);
    ScriptRun run = RunProgram(folder.path(), std::string(kChange) + "Down Enter" + kLeave);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(folder.Read("ZBRDATA.ZBR"), "TX54_6.ZBR\r\n");
    EXPECT_EQ(FooterNames(run), (std::vector<std::string>{"Default Lottery", "Texas Lotto"}));
    EXPECT_EQ(FooterFiles(run), (std::vector<std::string>{"ST45$_5.ZBR", "TX54_6.ZBR"}));
    // Nothing else is written.
    EXPECT_EQ(folder.Read("CONTROL.ZBR"), DosLines({"ST45$_5.ZBR", "TX54_6.ZBR", "CA47$_5.ZBR"}));
    EXPECT_EQ(folder.Read("TX54_6.ZBR"), kTexas);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"CA47$_5.ZBR", "CONTROL.ZBR",
                                                        "ST45$_5.ZBR", "TX54_6.ZBR", "ZBRDATA.ZBR"}));
}

TEST(ChangeDatabase, ChangingAndChangingBackRewritesTheSettingsTwice) {
    TempDir folder;
    WriteThree(folder);
    MakeOld(folder, "ZBRDATA.ZBR");
    ScriptRun run = RunProgram(folder.path(), std::string(kChange) + "Down Down Enter " +
                                                  kChangeAgain + "Enter" + kLeave);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(folder.Read("ZBRDATA.ZBR"), "ST45$_5.ZBR\r\n");
    EXPECT_FALSE(Untouched(folder, "ZBRDATA.ZBR"));
    EXPECT_EQ(FooterNames(run),
              (std::vector<std::string>{"Default Lottery", "Super Lotto", "Default Lottery"}));
}

TEST(ChangeDatabase, EscInThePickerChangesNothing) {
    TempDir folder;
    WriteThree(folder);
    MakeOld(folder, "ZBRDATA.ZBR");
    ScriptRun run = RunProgram(folder.path(), std::string(kChange) + "Down Esc" + kLeave);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(Untouched(folder, "ZBRDATA.ZBR"));
    EXPECT_EQ(FooterNames(run), (std::vector<std::string>{"Default Lottery", "Default Lottery"}));
}

TEST(ChangeDatabase, ADatabaseThatCannotBeOpenedIsNeverMadeCurrent) {
    struct Case {
        const char* listed;
        const char* firstLine;
    };
    const Case cases[] = {
        {"GONE_5.ZBR", "The database file GONE_5.ZBR cannot be opened,"},
        {"../OUT_5.ZBR", "../OUT_5.ZBR is not a file of this folder,"},
        // A control byte in a name read from the catalogue is shown escaped.
        {"GONE\x1b_5.ZBR", "The database file GONE\\x1B_5.ZBR cannot be opened,"},
    };
    for (const Case& c : cases) {
        TempDir outer;
        const std::string inner = outer.MakeFolder("run");
        outer.Write("OUT_5.ZBR", kTexas);  // what "../OUT_5.ZBR" would reach
        outer.Write("run/ZBRDATA.ZBR", DosLines({"ST45$_5.ZBR"}));
        outer.Write("run/ST45$_5.ZBR", kDefault);
        outer.Write("run/CONTROL.ZBR", DosLines({"ST45$_5.ZBR", c.listed}));
        MakeOld(outer, "run/ZBRDATA.ZBR");
        ScriptRun run = RunProgram(inner, std::string(kChange) + "Down Enter shot0:m.png Space" + kLeave);
        EXPECT_EQ(run.exitCode, 0) << c.listed;
        EXPECT_TRUE(Shows(run, c.firstLine)) << c.listed;
        EXPECT_TRUE(Shows(run, "so it is not made the current database.")) << c.listed;
        EXPECT_EQ(outer.Read("run/ZBRDATA.ZBR"), "ST45$_5.ZBR\r\n") << c.listed;
        EXPECT_TRUE(Untouched(outer, "run/ZBRDATA.ZBR")) << c.listed;
        EXPECT_EQ(FooterNames(run), (std::vector<std::string>{"Default Lottery", "Default Lottery"}))
            << c.listed;
    }
}

TEST(ChangeDatabase, AListedEntryThatIsThereButNoFileIsRefusedWithAMessage) {
    TempDir folder;
    WriteThree(folder);
    folder.Write("CONTROL.ZBR", DosLines({"ST45$_5.ZBR", "DIR_5.ZBR"}));
    folder.MakeFolder("DIR_5.ZBR");
    MakeOld(folder, "ZBRDATA.ZBR");
    ScriptRun run = RunProgram(folder.path(), std::string(kChange) + "Down Enter Space" + kLeave);
    EXPECT_EQ(run.exitCode, 0) << "the program goes on";
    EXPECT_TRUE(Shows(run, "The database file DIR_5.ZBR cannot be opened,"));
    EXPECT_TRUE(Untouched(folder, "ZBRDATA.ZBR"));
}

// Runs the body in a child process as an ordinary user (nobody, when the
// tests run as root, whom permissions do not stop) and gives its exit code.
int ExitCodeAsUser(const std::function<int()>& body) {
    pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 91;
}

// Opens the folder and its files to the child's user; the files stay the
// parent's.
void ShareWithChild(const TempDir& folder, mode_t folderMode) {
    for (const std::string& name : folder.Names()) chmod(folder.PathOf(name).c_str(), 0644);
    chmod(folder.path().c_str(), folderMode);
}

// The child's verdict: 0 when the run ended normally and showed the line.
int RunShowing(const std::string& folder, const std::string& script, const std::string& line) {
    ScriptRun run = RunProgram(folder, script);
    if (run.exitCode != 0) return 10 + (run.exitCode % 100);
    return Shows(run, line) ? 0 : 2;
}

TEST(ChangeDatabase, ASettingsFileThatCannotBeWrittenKeepsTheCurrentDatabase) {
    TempDir folder;
    WriteThree(folder);
    ShareWithChild(folder, 0555);
    const int code = ExitCodeAsUser([&] {
        return RunShowing(folder.path(), std::string(kChange) + "Down Enter Space" + kLeave,
                          "ZBRDATA.ZBR cannot be written,");
    });
    chmod(folder.path().c_str(), 0700);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(folder.Read("ZBRDATA.ZBR"), "ST45$_5.ZBR\r\n");
}

TEST(DeleteDatabase, TheCurrentDatabaseIsRefusedWithItsTwoLines) {
    // The settings line as the program wrote it, and in other letters: the
    // file layer finds the same file either way.
    for (const char* settings : {"ST45$_5.ZBR", "st45$_5.zbr"}) {
        TempDir folder;
        WriteThree(folder);
        folder.Write("ZBRDATA.ZBR", DosLines({settings}));
        ScriptRun run = RunProgram(folder.path(), std::string(kDelete) + "Enter Space" + kLeave);
        EXPECT_EQ(run.exitCode, 0) << settings;
        EXPECT_TRUE(Shows(run, "Unable to delete Default Lottery!")) << settings;
        EXPECT_TRUE(Shows(run, "(Default Lottery is the CURRENT database file)")) << settings;
        EXPECT_FALSE(Shows(run, "WARNING!")) << settings;
        EXPECT_EQ(folder.Read("ST45$_5.ZBR"), kDefault) << settings;
        EXPECT_EQ(folder.Read("CONTROL.ZBR"),
                  DosLines({"ST45$_5.ZBR", "TX54_6.ZBR", "CA47$_5.ZBR"}))
            << settings;
    }
}

// The settings file gone while the program runs (removed behind its back):
// the database the program holds as current is still never deleted.
int DeleteWithHeldCurrent() {
    AddBuiltInDrivers();
    StartGraphics();
    DeleteDatabase("st45$_5.zbr");
    CloseGraph();
    return 0;
}

TEST(DeleteDatabase, TheDatabaseTheProgramHoldsAsCurrentIsRefusedWithoutASettingsFile) {
    TempDir folder;
    WriteThree(folder);
    std::remove(folder.PathOf("ZBRDATA.ZBR").c_str());
    ScriptOptions options;
    options.directory = folder.path();
    options.script = "Enter Space \"Y\" Enter";
    options.idleLimitSeconds = 5;
    ScriptRun run = RunScripted(options, DeleteWithHeldCurrent);
    EXPECT_EQ(run.exitCode, 0) << run.error;
    EXPECT_TRUE(Shows(run, "Unable to delete Default Lottery!"));
    EXPECT_FALSE(Shows(run, "WARNING!"));
    EXPECT_EQ(folder.Read("ST45$_5.ZBR"), kDefault);
    EXPECT_EQ(folder.Read("CONTROL.ZBR"), DosLines({"ST45$_5.ZBR", "TX54_6.ZBR", "CA47$_5.ZBR"}));
}

TEST(DeleteDatabase, ACatalogueLineInOtherLettersIsStillTheCurrentDatabase) {
    TempDir folder;
    WriteThree(folder);
    folder.Write("CONTROL.ZBR", DosLines({"st45$_5.zbr", "TX54_6.ZBR"}));
    ScriptRun run = RunProgram(folder.path(), std::string(kDelete) + "Enter Space" + kLeave);
    EXPECT_TRUE(Shows(run, "Unable to delete Default Lottery!"));
    EXPECT_EQ(folder.Read("ST45$_5.ZBR"), kDefault);
}

TEST(DeleteDatabase, OnlyYesDeletes) {
    struct Case {
        const char* answer;
        bool deleted;
    };
    const Case cases[] = {
        {"\"N\" Enter", false},
        {"\"n\" Enter", false},
        {"Esc", false},
        {"\"Q\" Enter \"N\" Enter", false},
        {"Enter \"N\" Enter", false},  // an empty answer is asked again
        {"\"Q\" Enter Esc", false},
        {"\"Y\" Enter", true},
        {"\"y\" Enter", true},
        {"\"Q\" Enter \"y\" Enter", true},
        {"\"Y\" Backspace \"N\" Enter", false},
    };
    for (const Case& c : cases) {
        TempDir folder;
        WriteThree(folder);
        MakeOld(folder, "CONTROL.ZBR");
        // The middle one of three.
        ScriptRun run = RunProgram(folder.path(), std::string(kDelete) + "Down Enter " + c.answer + kLeave);
        EXPECT_EQ(run.exitCode, 0) << c.answer;
        EXPECT_FALSE(run.scriptEndedWaiting) << c.answer;
        EXPECT_TRUE(Shows(run, "DELETE Texas Lotto?")) << c.answer;
        EXPECT_TRUE(Shows(run, "(deleting TX54_6.ZBR will make the data unretrievable)")) << c.answer;
        if (c.deleted) {
            EXPECT_EQ(folder.Read("CONTROL.ZBR"), DosLines({"ST45$_5.ZBR", "CA47$_5.ZBR"})) << c.answer;
            EXPECT_FALSE(folder.Exists("TX54_6.ZBR")) << c.answer;
        } else {
            EXPECT_EQ(folder.Read("CONTROL.ZBR"),
                      DosLines({"ST45$_5.ZBR", "TX54_6.ZBR", "CA47$_5.ZBR"}))
                << c.answer;
            EXPECT_TRUE(Untouched(folder, "CONTROL.ZBR")) << c.answer;
            EXPECT_EQ(folder.Read("TX54_6.ZBR"), kTexas) << c.answer;
        }
        // The others stay, and the current database is the same.
        EXPECT_EQ(folder.Read("ST45$_5.ZBR"), kDefault) << c.answer;
        EXPECT_EQ(folder.Read("CA47$_5.ZBR"), kCalifornia) << c.answer;
        EXPECT_EQ(folder.Read("ZBRDATA.ZBR"), "ST45$_5.ZBR\r\n") << c.answer;
    }
}

TEST(DeleteDatabase, TheWarningFlashesAndTheAnswerBoxStandsBelow) {
    TempDir folder;
    WriteThree(folder);
    ScriptRun run = RunProgram(folder.path(), std::string(kDelete) + "Down Down Enter shot0:w0.png "
                                                                    "shot1:w1.png Esc" + kLeave);
    std::vector<TextRecord> warning = TextsNamed(run, "WARNING!");
    ASSERT_EQ(warning.size(), 2u);
    for (const TextRecord& text : warning) {
        EXPECT_EQ(text.x, 320);
        EXPECT_EQ(text.y, 90);
        EXPECT_EQ(text.font, 1);
        EXPECT_EQ(text.size, 6);
        EXPECT_EQ(text.colour, text.page == 0 ? 14 : 4);
    }
    EXPECT_TRUE(Shows(run, "DELETE Super Lotto?"));
    // The answer box: light magenta outline round (320, 265), 40 x 25.
    for (const char* shot : {"w0.png", "w1.png"}) {
        const PageCapture& page = run.shots.at(shot);
        EXPECT_EQ(PixelAt(page, 300, 265), 13) << shot;
        EXPECT_EQ(PixelAt(page, 340, 265), 13) << shot;
        EXPECT_EQ(PixelAt(page, 320, 253), 13) << shot;
    }
}

TEST(DeleteDatabase, EveryLineNamingTheFileGoesAndNoOtherChanges) {
    TempDir folder;
    WriteThree(folder);
    // A line longer than a picker cell (and than any text the screens keep),
    // a second line for the same file in other letters, and a line for a
    // file that does not exist.
    const std::string longLine = "A_VERY_LONG_CATALOGUE_LINE" + std::string(300, 'X') + ".ZBR";
    folder.Write("CONTROL.ZBR", DosLines({"ST45$_5.ZBR", "TX54_6.ZBR", longLine, "tx54_6.zbr",
                                          "GONE_5.ZBR"}));
    ScriptRun run = RunProgram(folder.path(), std::string(kDelete) + "Down Enter \"Y\" Enter" + kLeave);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(folder.Read("CONTROL.ZBR"), DosLines({"ST45$_5.ZBR", longLine, "GONE_5.ZBR"}));
    EXPECT_FALSE(folder.Exists("TX54_6.ZBR"));

    // A listed file that is already gone: its line goes, with no message.
    run = RunProgram(folder.path(), std::string(kDelete) + "Down Down Enter \"Y\" Enter" + kLeave);
    EXPECT_EQ(folder.Read("CONTROL.ZBR"), DosLines({"ST45$_5.ZBR", longLine}));
    EXPECT_FALSE(Shows(run, "but the file cannot be erased."));
}

TEST(DeleteDatabase, ANameOutsideTheFolderIsTakenOffTheListButNeverErased) {
    TempDir outer;
    const std::string inner = outer.MakeFolder("run");
    outer.Write("OUT_5.ZBR", kTexas);
    outer.Write("run/ZBRDATA.ZBR", DosLines({"ST45$_5.ZBR"}));
    outer.Write("run/ST45$_5.ZBR", kDefault);
    const std::string absolute = outer.PathOf("OUT_5.ZBR");
    outer.Write("run/CONTROL.ZBR", DosLines({"ST45$_5.ZBR", "../OUT_5.ZBR", absolute}));
    // The second outside line moves up to the second cell once the first is gone.
    for (int time = 0; time < 2; ++time) {
        ScriptRun run = RunProgram(inner, std::string(kDelete) + "Down Enter \"Y\" Enter Space" + kLeave);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(Shows(run, "a file outside this folder is never erased."));
        EXPECT_EQ(outer.Read("OUT_5.ZBR"), kTexas);
    }
    EXPECT_EQ(outer.Read("run/CONTROL.ZBR"), DosLines({"ST45$_5.ZBR"}));
}

TEST(DeleteDatabase, ACatalogueThatCannotBeCreatedKeepsEverything) {
    TempDir folder;
    WriteThree(folder);
    ShareWithChild(folder, 0555);
    const int code = ExitCodeAsUser([&] {
        return RunShowing(folder.path(), std::string(kDelete) + "Down Enter \"Y\" Enter Space" + kLeave,
                          "CONTROL.ZBR cannot be written,");
    });
    chmod(folder.path().c_str(), 0700);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(folder.Read("CONTROL.ZBR"), DosLines({"ST45$_5.ZBR", "TX54_6.ZBR", "CA47$_5.ZBR"}));
    EXPECT_EQ(folder.Read("TX54_6.ZBR"), kTexas);
}

// A catalogue whose replacement fails while it is written (as on a full
// disk) is reported on the message screen, and the file it named is still
// there: it is erased only after the new catalogue is in place.
TEST(DeleteDatabase, ACatalogueWriteThatFailsKeepsTheFile) {
    TempDir folder;
    WriteThree(folder);
    pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{0, 0};  // every write fails, as on a full disk
        setrlimit(RLIMIT_FSIZE, &limit);
        ScriptRun run = RunProgram(folder.path(), std::string(kDelete) + "Down Enter \"Y\" Enter Space" + kLeave);
        if (run.exitCode != 0 || run.scriptEndedWaiting) _exit(10 + run.exitCode % 100);
        _exit(Shows(run, "CONTROL.ZBR cannot be written,") && Shows(run, "so nothing was deleted.") ? 0 : 2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10 + the exit code, or 2 without the message";
    EXPECT_EQ(folder.Read("CONTROL.ZBR"), DosLines({"ST45$_5.ZBR", "TX54_6.ZBR", "CA47$_5.ZBR"}));
    EXPECT_EQ(folder.Read("TX54_6.ZBR"), kTexas);
    EXPECT_EQ(folder.Names().size(), 5u) << "no temporary file is left";
}

// In a folder where everyone may add files but only remove their own, the
// child can replace the catalogue it owns but not erase the parent's file.
TEST(DeleteDatabase, AFileThatCannotBeErasedIsReported) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a second user to own the files";
    TempDir folder;
    WriteThree(folder);
    ShareWithChild(folder, 01777);
    chown(folder.PathOf("CONTROL.ZBR").c_str(), 65534, 65534);
    const int code = ExitCodeAsUser([&] {
        return RunShowing(folder.path(), std::string(kDelete) + "Down Enter \"Y\" Enter Space" + kLeave,
                          "but the file cannot be erased.");
    });
    chmod(folder.path().c_str(), 0700);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(folder.Read("CONTROL.ZBR"), DosLines({"ST45$_5.ZBR", "CA47$_5.ZBR"}));
    EXPECT_EQ(folder.Read("TX54_6.ZBR"), kTexas);
}

// The same folder with the roles swapped: the catalogue cannot be replaced
// while the file could be erased, and the file stays.
TEST(DeleteDatabase, ACatalogueThatCannotBeReplacedKeepsAnErasableFile) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a second user to own the files";
    TempDir folder;
    WriteThree(folder);
    ShareWithChild(folder, 01777);
    chown(folder.PathOf("TX54_6.ZBR").c_str(), 65534, 65534);
    // The catalogue may be written, but in the sticky folder only its owner
    // may rename over it: the replacement fails when it is committed.
    chmod(folder.PathOf("CONTROL.ZBR").c_str(), 0666);
    const int code = ExitCodeAsUser([&] {
        return RunShowing(folder.path(), std::string(kDelete) + "Down Enter \"Y\" Enter Space" + kLeave,
                          "CONTROL.ZBR cannot be written,");
    });
    chmod(folder.path().c_str(), 0700);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(folder.Read("CONTROL.ZBR"), DosLines({"ST45$_5.ZBR", "TX54_6.ZBR", "CA47$_5.ZBR"}));
    EXPECT_EQ(folder.Read("TX54_6.ZBR"), kTexas);
}

}  // namespace

namespace {

// A catalogue that lists the folder's own files among its databases: the
// picker shows those lines but offers none of them to be made current,
// edited or deleted, so neither the catalogue, nor the settings, nor the lock
// the program holds is ever written over or erased.
TEST(Picker, TheFolderOwnFilesAreShownButNeverChosen) {
    const std::vector<std::string> catalogue = {"ST45$_5.ZBR", "CONTROL.ZBR", "ZANBORA.LCK", "zbrdata.zbr",
                                                "TX54_6.ZBR"};
    struct Screen {
        const char* what;
        const char* opening;
    };
    const Screen screens[] = {{"delete", kDelete}, {"change", kChange}, {"edit", "Space Down Down Down Down Enter "}};
    for (const Screen& screen : screens) {
        for (int down = 1; down <= 3; ++down) {
            const std::string what = std::string(screen.what) + " " + catalogue[down];
            TempDir folder;
            WriteThree(folder);
            folder.Write("CONTROL.ZBR", DosLines(catalogue));
            std::string script = screen.opening;
            for (int i = 0; i < down; ++i) script += "Down ";
            // Enter and a yes go nowhere; Esc leaves the picker.
            script += "Enter \"Y\" Enter Esc";
            ScriptRun run = RunProgram(folder.path(), script + kLeave);
            EXPECT_EQ(run.exitCode, 0) << what;
            EXPECT_TRUE(Shows(run, catalogue[down])) << what << ": the line is shown";
            EXPECT_EQ(folder.Read("CONTROL.ZBR"), DosLines(catalogue)) << what;
            EXPECT_EQ(folder.Read("ZBRDATA.ZBR"), DosLines({"ST45$_5.ZBR"})) << what;
            EXPECT_EQ(folder.Names(), (std::vector<std::string>{"CA47$_5.ZBR", "CONTROL.ZBR", "ST45$_5.ZBR",
                                                                "TX54_6.ZBR", "ZBRDATA.ZBR"}))
                << what;
        }
    }
}

}  // namespace
