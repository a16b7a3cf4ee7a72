#include "ephemeris/element_file.h"

#include <sched.h>
#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "ephemeris/mpc_format.h"

namespace orvalen {
namespace {

constexpr std::size_t ChunkSize = 256 * 1024;

bool IsBlankLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

bool IsDashLine(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
  return line.size() >= 3 && std::all_of(line.begin(), line.end(), [](char c) { return c == '-'; });
}

// The fault of a line longer than MaxLineLength.
std::string TooLongReason() {
  return "the line is longer than " + std::to_string(MaxLineLength) + " characters";
}

// The faults of a reading, kept in faults (the first MaxStoredFaults) and
// counted in count, with the preamble's rule: until the first body or a
// line of dashes they wait; a body keeps them, the dashes drop them (they
// were the preamble's text).
class FaultLog {
 public:
  FaultLog(std::vector<ElementFileFault>& faults, std::int64_t& count)
      : faults_(faults), count_(count) {}

  bool InPreamble() const { return inPreamble_; }

  // A fault at line, waiting while the preamble may still be running.
  void Add(std::int64_t line, std::string reason) {
    if (inPreamble_) {
      if (waiting_.size() < MaxStoredFaults) waiting_.push_back({line, std::move(reason)});
      ++waitingCount_;
      return;
    }
    if (faults_.size() < MaxStoredFaults) faults_.push_back({line, std::move(reason)});
    ++count_;
  }

  // count faults of which the first ones are faults (those a block kept),
  // their lines offset on, as Add would add them one by one.
  void AddAll(std::vector<ElementFileFault>& faults, std::int64_t count, std::int64_t offset) {
    for (ElementFileFault& fault : faults) {
      if (inPreamble_ ? waiting_.size() < MaxStoredFaults : faults_.size() < MaxStoredFaults)
        (inPreamble_ ? waiting_ : faults_).push_back({fault.Line + offset, std::move(fault.Reason)});
    }
    (inPreamble_ ? waitingCount_ : count_) += count;
  }

  // A first body: the faults before it are kept.
  void EndPreamble() {
    if (!inPreamble_) return;
    inPreamble_ = false;
    for (ElementFileFault& fault : waiting_)
      if (faults_.size() < MaxStoredFaults) faults_.push_back(std::move(fault));
    count_ += waitingCount_;
    waiting_.clear();
    waitingCount_ = 0;
  }

  // The line of dashes that ends the preamble: the faults before it dropped.
  void DropPreamble() {
    waiting_.clear();
    waitingCount_ = 0;
    inPreamble_ = false;
  }

  // A fault of the whole file, first in the list.
  void FileFault(std::string reason) {
    EndPreamble();
    faults_.insert(faults_.begin(), {0, std::move(reason)});
    if (faults_.size() > MaxStoredFaults) faults_.pop_back();
    ++count_;
  }

  // A fault of the data at line (a .gz file that stops there).
  void DataFault(std::int64_t line, std::string reason) {
    EndPreamble();
    Add(line, std::move(reason));
  }

 private:
  std::vector<ElementFileFault>& faults_;
  std::int64_t& count_;
  bool inPreamble_ = true;
  std::vector<ElementFileFault> waiting_;
  std::int64_t waitingCount_ = 0;
};

// What becomes of the lines, one by one: bodies, faults, and the preamble.
class LineSink {
 public:
  explicit LineSink(ElementFileContents& out) : out_(out), faults_(out.Faults, out.FaultCount) {}

  void Line(std::string_view line) {
    const std::int64_t number = ++out_.LineCount;
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    if (IsBlankLine(line)) return;
    if (IsDashLine(line)) {
      if (faults_.InPreamble()) {
        faults_.DropPreamble();  // what looked like faults was its text
      } else {
        faults_.Add(number, "a line of dashes after the first elements");
      }
      return;
    }
    // Read in place, into the body the list will keep.
    ElementFileBody& body = out_.Bodies.emplace_back();
    if (ReadElementLineInto(line, body.Body, fault_)) {
      body.Line = number;
      faults_.EndPreamble();
    } else {
      out_.Bodies.pop_back();
      faults_.Add(number, std::move(fault_));
    }
  }

