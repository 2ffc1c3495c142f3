// Reading the exported HTML back: libtidy cleans it, and its tree becomes a tinyxml2 document.
#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <cstdio>
#include <memory>
#include <string>

#include "module/include/errors/swallow.h"
#include "module/styling/table_style_provider.h"
#include "module/styling/tidy_file_source.h"
#include "module/styling/tidy_tree_copy.h"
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

  /// Parses the HTML that `source` gives; false when libtidy gives up.
  bool Parse(TidyInputSource& source) {
    const int rc = tidySetErrorBuffer(document_, &errors_);
    return rc >= 0 && tidyParseSource(document_, &source) >= 0;
  }

  /// Cleans the parsed tree; false when libtidy gives up.
  bool Clean() {
    int rc = tidyCleanAndRepair(document_);
    if (rc >= 0) rc = tidyRunDiagnostics(document_);
    if (rc > kTidyWarnings && !tidyOptSetBool(document_, TidyForceOutput, yes)) rc = -1;
    return rc >= 0;
  }

  /// The cleaned tree in the XML document: copied when it reads back the same, else printed and
  /// parsed. The tree is freed before the printed text is parsed.
  bool ReadInto(tinyxml2::XMLDocument& xml) {
    if (CopyTidyElements(document_, xml)) return true;
    if (tidySaveBuffer(document_, &output_) < 0 || output_.bp == nullptr) return false;
    ReleaseTree();
    return xml.Parse(reinterpret_cast<const char*>(output_.bp), output_.size) == tinyxml2::XML_SUCCESS;
  }

 private:
  void ReleaseTree() {
    tidyRelease(document_);
    document_ = nullptr;
  }

  TidyDoc document_;
  TidyBuffer output_{};
  TidyBuffer errors_{};
};

/// Reads the file straight into libtidy; false when it cannot be opened or read, or libtidy gives up.
bool ParseFile(const std::u16string& path, TidyRun& tidy) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(win::_wfopen(path, u"rb"), &std::fclose);
  if (!file) return false;
  TidyFileSource source(file.get());
  return tidy.Parse(source.Source()) && std::ferror(file.get()) == 0;
}

}  // namespace

int32_t CTableStyleProvider::LoadCleanTablesHtml(const std::u16string& path, tinyxml2::XMLDocument& xml) {
  if (path.empty()) return com::E_FAIL;
  return SwallowOr(ErrorKinds::Any, "LoadCleanTablesHtml", com::E_FAIL, [&]() -> int32_t {
    TidyRun tidy;
    if (!tidy.SetOptions() || !ParseFile(path, tidy) || !tidy.Clean()) return com::E_FAIL;
    return tidy.ReadInto(xml) ? 0 : com::E_FAIL;
  });
}

}  // namespace vlmx
