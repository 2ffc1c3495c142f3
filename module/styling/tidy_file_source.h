// An open file handed to libtidy through its byte-source callbacks, read in chunks.
#pragma once

#include <tidy/tidy.h>

#include <cstdio>
#include <vector>

namespace vlmx {

/// Gives libtidy the bytes of an open file one at a time from a chunk read ahead, so that the
/// exported HTML is never held whole beside the tree libtidy makes of it, and a byte costs no
/// call into the C library. Bytes libtidy puts back come out again, last first.
class TidyFileSource {
 public:
  explicit TidyFileSource(FILE* file);
  TidyFileSource(const TidyFileSource&) = delete;
  TidyFileSource& operator=(const TidyFileSource&) = delete;

  TidyInputSource& Source() { return source_; }

 private:
  static int TIDY_CALL GetByte(void* data);
  static void TIDY_CALL UngetByte(void* data, byte value);
  static Bool TIDY_CALL AtEnd(void* data);

  /// Whether a byte is waiting, reading the next chunk when the current one is used up.
  bool HasByte();

  FILE* file_;
  std::vector<unsigned char> chunk_;
  size_t next_ = 0;
  size_t end_ = 0;
  std::vector<unsigned char> putBack_;
  TidyInputSource source_{};
};

}  // namespace vlmx