  void TooLong() {
    const std::int64_t number = ++out_.LineCount;
    faults_.Add(number, TooLongReason());
  }

  // A fault of the data at the next line (a .gz file that stops there).
  void DataFault(std::string reason) { faults_.DataFault(out_.LineCount + 1, std::move(reason)); }

  // A fault of the whole file, first in the list.
  void FileFault(std::string reason) { faults_.FileFault(std::move(reason)); }

  // The end of the text: a file without a line of dashes has no preamble.
  void Finish() { faults_.EndPreamble(); }

 private:
  ElementFileContents& out_;
  FaultLog faults_;
  std::string fault_;
};

// Cuts a stream of bytes into lines at '\n', handing each to the sink
// without copying, except a line that runs across two chunks.
class LineSplitter {
 public:
  explicit LineSplitter(LineSink& sink) : sink_(sink) {}

  void Feed(const char* data, std::size_t size) {
    std::size_t start = 0;
    while (start < size) {
      const void* found = std::memchr(data + start, '\n', size - start);
      const std::size_t end =
          found ? static_cast<std::size_t>(static_cast<const char*>(found) - data) : size;
      const std::string_view piece(data + start, end - start);
      if (!found) {  // the line goes on in the next chunk
        Carry(piece);
        return;
      }
      if (tooLong_) {
        sink_.TooLong();
        tooLong_ = false;
      } else if (!carry_.empty()) {
        Carry(piece);
        if (tooLong_) {
          sink_.TooLong();
          tooLong_ = false;
        } else {
          sink_.Line(carry_);
        }
        carry_.clear();
      } else if (piece.size() > MaxLineLength) {
        sink_.TooLong();
      } else {
        sink_.Line(piece);
      }
      start = end + 1;
    }
  }

  // Whether part of a line waits for the rest.
  bool HasPartialLine() const { return tooLong_ || !carry_.empty(); }

  // The text ends: a last line without a line break is a line.
  void Finish() {
    if (tooLong_)
      sink_.TooLong();
    else if (!carry_.empty())
      sink_.Line(carry_);
    Drop();
  }

  // The text breaks off: the partial line is not read.
  void Drop() {
    carry_.clear();
    tooLong_ = false;
  }

 private:
  void Carry(std::string_view piece) {
    if (tooLong_) return;
    if (carry_.size() + piece.size() > MaxLineLength) {
      tooLong_ = true;
      carry_.clear();
      return;
    }
    carry_.append(piece);
  }

