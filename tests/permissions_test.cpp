// Files and folders the program may not read or write. Permissions do not
// stop root, so when the tests run as root each case runs in a child that
// has become the user "nobody"; the case is skipped only where neither is
// possible.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "child_run.h"
#include "lottery/first_start.h"
#include "platform/text_file.h"
#include "screen/process_state.h"
#include "temp_dir.h"

namespace {

// Each case prepares real files in a fresh temporary folder, takes permission bits away with
// chmod, and runs the program's own calls in a child process. The child sends back one string,
// either the run-time error or a summary of refusals, which the parent compares with the exact
// wording. The parent then gives the bits back and checks file contents and folder listings, since
// a refused call must leave the user's data as it was. Permissions must be restored before that
// check, because an ordinary test user is bound by the same bits.
const std::string kDefaultDatabaseBytes = DosLines(
    {"$", "Default Lottery", "5", "45", "ST", "54,979,155", "MMDDYY____________"});

// The run-time error of a call, as a line; "no error" when none came.
std::string ErrorLineOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const RunErrorException& error) {
        return std::to_string(error.code) + " " + error.message;
    }
    return "no error";
}

class PermissionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        how = HowToRunUnprivileged();
        // GTEST_SKIP returns from SetUp and the test body does not run, but TearDown still does,
        // so TearDown must work without the lines below having run.
        if (how == Unprivileged::Impossible) GTEST_SKIP() << Describe(how);
        std::cout << "[ PRIVILEGE ] " << Describe(how) << "\n";
        SetWorkingDirectory(dir.path());
        ResetCurrentDatabase();
    }
    void TearDown() override {
        SetWorkingDirectory(".");
        ResetCurrentDatabase();
    }

    // What the start of the program (EnsureDataFiles, LoadCurrentLottery)
    // says when run without root's powers.
    std::string StartWithoutPrivileges() {
        ChildOutcome outcome = RunUnprivileged(dir.path(), [] {
            // Both calls share one ErrorLineOf, so an error in EnsureDataFiles keeps
            // LoadCurrentLottery from running and the text names the first failure.
            return ErrorLineOf([] {
                EnsureDataFiles();
                LoadCurrentLottery();
            });
        });
        // A fatal ASSERT needs a function returning void, so this helper uses EXPECT and still
        // returns the text for the caller to compare.
        EXPECT_TRUE(outcome.exited);
        return outcome.text;
    }

    Unprivileged how = Unprivileged::AsThisUser;
    TempDir dir;
};

TEST_F(PermissionsTest, AnUnreadableSettingsFileEndsTheStartAndIsNeverReplaced) {
    dir.Write("ZBRDATA.ZBR", "TX54_6.ZBR\r\n");
    // Mode 0 shuts out the owner too. Were chmod to fail, the start would read the file normally,
    // so the test stops here.
    ASSERT_EQ(chmod(dir.PathOf("ZBRDATA.ZBR").c_str(), 0), 0);
    EXPECT_EQ(StartWithoutPrivileges(),
              "5 Runtime error 5: cannot open ZBRDATA.ZBR: access denied");
    chmod(dir.PathOf("ZBRDATA.ZBR").c_str(), 0600);
    EXPECT_EQ(dir.Read("ZBRDATA.ZBR"), "TX54_6.ZBR\r\n") << "the current database is remembered";
    // The listing also proves that no default database or catalogue was created beside the
    // unreadable file.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"ZBRDATA.ZBR"});
}

TEST_F(PermissionsTest, AnUnreadableCatalogueAtAFirstStartKeepsItsEntries) {
    const std::string catalogue = "TX54_6.ZBR\r\nCA47$_5.ZBR\r\n";
    dir.Write("CONTROL.ZBR", catalogue);
    ASSERT_EQ(chmod(dir.PathOf("CONTROL.ZBR").c_str(), 0), 0);
    EXPECT_EQ(StartWithoutPrivileges(),
              "5 Runtime error 5: cannot open CONTROL.ZBR: access denied");
    chmod(dir.PathOf("CONTROL.ZBR").c_str(), 0600);
    EXPECT_EQ(dir.Read("CONTROL.ZBR"), catalogue);
    // The settings file is the mark of a finished set-up, so it must not appear while the
    // catalogue step has failed.
    EXPECT_FALSE(dir.Exists("ZBRDATA.ZBR")) << "the set-up is not done, so it runs again";

    // Once it can be read, the next start completes the set-up.
    EXPECT_EQ(StartWithoutPrivileges(), "no error");
    // The two old entries are kept, the default database is added, and the result is in sorted
    // order: TX, CA becomes CA, ST, TX.
    EXPECT_EQ(dir.Read("CONTROL.ZBR"), "CA47$_5.ZBR\r\nST45$_5.ZBR\r\nTX54_6.ZBR\r\n");
    EXPECT_EQ(dir.Read("ZBRDATA.ZBR"), "ST45$_5.ZBR\r\n");
}

TEST_F(PermissionsTest, AnUnreadableDefaultDatabaseAtAFirstStartIsNotOverwritten) {
    // The name and the extra line before the last differ from the default database, so an
    // overwrite would show in the comparison.
    const std::string userData = DosLines({"$", "My Lottery", "5", "45", "ST", "54,979,155",
                                           "031298051220334108", "MMDDYY____________"});
    dir.Write("ST45$_5.ZBR", userData);
    ASSERT_EQ(chmod(dir.PathOf("ST45$_5.ZBR").c_str(), 0), 0);
    EXPECT_EQ(StartWithoutPrivileges(),
              "5 Runtime error 5: cannot open ST45$_5.ZBR: access denied");
    chmod(dir.PathOf("ST45$_5.ZBR").c_str(), 0600);
    EXPECT_EQ(dir.Read("ST45$_5.ZBR"), userData);
    // With the default database refused, neither the catalogue nor the settings file may be
    // written.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"ST45$_5.ZBR"});
}

