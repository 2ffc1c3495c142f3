// The warnings after a complete PDF, the same on every route: what was substituted or left out
// and, for PDF/UA, what only the author can mend.
#pragma once

namespace cli {

struct ConvertRequest;

/// Prints each warning about the request's finished PDF as "vellumix: warning: DOC: ...".
void WarnAboutTheResult(const ConvertRequest& request);

}  // namespace cli
