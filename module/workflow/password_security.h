// Password security of the output PDF: the Standard handler's record set on the document before
// it is saved.
#pragma once

#include "platform/addin/settings.h"
#include "platform/com/hresult.h"
#include "platform/com/ptr.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class CConversionContext;

/// Sets the Standard handler's security on the document when the settings ask for an open or a
/// permissions password and give it; permissions alone change nothing. S_OK when security was
/// set or nothing was to be done; E_FAIL when the host gave no record, a password cannot be
/// written in the system code page, or anything else failed. The encryption applies at the
/// document's next full save.
com::HRESULT ApplyPasswordSecurity(pdf::Document document, com::Ptr<addin::IAddinSettings> settings);

/// The conversion's security step on the context's PDF document with the add-in's settings
/// object. A failure sets g_nLastError to -1 and answers false: the caller must not save the
/// PDF, which would otherwise go out without the password that was asked for.
bool ApplySecuritySettingsToDocument(CConversionContext& context);

}  // namespace vlmx
