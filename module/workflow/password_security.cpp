/*
 * Puts password protection on the output document before it is saved. The settings are read first,
 * and the document stays untouched when they hold neither password. Otherwise the handler is set,
 * its data record is created and filled, and the record is handed back to the document.
 * ApplySecuritySettingsToDocument turns a failed result into the last-error code and false.
 */
#include "module/workflow/password_security.h"

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/include/last_error.h"
#include "module/include/request_globals.h"
#include "module/structmodel/struct_atoms.h"
#include "module/workflow/security_record_fill.h"
#include "module/workflow/security_settings.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/security_record.h"

namespace vlmx {
namespace {

constexpr const char* kStandardHandler = "Standard";
/// DocModel::SetFlags: the next save writes the whole file.
constexpr int32_t kFullSaveFlag = 2;

com::HRESULT SetStandardSecurity(pdf::Document document, const SecuritySettings& settings) {
  HostFrame frame;
  CallHost(pdf::DocModel::SetSecurityHandler, document, MakeAtom(kStandardHandler));
  const pdf::SecurityData data = CallHost(pdf::DocModel::NewSecurityData, document);
  pdf::StandardSecurityRecord* record = pdf::RecordOf(data);
  // The handler has already been set on the document by now, so this failure does not leave the
  // document as it was.
  if (record == nullptr) return com::E_FAIL;
  FillSecurityRecord(*record, settings, SecurityRoute::Conversion);
  CallHost(pdf::DocModel::SetSecurityData, document, data);
  // Comes after the new data is in place, as the request for a full save concerns the save that
  // follows.
  CallHost(pdf::DocModel::SetFlags, document, kFullSaveFlag);
  return com::S_OK;
}

}  // namespace

com::HRESULT ApplyPasswordSecurity(pdf::Document document, com::Ptr<addin::IAddinSettings> settings) {
  try {
    const SecuritySettings read = ReadConversionSecuritySettings(settings.Get());
    if (!read.HasOpenPassword() && !read.HasPermissionsPassword()) return com::S_OK;
    return SetStandardSecurity(document, read);
  } catch (const UnrepresentablePassword&) {
    return com::E_FAIL;
  } catch (...) {
    SwallowCurrent(ErrorKinds::Any, "ApplyPasswordSecurity");
    return com::E_FAIL;
  }
}

bool ApplySecuritySettingsToDocument(CConversionContext& context) {
  const com::HRESULT result = ApplyPasswordSecurity(context.pdfDocument, g_spAddinSettings);
  if (com::SUCCEEDED(result)) return true;
  g_nLastError = last_error::Failure;
  return false;
}

}  // namespace vlmx
