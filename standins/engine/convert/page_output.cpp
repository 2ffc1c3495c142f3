/*
 * Turns one laid-out page into the content of a PDF page. Draw must run before Publish, because it
 * fills the drawing that Publish writes out, tags and reports to the listener. Publish stores the
 * stream and resources in the page dictionary; if there are tags or a listener, it then opens the
 * page's live content, lets them work on it and writes it back.
 */
#include "standins/engine/convert/page_output.h"

#include "platform/engine/listener.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/pdf_obj.h"
#include "standins/engine/convert/turned_page.h"
#include "standins/engine/host/engine_tables.h"
#include "standins/engine/host/pdf_objects.h"
#include "standins/engine/links/link_index.h"
#include "standins/engine/links/link_writer.h"
#include "standins/engine/pages/draw_context.h"
#include "standins/engine/pages/page_painter.h"
#include "standins/engine/structure/dynamic_view.h"
#include "standins/engine/structure/structure_writer.h"
#include "standins/layout/pages/page.h"

namespace standins::engine {
namespace {

/// The engine's client id for the page-content operations.
constexpr pdf::ContentClientId kEngineClient = 0x454E47;  // "ENG"

/// Holds a page's live content and lets go of it on every path out.
class ContentHold {
 public:
  explicit ContentHold(pdf::Page page) : page_(page) {
    content_ = Tables().Call(pdf::PageEditContent::Acquire, page_, kEngineClient, 0);
  }
  ~ContentHold() { Tables().CallInCleanup(pdf::PageEditContent::Release, page_, kEngineClient, 0); }
  // A copy would release the same acquired content a second time.
  ContentHold(const ContentHold&) = delete;
  ContentHold& operator=(const ContentHold&) = delete;
  pdf::Content Get() const { return content_; }
  // Writing back is a separate step and not part of the destructor, so an exception while tagging
  // or in the listener releases the content without writing it back.
  void WriteBack() const { Tables().Call(pdf::PageEditContent::WriteBack, page_, kEngineClient, 0); }

