// Element files of the Minor Planet Center: MPCORB.DAT, CometEls.txt, any
// file of their lines (both kinds may be mixed: each line is read in the
// format it is written in, see IsCometLine), plain or compressed with gzip
// (told by the file's first bytes, not its name), and pasted text. Read as a
// stream: the whole MPCORB.DAT (some 1.4 million lines) in one pass, holding
// one chunk of the file at a time. Standard C++ and zlib.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/small_body.h"

namespace orvalen {

// A body of the file and the physical line it was read from (1-based,
// counting every line: preamble, blank lines and unreadable ones too).
struct ElementFileBody {
  SmallBody Body;
  std::int64_t Line = 0;
};

// A line that could not be read, or the file as a whole (Line 0: missing,
// unreadable, a broken .gz checksum), and why.
struct ElementFileFault {
  std::int64_t Line = 0;
  std::string Reason;
};

// At most this many faults are kept (the first ones); FaultCount counts them
// all, so a wrong file of a million lines costs no million texts.
inline constexpr std::size_t MaxStoredFaults = 1000;

// Lines longer than this are refused unread: no line of either format comes
// near it, and a file without line breaks is not held whole.
inline constexpr std::size_t MaxLineLength = 4096;

struct ElementFileContents {
  std::vector<ElementFileBody> Bodies;   // in the order of the file
  std::vector<ElementFileFault> Faults;  // in the order of the file, the first MaxStoredFaults
  std::int64_t FaultCount = 0;           // every fault, kept or not
  std::int64_t LineCount = 0;            // physical lines read
  bool Cancelled = false;                // the progress callback asked to stop
};

// Told how far the reading is, a fraction of the input in [0, 1] that never
// decreases (of the compressed bytes for a .gz file); returns false to stop
// the reading, which then returns what it has read so far with Cancelled
// set. Called on the thread that called the reading, after each chunk of at
// most 256 KiB of text (a fraction of a millisecond of work), and with 1 at
// the end.
using ElementFileProgress = std::function<bool(double done)>;

// Every line of the file at path, in order: a body for each line either
// format reads whole (ReadElementLine), a fault (the line number and the
// reader's reason) for every other line, except
//  - blank lines (spaces, tabs, carriage returns only), skipped anywhere;
//  - a preamble of free text, as MPCORB.DAT begins with: every line before
//    the first line of dashes (only '-', at least three), skipped together
//    with it, when no line before it was a body. A line of dashes after the
//    first body is a fault. A UTF-8 byte order mark at the start is skipped.
// A .gz file (first bytes 1f 8b, any name; several members one after the
// other are read as one text) is read through zlib: data that ends early or
// does not inflate is a fault at the line where it stops (that line, cut,
// is not read; the bodies before it are kept); a checksum that does not
// match is a fault of the whole file and no bodies are kept, since some
// line may be wrong. A file that is missing, a folder or unreadable is a
// fault of the whole file. Never throws for the file's contents.
// A file of more than 1 MiB of text is read on the machine's cores: the
// calling thread reads (and inflates) it and cuts it into blocks of whole
// lines of about 256 KiB, which worker threads (one fewer than the cores this
// process may use, at least one, at most eight) read while the next blocks
// are inflated; the results are put together in the order of the file, the
// same as reading it line by line would give, with at most a few blocks
// waiting at a time. Cancelled, it returns every line of the text inflated
// so far, as a reading line by line would.
ElementFileContents ReadElementFile(const std::string& path,
                                    const ElementFileProgress& progress = {});

// What ReadElementFile gives, the bodies without their line numbers: for a
// catalogue handed on whole (the bodies move into a SmallBodySet as they
// are), at some 150 bytes a body less than ElementFileContents' bodies and
// their copy.
struct ElementFileBodies {
  std::vector<SmallBody> Bodies;         // in the order of the file
  std::vector<ElementFileFault> Faults;  // as ElementFileContents'
  std::int64_t FaultCount = 0;
  std::int64_t LineCount = 0;
  bool Cancelled = false;
};

// ReadElementFile's reading, into ElementFileBodies.
ElementFileBodies ReadElementFileBodies(const std::string& path,
                                        const ElementFileProgress& progress = {});

// The same for text already in memory (lines pasted from a web page): the
// lines of text as ReadElementFile reads a plain file's.
ElementFileContents ReadElementText(std::string_view text,
                                    const ElementFileProgress& progress = {});

// "FILE:LINE: reason", or "FILE: reason" for a fault of the whole file
// (line 0), as a compiler writes its messages.
std::string FaultText(std::string_view file, const ElementFileFault& fault);

}  // namespace orvalen
