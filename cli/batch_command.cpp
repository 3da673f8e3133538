// The batch pipeline: one reader, workers on chunks of records, one writer keeping input order.
#include "cli/batch_command.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

#include "calc/errors.h"
#include "cli/batch_record.h"

namespace korvanel {

namespace {

// Records travel in chunks, so that the queues are touched once per few hundred walls.
constexpr std::size_t kChunkRecords = 256;

struct RawRecord {
  std::size_t line;
  std::string text;
};

// One thread at a time owns the contents: the reading thread fills the records, one worker then
// writes the output and the counts without a lock, and once done is set under the pipeline's mutex
// the writing side may read them.
struct Chunk {
  std::vector<RawRecord> records;
  std::string output;
  std::array<std::size_t, kRecordStatusCount> counts{};  // by RecordStatus
  std::size_t passing = 0;
  bool done = false;
};

// Reads records: blank lines are skipped; a CSV row whose quotes are open goes on on the next line.
class RecordReader {
 public:
  RecordReader(std::istream& in, bool csv) : in_(in), csv_(csv) {}

  /// The next record, joined over lines while a CSV quote is open; empty at the end of the input.
  std::optional<RawRecord> Next() {
    std::string line;
    while (ReadLine(line)) {
      // A skipped blank line has still been counted, so later records keep their true line
      // numbers. Inside an open quote the joining loop bypasses this test, and a blank line stays
      // part of the cell.
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      // The number is taken before more lines are joined, so it marks the start of the record. If
      // the input ends with the quote still open, the record is returned as far as it was read.
      RawRecord record{lineNumber_, line};
      while (csv_ && CsvRecordIsOpen(record.text) && ReadLine(line)) record.text += "\n" + line;
      return record;
    }
    return std::nullopt;
  }

  // Reaching the end of the input sets the stream's eof and fail bits but not bad, so a normal end
  // does not count as a failure.
  bool Failed() const { return in_.bad(); }
  std::uint64_t BytesRead() const { return bytes_; }

 private:
  bool ReadLine(std::string& line) {
    if (!std::getline(in_, line)) return false;
    ++lineNumber_;
    // Counted before the byte order mark and the carriage return are cut off, so that the sum can
    // be compared with the file's size. The added 1 is the line feed that getline drops; a last
    // line without one makes the sum one too high.
    bytes_ += line.size() + 1;
    // A UTF-8 byte order mark can stand at the start of the input, where it would otherwise become
    // part of the first JSON text or the first column name.
    if (lineNumber_ == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }

  std::istream& in_;
  bool csv_;
  std::size_t lineNumber_ = 0;
  std::uint64_t bytes_ = 0;
};

// Progress and the closing summary on a terminal's standard error.
class Progress {
 public:
  Progress(bool shown, std::uint64_t totalBytes) : shown_(shown), totalBytes_(totalBytes) {}

  void Update(std::size_t records, std::uint64_t bytes, bool force = false) {
    if (!shown_) return;
    const auto now = std::chrono::steady_clock::now();
    if (!force && now - last_ < std::chrono::milliseconds(200)) return;
    last_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double rate = seconds > 0 ? records / seconds : 0.0;
    std::fprintf(stderr, "\r%zu 件  %.0f 件/秒", records, rate);
    // Assumes that time grows with the bytes read: after 10 seconds and 25 of 100 bytes, 10 × (100
    // / 25 − 1) gives 30 seconds left. The total is 0 for standard input, and the upper bound
    // keeps the result from going negative.
    if (totalBytes_ > 0 && bytes > 0 && bytes <= totalBytes_) {
      const double left = seconds * (static_cast<double>(totalBytes_) / bytes - 1.0);
      std::fprintf(stderr, "  残り約 %.0f 秒", left);
    }
    // The carriage return only moves the cursor back, so the rest of a longer earlier line has to
    // be erased.
    std::fprintf(stderr, "\033[K");
  }

  void Summary(const std::array<std::size_t, kRecordStatusCount>& counts, std::size_t passing) {
    if (!shown_) return;
    auto count = [&counts](RecordStatus status) {
      return counts[static_cast<std::size_t>(status)];
    };
    std::fprintf(stderr,
                 "\r\033[K計算 %zu 件、範囲外 %zu 件、浮動小数点エラー %zu 件、読めない記録 %zu 件"
                 "（すべての検討がＯＫ: %zu 件）\n",
                 count(RecordStatus::Reported), count(RecordStatus::Rejected),
                 count(RecordStatus::Error), count(RecordStatus::Invalid), passing);
  }

