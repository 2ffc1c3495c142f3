// The export of the document's tables through Word's filtered-HTML format.
#include <cstdint>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/logging/module_logger.h"
#include "module/marking/doc_prep_context.h"
#include "module/styling/table_style_provider.h"
#include "platform/com/error.h"
#include "platform/com/value_conversion.h"
#include "platform/win/temp_folder.h"
#include "platform/word/constants.h"

namespace vlmx {

namespace {

/// Word's wdAlertsNone.
constexpr int32_t kNoAlerts = 0;
/// The longest path the temporary folder may give, without the terminator.
constexpr size_t kLongestPath = 259;

constexpr const char* kRemovalFailedLine =
    "CTableStyleProvider::SaveTablesAsHTML:Exception thrown while removing shapes,inlineshapes and frames";
constexpr const char* kSaveFailedLine = "DynamicPDFCreationFailureReason->SaveTableAsHTML";

// Asked before the removal and again when it is undone, so the setting has to stay the same
// throughout an export for the shapes to come back.
bool CanModifyDocument() {
  return g_pConversionContext != nullptr && g_pConversionContext->settings.structurePassSwitch == 1;
}

com::Dispatch Child(const com::Dispatch& parent, std::u16string_view name) {
  return com::Dispatch(parent.Get<com::Ptr<com::IDispatch>>(name));
}

/// What the export changes in Word for the save, put back on every way out: the removed shapes
/// (one Undo for each removal made), the window's caption and view, and Word's alerts.
class ExportChanges {
 public:
  // Only a reference is kept, so the document object must outlive this one.
  explicit ExportChanges(const com::Dispatch& document) : document_(document) {}
  // An exception must not leave a destructor, so COM errors stop here. The first one ends Restore
  // and skips the steps after it.
  ~ExportChanges() {
    Swallow(ErrorKinds::Com, "SaveTablesAsHTML restore", [&] { Restore(); });
  }
  ExportChanges(const ExportChanges&) = delete;
  ExportChanges& operator=(const ExportChanges&) = delete;

  // Each flag is set last in its block, so Restore puts back only what was read in full. Without
  // an active window the caption and view are left alone, but alerts are still turned off.
  void KeepWindowAndAlerts() {
    const auto window = document_.Get<com::Ptr<com::IDispatch>>(u"ActiveWindow");
    if (window) {
      window_ = com::Dispatch(window);
      caption_ = window_.Get<std::u16string>(u"Caption");
      viewType_ = Child(window_, u"View").Get<int32_t>(u"Type");
      windowKept_ = true;
    }
    application_ = Child(document_, u"Application");
    alerts_ = application_.Get<int32_t>(u"DisplayAlerts");
    application_.Put(u"DisplayAlerts", kNoAlerts);
    alertsKept_ = true;
  }

  /// Deletes every member of a collection, always its first, each fetched anew.
  void RemoveAll(std::u16string_view collection) {
    // The count is read once, before anything goes. Each deletion moves the next member to place
    // 1, so three shapes take three deletions of item 1.
    const int32_t count = Child(document_, collection).Get<int32_t>(u"Count");
    for (int32_t i = 0; i < count; ++i) {
      com::Dispatch(Child(document_, collection).Call<com::Ptr<com::IDispatch>>(u"Item", 1)).Call(u"Delete");
      // Raised only after a deletion went through, so when a later one fails, Undo still gets the
      // number actually made.
      ++removed_;
    }
  }

 private:
  // Alerts come back last, so Undo and the change of view still run with Word's messages turned
  // off.
  void Restore() {
    if (CanModifyDocument() && removed_ > 0) document_.Call<bool>(u"Undo", removed_);
    removed_ = 0;
    if (CanModifyDocument() && windowKept_) {
      // An empty caption is not written back.
      if (!caption_.empty()) window_.Put(u"Caption", caption_);
      Child(window_, u"View").Put(u"Type", viewType_);
    }
    if (alertsKept_) application_.Put(u"DisplayAlerts", alerts_);
  }

  const com::Dispatch& document_;
  com::Dispatch window_;
  com::Dispatch application_;
  std::u16string caption_;
  int32_t viewType_ = 0;
  int32_t alerts_ = 0;
  int32_t removed_ = 0;
  bool windowKept_ = false;
  bool alertsKept_ = false;
};

// One guard spans the three collections: a failure in one skips those after it and is logged, but
// the export goes on with what is left in the document.
void RemoveShapesAndFrames(ExportChanges& changes) {
  const bool removed = Swallow(ErrorKinds::Com, "SaveTablesAsHTML removal", [&] {
    changes.RemoveAll(u"Shapes");
    changes.RemoveAll(u"InlineShapes");
    changes.RemoveAll(u"Frames");
  });
  if (!removed) LogModuleLine(GetModuleLogger(), kRemovalFailedLine);
}

void RecordExportFailure(const char* line) {
  LogModuleLine(GetModuleLogger(), line);
  if (g_pConversionContext != nullptr)
    g_pConversionContext->SetDynamicViewFailure(dynamic_view_failure::TablesHtmlFailed);
}

}  // namespace

CTableStyleProvider::CTableStyleProvider(com::Dispatch document, pdf::DynamicView view)
    : document_(std::move(document)), view_(view) {}

// An empty result means there is no usable path, either because there is no temporary folder or
// because the full name exceeds 259 characters. SaveTablesAsHTML answers an empty path with
// E_FAIL.
std::u16string CTableStyleProvider::GetTablesHtmlPath() const {
  std::u16string path = win::GetTempPathW();
  if (path.empty()) return path;
  path += kTablesHtmlFileName;
  if (path.size() > kLongestPath) return {};
  return path;
}

// Has three outcomes: S_OK after a save, E_FAIL with nothing recorded when there are no tables or
// no path, and E_FAIL with the failure logged and set on the conversion context after a COM error.
com::HRESULT CTableStyleProvider::SaveTablesAsHTML(const std::u16string& path) {
  com::HRESULT result = com::E_FAIL;
  const bool exported = Swallow(ErrorKinds::Com, "SaveTablesAsHTML", [&] {
    if (Child(document_, u"Tables").Get<int32_t>(u"Count") <= 0 || path.empty()) return;
    // Lives inside the guarded lambda, so its destructor restores Word both on a normal return and
    // while an exception unwinds.
    ExportChanges changes(document_);
    changes.KeepWindowAndAlerts();
    if (CanModifyDocument()) RemoveShapesAndFrames(changes);
    // The closing false is AddToRecentFiles, which keeps the export out of Word's list of recent
    // documents.
    document_.Call(u"SaveAs", path, static_cast<int32_t>(word::WdSaveFormat::FilteredHtml), com::kOmitted,
                   com::kOmitted, false);
    // Set only after SaveAs has returned, so a failed save leaves the earlier path in place.
    g_strTablesHtmlPath = path;
    result = com::S_OK;
  });
  if (!exported) {
    RecordExportFailure(kSaveFailedLine);
    return com::E_FAIL;
  }
  return result;
}

}  // namespace vlmx