TEST_F(PermissionsTest, AnUnreadableCurrentDatabaseIsError5NamingIt) {
    dir.Write("ZBRDATA.ZBR", "TX54_6.ZBR\r\n");
    dir.Write("TX54_6.ZBR", DosLines({"Lotto Texas", "6", "54", "TX", "25,827,165"}));
    ASSERT_EQ(chmod(dir.PathOf("TX54_6.ZBR").c_str(), 0), 0);
    EXPECT_EQ(StartWithoutPrivileges(), "5 Runtime error 5: cannot open TX54_6.ZBR: access denied");
    // With a settings file present, the start adds neither a catalogue nor a default database.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"TX54_6.ZBR", "ZBRDATA.ZBR"}));
}

TEST_F(PermissionsTest, AFirstStartInAReadOnlyFolderEndsTheProgramAndCreatesNothing) {
    // 0500 lets the owner list and enter the folder but not add or remove names in it.
    ASSERT_EQ(chmod(dir.path().c_str(), 0500), 0);
    EXPECT_EQ(StartWithoutPrivileges(), "5 Runtime error 5: cannot create ST45$_5.ZBR in " +
                                            dir.path() + ": access denied");
    chmod(dir.path().c_str(), 0700);
    EXPECT_TRUE(dir.Names().empty());
}

// Read-only is the file's own mode, as on DOS: the same for every user, root
// included, whom access rights do not stop. Neither a replacement nor an
// append gets past it, and a file its owner may write is replaced as ever.
TEST_F(PermissionsTest, AReadOnlyFileIsNeitherReplacedNorAppendedToByAnyUser) {
    // Refusals come back as FileOutcome values rather than exceptions, so the append is tried even
    // after the create was refused.
    const std::function<std::string()> tryBoth = [] {
        TextFile file;
        FileOutcome created = CreateTextFile(file, "W.ZBR");
        std::string said = std::string(created ? "created" : "refused") + " | " + created.reason;
        TextFile appended;
        FileOutcome append = AppendTextFile(appended, "W.ZBR");
        return said + ", " + (append ? "appended" : "refused") + " | " + append.reason;
    };
    // None of the three modes has a write bit. The trace prints them in decimal, so 0444 shows as
    // 292, 0400 as 256 and 0555 as 365.
    for (const mode_t bits : {0444, 0400, 0555}) {
        for (const bool dropped : {false, true}) {
            SCOPED_TRACE(std::to_string(bits) + (dropped ? " without privileges" : " as this user"));
            dir.Write("W.ZBR", "old\r\n");
            ASSERT_EQ(chmod(dir.PathOf("W.ZBR").c_str(), bits), 0);
            ChildOutcome outcome = dropped ? RunUnprivileged(dir.path(), tryBoth) : RunInChild(tryBoth);
            // An ordinary user needs the write bit back before the next round can write W.ZBR
            // afresh.
            chmod(dir.PathOf("W.ZBR").c_str(), 0600);
            EXPECT_EQ(outcome.text, "refused | it is read-only, refused | it is read-only");
            EXPECT_EQ(dir.Read("W.ZBR"), "old\r\n");
            EXPECT_EQ(dir.Names(), std::vector<std::string>{"W.ZBR"});
        }
    }
    // Writable by its owner, as this user: replaced.
    dir.Write("W.ZBR", "old\r\n");
    // The counterpart to the loop: without it, a CreateTextFile that refused every existing file
    // would pass.
    ASSERT_EQ(chmod(dir.PathOf("W.ZBR").c_str(), 0644), 0);
    ChildOutcome outcome = RunInChild([] {
        TextFile file;
        if (!CreateTextFile(file, "W.ZBR")) return std::string("refused");
        WriteTextLine(file, "new");
        CloseTextFile(file);
        return std::string("replaced");
    });
    EXPECT_EQ(outcome.text, "replaced");
    EXPECT_EQ(dir.Read("W.ZBR"), "new\r\n");
}

TEST_F(PermissionsTest, AReadOnlyFolderRefusesTheReplacementAndKeepsTheOldFile) {
    dir.Write("W.ZBR", "old\r\n");
    // Only the folder loses its write bit here, so the reason expected is "access denied", not "it
    // is read-only".
    ASSERT_EQ(chmod(dir.path().c_str(), 0500), 0);
    ChildOutcome outcome = RunUnprivileged(dir.path(), [] {
        TextFile file;
        FileOutcome created = CreateTextFile(file, "W.ZBR");
        FileOutcome erased = EraseTextFile("W.ZBR");
        std::string said = created ? "created" : "refused";
        said += erased ? " erased" : " kept (" + erased.reason + ")";
        // EndIfRefused turns the outcome saved earlier into the run-time error. It comes last so
        // that the erase is tried first and both results reach the text.
        said += " | " + ErrorLineOf([&] { EndIfRefused(created); });
        return said;
    });
    chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(outcome.text,
              "refused kept (access denied) | 5 Runtime error 5: cannot create W.ZBR in " + dir.path() +
                  ": access denied");
    EXPECT_EQ(dir.Read("W.ZBR"), "old\r\n");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"W.ZBR"});
}

}  // namespace
