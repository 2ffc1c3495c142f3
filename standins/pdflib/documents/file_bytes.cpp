#include "standins/pdflib/documents/file_bytes.h"

#include "standins/pdflib/documents/qpdf_headers.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFCryptoImpl.hh>
#include <qpdf/QPDFCryptoProvider.hh>

namespace standins::pdflib {

FileBytes::FileBytes(Pipeline& sink) : sink_(sink), md5_(QPDFCryptoProvider::getImpl()) { md5_->MD5_init(); }

FileBytes::~FileBytes() = default;

namespace {

const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// Returns the 16 raw bytes, not hexadecimal text; the length is passed because a digest may
// contain zero bytes.
std::string FinalDigest(QPDFCryptoImpl& md5) {
  md5.MD5_finalize();
  QPDFCryptoImpl::MD5_Digest digest;
  md5.MD5_digest(digest);
  return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

}  // namespace

void FileBytes::Write(std::string_view bytes) { WriteDigested(bytes, bytes); }

void FileBytes::WriteDigested(std::string_view bytes, std::string_view digest) {
  sink_.write(BytesOf(bytes), bytes.size());
  if (md5_) md5_->MD5_update(BytesOf(digest), digest.size());
  // Counts what reached the file, not what was digested: 5000 bytes with a 16-byte digest advance
  // the offset by 5000.
  offset_ += bytes.size();
}

std::string FileBytes::Digest() {
  const std::string digest = FinalDigest(*md5_);
  md5_.reset();
  return digest;
}

std::string Md5Of(std::string_view bytes) {
  const std::shared_ptr<QPDFCryptoImpl> md5 = QPDFCryptoProvider::getImpl();
  md5->MD5_init();
  md5->MD5_update(BytesOf(bytes), bytes.size());
  return FinalDigest(*md5);
}

}  // namespace standins::pdflib
