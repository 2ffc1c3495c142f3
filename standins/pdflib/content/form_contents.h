// The contents of form XObjects, parsed on first use and kept like a page's.
#pragma once

#include "standins/pdflib/content/page_object.h"

namespace standins::pdflib {

class Document;

/// The parsed content of a form XObject; edits are written into the form's stream with the
/// page write-backs.
ContentId FormContent(Document& document, NodeId form);

}  // namespace standins::pdflib