 private:
  pdf::Page page_;
  pdf::Content content_;
};

}  // namespace

PageOutput::PageOutput(DrawContext& context, const Destinations& destinations, const PageResources& resources,
                       const layout::Page& page, pdf::Page pdfPage)
    : context_(context), destinations_(destinations), resources_(resources), page_(page), pdfPage_(pdfPage) {}

void PageOutput::Draw() {
  // Painting comes first because the link annotations are made from the finished drawing.
  drawing_ = PagePainter(context_, page_).Paint();
  WriteLinkAnnotations(context_, destinations_, pdfPage_, page_.geometry.height, drawing_);
}

pdf::Object PageOutput::WriteContentStream() const {
  const PdfObjects& objects = context_.objects;
  const pdf::Object page = Tables().Call(pdf::DocModel::PageDictionary, pdfPage_);
  pdf::Object pageResources = objects.Get(page, "Resources");
  // A resource dictionary that the page already has is kept and gets the entries below; a new one
  // is made only when there is none.
  if (pageResources == pdf::Object()) {
    pageResources = objects.Dictionary();
    objects.Put(page, "Resources", pageResources);
  }
  objects.Put(pageResources, "Font", resources_.fonts);
  objects.Put(pageResources, "XObject", resources_.images);
  // Unlike the shared fonts and images, graphics states and shadings get a dictionary of this
  // page's own, and only when the drawing has some.
  if (!drawing_.graphicsStates.empty()) {
    const pdf::Object states = objects.Dictionary();
    for (const auto& [name, state] : drawing_.graphicsStates) objects.Put(states, name.c_str(), state);
    objects.Put(pageResources, "ExtGState", states);
  }
  if (!drawing_.shadings.empty()) {
    const pdf::Object shadings = objects.Dictionary();
    for (const auto& [name, shading] : drawing_.shadings) objects.Put(shadings, name.c_str(), shading);
    objects.Put(pageResources, "Shading", shadings);
  }
  const layout::PageGeometry& geometry = page_.geometry;
  // A printer hands a landscape page over turned on a portrait sheet.
  const bool turned = context_.mode == DrawingMode::Printer && PrintsTurned(geometry.width, geometry.height);
  // With a landscape page of 792 by 612, the corner (0, 0) is drawn at (612, 0) on the sheet and
  // (792, 612) at (0, 792).
  const std::string content =
      turned ? TurnedContent(drawing_.stream.Text(), geometry.height) : drawing_.stream.Text();
  const pdf::Object stream = objects.Stream(content, pdf::Object(), "FlateDecode");
  objects.Put(page, "Contents", stream);
  // The portrait box and rotation must go together with the turned content; either one alone would
  // show the page sideways or cut off.
  if (turned) TurnPageBox(objects, pdfPage_, geometry.width, geometry.height);
  // "S" makes the Tab key follow the structure order through the page's annotations.
  Tables().Call(pdf::DocModel::SetTabOrder, pdfPage_, Tables().Atom("S"));
  return stream;
}

// Nothing else refers to the drawn stream: the library reads it once into the page's live
// content, and a write-back that changed the page gives the page a stream of its own.
void PageOutput::DropReplacedStream(pdf::Object drawn) const {
  const pdf::Object page = Tables().Call(pdf::DocModel::PageDictionary, pdfPage_);
  // If the page still refers to the drawn stream, the write-back did not replace it, and
  // destroying it would take away the page's content.
  if (context_.objects.Get(page, "Contents") != drawn) Tables().Call(pdf::PdfObj::Destroy, drawn);
}

void PageOutput::Publish(::engine::IVLMXEngineListener* listener) {
  const pdf::Object drawn = WriteContentStream();
  // Only the tags and the listener work on the page's live content; a page drawn for neither (a
  // print, say) keeps the drawn stream, which whoever reads the page later parses as it stands.
  if (!context_.structure.Tagging() && listener == nullptr) return;
  {
    // The hold ends with this block, so the live content is released before the drawn stream is
    // compared and perhaps destroyed.
    const ContentHold content(pdfPage_);
    if (context_.structure.Tagging()) {
      // Tags go on before the listener is called, so it receives content that already carries
      // them, and one write-back stores the work of both.
      drawing_.tags.Apply(Tables().Call(pdf::DocModel::PageDictionary, pdfPage_), content.Get());
    }
    if (listener != nullptr) CallListener(*listener, content.Get());
    content.WriteBack();
  }
  DropReplacedStream(drawn);
}

// Reports measures and equation elements first, then links and keyed shapes, and the page as a
// whole last.
void PageOutput::CallListener(::engine::IVLMXEngineListener& listener, pdf::Content content) const {
  const pdf::Document document = context_.objects.GetDocument();
  for (const ElementMeasure& measure : drawing_.measures) {
    const uint64_t key = ::engine::ListenerKeyOf(measure.element);
    // A size or decoration value of zero or less is not reported, so one element can cause two
    // calls, one or none.
    if (measure.size > 0) listener.AddKeyedFloat(key, measure.size, measure.bold ? 1 : 0);
    if (measure.decorations > 0) listener.AddKeyedValue(key, measure.decorations, 0);
  }
  for (const pdf::Element element : drawing_.equationElements) listener.AddPointer(element.Value());
  pdf::FixedRect box;
  Tables().Call(pdf::DocModel::MediaBox, pdfPage_, &box);
  for (const LinkPlacement& link : drawing_.links) {
    const char16_t* usable = nullptr;
    listener.OnLinkElement(document, pdfPage_, content, &box, link.element, link.firstContainer,
                           link.lastContainer, TargetOf(context_, link).text.c_str(), &usable);
  }
  // Keyed shapes go through the same callback as links, with their alternative text in the place
  // of the link target.
  for (const KeyedShape& shape : drawing_.keyedShapes) {
    const char16_t* usable = nullptr;
    listener.OnLinkElement(document, pdfPage_, content, &box, shape.element, shape.firstContainer,
                           shape.lastContainer, shape.alternativeText.c_str(), &usable);
  }
  listener.OnPage(document, pdfPage_, content, context_.structure.View().Handle().Value());
}

}  // namespace standins::engine
