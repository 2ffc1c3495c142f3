// Securing an existing PDF: the add-in's export that puts password security on a file in place.
#pragma once

#include "module/include/exports.h"
#include "platform/pdf/handles.h"

namespace com {
class IDispatch;
}

namespace vlmx {

/// The host error that a missing security record raises in the stand-alone export.
inline constexpr int32_t kNoSecurityRecordError = 0x40000001;

/// Sets the Standard handler's security on an open document, as the stand-alone export does:
/// also without a password when the permission word forbids something. Throws on any failure
/// (a COM error of the settings, a host error, a password the code page cannot hold), so that
/// the caller does not save.
void ApplyStandardSecurityToFile(pdf::Document document, com::IDispatch* settings);

}  // namespace vlmx

/// Opens the PDF at `path` (a Windows path), applies the security settings of the add-in's
/// settings object and saves it in place. Reports nothing: a failure leaves the file as it was
/// (and a missing or wrong settings object sets the last-error code to -1); the caller checks
/// the file. Starts the host library when this process has not started it yet.
VLMX_EXPORT void VellumixSecureDoc(const char16_t* path, com::IUnknown* settings);
