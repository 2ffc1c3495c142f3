#include "module/workflow/secure_doc.h"

#include <optional>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/include/host_library_loader.h"
#include "module/include/last_error.h"
#include "module/structmodel/struct_atoms.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/permission_word.h"
#include "module/workflow/security_record_fill.h"
#include "module/workflow/security_settings.h"
#include "platform/addin/settings.h"
#include "platform/com/error.h"
#include "platform/pdf/core_hft.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/records.h"
#include "platform/pdf/security_record.h"

namespace vlmx {
namespace {

constexpr const char* kStandardHandler = "Standard";
constexpr const char* kWindowsPathKind = "WinUnicodePath";
/// DocModel::SetSaveFlags: write every object afresh.
constexpr int32_t kRewriteAllObjects = 0x800;
/// DocModel::SetFlags: the next save writes the whole file.
constexpr int32_t kFullSaveFlag = 2;

com::Ptr<addin::IAddinSettings> SettingsObjectOf(com::IUnknown* object) {
  com::Ptr<addin::IAddinSettings> settings;
  if (object != nullptr) settings = com::Ptr<com::IUnknown>(object).TryAs<addin::IAddinSettings>();
  if (!settings) throw com::Error(com::E_POINTER, "VellumixSecureDoc: no add-in settings object");
  return settings;
}

/// An opened document and its version; closed once, however the export ends.
class OpenedPdf {
 public:
  explicit OpenedPdf(const char16_t* path) {
    HostFrame frame;
    const pdf::FileSystem fileSystem = CallHost(pdf::PendSupport::DefaultFileSystem);
    const pdf::HostPath hostPath = CallHost(pdf::PendSupport::PathFromString, fileSystem,
                                            MakeAtom(kWindowsPathKind), path, pdf::HostPath());
    try {
      document_ = CallHost(pdf::DocModel::Open, hostPath, pdf::FileSystem(), nullptr, false);
    } catch (...) {
      CallHost(pdf::PendSupport::ReleasePath, fileSystem, hostPath);
      throw;
    }
    CallHost(pdf::PendSupport::ReleasePath, fileSystem, hostPath);
    CallHost(pdf::DocModel::Version, document_, &major_, &minor_);
  }
  ~OpenedPdf() {
    Swallow(ErrorKinds::Host, "VellumixSecureDoc: close", [&] {
      HostFrame frame;
      CallHost(pdf::DocModel::Close, document_);
    });
  }
  OpenedPdf(const OpenedPdf&) = delete;
  OpenedPdf& operator=(const OpenedPdf&) = delete;

  pdf::Document Document() const { return document_; }

  void SaveInPlace(bool linearized) const {
    HostFrame frame;
    CallHost(pdf::DocModel::SetSaveFlags, document_, kRewriteAllObjects);
    CallHost(pdf::DocModel::SetFlags, document_, kFullSaveFlag);
    pdf::SaveParams params;
    params.flags = pdf::kSaveFull | (linearized ? pdf::kSaveLinearized : 0);
    params.majorVersion = static_cast<uint16_t>(major_);
    params.minorVersion = static_cast<uint16_t>(minor_);
    CallHost(pdf::DocModel::Save, document_, &params);
  }

 private:
  pdf::Document document_;
  int16_t major_ = 0;
  int16_t minor_ = 0;
};

void SecureFile(const char16_t* path, com::IDispatch* settings) {
  std::optional<OpenedPdf> pdf;
  if (!Swallow(ErrorKinds::Host, "VellumixSecureDoc: open", [&] { pdf.emplace(path); })) return;
  Swallow(ErrorKinds::Any, "VellumixSecureDoc", [&] {
    ApplyStandardSecurityToFile(pdf->Document(), settings);
    pdf->SaveInPlace(GetSetting(settings, security_setting::SaveLinearized));
  });
}

}  // namespace

void ApplyStandardSecurityToFile(pdf::Document document, com::IDispatch* settings) {
  const SecuritySettings read = ReadExportSecuritySettings(settings);
  const bool restricted = PermissionWord(read) != pdf::permission::All;
  if (!read.HasOpenPassword() && !read.HasPermissionsPassword() && !restricted) return;
  HostFrame frame;
  CallHost(pdf::DocModel::SetSecurityHandler, document, MakeAtom(kStandardHandler));
  const pdf::SecurityData data = CallHost(pdf::DocModel::NewSecurityData, document);
  pdf::StandardSecurityRecord* record = pdf::RecordOf(data);
  if (record == nullptr) CallHost(pdf::CoreHFT::RaiseError, kNoSecurityRecordError);
  FillSecurityRecord(*record, read, SecurityRoute::SecureExport);
  CallHost(pdf::DocModel::SetSecurityData, document, data);
}

}  // namespace vlmx

void VellumixSecureDoc(const char16_t* path, com::IUnknown* settings) {
  using namespace vlmx;
  const bool ran = Swallow(ErrorKinds::Any, "VellumixSecureDoc", [&] {
    const com::Ptr<addin::IAddinSettings> object = SettingsObjectOf(settings);
    if (!IsHostLibraryStarted()) EnsureHostLibraryLoaded(g_HostLibraryLoaderState, false);
    if (path == nullptr) return;
    SecureFile(path, object.Get());
  });
  if (!ran) g_nLastError = last_error::Failure;
}
