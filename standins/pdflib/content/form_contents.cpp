/*
 * Gets a form's content from the document's content cache, handing it a callback that decodes the
 * stream and parses it with the form's own Resources.
 */
#include "standins/pdflib/content/form_contents.h"

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/content/content_parser.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/objects/stream_decoding.h"

namespace standins::pdflib {

ContentId FormContent(Document& document, NodeId form) {
  ObjectStore& objects = document.Objects();
  RequireKind(objects.KindOf(form) == Kind::kStream, "form XObject expected");
  // The callback holds `form` by reference, so it must run before this function returns.
  return document.Contents().FormContent(form, [&] {
    return ParseContentStream(document.Contents(), objects, DecodedData(objects, form), kNullNode,
                              objects.Get(form, "Resources"));
  });
}

}  // namespace standins::pdflib
