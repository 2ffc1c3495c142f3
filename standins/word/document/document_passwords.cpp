// Document's passwords: the file's write password, and the open password it cannot have.
#include "standins/document/model/document.h"
#include "standins/word/document/document.h"

namespace standins::word {

bool Document::WriteReserved() { return Model().GetSettings().protection.writePassword; }

// An encrypted package is a compound file that Open refuses, so an open document never has one.
bool Document::HasPassword() { return (State(), false); }

void Document::SetWritePassword(const std::u16string& password) {
  Model().GetSettings().protection.writePassword = !password.empty();
}

}  // namespace standins::word
