// Reads a fuzzed file line by line in a fuzzed order of whole lines, cut
// lines, integer lines, end tests and one rewind, and checks every answer
// against the model of a DOS text file.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "dos_text_model.h"
#include "fuzz_folder.h"
#include "platform/text_file.h"

namespace {

enum class Step { WholeLine, CutLine, IntegerLine, EndTest };

struct Reader {
    TextFile file;
    DosText model;
    std::size_t next = 0;  // the line the model expects to be read next

    std::string Where() const { return " at line " + std::to_string(next + 1); }

    void WholeLine() {
        std::string got = ReadTextLine(file);
        Require(got == model.Line(next), "line read as " + Quoted(got) + ", expected " +
                                             Quoted(model.Line(next)) + Where());
        ++next;
    }

    void CutLine(int maxChars) {
        std::string got = ReadTextLine(file, maxChars);
        Require(got == model.Line(next, maxChars),
                "line cut to " + std::to_string(maxChars) + " read as " + Quoted(got) + Where());
        ++next;
    }

    // False once the line was refused: a run-time error ends the program, so
    // nothing is read after it.
    bool IntegerLine() {
        std::int16_t expected = 0;
        bool valid = ModelIntegerLine(model.WholeLine(next), expected);
        try {
            std::int16_t got = ReadIntegerLine(file);
            Require(valid, "integer line " + Quoted(model.Line(next)) + " accepted" + Where());
            Require(got == expected, "integer line " + Quoted(model.Line(next)) + " read as " +
                                         std::to_string(got) + Where());
        } catch (const RunErrorException& error) {
            Require(!valid, "integer line " + Quoted(model.Line(next)) + " refused" + Where());
            Require(error.code == kErrorInvalidNumber,
                    "refused integer line gave error " + std::to_string(error.code));
            return false;
        }
        ++next;
        return true;
    }

    void EndTest() {
        bool atEnd = AtEndOfFile(file);
        Require(atEnd == (next >= model.lines.size()),
                std::string("end of file ") + (atEnd ? "seen" : "not seen") + Where());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    // The reading plan comes from the end of the input, the file from the rest.
    std::uint32_t plan = provider.ConsumeIntegral<std::uint32_t>();
    int cutLength = provider.ConsumeIntegralInRange<int>(-2, 40);
    std::size_t rewindAt = provider.ConsumeIntegralInRange<std::size_t>(0, 16);
    std::string bytes = provider.ConsumeRemainingBytesAsString();

    FreshWorkFolder();
    WriteWorkFile("LINES.ZBR", bytes);
    Reader reader;
    reader.model = ModelDosText(bytes);
    Require(OpenTextFile(reader.file, "lines.zbr"), "a present file did not open by its name");

    std::size_t steps = reader.model.lines.size() + 3;
    bool rewound = false;
    bool stopped = false;
    for (std::size_t i = 0; i < steps && !stopped; ++i) {
        if (!rewound && i == rewindAt) {
            RewindTextFile(reader.file);
            reader.next = 0;
            rewound = true;
        }
        switch (static_cast<Step>((plan >> (2 * (i % 16))) & 3u)) {
            case Step::WholeLine: reader.WholeLine(); break;
            case Step::CutLine: reader.CutLine(cutLength); break;
            case Step::IntegerLine:
                stopped = !reader.IntegerLine();
                break;
            case Step::EndTest: reader.EndTest(); break;
        }
    }
    CloseTextFile(reader.file);
    return 0;
}
