// Add-in members that only the engine route's finishing steps use.
#pragma once

#include "platform/addin/setting.h"

namespace vlmx::engine_settings {

/// Embeds the file that the job-options method names into the PDF.
inline constexpr addin::Setting<bool> EmbedJobOptionsFile{0x88};
/// Method: 1 when the host application may open the PDF (VT_I4).
inline constexpr addin::Method ViewerAllowed{95};

/// Methods of the add-in's Word object after a conversion (VT_BOOL results, not used).
inline constexpr addin::Method OpenPdf{18};
inline constexpr addin::Method SendForReview{20};
inline constexpr addin::Method OpenPdfWithText{45};
inline constexpr addin::Method SendByMail{47};
inline constexpr addin::Method SendForSignature{48};
inline constexpr addin::Method SendForReviewShared{49};

}  // namespace vlmx::engine_settings
