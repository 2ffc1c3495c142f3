// The "TagSuspect" container around the content of a paragraph whose order is doubtful.
#pragma once

namespace vlmx {

class CParagraph;

/// Closes the paragraph's open "TagSuspect" container, or opens one on the page being tagged:
/// the marked content /TagSuspect <</TagSuspect /Ordering>> appended to the page's rebuilt content.
/// Throws E_POINTER when no page is being tagged.
void ToggleSuspectContainer(CParagraph& paragraph);

}  // namespace vlmx
