#pragma once
// Console input, one line at a time, from a script file or standard input. A line longer
// than kMaxLineBytes is skipped whole and reported, never held in memory: a script is text a
// person writes, and nothing the console takes needs more.
#include <cstddef>
#include <istream>
#include <string>

namespace manja::app::console {

class LineReader {
 public:
  static constexpr size_t kMaxLineBytes = 64 * 1024;
  enum class Status { Line, TooLong, End };

  // Reads `fd` when it is open (and closes it at the end), else `in`.
  LineReader(std::istream& in, int fd);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The next line without its line break; a last line without one counts too.
  Status next(std::string& line);

 private:
  int get();  // the next byte, or -1 at the end
  std::istream& in_;
  int fd_;
  char buf_[4096];
  size_t pos_ = 0, len_ = 0;
};

}  // namespace manja::app::console