  LineSink& sink_;
  std::string carry_;
  bool tooLong_ = false;
};

// ---- Reading a file on the machine's cores: the calling thread reads (and
// inflates) the file and cuts its text into blocks of whole lines, worker
// threads read the blocks' lines, and the calling thread stitches their
// results together in the order of the file, as LineSink would have made
// them line by line.

constexpr std::size_t BlockSize = 256 * 1024;


// Whole lines of the text, in order.
struct TextBlock {
  std::string Text;               // lines, each ending in '\n' (the last one of a Final block may not)
  bool FirstLineTooLong = false;  // a line before Text, too long to be held, ends where Text starts
  bool Final = false;             // the end of the text: a last line without '\n' is a line
  bool First = false;             // the first block of the text (its first line may start with a BOM)
};

// What a block's lines gave, numbered from 1 within the block. The faults
// are parted at the block's first line of dashes: Before holds those before
// it, After the ones from it on (the line of dashes itself first), the first
// MaxStoredFaults of Before and one more of After, their counts counting
// them all.
struct BlockResult {
  std::vector<SmallBody> Bodies;
  std::vector<std::int64_t> Lines;  // of Bodies
  std::vector<ElementFileFault> Before, After;
  std::int64_t BeforeCount = 0, AfterCount = 0;
  std::int64_t FirstDash = 0, FirstBody = 0;  // lines; 0 for none
  std::int64_t LineCount = 0;
};

BlockResult ReadBlock(const TextBlock& block) {
  BlockResult r;
  r.Bodies.reserve(block.Text.size() / 200 + 1);
  r.Lines.reserve(block.Text.size() / 200 + 1);
  std::string fault;
  std::int64_t n = 0;
  const auto addFault = [&](std::int64_t line, std::string reason) {
    // After keeps one more: its first, the dashes, may end a preamble and
    // not be a fault.
    auto& list = r.FirstDash ? r.After : r.Before;
    if (list.size() < MaxStoredFaults + (r.FirstDash ? 1 : 0)) list.push_back({line, std::move(reason)});
    ++(r.FirstDash ? r.AfterCount : r.BeforeCount);
  };
  if (block.FirstLineTooLong) addFault(++n, TooLongReason());
  const char* p = block.Text.data();
  const char* const end = p + block.Text.size();
  while (p < end) {
    const auto* found = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    std::string_view line(p, static_cast<std::size_t>((found ? found : end) - p));
    p = found ? found + 1 : end;
    ++n;
    if (line.size() > MaxLineLength) {
      addFault(n, TooLongReason());
      continue;
    }
    if (block.First && n == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    if (IsBlankLine(line)) continue;
    if (IsDashLine(line)) {
      if (!r.FirstDash) r.FirstDash = n;
      addFault(n, "a line of dashes after the first elements");
      continue;
    }
    SmallBody& body = r.Bodies.emplace_back();
    if (ReadElementLineInto(line, body, fault)) {
      r.Lines.push_back(n);
      if (!r.FirstBody) r.FirstBody = n;
    } else {
      r.Bodies.pop_back();
      addFault(n, std::move(fault));
    }
  }
  r.LineCount = n;
  return r;
}

void AddBody(ElementFileContents& out, SmallBody&& body, std::int64_t line) {
  out.Bodies.push_back({std::move(body), line});
}
void AddBody(ElementFileBodies& out, SmallBody&& body, std::int64_t) {
  out.Bodies.push_back(std::move(body));
}

// The blocks' results put together in the order of the file, with the
// preamble's rule of LineSink.
template <class Out>
class BlockStitcher {
 public:
  explicit BlockStitcher(Out& out) : out_(out), faults_(out.Faults, out.FaultCount) {}

  void Add(BlockResult&& r) {
    const std::int64_t offset = out_.LineCount;
    bool skipDash = false;
    if (faults_.InPreamble() && r.FirstDash && (!r.FirstBody || r.FirstDash < r.FirstBody)) {
      // The preamble ends at the dashes: what looked like faults was its text.
      faults_.DropPreamble();
      skipDash = true;
    } else {
      if (r.FirstBody) faults_.EndPreamble();
      faults_.AddAll(r.Before, r.BeforeCount, offset);
    }
    // Past the dashes that ended the preamble, which the block counted a fault.
    if (skipDash && !r.After.empty()) {
      r.After.erase(r.After.begin());
      --r.AfterCount;
    }
    faults_.AddAll(r.After, r.AfterCount, offset);
    for (std::size_t i = 0; i < r.Bodies.size(); ++i)
      AddBody(out_, std::move(r.Bodies[i]), r.Lines[i] + offset);
    out_.LineCount += r.LineCount;
  }

  // A fault of the data at the next line (a .gz file that stops there).
  void DataFault(std::string reason) { faults_.DataFault(out_.LineCount + 1, std::move(reason)); }

  // A fault of the whole file, first in the list.
  void FileFault(std::string reason) { faults_.FileFault(std::move(reason)); }

  void Finish() { faults_.EndPreamble(); }

 private:
  Out& out_;
  FaultLog faults_;
};

// The cores this process may run on (those taskset leaves it), at least 1.
unsigned UsableCores() {
#if defined(__linux__)
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof(cores), &cores) == 0)
    return static_cast<unsigned>(std::max(1, CPU_COUNT(&cores)));
#endif
  return std::max(1u, std::thread::hardware_concurrency());
}

// Blocks read on worker threads (or, with none, at once on the calling
// thread), their results handed to stitch in the order they were given, on
// the calling thread, as soon as each and all before it are done. At most
// MaxInFlight blocks wait or are read at a time, so memory stays bounded
// whatever the file's size.
class BlockPipeline {
 public:
  BlockPipeline(unsigned workers, std::function<void(BlockResult&&)> stitch)
      : stitch_(std::move(stitch)), maxInFlight_(2 * workers + 2) {
    for (unsigned w = 0; w < workers; ++w) workers_.emplace_back([this] { Work(); });
  }
  BlockPipeline(const BlockPipeline&) = delete;
  BlockPipeline& operator=(const BlockPipeline&) = delete;
  ~BlockPipeline() {
    Finish();
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    workAvailable_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  void Submit(TextBlock&& block) {
    if (workers_.empty()) {
      stitch_(ReadBlock(block));
      return;
    }
    std::unique_lock lock(mutex_);
    slots_.push_back({std::move(block), {}, false});
    workAvailable_.notify_one();
    StitchDone(lock, slots_.size() >= maxInFlight_);
  }

  // Waits for every block given and stitches them.
  void Finish() {
    std::unique_lock lock(mutex_);
    while (!slots_.empty()) StitchDone(lock, true);
  }

 private:
  struct Slot {
    TextBlock Block;
    BlockResult Result;
    bool Done = false;
  };

  // Stitches the finished blocks at the front; waits for the front one
  // first when wait.
  void StitchDone(std::unique_lock<std::mutex>& lock, bool wait) {
    if (wait) blockDone_.wait(lock, [&] { return slots_.empty() || slots_.front().Done; });
    while (!slots_.empty() && slots_.front().Done) {
      BlockResult result = std::move(slots_.front().Result);
      slots_.pop_front();
      ++first_;
      lock.unlock();
      stitch_(std::move(result));
      lock.lock();
    }
  }

  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      workAvailable_.wait(lock, [&] { return stopping_ || next_ < first_ + slots_.size(); });
      if (next_ >= first_ + slots_.size()) return;  // stopping, nothing left
      Slot& slot = slots_[next_++ - first_];  // a deque's elements stay where they are
      lock.unlock();
      BlockResult result = ReadBlock(slot.Block);
      std::string().swap(slot.Block.Text);
      lock.lock();
      slot.Result = std::move(result);
      slot.Done = true;
      blockDone_.notify_all();
    }
  }