 private:
  bool shown_;
  std::uint64_t totalBytes_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point last_{};
};

// The chunks in flight, oldest first; workers fill them, the writer takes them in order.
class Pipeline {
 public:
  Pipeline(std::size_t workers, std::size_t maxInFlight, const CsvColumns* columns,
           const DesignTables& tables, bool full)
      : maxInFlight_(maxInFlight), columns_(columns), tables_(tables), full_(full) {
    for (std::size_t i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
  }

  // Closing does not drop work: workers leave once the pending queue is empty. The flag is set
  // under the mutex so that a worker about to wait cannot miss the wake-up, and the joins come
  // before the members that the threads use are destroyed.
  ~Pipeline() {
    {
      std::lock_guard lock(mutex_);
      closed_ = true;
    }
    workAvailable_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  /// Queues a chunk; the caller keeps room by writing what is done while the pipeline is Full.
  void Push(std::unique_ptr<Chunk> chunk) {
    std::lock_guard lock(mutex_);
    inFlight_.push_back(std::move(chunk));
    // The plain pointer stays valid because inFlight_ owns the chunk until PopDone takes it, which
    // happens after a worker has finished it. Moving the owning pointer does not move the chunk
    // itself.
    pending_.push_back(inFlight_.back().get());
    workAvailable_.notify_one();
  }

  /// The oldest chunk once it is done; null when nothing is in flight.
  std::unique_ptr<Chunk> PopDone() {
    std::unique_lock lock(mutex_);
    if (inFlight_.empty()) return nullptr;
    // Any finished chunk wakes this wait, but the condition looks at the oldest one, which is what
    // keeps the output in input order. If the second chunk finishes first, it stays queued until
    // the first is done. The front cannot change meanwhile, as the thread that waits here is also
    // the one that pushes and pops.
    chunkDone_.wait(lock, [this] { return inFlight_.front()->done; });
    std::unique_ptr<Chunk> chunk = std::move(inFlight_.front());
    inFlight_.pop_front();
    return chunk;
  }

  /// Whether the oldest chunk is done, without waiting.
  bool OldestDone() {
    std::lock_guard lock(mutex_);
    return !inFlight_.empty() && inFlight_.front()->done;
  }

  bool Full() {
    std::lock_guard lock(mutex_);
    return inFlight_.size() >= maxInFlight_;
  }

 private:
  void Work() {
    for (;;) {
      Chunk* chunk = nullptr;
      {
        std::unique_lock lock(mutex_);
        workAvailable_.wait(lock, [this] { return closed_ || !pending_.empty(); });
        // After the wait, an empty queue means that the pipeline is closed; while chunks remain, a
        // closed pipeline still hands them out.
        if (pending_.empty()) return;
        chunk = pending_.front();
        pending_.pop_front();
      }
      // The lock is not held here, so chunks are computed in parallel. The column and table data
      // are shared by the workers and must stay unchanged while they run.
      for (const RawRecord& record : chunk->records) {
        const RecordSummary summary =
            WriteBatchRecord(record.line, record.text, columns_, tables_, full_, chunk->output);
        ++chunk->counts[static_cast<std::size_t>(summary.status)];
        if (summary.passes) ++chunk->passing;
      }
      // Frees the input texts now, since a finished chunk may wait long for older ones to be
      // written.
      chunk->records.clear();
      {
        std::lock_guard lock(mutex_);
        // Setting the flag under the mutex also makes the output and counts visible to the thread
        // that reads them. After this the worker must not touch the chunk, which may be taken and
        // destroyed at once.
        chunk->done = true;
      }
      chunkDone_.notify_all();
    }
  }

  std::size_t maxInFlight_;
  const CsvColumns* columns_;
  const DesignTables& tables_;
  bool full_;
  std::mutex mutex_;
  std::condition_variable workAvailable_, chunkDone_;
  std::deque<std::unique_ptr<Chunk>> inFlight_;
  std::deque<Chunk*> pending_;
  bool closed_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace

// The calling thread both reads and writes while the workers compute, so the reader, the counts
// and standard output need no lock. For the exit status an output failure comes before an input
// failure, and that before unreadable records; rejected walls and floating-point errors leave it
// at kOk.
int RunBatchCommand(int argc, char** argv, const TablesLoader& loadTables) {
  CLI::App app{"Computes many walls: one JSON object per input record, in input order",
               "korvanel-cli batch"};
  std::string inputFile = "-";
  bool csvOption = false;
  bool full = false;
  // The library may report 0 when it cannot tell the number of cores, and at least one worker is
  // needed.
  std::size_t jobs = std::max(1u, std::thread::hardware_concurrency());
  std::string tablesFolder;
  app.add_option("FILE", inputFile,
                 "JSON Lines, or CSV with a header row (default: standard input)");
  app.add_flag("--csv", csvOption, "read CSV (also when FILE ends in .csv)");
  app.add_option("--jobs", jobs, "number of workers (default: all cores)")
      ->check(CLI::Range(std::size_t{1}, std::size_t{1024}));
  app.add_flag("--full", full, "add every key of the --json object to each record");
  AddTablesOption(app, tablesFolder);
  if (const std::optional<int> stop = ParseArguments(app, argc, argv)) {
    return *stop;
  }

  DesignTables tables;
  try {
    tables = loadTables(tablesFolder);
  } catch (const TableError& e) {
    std::cerr << e.what() << '\n';
    return kTableError;
  }

  std::ifstream file;
  std::uint64_t totalBytes = 0;
  if (inputFile != "-") {
    file.open(inputFile, std::ios::binary);
    if (!file) {
      std::cerr << "korvanel-cli batch: ファイル \"" << inputFile << "\" を開けません。"
                << std::strerror(errno) << '\n';
      return kNoInput;
    }
    // This form reports a failure instead of throwing. Input without a known size, such as a pipe,
    // leaves the total at 0 and merely loses the remaining-time estimate.
    std::error_code error;
    const auto size = std::filesystem::file_size(inputFile, error);
    if (!error) totalBytes = size;
  }
  std::istream& in = inputFile == "-" ? std::cin : file;
  const bool csv = csvOption || inputFile.ends_with(".csv");
  RecordReader reader(in, csv);

  std::optional<CsvColumns> columns;
  if (csv) {
    const std::optional<RawRecord> header = reader.Next();
    columns.emplace(header ? header->text : std::string());
  }

  Progress progress(::isatty(STDERR_FILENO) == 1, totalBytes);
  std::array<std::size_t, kRecordStatusCount> counts{};
  std::size_t passing = 0;
  // The records written so far, each counted under its status.
  auto written = [&counts] {
    return std::accumulate(counts.begin(), counts.end(), std::size_t{0});
  };
  bool outputFailed = false;
  int outputErrno = 0;
  // After a failed write the chunks are still taken and counted but no longer written, which lets
  // the pipeline empty itself. errno is saved at once because later calls can overwrite it.
  auto write = [&](std::unique_ptr<Chunk> chunk) {
    if (!outputFailed && std::fwrite(chunk->output.data(), 1, chunk->output.size(), stdout) !=
                             chunk->output.size()) {
      outputFailed = true;
      outputErrno = errno;
    }
    for (std::size_t i = 0; i < kRecordStatusCount; ++i) counts[i] += chunk->counts[i];
    passing += chunk->passing;
    progress.Update(written(), reader.BytesRead());
  };

  {
    // The limit bounds memory when one slow chunk holds back the output: 4 workers give 10 chunks
    // in flight, at most 2560 records. The enclosing block ends the workers before the closing
    // summary.
    Pipeline pipeline(jobs, 2 * jobs + 2, columns ? &*columns : nullptr, tables, full);
    bool more = true;
    while (more && !outputFailed) {
      auto chunk = std::make_unique<Chunk>();
      chunk->records.reserve(kChunkRecords);
      while (chunk->records.size() < kChunkRecords) {
        std::optional<RawRecord> record = reader.Next();
        if (!record) {
          more = false;
          break;
        }
        chunk->records.push_back(std::move(*record));
      }
      // Input whose record count is a multiple of the chunk size ends with an empty chunk: after
      // 512 records, the third one gets none and is not queued.
      if (!chunk->records.empty()) {
        // The reader also writes what is done, so that a full pipeline never stalls it.
        while (pipeline.Full()) write(pipeline.PopDone());
        pipeline.Push(std::move(chunk));
      }
      while (pipeline.OldestDone()) write(pipeline.PopDone());
    }
    while (std::unique_ptr<Chunk> chunk = pipeline.PopDone()) write(std::move(chunk));
  }
  // Text that fwrite accepted may still sit in the buffer, so a full disk can show up only at this
  // flush.
  if (!outputFailed && std::fflush(stdout) != 0) {
    outputFailed = true;
    outputErrno = errno;
  }
  progress.Update(written(), reader.BytesRead(), true);
  progress.Summary(counts, passing);

  if (outputFailed) {
    ReportOutputError(outputErrno);
    return kFileError;
  }
  if (reader.Failed()) {
    std::cerr << "korvanel-cli batch: 入力を読めません。" << std::strerror(errno) << '\n';
    return kFileError;
  }
  return counts[static_cast<std::size_t>(RecordStatus::Invalid)] > 0 ? kInvalid : kOk;
}

}  // namespace korvanel
