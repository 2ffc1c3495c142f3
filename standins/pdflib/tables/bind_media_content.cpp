// PageEditMedia: the page-editing slots that the media annotations use.
#include "platform/pdf/page_edit_media.h"

#include "platform/pdf/table_builder.h"
#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/content/content_writer.h"
#include "standins/pdflib/content/resource_namer.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {
namespace {

namespace media = pdf::PageEditMedia;

// Builds the image in the XObject's own document, because the stream's node id is only looked up
// in that document's store. A null matrix gives a default-constructed one, and no paint state is
// attached.
pdf::ContentObject NewImageFromXObject(pdf::Object xobject, const pdf::FixedMatrix* matrix) {
  const ResolvedObject image = FromLiveObject(xobject);
  ObjectStore& objects = image.document->Objects();
  // The check runs before anything is created, so a handle to another kind of object leaves the
  // document's contents as they were.
  RequireKind(objects.KindOf(image.node) == Kind::kStream, "image XObject expected");
  const Matrix ctm = matrix ? FromFixedMatrix(*matrix) : Matrix{};
  return ToContentObject(*image.document,
                         image.document->Contents().NewObject(
                             {PageObjectKind::kImage, ctm, nullptr, XObjectBody{image.node, AtomOf("Im1")}}));
}

// The content's objects move into the target document when they float, as an insertion would.
pdf::Object NewFormXObject(pdf::Content content, pdf::ObjDocument target) {
  Document& document = FromObjDocument(target);
  ResolvedContent source = FromContent(content);
  // Must come before source.id is read for writing: source is passed to be updated, and the writer
  // below looks the id up in the target document's cache.
  BringInto(document, source);
  ObjectStore& objects = document.Objects();
  const NodeId form = objects.NewStream(std::string());
  objects.Put(form, "Type", objects.NewName("XObject"));
  objects.Put(form, "Subtype", objects.NewName("Form"));
  objects.Put(form, "Resources", objects.NewDictionary());
  // The namer works on the form itself, so the form and its Resources entry have to exist first.
  // That is why the stream starts with empty data and gets its real data last, once the writer has
  // asked for its names.
  ResourceNamer names(objects, form);
  const ContentWriteContext context{document.Contents(), objects, names};
  objects.SetData(form, WriteContentStream(context, source.id));
  objects.MakeIndirect(form);
  return ToObject(document, form);
}

}  // namespace

void BindPageEditMedia(pdf::TableBuilder& tables) {
  tables.Bind(media::NewImageFromXObject, Guarded<&NewImageFromXObject>);
  tables.Bind(media::NewFormXObject, Guarded<&NewFormXObject>);
}

}  // namespace standins::pdflib