  std::function<void(BlockResult&&)> stitch_;
  const std::size_t maxInFlight_;
  std::mutex mutex_;
  std::condition_variable workAvailable_, blockDone_;
  std::deque<Slot> slots_;
  std::size_t first_ = 0;  // the number of the block at the front of slots_
  std::size_t next_ = 0;   // the number of the next block to read
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

// Cuts the text into blocks of whole lines of about BlockSize for the
// pipeline; a line too long to hold (longer than a block) is skipped to its
// end and counted as one too-long line.
class BlockFeeder {
 public:
  explicit BlockFeeder(BlockPipeline& pipeline) : pipeline_(pipeline) {
    pending_.reserve(BlockSize + ChunkSize);
  }

  void Feed(const char* data, std::size_t size) {
    while (size > 0) {
      if (skipping_) {
        const void* found = std::memchr(data, '\n', size);
        if (!found) return;
        const auto skipped = static_cast<std::size_t>(static_cast<const char*>(found) - data) + 1;
        data += skipped;
        size -= skipped;
        skipping_ = false;
        tooLongFirst_ = true;
        continue;
      }
      pending_.append(data, size);
      size = 0;
      if (pending_.size() >= BlockSize) Cut();
    }
  }

  // The text ends: a last line without a line break is a line.
  void Finish() {
    if (skipping_) {
      SubmitTooLong();
      tooLongFirst_ = true;
      skipping_ = false;
    }
    Submit(std::move(pending_), true);
    pending_.clear();
  }

