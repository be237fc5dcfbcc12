// Golden images of key screens: each script of tests/golden/screens.txt runs
// the whole program, and its shot must match the stored image pixel for
// pixel. tools/update-golden.sh regenerates the images after an intended
// change; on a mismatch the actual image is written beside the build so it
// can be looked at.
#include <gtest/gtest.h>
#include <png.h>
#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/png/png_write.h"
#include "png_read.h"
#include "program_run.h"
#include "shell/program.h"

namespace {

// Plays every listed script in a fresh temporary folder and compares the page it captures, one
// colour index per pixel, with the stored one. The screen list is read once and shared: it gives
// the runs their clock, the image test its parameters, and the list test the names to hold against
// the images on disk. ComparePages finds the differences and Describe words them for the failure
// message. The remaining tests check the PNG reader and the comparison themselves, on pages built
// in memory.
const std::string kGoldenFolder = std::string(ZBR_SOURCE_DIR) + "/tests/golden";

struct GoldenScreen {
    std::string name;
    std::string script;
    std::string files;  // the folder under files/ the run starts with; "" for none
};

// A bad line does not stop the reading: it goes into problems and the lines after it are still
// read. One clock serves all the runs, so the last @clock line counts even for screens listed
// above it.
struct ScreenList {
    std::string clock;
    std::vector<GoldenScreen> screens;
    std::vector<std::string> problems;  // lines that do not read
};

// The name becomes both a file name and a googletest parameter name, and the latter takes only
// letters, digits and underscores. So "menu_2" passes, while "Menu2", "menu-2" and an empty name
// do not.
bool IsScreenName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        // The cast matters because the character functions are undefined for a negative char.
        if (!std::islower(static_cast<unsigned char>(c)) &&
            !std::isdigit(static_cast<unsigned char>(c)) && c != '_') {
            return false;
        }
    }
    return true;
}

// The same reading as tools/update-golden.sh: blank lines and # comments are
// skipped, "@clock HH:MM:SS" sets the clock, "@files NAME" the folder of
// files the following runs start with, any other line is NAME SCRIPT.
ScreenList ReadScreenList() {
    ScreenList list;
    std::string text;
    // If the list cannot be opened, the text stays empty, the loop below reads nothing, and the
    // problem is the only result.
    if (std::FILE* file = std::fopen((kGoldenFolder + "/screens.txt").c_str(), "rb")) {
        char buffer[4096];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
        std::fclose(file);
    } else {
        list.problems.push_back("cannot read " + kGoldenFolder + "/screens.txt");
    }
    std::istringstream lines(text);
    std::string line, files;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name, script;
        fields >> name;
        // Skipping the blanks first makes the script begin at its first key and keep its inner
        // spaces and quotes. A line with a single word leaves it empty.
        std::getline(fields >> std::ws, script);
        if (name.empty() || name[0] == '#') continue;
        if (name == "@clock") {
            list.clock = script;
        } else if (name == "@files") {
            // An @files line with no name sets this back to "", so the runs after it start in an
            // empty folder again.
            files = script;
        } else if (!IsScreenName(name) || script.empty() || list.clock.empty()) {
            // A screen line above the first @clock line is refused too, since its run would have
            // no clock.
            list.problems.push_back(line);
        } else {
            // The folder name is copied into each screen, so one @files line holds until the next.
            list.screens.push_back({name, script, files});
        }
    }
    return list;
}

// Read at the first call and kept to the end of the program. That first call comes while
// googletest registers the image tests, before a test body runs.
const ScreenList& Screens() {
    static const ScreenList list = ReadScreenList();
    return list;
}

struct Difference {
    int x, y, expected, actual;
};

// The count covers every differing pixel, but only the first kDifferencesShown are kept, so a page
// that is wrong all over still gives a short message.
struct Comparison {
    long count = 0;
    std::vector<Difference> first;  // in reading order
};

constexpr std::size_t kDifferencesShown = 5;

