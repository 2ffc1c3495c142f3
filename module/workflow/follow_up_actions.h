// What the user asked for besides the PDF: review, signature, opening it, e-mail; then the
// usage report.
#pragma once

namespace vlmx {

class CConversionContext;

/// Runs the follow-up actions of a saved engine conversion and activates the document again.
/// A flow that closes the progress window clears `progressWindowOpen`.
void RunFollowUpActions(CConversionContext& context, bool* progressWindowOpen);

}  // namespace vlmx
