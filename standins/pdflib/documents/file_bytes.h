// The bytes of a file being written: where the next one goes, and a digest of all so far, from
// which the file's identifier is made. Bytes that a worker made may stand in the digest by their
// own digest, which the worker made beside them, so that the saving thread need not read them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Pipeline;
class QPDFCryptoImpl;

namespace standins::pdflib {

/// Writes into a qpdf pipeline, counting the bytes and digesting them with MD5.
class FileBytes {
 public:
  explicit FileBytes(Pipeline& sink);
  ~FileBytes();
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  void Write(std::string_view bytes);
  /// Writes `bytes`, digesting `digest` in their place.
  void WriteDigested(std::string_view bytes, std::string_view digest);
  /// The offset of the next byte.
  uint64_t Offset() const { return offset_; }
  /// The MD5 of every byte written so far, or of the digests that stood in for them; once
  /// asked, later bytes are no longer digested and it cannot be asked again.
  std::string Digest();

 private:
  Pipeline& sink_;
  std::shared_ptr<QPDFCryptoImpl> md5_;
  uint64_t offset_ = 0;
};

/// The MD5 of `bytes`; thread-safe.
std::string Md5Of(std::string_view bytes);

}  // namespace standins::pdflib
