// Reading the exported HTML back: libtidy makes well-formed XHTML of it, tinyxml2 parses that.
#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <cstdio>
#include <memory>
#include <string>

#include "module/include/errors/swallow.h"
#include "module/styling/table_style_provider.h"
#include "platform/win/files.h"

namespace vlmx {

namespace {

/// libtidy's result above which it found errors (1 warnings, 2 errors).
constexpr int kTidyWarnings = 1;

/// A tidy document and its two buffers, freed on every way out.
class TidyRun {
 public:
  TidyRun() : document_(tidyCreate()) {
    tidyBufInit(&output_);
    tidyBufInit(&errors_);
  }
  ~TidyRun() {
    tidyBufFree(&output_);
    tidyBufFree(&errors_);
    tidyRelease(document_);
  }
  TidyRun(const TidyRun&) = delete;
  TidyRun& operator=(const TidyRun&) = delete;

  /// XHTML without a doctype or comments. The messages are never read, so libtidy is told not to
  /// report warnings and notes: Word's export leaves most attribute values unquoted, and a note
  /// for each of them costs a twentieth of the cleaning. Errors still decide the outcome.
  bool SetOptions() {
    return tidyOptSetBool(document_, TidyXhtmlOut, yes) &&
           tidyOptSetInt(document_, TidyDoctypeMode, TidyDoctypeOmit) &&
           tidyOptSetBool(document_, TidyHideComments, yes) &&
           tidyOptSetBool(document_, TidyShowWarnings, no) && tidyOptSetBool(document_, TidyShowInfo, no);
  }

  /// Cleans the HTML; false when libtidy gives up.
  bool Clean(const std::string& html) {
    int rc = tidySetErrorBuffer(document_, &errors_);
    if (rc >= 0) rc = tidyParseString(document_, html.c_str());
    if (rc >= 0) rc = tidyCleanAndRepair(document_);
    if (rc >= 0) rc = tidyRunDiagnostics(document_);
    if (rc > kTidyWarnings && !tidyOptSetBool(document_, TidyForceOutput, yes)) rc = -1;
    return rc >= 0 && tidySaveBuffer(document_, &output_) >= 0;
  }

  const char* Output() const { return reinterpret_cast<const char*>(output_.bp); }
  size_t OutputSize() const { return output_.size; }

 private:
  TidyDoc document_;
  TidyBuffer output_{};
  TidyBuffer errors_{};
};

bool ReadWholeFile(const std::u16string& path, std::string* content) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(win::_wfopen(path, u"rb"), &std::fclose);
  if (!file) return false;
  char buffer[4096];
  size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof(buffer), file.get())) > 0) content->append(buffer, read);
  return std::ferror(file.get()) == 0;
}

}  // namespace

int32_t CTableStyleProvider::LoadCleanTablesHtml(const std::u16string& path, tinyxml2::XMLDocument& xml) {
  if (path.empty()) return com::E_FAIL;
  return SwallowOr(ErrorKinds::Any, "LoadCleanTablesHtml", com::E_FAIL, [&]() -> int32_t {
    std::string content;
    if (!ReadWholeFile(path, &content)) return com::E_FAIL;
    TidyRun tidy;
    if (!tidy.SetOptions() || !tidy.Clean(content) || tidy.Output() == nullptr) return com::E_FAIL;
    return xml.Parse(tidy.Output(), tidy.OutputSize()) == tinyxml2::XML_SUCCESS ? 0 : com::E_FAIL;
  });
}

}  // namespace vlmx
