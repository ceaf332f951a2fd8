// Sequential formatted files by unit number: named files and scratch files.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace veldor {

class Units {
 public:
  static constexpr int kMaxUnit = 20;

  Units() = default;
  ~Units();
  Units(const Units&) = delete;
  Units& operator=(const Units&) = delete;

  // An existing file for reading, positioned at its start. False if it cannot be read.
  bool open_old(int unit, const std::string& path);
  // A new or replaced file for writing. False if it cannot be created.
  bool open_replace(int unit, const std::string& path);
  // A scratch file, held in memory, for reading and writing.
  void open_scratch(int unit);
  bool is_open(int unit) const;

  void rewind(int unit);
  // Writes one record at the current position; everything after it is dropped.
  void write(int unit, std::string_view record);
  // Reads the next record; false at the end of the file.
  bool read(int unit, std::string& record);
  // Steps back over the last record read or written.
  void backspace(int unit);
  // Closes the unit; a scratch file is always deleted, a named file kept.
  void close(int unit);
  void close_all();
  void flush();

  // True when a record written to the unit's named file, or its close, failed
  // (a full disk, a file that could not be reopened after a rewind); the mark
  // stays after the close, so the run can still tell the user at its end.
  bool lost(int unit) const;
  // The path of that file.
  const std::string& lost_path(int unit) const;

  // Records of a scratch or read file (tests and dumps).
  const std::vector<std::string>& records(int unit) const;
  // Keeps the records of a scratch unit readable through records() after
  // the unit is closed, until it is opened again (a finished run's listing
  // held in memory).
  void keep_after_close(int unit);

 private:
  struct File {
    bool open = false;
    bool scratch = false;
    bool output = false;   // named file written to disk
    bool keep = false;     // scratch records kept after the close
    std::string path;
    std::FILE* fp = nullptr;
    std::vector<std::string> recs;  // scratch or input contents
    std::size_t pos = 0;
    std::size_t written = 0;  // records on disk for a named output file
  };
  File* get(int unit);
  const File* get(int unit) const;
  void mark_lost(int unit, const File& f);
  std::array<File, kMaxUnit + 1> files_{};
  std::array<std::string, kMaxUnit + 1> lost_{};  // path of a file not written completely
};

}  // namespace veldor