  // The text breaks off: the partial line is not read.
  void Drop() {
    if (!skipping_) {
      const void* last = memrchr(pending_.data(), '\n', pending_.size());
      pending_.resize(last ? static_cast<std::size_t>(static_cast<const char*>(last) - pending_.data()) + 1 : 0);
    }
    skipping_ = false;
    if (!pending_.empty() || tooLongFirst_) Submit(std::move(pending_), false);
    pending_.clear();
  }

 private:
  void Cut() {
    const void* last = memrchr(pending_.data(), '\n', pending_.size());
    if (!last) {
      // One line, longer than a block: not held.
      SubmitTooLong();
      pending_.clear();
      skipping_ = true;
      return;
    }
    const auto size = static_cast<std::size_t>(static_cast<const char*>(last) - pending_.data()) + 1;
    std::string rest;
    rest.reserve(BlockSize + ChunkSize);
    rest.assign(pending_, size);
    pending_.resize(size);
    Submit(std::move(pending_), false);
    pending_ = std::move(rest);
  }

  // A too-long line still waiting to be counted goes first, in a block of its own.
  void SubmitTooLong() {
    if (tooLongFirst_) Submit({}, false);
  }

  void Submit(std::string text, bool final) {
    TextBlock block{std::move(text), tooLongFirst_, final, first_};
    tooLongFirst_ = false;
    first_ = false;
    pipeline_.Submit(std::move(block));
  }

