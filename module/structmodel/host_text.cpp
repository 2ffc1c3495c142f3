/*
 * Wraps host texts and paths in objects that create them through host calls and give them back in
 * their destructors, where TryHostStep contains host errors.
 */
#include "module/structmodel/host_text.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/pdf_text.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/pend_support.h"

namespace vlmx {

ScopedHostText ScopedHostText::FromWide(std::u16string_view text) {
  // The host call receives a pointer without a length, and a view need not end in a null; the copy
  // supplies the terminator.
  const std::u16string terminated(text);
  return ScopedHostText(CallHost(pdf::BaseExtra::NewTextFrom, terminated.c_str(), pdf::kTextUtf16));
}

ScopedHostText ScopedHostText::FromUtf8(std::string_view text) {
  const std::string terminated(text);
  return ScopedHostText(CallHost(pdf::BaseExtra::NewTextFromUtf8, terminated.c_str()));
}

ScopedHostText::~ScopedHostText() {
  // A moved-from object holds none, so only the new owner destroys the text.
  if (text_.IsNone()) return;
  TryHostStep("ScopedHostText", [&] { CallHost(pdf::BaseExtra::Destroy, text_); });
}

ScopedHostPath::ScopedHostPath(const std::u16string& path) : path_(MakeHostFilePath(path.c_str())) {}

ScopedHostPath::~ScopedHostPath() {
  if (path_.IsNone()) return;
  TryHostStep("ScopedHostPath", [&] {
    CallHost(pdf::PendSupport::ReleasePath, CallHost(pdf::PendSupport::DefaultFileSystem), path_);
  });
}

}  // namespace vlmx
