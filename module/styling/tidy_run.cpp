#include "module/styling/tidy_run.h"

#include "module/styling/tidy_tree_copy.h"

namespace vlmx {

namespace {

/// libtidy's result above which it found errors (1 warnings, 2 errors).
constexpr int kTidyWarnings = 1;

}  // namespace

TidyRun::TidyRun() : document_(tidyCreate()) {
  tidyBufInit(&output_);
  tidyBufInit(&errors_);
}

TidyRun::~TidyRun() {
  tidyBufFree(&output_);
  tidyBufFree(&errors_);
  ReleaseTree();
}

// The messages are never read, so libtidy is told not to report warnings and notes: a note for
// each unquoted attribute value costs a twentieth of the cleaning. Errors still decide the outcome.
bool TidyRun::SetOptions() {
  return tidyOptSetBool(document_, TidyXhtmlOut, yes) &&
         tidyOptSetInt(document_, TidyDoctypeMode, TidyDoctypeOmit) &&
         tidyOptSetBool(document_, TidyHideComments, yes) &&
         tidyOptSetBool(document_, TidyShowWarnings, no) && tidyOptSetBool(document_, TidyShowInfo, no);
}

bool TidyRun::Parse(TidyInputSource& source) {
  const int rc = tidySetErrorBuffer(document_, &errors_);
  return rc >= 0 && tidyParseSource(document_, &source) >= 0;
}

bool TidyRun::Parse(std::string_view html) {
  TidyBuffer input{};
  tidyBufInit(&input);
  // libtidy only reads an attached buffer; it is detached, not freed.
  tidyBufAttach(&input, reinterpret_cast<byte*>(const_cast<char*>(html.data())),
                static_cast<uint>(html.size()));
  const int rc = tidySetErrorBuffer(document_, &errors_);
  const bool parsed = rc >= 0 && tidyParseBuffer(document_, &input) >= 0;
  tidyBufDetach(&input);
  return parsed;
}

bool TidyRun::Clean() {
  int rc = tidyCleanAndRepair(document_);
  if (rc >= 0) rc = tidyRunDiagnostics(document_);
  if (rc > kTidyWarnings && !tidyOptSetBool(document_, TidyForceOutput, yes)) rc = -1;
  return rc >= 0;
}

bool TidyRun::ReadInto(tinyxml2::XMLDocument& xml) {
  if (CopyTidyElements(document_, xml)) return true;
  if (tidySaveBuffer(document_, &output_) < 0 || output_.bp == nullptr) return false;
  ReleaseTree();
  return xml.Parse(reinterpret_cast<const char*>(output_.bp), output_.size) == tinyxml2::XML_SUCCESS;
}

void TidyRun::ReleaseTree() {
  if (document_ != nullptr) tidyRelease(document_);
  document_ = nullptr;
}

}  // namespace vlmx