  BlockPipeline& pipeline_;
  std::string pending_;
  bool skipping_ = false;
  bool tooLongFirst_ = false;
  bool first_ = true;
};

template <class Out>
bool Report(const ElementFileProgress& progress, double done, Out& out) {
  if (!progress || progress(std::clamp(done, 0.0, 1.0))) return true;
  out.Cancelled = true;
  return false;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string ErrorText(int error) { return std::generic_category().message(error); }

// How a .gz file's reading ended, when not at the end of its text: a fault
// at the line after the last one read, or of the whole file.
struct EndFault {
  bool WholeFile = false;
  std::string Reason;
};

// Inflates the .gz file whose first inputSize bytes are already in input
// into lines.
template <class Out>
std::optional<EndFault> ReadCompressed(std::FILE* file, std::vector<char>& input,
                                       std::size_t inputSize, double fileSize, BlockFeeder& lines,
                                       const ElementFileProgress& progress, Out& out) {
  z_stream z{};
  if (inflateInit2(&z, 15 + 16) != Z_OK)  // gzip's wrapper only
    return EndFault{true, "cannot start zlib to read the .gz file"};
  std::optional<EndFault> fault;
  bool fileDone = inputSize < input.size();
  bool readError = false;
  z.next_in = reinterpret_cast<Bytef*>(input.data());
  z.avail_in = static_cast<uInt>(inputSize);
  // Moves the bytes not yet inflated to the front and reads after them.
  const auto refill = [&] {
    const std::size_t kept = z.avail_in;
    std::memmove(input.data(), z.next_in, kept);
    const std::size_t got = std::fread(input.data() + kept, 1, input.size() - kept, file);
    if (got < input.size() - kept) {
      fileDone = true;
      readError = std::ferror(file) != 0;
    }
    z.next_in = reinterpret_cast<Bytef*>(input.data());
    z.avail_in = static_cast<uInt>(kept + got);
  };
  std::vector<char> output(ChunkSize);
  for (;;) {
    if (z.avail_in < 2 && !fileDone) refill();
    if (readError) {
      lines.Drop();
      fault = EndFault{false, "the file cannot be read any further: " + ErrorText(errno)};
      break;
    }
    z.next_out = reinterpret_cast<Bytef*>(output.data());
    z.avail_out = static_cast<uInt>(output.size());
    const int status = inflate(&z, Z_NO_FLUSH);
    const std::size_t produced = output.size() - z.avail_out;
    if (status == Z_DATA_ERROR && z.msg &&
        (std::strcmp(z.msg, "incorrect data check") == 0 ||
         std::strcmp(z.msg, "incorrect length check") == 0)) {
      // All of the data came out, but not as it went in: some line may be
      // wrong, and none can be trusted.
      lines.Drop();
      fault = EndFault{true, "the .gz file is corrupt: its checksum does not match its data (zlib: " +
                                 std::string(z.msg) + "), so none of it is read"};
      break;
    }
    lines.Feed(output.data(), produced);
    if (status == Z_STREAM_END) {
      if (z.avail_in < 2 && !fileDone) refill();
      if (z.avail_in == 0 && !readError) {
        lines.Finish();
        break;
      }
      if (z.avail_in >= 2 && z.next_in[0] == 0x1f && z.next_in[1] == 0x8b) {
        inflateReset(&z);  // another member follows
        continue;
      }
      if (readError) continue;
      lines.Finish();
      fault = EndFault{false, "bytes after the end of the compressed data that are no .gz member"};
      break;
    }
    if (status == Z_DATA_ERROR || status == Z_NEED_DICT || status == Z_STREAM_ERROR) {
      lines.Drop();
      fault = EndFault{false, std::string("the .gz file is corrupt here: its data does not inflate (zlib: ") +
                                  (z.msg ? z.msg : "invalid data") + ")"};
      break;
    }
    if (status == Z_MEM_ERROR) {
      lines.Drop();
      fault = EndFault{false, "out of memory while inflating the .gz file"};
      break;
    }
    if (status == Z_BUF_ERROR) {  // no progress: the input is used up
      if (fileDone) {
        lines.Drop();
        fault = EndFault{false, "the .gz file ends early: it is truncated here"};
        break;
      }
      refill();
    }
    const double position = static_cast<double>(std::ftell(file)) - z.avail_in;
    if (produced > 0 && !Report(progress, fileSize > 0 ? position / fileSize : 0, out)) {
      lines.Drop();
      break;
    }
  }
  inflateEnd(&z);
  return fault;
}

// The size of the text a .gz file holds, as its last member's trailer says
// (the size modulo 2^32), or 0 when the file cannot say. The read position
// is kept.
double GzipTextSize(std::FILE* file, double fileSize) {
  const long position = std::ftell(file);
  unsigned char trailer[4];
  double size = 0;
  if (fileSize >= 18 && std::fseek(file, -4, SEEK_END) == 0 &&
      std::fread(trailer, 1, 4, file) == 4)
    size = static_cast<double>(static_cast<std::uint32_t>(trailer[0]) |
                               static_cast<std::uint32_t>(trailer[1]) << 8 |
                               static_cast<std::uint32_t>(trailer[2]) << 16 |
                               static_cast<std::uint32_t>(trailer[3]) << 24);
  std::fseek(file, position, SEEK_SET);
  return size;
}

template <class Out>
void ReadFileInto(const std::string& path, const ElementFileProgress& progress, Out& out) {
  BlockStitcher<Out> stitcher(out);
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    stitcher.FileFault("a folder, not an element file");
    return;
  }
  errno = 0;
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    stitcher.FileFault("cannot open: " + ErrorText(errno ? errno : ENOENT));
    return;
  }
  const auto size = std::filesystem::file_size(path, error);
  const double fileSize = error ? 0 : static_cast<double>(size);

