// Files named by a path that the user gave on a command line, outside the
// data folder's bare-name rule: the companion's CSV input and its chart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The exact bytes of the file; false with the system's reason when it cannot
// be read.
bool ReadOutsideFile(const std::string& path, std::string& bytes, std::string& reason);

// A file read piece by piece, so that a large one never stands whole in
// memory. Only a regular file or a pipe is read: a device such as /dev/zero
// or a folder never ends or holds no text, and "-" stands for standard input.
struct OutsideStreamState;
struct OutsideStream {
    std::unique_ptr<OutsideStreamState> state;
    OutsideStream();
    ~OutsideStream();
    OutsideStream(OutsideStream&&) noexcept;
    OutsideStream& operator=(OutsideStream&&) noexcept;
};

// Opens the file for reading, at most largestBytes of it. False with a reason
// a user can act on when it cannot be opened, is neither a regular file nor a
// pipe, or is a regular file larger than that.
bool OpenOutsideStream(const std::string& path, std::uint64_t largestBytes, OutsideStream& stream,
                       std::string& reason);
// Whether the regular file being read is no longer as it was when it was
// opened: its size, its last write or its change time moved (another program
// truncated it, wrote over it or added to it), or what was read is not its
// size. A file read while it changes mixes the old with the new, so a reader
// refuses it. False for a pipe, which has none of these; true with the words
// for what changed.
bool OutsideStreamChanged(const OutsideStream& stream, std::string& what);
// Reads the next piece into buffer; got is 0 at the end. False with a reason
// on a read error or once more than largestBytes came (a pipe has no size to
// check beforehand).
bool ReadOutsideStream(OutsideStream& stream, char* buffer, std::size_t size, std::size_t& got,
                       std::string& reason);

// What stands at a path, without following a symbolic link there.
enum class OutsideEntry { Missing, RegularFile, SymbolicLink, Other };
// The kind, and for Other the words for it ("it is a device, not a file").
OutsideEntry OutsideEntryAt(const std::string& path, std::string& kind);
// The first bytes of a regular file (fewer when it is shorter); false when
// it cannot be read.
bool ReadOutsidePrefix(const std::string& path, std::size_t count, std::string& bytes);
// True when the folder that holds path is the folder given (the same folder
// on disk, however either is spelt).
bool InFolder(const std::string& path, const std::string& folder);

// Replaces whatever stands at path with a regular file of these bytes: they
// go to a new file beside it, which is synced and renamed over the old name
// only when complete. A symbolic link there is replaced, not the file it
// points to. On any failure the old file is left as it was and the new one
// is removed; false with the system's reason.
bool ReplaceOutsideFile(const std::string& path, const std::string& bytes, std::string& reason);
