// The marking tests' request over Word, with the print route's preparation context.
#pragma once

#include "../marking/marking_fixture.h"

namespace marking_test {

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
