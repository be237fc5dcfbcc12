// Safe points on the script host: work registered as the web host registers
// its page's requests runs only while the main menu or the database picker
// waits for a key, never inside another screen, and what it changed in the
// folder is shown as those screens show it when they open.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/editor_screen.h"
#include "platform/graph.h"
#include "platform/host.h"
#include "program_run.h"

namespace {

const std::string kOtherLottery =
    "$\r\nOther Lottery\r\n5\r\n45\r\nST\r\n54,979,155\r\nMMDDYY____________\r\n";
const std::string kFantasyFive = "Fantasy Five\r\n4\r\n35\r\nAZ\r\n52,360\r\nMMDDYY__________\r\n";

// The work, and what the program was in the middle of at each call.
struct Work {
    std::function<bool()> change;  // changes the folder when it is its turn; true when it did
    std::vector<std::string> editorFiles;
};
Work work;

bool RunWork() {
    work.editorFiles.push_back(EditorOpenFile());
    return work.change && work.change();
}

// Registered for one test, as a host registers it at its start.
struct Registered {
    explicit Registered(std::function<bool()> change) {
        work = Work{std::move(change), {}};
        RegisterSafePointWork(RunWork);
    }
    ~Registered() {
        RegisterSafePointWork(nullptr);
        work = Work{};
    }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;
};

// The picker's grid stands on the visible page: its thick dark grey outline.
bool PickerShown() {
    const std::uint8_t* pixels = PagePixels(static_cast<GraphicsPage>(GetVisualPage()));
    auto at = [&](int x, int y) { return pixels[y * kScreenWidth + x]; };
    return at(45, 150) == DarkGray && at(595, 150) == DarkGray && at(450, 75) == DarkGray;
}

TEST(SafePoints, WorkRunsOnlyAtTheMainMenuAndThePickerNeverInsideTheEditor) {
    TempDir folder;
    Registered registered(nullptr);
    // The title, the main menu, a quick pick, the editor's picker, the
    // editor with a value typed, and back.
    ScriptRun run = RunProgram(folder.path(),
        "Space Enter Enter Esc Down Down Down Down Enter Enter \"12\" Enter \"31\" Enter Esc Esc Space");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(TextsNamed(run, "Editing : Default Lottery").empty()) << "the editor was not reached";
    ASSERT_FALSE(work.editorFiles.empty()) << "the main menu never said it was at a safe point";
    for (const std::string& open : work.editorFiles) EXPECT_EQ(open, "") << "work ran with the editor open";
}

TEST(SafePoints, TheMainMenuFooterNamesAReplacedCurrentDatabaseAsAFreshMenuDoes) {
    TempDir changed, fresh;
    fresh.Write("ST45$_5.ZBR", kOtherLottery);
    fresh.Write("CONTROL.ZBR", "ST45$_5.ZBR\r\n");
    fresh.Write("ZBRDATA.ZBR", "ST45$_5.ZBR\r\n");
    const std::string script = "Space shot0:m0.png shot1:m1.png Esc Space";
    ScriptRun expected = RunProgram(fresh.path(), script);
    bool replaced = false;
    Registered registered([&] {
        if (replaced) return false;
        changed.Write("ST45$_5.ZBR", kOtherLottery);
        return replaced = true;
    });
    ScriptRun run = RunProgram(changed.path(), script);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(TextsNamed(run, "Other Lottery").size(), 2u) << "the footer on both pages";
    EXPECT_TRUE(run.shots.at("m0.png") == expected.shots.at("m0.png")) << "page 0 differs from a fresh menu's";
    EXPECT_TRUE(run.shots.at("m1.png") == expected.shots.at("m1.png")) << "page 1 differs from a fresh menu's";
}

TEST(SafePoints, ThePickerListsADatabaseAddedWhileItWaitsAsItListsItWhenItOpens) {
    TempDir changed, fresh;
    const std::string script = "Space Down Down Enter shot0:p0.png shot1:p1.png Esc Esc Space";
    for (const TempDir* folder : {&changed, &fresh}) RunProgram(folder->path(), "Space Esc Space");
    fresh.Write("AZ35_4.ZBR", kFantasyFive);
    fresh.Write("CONTROL.ZBR", "AZ35_4.ZBR\r\nST45$_5.ZBR\r\n");
    ScriptRun expected = RunProgram(fresh.path(), script);
    bool added = false;
    Registered registered([&] {
        if (added || !PickerShown()) return false;
        changed.Write("AZ35_4.ZBR", kFantasyFive);
        changed.Write("CONTROL.ZBR", "AZ35_4.ZBR\r\nST45$_5.ZBR\r\n");
        return added = true;
    });
    ScriptRun run = RunProgram(changed.path(), script);
    ASSERT_TRUE(added) << "the picker never said it was at a safe point";
    EXPECT_FALSE(TextsNamed(run, "AZ35_4.ZBR").empty());
    EXPECT_TRUE(run.shots.at("p0.png") == expected.shots.at("p0.png")) << "page 0 differs from a fresh picker's";
    EXPECT_TRUE(run.shots.at("p1.png") == expected.shots.at("p1.png")) << "page 1 differs from a fresh picker's";
}

}  // namespace