// Only the length both pages have in common is compared, so a caller for whom the size matters
// must check it separately.
Comparison ComparePages(const PageCapture& expected, const PageCapture& actual) {
    Comparison comparison;
    for (std::size_t at = 0; at < expected.size() && at < actual.size(); ++at) {
        if (expected[at] == actual[at]) continue;
        ++comparison.count;
        if (comparison.first.size() < kDifferencesShown) {
            // Turns the index back into a position: on a page 640 wide, index 1925 is x 5, y 3,
            // because 3 * 640 = 1920.
            comparison.first.push_back({static_cast<int>(at % kScreenWidth),
                                        static_cast<int>(at / kScreenWidth), expected[at],
                                        actual[at]});
        }
    }
    return comparison;
}

std::string Describe(const Comparison& comparison) {
    std::string text = std::to_string(comparison.count) + " pixels differ; first at";
    for (const Difference& d : comparison.first) {
        text += " (" + std::to_string(d.x) + ", " + std::to_string(d.y) + ") golden " +
                std::to_string(d.expected) + " actual " + std::to_string(d.actual) + ";";
    }
    return text;
}

// Beside the build folder, where the runner lives.
std::string ActualFolder() {
    std::string play = ZBR_PLAY_BINARY;
    // Replaces the runner's own file name: "out/play" gives "out/golden-actual".
    return play.substr(0, play.find_last_of('/')) + "/golden-actual";
}

// Names without ".png", in whatever order the directory gives them. A folder that cannot be opened
// gives an empty list.
std::vector<std::string> GoldenImageNames() {
    std::vector<std::string> names;
    if (DIR* dir = opendir(kGoldenFolder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            // The size test comes first because size() - 4 would wrap round on a shorter name. It
            // also passes over a file called just ".png".
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) {
                names.push_back(name.substr(0, name.size() - 4));
            }
        }
        closedir(dir);
    }
    return names;
}

TEST(GoldenScreenList, ReadsCleanlyAndEveryImageHasItsScript) {
    const ScreenList& list = Screens();
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(list.problems.empty()) << "unreadable line: " << list.problems.front();
    ASSERT_FALSE(list.screens.empty());
    std::uint32_t ms;
    EXPECT_TRUE(ParseClock(list.clock, ms)) << list.clock;
    std::set<std::string> listed;
    for (const GoldenScreen& screen : list.screens) {
        // Two screens of one name would share an image and a test name. The insert reports the
        // second one as already present.
        EXPECT_TRUE(listed.insert(screen.name).second) << "listed twice: " << screen.name;
        std::vector<ScriptItem> items;
        std::string error;
        // Parsing alone, without running the program, names the screen whose script has a mistake
        // in it.
        EXPECT_TRUE(ParseScript(screen.script, items, error)) << screen.name << ": " << error;
    }
    // An image no script makes again would never be checked.
    for (const std::string& name : GoldenImageNames()) {
        EXPECT_EQ(listed.count(name), 1u) << name << ".png has no line in screens.txt";
    }
}

