// Fuzzes the content-stream parser and writer of the PDF library: the input is the decoded
// content of a page whose resources hold a font, a form, an image and a graphics state. The
// written content must read back as itself: parsing what the writer wrote and writing it again
// gives the same bytes.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_check.h"
#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/content/content_writer.h"
#include "standins/pdflib/content/resource_namer.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/documents/page_tree.h"
#include "standins/pdflib/objects/object_store.h"

namespace {

using namespace standins::pdflib;

constexpr char kFormContent[] = "0 0 m 10 10 l S BT /F1 9 Tf (form) Tj ET";

NodeId Dictionary(ObjectStore& objects, std::initializer_list<std::pair<const char*, NodeId>> entries) {
  const NodeId dictionary = objects.NewDictionary();
  for (const auto& [key, value] : entries) objects.Put(dictionary, key, value);
  return dictionary;
}

NodeId Indirect(ObjectStore& objects, NodeId node) {
  objects.MakeIndirect(node);
  return node;
}

NodeId Helvetica(ObjectStore& objects) {
  return Indirect(objects, Dictionary(objects, {{"Type", objects.NewName("Font")},
                                                {"Subtype", objects.NewName("Type1")},
                                                {"BaseFont", objects.NewName("Helvetica")}}));
}

NodeId Box(ObjectStore& objects) {
  const NodeId box = objects.NewArray();
  for (const int64_t value : {0, 0, 100, 100}) objects.Append(box, objects.NewInteger(value));
  return box;
}

NodeId Form(ObjectStore& objects, NodeId font) {
  const NodeId form = objects.NewStream(kFormContent);
  objects.Put(form, "Type", objects.NewName("XObject"));
  objects.Put(form, "Subtype", objects.NewName("Form"));
  objects.Put(form, "BBox", Box(objects));
  objects.Put(form, "Resources", Dictionary(objects, {{"Font", Dictionary(objects, {{"F1", font}})}}));
  return Indirect(objects, form);
}

NodeId GreyPixel(ObjectStore& objects) {
  const NodeId image = objects.NewStream(std::string(1, '\x80'));
  objects.Put(image, "Type", objects.NewName("XObject"));
  objects.Put(image, "Subtype", objects.NewName("Image"));
  objects.Put(image, "Width", objects.NewInteger(1));
  objects.Put(image, "Height", objects.NewInteger(1));
  objects.Put(image, "ColorSpace", objects.NewName("DeviceGray"));
  objects.Put(image, "BitsPerComponent", objects.NewInteger(8));
  return Indirect(objects, image);
}

/// A new page of a new document, with `content` and the resources it may name.
NodeId PageWith(Document& document, const std::string& content) {
  ObjectStore& objects = document.Objects();
  const NodeId page = InsertNewPage(document, -2, {});
  const NodeId font = Helvetica(objects);
  const NodeId resources = objects.Get(page, "Resources");
  objects.Put(resources, "Font", Dictionary(objects, {{"F1", font}}));
  objects.Put(resources, "XObject",
              Dictionary(objects, {{"Fm1", Form(objects, font)}, {"Im1", GreyPixel(objects)}}));
  objects.Put(resources, "ExtGState",
              Dictionary(objects, {{"GS1", Dictionary(objects, {{"CA", objects.NewReal(0.5)}})}}));
  objects.SetData(objects.Get(page, "Contents"), content);
  return page;
}

/// The page's content as parsed and written again.
std::string Rewritten(const std::string& content) {
  Document& document = CreateDocument();
  const NodeId page = PageWith(document, content);
  const ContentId parsed = document.Contents().PageContent(page);
  ResourceNamer names(document.Objects(), page);
  return WriteContentStream({document.Contents(), document.Objects(), names, nullptr}, parsed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string once = Rewritten(std::string(reinterpret_cast<const char*>(data), size));
  const std::string twice = Rewritten(once);
  CloseAllDocuments();
  if (once != twice) std::fprintf(stderr, "written:\n%s\nwritten again:\n%s\n", once.c_str(), twice.c_str());
  VLMX_FUZZ_CHECK(once == twice);
  return 0;
}
