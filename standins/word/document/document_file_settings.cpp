// What a document's file says about saving it: its write password, the open password it cannot
// have, and whether it carries its fonts.
#include "platform/win/text.h"
#include "standins/document/model/document.h"
#include "standins/word/document/document.h"

namespace standins::word {

bool Document::WriteReserved() { return State().WriteReserved(); }

// An encrypted package is a compound file that Open refuses, so an open document never has one.
bool Document::HasPassword() { return (State(), false); }

void Document::SetWritePassword(const std::u16string& password) {
  State().SetWriteReserved(!password.empty());
}

std::u16string Document::OMathFontName() { return Model().GetSettings().mathFont; }

int32_t Document::CompatibilityMode() { return Model().GetSettings().compatibilityMode; }

bool Document::EmbedTrueTypeFonts() { return Model().GetSettings().embedTrueTypeFonts; }

}  // namespace standins::word
