/*
 * Gives host objects back from destructors, skipping handles that are none. The release calls run
 * inside TryHostStep because an exception that left a destructor would end the process.
 */
#include "module/media/host_holds.h"

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/pend_support.h"

namespace vlmx {

ContentObjectHold::~ContentObjectHold() {
  if (object_.IsNone()) return;
  TryHostStep("ReleaseContentObject", [&] { CallHost(pdf::PageEditRead::Release, object_); });
}

ContentObjectHold& ContentObjectHold::operator=(ContentObjectHold&& other) noexcept {
  if (this != &other) {
    // The old object moves to a local that releases it at the end of this block, when the new one
    // is already in place.
    ContentObjectHold released(Take());
    object_ = other.Take();
  }
  return *this;
}

ReadStreamHold::~ReadStreamHold() {
  if (stream_.IsNone()) return;
  TryHostStep("CloseReadStream", [&] { CallHost(pdf::PendSupport::CloseStream, stream_); });
}

HostFileHold::~HostFileHold() {
  if (file_.IsNone()) return;
  TryHostStep("CloseHostFile", [&] { CallHost(pdf::PendSupport::CloseFile, file_); });
}

HostPathHold::~HostPathHold() {
  if (path_.IsNone()) return;
  TryHostStep("ReleaseHostPath", [&] {
    CallHost(pdf::PendSupport::ReleasePath, CallHost(pdf::PendSupport::DefaultFileSystem), path_);
  });
}

}  // namespace vlmx
