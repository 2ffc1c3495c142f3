// ReadSettingsFromAddin: copies the add-in's conversion settings into the request's block.
#pragma once

#include "platform/com/unknown.h"

namespace vlmx {

struct ConversionSettings;

/// Reads every setting the conversion needs from `settingsObject` (an IAddinSettings) into
/// `settings`, forcing off what the marking mode or PDF/X exclude. Needs g_pConversionContext.
/// Throws com::Error(E_POINTER) for a null object or one without the interface, and the error of
/// any failing call; the settings put before stay in the add-in.
void ReadSettingsFromAddin(ConversionSettings& settings, com::IUnknown* settingsObject);

/// The major number of a Word version text ("16.0" gives 16); 0 for a text without a point.
int32_t ParseMajorVersion(std::u16string_view version);

}  // namespace vlmx
