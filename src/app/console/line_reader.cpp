/*
 * Splits a file descriptor or a stream into lines, pulling single bytes through get. Descriptor
 * input is buffered in blocks, while stream input is taken straight from its stream buffer.
 */
#include "app/console/line_reader.h"

#include <unistd.h>

#include <cerrno>

namespace manja::app::console {

LineReader::LineReader(std::istream& in, int fd) : in_(in), fd_(fd) {}

LineReader::~LineReader() {
  if (fd_ >= 0) close(fd_);
}

int LineReader::get() {
  if (fd_ < 0) {
    // One byte at a time: a console driven through a pipe answers each line as it comes.
    const auto c = in_.rdbuf()->sbumpc();
    return c == std::char_traits<char>::eof() ? -1 : static_cast<unsigned char>(c);
  }
  if (pos_ == len_) {
    ssize_t n;
    // A signal can interrupt the read before data arrives; that is retried, not taken for the end.
    while ((n = ::read(fd_, buf_, sizeof buf_)) < 0 && errno == EINTR) {
    }
    if (n <= 0) return -1;
    pos_ = 0;
    len_ = static_cast<size_t>(n);
  }
  // The cast keeps byte 0xFF at 255; as a signed char it would be -1, which next takes for the
  // end.
  return static_cast<unsigned char>(buf_[pos_++]);
}

LineReader::Status LineReader::next(std::string& line) {
  line.clear();
  bool any = false, too_long = false;
  for (int c; (c = get()) >= 0;) {
    any = true;
    if (c == '\n') break;
    // Excess bytes are still consumed up to the newline, so the following call starts on a fresh
    // line.
    if (line.size() >= kMaxLineBytes)
      too_long = true;
    else
      line += static_cast<char>(c);
  }
  if (!any) return Status::End;
  if (too_long) {
    line.clear();
    return Status::TooLong;
  }
  return Status::Line;
}

}  // namespace manja::app::console