// The files a screen's run starts with, copied byte for byte into its
// folder; false when the folder cannot be read.
bool CopyStartingFiles(const std::string& files, const TempDir& folder) {
    const std::string from = kGoldenFolder + "/files/" + files;
    DIR* dir = opendir(from.c_str());
    if (!dir) return false;
    bool copied = true;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat info {};
        // Passes over "." and "..", which readdir also returns, and any subfolder.
        if (stat((from + "/" + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        std::string bytes;
        if (std::FILE* file = std::fopen((from + "/" + name).c_str(), "rb")) {
            char buffer[4096];
            std::size_t got;
            while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
            std::fclose(file);
            folder.Write(name, bytes);
        } else {
            // Noted rather than returned at once, so that the directory is still closed below.
            copied = false;
        }
    }
    closedir(dir);
    return copied;
}

class GoldenScreenTest : public testing::TestWithParam<GoldenScreen> {};

TEST_P(GoldenScreenTest, MatchesItsImage) {
    const GoldenScreen& screen = GetParam();
    const std::string shotName = screen.name + ".png";
    PageCapture golden;
    std::string error;
    // Read before the program runs, so a screen without an image stops here with the hint.
    ASSERT_TRUE(ReadPagePng(kGoldenFolder + "/" + shotName, golden, error))
        << error << "\n(tools/update-golden.sh makes the golden images)";

    TempDir folder;
    if (!screen.files.empty()) {
        ASSERT_TRUE(CopyStartingFiles(screen.files, folder))
            << "cannot read " << kGoldenFolder << "/files/" << screen.files;
    }
    ScriptOptions options;
    options.directory = folder.path();
    options.clock = Screens().clock;
    options.idleLimitSeconds = 5;  // as tools/update-golden.sh runs it
    options.script = screen.script;
    ScriptRun run = RunScripted(options, RunZanbora);
    // These three checks do not end the test: a run that went wrong is still compared, and its
    // image is there to look at.
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.scriptEndedWaiting);
    // This one must end the test, because at() below throws when the shot is missing.
    ASSERT_EQ(run.shots.count(shotName), 1u) << "the script takes no shot " << shotName;

    const PageCapture& actual = run.shots.at(shotName);
    Comparison comparison = ComparePages(golden, actual);
    const std::string actualPath = ActualFolder() + "/" + shotName;
    if (comparison.count == 0) {
        std::remove(actualPath.c_str());  // an image of an earlier failure would mislead
        return;
    }
    // The result is not looked at: the call fails whenever the folder already exists, and a folder
    // that cannot be made shows up as a failed write.
    mkdir(ActualFolder().c_str(), 0755);
    bool written = WritePagePng(actualPath, actual.data());
    ADD_FAILURE() << screen.name << ": " << Describe(comparison) << "\n"
                  << (written ? "the actual image is " + actualPath
                              : "the actual image could not be written to " + actualPath)
                  << "\nif the change is intended, run tools/update-golden.sh and review the images";
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreenTest, testing::ValuesIn(Screens().screens),
                         [](const testing::TestParamInfo<GoldenScreen>& info) {
                             // IsScreenName has already limited the name to characters googletest
                             // accepts.
                             return info.param.name;
                         });

// A page that uses every colour, each in stripes of its own width, so a
// swapped pair of palette entries or a shifted row shows.
PageCapture EveryColourPage() {
    PageCapture page(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            // Row 8 has stripes 1 + 8 % 7 = 2 wide and starts at colour 8: x 0 and 1 get 8, x 2
            // and 3 get 9. Adding y makes neighbouring rows start on different colours. Stripes
            // are at most 7 wide, so all sixteen colours fit into 112 pixels.
            page[static_cast<std::size_t>(y) * kScreenWidth + x] =
                static_cast<std::uint8_t>((x / (1 + y % 7) + y) % 16);
        }
    }
    return page;
}

// Writes an RGB image of any size with the colour given for each pixel.
template <typename Colour>
bool WriteRgbPng(const std::string& path, int width, int height, Colour colour) {
    // The braces zero the whole structure, as libpng's simplified interface needs before the
    // version and the sizes are set.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t value = colour(x, y);
            // The colour is 0xRRGGBB and goes out red first: 0xAAAAAB becomes AA, AA, AB.
            rgb.push_back(static_cast<png_byte>(value >> 16));
            rgb.push_back(static_cast<png_byte>(value >> 8));
            rgb.push_back(static_cast<png_byte>(value));
        }
    }
    // A row stride of 0 tells libpng that the rows follow each other without padding, as they do
    // in this vector.
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

TEST(PagePngReader, GivesBackEveryColourIndexTheWriterStored) {
    TempDir folder;
    const std::string path = folder.path() + "/page.png";
    PageCapture page = EveryColourPage();
    ASSERT_TRUE(WritePagePng(path, page.data()));
    PageCapture read;
    std::string error;
    ASSERT_TRUE(ReadPagePng(path, read, error)) << error;
    Comparison comparison = ComparePages(page, read);
    EXPECT_EQ(comparison.count, 0) << Describe(comparison);
    // ComparePages stops at the shorter page, so a page cut short would pass the count above.
    EXPECT_EQ(read.size(), page.size());
}

