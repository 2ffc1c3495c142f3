// The marking tests' request over Word, with the print route's preparation context.
#pragma once

#include "../marking/marking_fixture.h"

namespace marking_test {

/// The shown text without the characters that open a field, part its code from its result and
/// end it.
inline std::u16string WithoutFieldMarks(std::u16string text) {
  std::erase_if(text, [](char16_t c) { return c == u'\x13' || c == u'\x14' || c == u'\x15'; });
  return text;
}

/// A print-route preparation context with its element tables, as the preparation makes it.
class PrintMarkingTest : public MarkingTest {
 protected:
  vlmx::DocPrepContext& PrintPrep() {
    request->docPrep = vlmx::MakeDocPrepContext(false);
    request->docPrep->document = document.Object();
    request->docPrep->CreateElementTables();
    return *request->docPrep;
  }
};

}  // namespace marking_test