  std::vector<char> buffer(ChunkSize);
  std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get());
  if (got < buffer.size() && std::ferror(file.get())) {
    stitcher.FileFault("cannot read: " + ErrorText(errno));
    return;
  }
  const bool compressed = got >= 2 && static_cast<unsigned char>(buffer[0]) == 0x1f &&
                          static_cast<unsigned char>(buffer[1]) == 0x8b;
  // About 200 bytes a line in either format; a .gz file's trailer tells its
  // text's size (the last member's, modulo 4 GiB: a guess that can be low).
  double textSize = fileSize;
  if (compressed) textSize = std::max(GzipTextSize(file.get(), fileSize), fileSize);
  if (textSize > 0) out.Bodies.reserve(static_cast<std::size_t>(textSize / 200) + 16);
  // The cores beside the reading thread read the lines; a small file is
  // read on this thread alone.
  const unsigned workers =
      textSize > 4 * static_cast<double>(BlockSize) ? std::clamp(UsableCores() - 1, 1u, 8u) : 0u;
  std::optional<EndFault> fault;
  {
    BlockPipeline pipeline(workers, [&](BlockResult&& r) { stitcher.Add(std::move(r)); });
    BlockFeeder lines(pipeline);
    if (compressed) {
      fault = ReadCompressed(file.get(), buffer, got, fileSize, lines, progress, out);
    } else {
      double consumed = 0;
      for (;;) {
        lines.Feed(buffer.data(), got);
        consumed += static_cast<double>(got);
        if (got < buffer.size()) {
          if (std::ferror(file.get())) {
            lines.Drop();
            fault = EndFault{false, "the file cannot be read any further: " + ErrorText(errno)};
          } else {
            lines.Finish();
          }
          break;
        }
        if (!Report(progress, fileSize > 0 ? consumed / fileSize : 0, out)) {
          lines.Drop();
          break;
        }
        got = std::fread(buffer.data(), 1, buffer.size(), file.get());
      }
    }
    pipeline.Finish();
  }
  if (fault && fault->WholeFile) {
    out.Bodies.clear();
    out.Bodies.shrink_to_fit();
    stitcher.FileFault(std::move(fault->Reason));
  } else if (fault) {
    stitcher.DataFault(std::move(fault->Reason));
  }
  stitcher.Finish();
  if (out.Bodies.capacity() > out.Bodies.size() + out.Bodies.size() / 8) out.Bodies.shrink_to_fit();
  if (progress && !out.Cancelled) progress(1);
}

}  // namespace

ElementFileContents ReadElementFile(const std::string& path, const ElementFileProgress& progress) {
  ElementFileContents out;
  ReadFileInto(path, progress, out);
  return out;
}

ElementFileBodies ReadElementFileBodies(const std::string& path,
                                        const ElementFileProgress& progress) {
  ElementFileBodies out;
  ReadFileInto(path, progress, out);
  return out;
}

ElementFileContents ReadElementText(std::string_view text, const ElementFileProgress& progress) {
  ElementFileContents out;
  LineSink sink(out);
  LineSplitter lines(sink);
  out.Bodies.reserve(text.size() / 200 + 1);
  const double size = static_cast<double>(text.size());
  for (std::size_t start = 0; start < text.size(); start += ChunkSize) {
    const std::size_t piece = std::min(ChunkSize, text.size() - start);
    lines.Feed(text.data() + start, piece);
    if (start + piece < text.size() &&
        !Report(progress, static_cast<double>(start + piece) / size, out))
      break;
  }
  if (!out.Cancelled) lines.Finish();
  sink.Finish();
  if (progress && !out.Cancelled) progress(1);
  return out;
}

std::string FaultText(std::string_view file, const ElementFileFault& fault) {
  std::string text(file);
  if (fault.Line > 0) {
    text += ':';
    text += std::to_string(fault.Line);
  }
  text += ": ";
  text += fault.Reason;
  return text;
}

}  // namespace orvalen