TEST(PagePngReader, AColourOutsideThePaletteIsAnErrorNamingThePixel) {
    TempDir folder;
    const std::string path = folder.path() + "/off.png";
    // Black everywhere, then one pixel one step away from light grey.
    ASSERT_TRUE(WriteRgbPng(path, kScreenWidth, kScreenHeight, [](int x, int y) {
        // One step in blue only: a reader that settled for the nearest palette colour would let
        // this pixel through.
        return x == 17 && y == 300 ? 0xAAAAABu : 0u;
    }));
    PageCapture read;
    std::string error;
    EXPECT_FALSE(ReadPagePng(path, read, error));
    EXPECT_NE(error.find("#AAAAAB"), std::string::npos) << error;
    EXPECT_NE(error.find("(17, 300)"), std::string::npos) << error;
}

TEST(PagePngReader, AnImageOfAnotherSizeIsAnError) {
    TempDir folder;
    struct Size {
        int width, height;
    };
    // One size far off, one a single row too tall and one a single column too narrow, so only an
    // exact match can pass.
    for (Size size : {Size{320, 200}, Size{kScreenWidth, kScreenHeight + 1},
                      Size{kScreenWidth - 1, kScreenHeight}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        const std::string path = folder.path() + "/sized.png";
        // All black, a colour the reader takes, so the size is all it can object to.
        ASSERT_TRUE(WriteRgbPng(path, size.width, size.height, [](int, int) { return 0u; }));
        PageCapture read;
        std::string error;
        EXPECT_FALSE(ReadPagePng(path, read, error));
        EXPECT_NE(error.find("not a page"), std::string::npos) << error;
    }
}

TEST(PagePngReader, AMissingOrDamagedFileIsAnError) {
    TempDir folder;
    PageCapture page = EveryColourPage();
    ASSERT_TRUE(WritePagePng(folder.path() + "/whole.png", page.data()));
    std::string bytes = folder.Read("whole.png");
    // Half of the file keeps the PNG signature but ends too soon, so it fails later in the reading
    // than text.png, which has no signature.
    folder.Write("cut.png", bytes.substr(0, bytes.size() / 2));
    folder.Write("text.png", "not an image\n");
    for (const char* name : {"missing.png", "cut.png", "text.png"}) {
        SCOPED_TRACE(name);
        PageCapture read;
        std::string error;
        EXPECT_FALSE(ReadPagePng(folder.path() + "/" + name, read, error));
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
}

TEST(GoldenComparison, CountsEveryDifferingPixelAndNamesTheFirstInReadingOrder) {
    PageCapture golden = EveryColourPage();
    PageCapture actual = golden;
    // Moves the pixel to the next colour, with 15 going to 0, so it surely differs and is still a
    // palette index.
    auto change = [&](int x, int y) {
        std::uint8_t& pixel = actual[static_cast<std::size_t>(y) * kScreenWidth + x];
        pixel = static_cast<std::uint8_t>((pixel + 1) % 16);
    };
    // Changed out of reading order, the last pixel of the page first, so the order of the result
    // can only come from the comparison.
    change(639, 349);
    change(5, 200);
    change(600, 3);
    // Six pixels in one row, so the limit of five falls in the middle of them: 3 + 6 = 9 are
    // counted, but only (600, 3) and x 0 to 3 of row 100 are kept.
    for (int x = 0; x < 6; ++x) change(x, 100);
    Comparison comparison = ComparePages(golden, actual);
    EXPECT_EQ(comparison.count, 9);
    ASSERT_EQ(comparison.first.size(), kDifferencesShown);
    EXPECT_EQ(comparison.first[0].x, 600);
    EXPECT_EQ(comparison.first[0].y, 3);
    EXPECT_EQ(comparison.first[0].expected, PixelAt(golden, 600, 3));
    EXPECT_EQ(comparison.first[0].actual, PixelAt(actual, 600, 3));
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(comparison.first[i].x, i - 1);
        EXPECT_EQ(comparison.first[i].y, 100);
    }
    EXPECT_EQ(ComparePages(golden, golden).count, 0);
}

}  // namespace
