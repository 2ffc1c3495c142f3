#include "standins/pdflib/documents/file_bytes.h"

#include "standins/pdflib/documents/qpdf_headers.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFCryptoImpl.hh>
#include <qpdf/QPDFCryptoProvider.hh>

namespace standins::pdflib {

FileBytes::FileBytes(Pipeline& sink) : sink_(sink), md5_(QPDFCryptoProvider::getImpl()) { md5_->MD5_init(); }

FileBytes::~FileBytes() = default;

void FileBytes::Write(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  sink_.write(data, bytes.size());
  if (md5_) md5_->MD5_update(data, bytes.size());
  offset_ += bytes.size();
}

std::string FileBytes::Digest() {
  md5_->MD5_finalize();
  QPDFCryptoImpl::MD5_Digest digest;
  md5_->MD5_digest(digest);
  md5_.reset();
  return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

}  // namespace standins::pdflib
