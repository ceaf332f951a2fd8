/*
 * Keeps a table of files by unit number and moves a record position through each. An input file is
 * read whole into memory when opened and a scratch file lives there, so both use the same record
 * list and position. An output file goes through a C stream, with a count of written records in
 * place of the list. Failures on output are noted in a separate table that outlives the close.
 */
#include "output/units.hpp"

#include <fstream>

namespace veldor {

namespace {
// records() returns a reference, so its answer for a unit out of range must outlive the call.
const std::vector<std::string> kNoRecords;
}

Units::~Units() { close_all(); }

Units::File* Units::get(int unit) {
  if (unit < 0 || unit > kMaxUnit) return nullptr;
  return &files_[static_cast<std::size_t>(unit)];
}
const Units::File* Units::get(int unit) const {
  if (unit < 0 || unit > kMaxUnit) return nullptr;
  return &files_[static_cast<std::size_t>(unit)];
}

bool Units::open_old(int unit, const std::string& path) {
  File* f = get(unit);
  if (!f) return false;
  // The unit is closed before the path is tried, so a failed open leaves it closed, not on its
  // former file.
  close(unit);
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::vector<std::string> recs;
  std::string line;
  while (std::getline(in, line)) {
    // Binary mode leaves the CR of a CR LF line end in the text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    recs.push_back(line);
  }
  // A normal end of file does not set bad(); a read error does, and the partial list is then
  // discarded.
  if (in.bad()) return false;
  f->open = true;
  f->scratch = false;
  f->output = false;
  f->path = path;
  f->recs = std::move(recs);
  f->pos = 0;
  return true;
}

bool Units::open_replace(int unit, const std::string& path) {
  File* f = get(unit);
  if (!f) return false;
  close(unit);
  std::FILE* fp = std::fopen(path.c_str(), "w");
  if (!fp) return false;
  f->open = true;
  f->scratch = false;
  f->output = true;
  f->path = path;
  f->fp = fp;
  f->recs.clear();
  f->pos = 0;
  f->written = 0;
  return true;
}

void Units::open_scratch(int unit) {
  File* f = get(unit);
  if (!f) return;
  close(unit);
  f->open = true;
  f->scratch = true;
  f->output = false;
  f->recs.clear();
  f->pos = 0;
}

bool Units::is_open(int unit) const {
  const File* f = get(unit);
  return f && f->open;
}

void Units::rewind(int unit) {
  File* f = get(unit);
  if (!f || !f->open) return;
  f->pos = 0;
}

void Units::write(int unit, std::string_view record) {
  File* f = get(unit);
  if (!f || !f->open) return;
  if (f->output) {
    // After 5 records and a rewind, pos is 0 and written is 5, so the next write empties the file
    // and becomes its first record. Otherwise the two are equal and the record is appended.
    if (f->pos < f->written) {
      // A write after a rewind truncates the file at the current position;
      // only a rewind to the start can bring the position back.
      std::fclose(f->fp);
      f->fp = std::fopen(f->path.c_str(), "w");
      f->written = 0;
      f->pos = 0;
      if (!f->fp) {
        mark_lost(unit, *f);
        f->open = false;
        return;
      }
    }
    if (std::fwrite(record.data(), 1, record.size(), f->fp) != record.size() ||
        std::fputc('\n', f->fp) == EOF)
      mark_lost(unit, *f);
    ++f->written;
    f->pos = f->written;
    return;
  }
  // With 5 records held and 2 read since a rewind, a write drops records 3 to 5 and becomes the
  // new third.
  if (f->pos < f->recs.size()) f->recs.resize(f->pos);
  f->recs.emplace_back(record);
  f->pos = f->recs.size();
}

bool Units::read(int unit, std::string& record) {
  File* f = get(unit);
  if (!f || !f->open || f->output) return false;
  if (f->pos >= f->recs.size()) return false;
  record = f->recs[f->pos++];
  return true;
}

void Units::backspace(int unit) {
  File* f = get(unit);
  if (!f || !f->open || f->output) return;
  if (f->pos > 0) --f->pos;
}

void Units::close(int unit) {
  File* f = get(unit);
  if (!f || !f->open) return;
  if (f->fp) {
    // Buffered records reach the disk only here: a failure shows in the
    // stream's error state or in the close itself.
    const bool failed = std::ferror(f->fp) != 0;
    if (std::fclose(f->fp) != 0 || failed) mark_lost(unit, *f);
  }
  // The records are moved out first because the reset below clears them and the keep flag; lost_
  // lies outside File and survives it.
  const bool keep = f->keep && f->scratch;
  std::vector<std::string> recs = keep ? std::move(f->recs) : std::vector<std::string>{};
  *f = File{};
  if (keep) f->recs = std::move(recs);
}

void Units::keep_after_close(int unit) {
  File* f = get(unit);
  if (f && f->open && f->scratch) f->keep = true;
}

void Units::mark_lost(int unit, const File& f) {
  std::string& l = lost_[static_cast<std::size_t>(unit)];
  // The first failure names the file; later ones on the same unit do not replace it.
  if (l.empty()) l = f.path.empty() ? std::string("unit ") + std::to_string(unit) : f.path;
}

bool Units::lost(int unit) const {
  return unit >= 0 && unit <= kMaxUnit && !lost_[static_cast<std::size_t>(unit)].empty();
}

const std::string& Units::lost_path(int unit) const {
  static const std::string kNone;
  return lost(unit) ? lost_[static_cast<std::size_t>(unit)] : kNone;
}

void Units::close_all() {
  for (int u = 0; u <= kMaxUnit; ++u) close(u);
}

void Units::flush() {
  for (std::size_t u = 0; u < files_.size(); ++u)
    if (files_[u].fp && std::fflush(files_[u].fp) != 0) mark_lost(static_cast<int>(u), files_[u]);
}

const std::vector<std::string>& Units::records(int unit) const {
  const File* f = get(unit);
  if (!f) return kNoRecords;
  return f->recs;  // empty for a closed unit, unless kept after its close
}

}  // namespace veldor
