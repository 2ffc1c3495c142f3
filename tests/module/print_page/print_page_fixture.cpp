/*
 * Gives the tests of printed pages a PDF to work on and turns the results into short strings that
 * can be compared. SetUp creates the PDF and the request's docPrep, and AddPage then appends a
 * page and makes it the current one in pageRecord. The methods for runs and annotations read that
 * page alone, while the dump functions walk a content or structure tree recursively and print it
 * with nested brackets. One record serves all pages of a test, so the old page must be released
 * and the record's fields cleared whenever a new page takes its place.
 */
#include "tests/module/print_page/print_page_fixture.h"

#include <fmt/format.h>

#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/text_run_unicode.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/win/code_pages.h"

namespace print_page_test {

using vlmx::CallHost;

namespace {

constexpr pdf::ContentClientId kClient = 1;
using print_route_test::kLetter;

// Goes through the system's code page, so expected texts should keep to characters that it
// contains.
std::string Narrow(const std::u16string& text) { return win::WideToMultiByte(win::GetACP(), text); }

// Adds the runs in page order. A container's runs come at the place where the container stands, at
// any depth, and paths and images add nothing. A run without readable Unicode is entered as "?",
// so the number of entries still matches the number of runs.
void CollectRunTexts(pdf::Content content, std::vector<std::string>& texts) {
  for (int32_t i = 0, n = CallHost(pdf::PageEditRead::ObjectCount, content); i < n; ++i) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, content, i);
    const pdf::ContentKind kind = CallHost(pdf::PageEditRead::Kind, object);
    if (kind == pdf::ContentKind::Container)
      CollectRunTexts(CallHost(pdf::PageEditRead::ContainerContent, object), texts);
    if (kind != pdf::ContentKind::Text) continue;
    for (int32_t r = 0, runs = CallHost(pdf::PageEditRead::RunCount, object); r < runs; ++r)
      texts.push_back(Narrow(vlmx::GetTextRunUnicode(object, pdf::kByRun, r).value_or(u"?")));
  }
}

/// A new page starts without artifacts, holders or printing source.
void ResetArtifactFields(vlmx::PageTagRecord& r) {
  // The record is reused from page to page, and a handle missing from this list would still point
  // into the page before. A new handle field of this kind has to be added here as well.
  for (pdf::ContentObject* field :
       {&r.m_headerArtifact, &r.m_footerArtifact, &r.m_headerArtifactContent, &r.m_footerArtifactContent,
        &r.m_headerGroupContainer, &r.m_footerGroupContainer, &r.m_headerGroupContent,
        &r.m_footerGroupContent, &r.m_watermarkArtifact, &r.m_watermarkArtifactContent,
        &r.m_watermarkGroupContent, &r.m_watermarkGroupContainer, &r.m_headerHolder, &r.m_footerHolder,
        &r.m_printingSource, &r.m_printingHolder})
    *field = pdf::ContentObject();
  r.m_footerGraphics = 0;
  r.m_printingArtifacts = 0;
}

}  // namespace

// Writes each type in a form of its own, so that a name "/URI" and a string "(URI)" cannot be
// confused. Arrays are written with their items, dictionaries only as "<<>>". Any other type, a
// missing entry included, gives "-".
std::string ValueText(pdf::Object value) {
  switch (CallHost(pdf::PdfObj::Type, value)) {
    case pdf::ObjectType::Integer:
      return std::to_string(CallHost(pdf::PdfObj::IntegerValue, value));
    case pdf::ObjectType::Real:
      // Fixed-point numbers carry 16 bits of fraction: 4718592 / 65536 is written as "72".
      return fmt::format("{:g}", CallHost(pdf::PdfObj::FixedValue, value) / 65536.0);
    case pdf::ObjectType::Name:
      return std::string("/") + vlmx::AtomText(CallHost(pdf::PdfObj::NameAtom, value));
    case pdf::ObjectType::String: {
      int32_t length = 0;
      char* bytes = CallHost(pdf::PdfObj::StringBytes, value, &length);
      // Copied by length, since a PDF string may contain zero bytes, and copied before the block
      // is freed.
      std::string text(bytes, static_cast<size_t>(length));
      CallHost(pdf::PendSupport::Free, bytes);
      return "(" + text + ")";
    }
    case pdf::ObjectType::Array: {
      std::string text = "[";
      for (int32_t i = 0, n = CallHost(pdf::PdfObj::ArrayLength, value); i < n; ++i)
        text += (i ? " " : "") + ValueText(CallHost(pdf::PdfObj::ArrayGet, value, i));
      return text + "]";
    }
    case pdf::ObjectType::Dictionary:
      return "<<>>";
    default:
      return "-";
  }
}

namespace {

// Looks up four keys in a fixed order, so the text does not depend on the order in the dictionary.
// Missing keys are left out, and a container with none of them adds nothing at all, not even the
// braces.
std::string PropertiesText(pdf::ContentObject container) {
  pdf::Object properties;
  if (!CallHost(pdf::PageEditRead::ContainerProperties, container, &properties, 0)) return "";
  if (CallHost(pdf::PdfObj::Type, properties) != pdf::ObjectType::Dictionary) return "";
  std::string text;
  for (const char* key : {"Type", "Subtype", "Attached", "BBox"}) {
    const pdf::Object value = CallHost(pdf::PdfObj::DictGetByKey, properties, key);
    if (CallHost(pdf::PdfObj::Type, value) == pdf::ObjectType::Null) continue;
    text += (text.empty() ? "" : " ") + std::string(key) + "=" + ValueText(value);
  }
  return text.empty() ? "" : "{" + text + "}";
}

// Runs are separated by "|", which shows where a text is split: "Text(Click |here)" is one object
// with two runs. For a container this calls DumpContent, which calls back here for each object
// inside. An empty container still shows its brackets.
std::string ObjectText(pdf::ContentObject object) {
  switch (CallHost(pdf::PageEditRead::Kind, object)) {
    case pdf::ContentKind::Text: {
      std::string text = "Text(";
      for (int32_t r = 0, runs = CallHost(pdf::PageEditRead::RunCount, object); r < runs; ++r)
        text += (r ? "|" : "") + Narrow(vlmx::GetTextRunUnicode(object, pdf::kByRun, r).value_or(u"?"));
      return text + ")";
    }
    case pdf::ContentKind::Path:
      return "Path";
    case pdf::ContentKind::Image:
      return "Image";
    case pdf::ContentKind::Container:
      return vlmx::AtomText(CallHost(pdf::PageEditRead::ContainerTag, object)) + PropertiesText(object) +
             "[" + DumpContent(CallHost(pdf::PageEditRead::ContainerContent, object)) + "]";
    default:
      return "Other";
  }
}

}  // namespace

std::string DumpElement(pdf::Element element) {
  std::string text = vlmx::AtomText(CallHost(pdf::StructRead::Type, element));
  std::string kids;
  for (int32_t i = 0, n = CallHost(pdf::StructRead::KidCount, element); i < n; ++i) {
    pdf::Element kid;
    pdf::ContentObject content;
    // Only kids that are structure elements are written. Page content is skipped, so a paragraph
    // prints as "P" whether or not it holds any.
    if (CallHost(pdf::StructRead::KidAt, element, i, &kid, &content, nullptr) != vlmx::GetStructElemAtom())
      continue;
    kids += (kids.empty() ? "" : " ") + DumpElement(kid);
  }
  return kids.empty() ? text : text + "[" + kids + "]";
}

std::string DumpTree(pdf::Document document) {
  pdf::Element root;
  // A document without a structure tree gives an empty string, the same as a tree whose root has
  // no kids.
  if (!CallHost(pdf::StructRead::Root, document, &root)) return "";
  std::string text;
  for (int32_t i = 0, n = CallHost(pdf::StructRead::RootKidCount, root); i < n; ++i) {
    pdf::Element kid;
    CallHost(pdf::StructRead::RootKidAt, root, i, &kid);
    text += (text.empty() ? "" : " ") + DumpElement(kid);
  }
  return text;
}

std::string DumpContent(pdf::Content content) {
  std::string text;
  for (int32_t i = 0, n = CallHost(pdf::PageEditRead::ObjectCount, content); i < n; ++i)
    text += (i ? " " : "") + ObjectText(CallHost(pdf::PageEditRead::ObjectAt, content, i));
  return text;
}

void PrintPageTest::SetUp() {
  // If the base class fails fatally, this returns at once, before anything below uses what the
  // base class was to set up.
  ASSERT_NO_FATAL_FAILURE(PrintRouteTest::SetUp());
  CreatePdf();
  request->docPrep = vlmx::MakeDocPrepContext(false);
}

void PrintPageTest::TearDown() {
  // The page goes back before the base class tears down the rest. A test that never added a page,
  // or gave its page up, has nothing to release.
  if (!pageRecord.m_page.IsNone()) CallHost(pdf::DocModel::ReleasePage, pageRecord.m_page);
  PrintRouteTest::TearDown();
}

word::Document PrintPageTest::Open(const DocxBuilder& builder) {
  OpenDocument(builder);
  // Hands the same document to the module, which finds it through docPrep. SetUp must have run,
  // since it creates docPrep.
  request->docPrep->document = document.Object();
  return document;
}

void PrintPageTest::AddBlankPage() {
  // A new page arrives acquired, so it is released at once. pageRecord is left alone, which lets a
  // test add a link target behind the page it is working on.
  CallHost(pdf::DocModel::ReleasePage,
           CallHost(pdf::DocModel::NewPage, request->pdfDocument, pdf::kAfterLast, &kLetter));
  request->docPrep->pageCount = CallHost(pdf::DocModel::PageCount, request->pdfDocument);
}

void PrintPageTest::AddPage(const std::string& contentText) {
  if (!pageRecord.m_page.IsNone()) CallHost(pdf::DocModel::ReleasePage, pageRecord.m_page);
  pageRecord.m_page = CallHost(pdf::DocModel::NewPage, request->pdfDocument, pdf::kAfterLast, &kLetter);
  const pdf::Object dictionary = CallHost(pdf::DocModel::PageDictionary, pageRecord.m_page);
  // Fonts and content go into the page's dictionary before the content is acquired below, because
  // acquiring it reads them.
  print_route_test::GivePageFonts(request->pdfObjDocument, dictionary, {"DOVovadA"});
  print_route_test::GivePageContent(request->pdfObjDocument, dictionary, contentText);
  pageRecord.m_pageContent = CallHost(pdf::PageEditContent::Acquire, pageRecord.m_page, kClient, 0);
  // The page was added at the end, so its index is the count less one.
  pageRecord.m_pageIndex = CallHost(pdf::DocModel::PageCount, request->pdfDocument) - 1;
  ResetArtifactFields(pageRecord);
  pageRecord.m_outputContent = CallHost(pdf::PageEditWrite::NewContent);
  // Letter size in points: 11 inches times 72 is 792, and 8.5 times 72 is 612.
  pageRecord.m_pageHeight = 792;
  pageRecord.m_pageWidth = 612;
  request->docPrep->pageCount = pageRecord.m_pageIndex + 1;
  // Points at the fixture's own record, which lasts as long as the test, so later pages need no
  // new record.
  request->docPrep->currentPage = &pageRecord;
}

std::vector<std::string> PrintPageTest::RunTexts() const {
  std::vector<std::string> texts;
  CollectRunTexts(pageRecord.m_pageContent, texts);
  return texts;
}

int32_t PrintPageTest::Annotations() const {
  return CallHost(pdf::DocModel::AnnotationCount, pageRecord.m_page);
}

// Follows `path` one key at a time. For "A/S" it takes the entry A of the annotation, then S
// within it. If a step before the last does not lead to a dictionary, the result is "-", as it is
// for a missing last entry.
std::string PrintPageTest::AnnotationEntry(int32_t index, const std::string& path) const {
  const pdf::Annotation annotation = CallHost(pdf::DocModel::AnnotationAt, pageRecord.m_page, index);
  pdf::Object value = CallHost(pdf::DocModel::AnnotationDictionary, annotation);
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string key =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (CallHost(pdf::PdfObj::Type, value) != pdf::ObjectType::Dictionary) return "-";
    value = CallHost(pdf::PdfObj::DictGetByKey, value, key.c_str());
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return ValueText(value);
}

// Reads the page from the first item of the action's destination array and returns it counted from
// 0. Without an action, or with a destination that is not an array, such as a name, the result is
// -1.
int32_t PrintPageTest::AnnotationTargetPage(int32_t index) const {
  const pdf::Annotation annotation = CallHost(pdf::DocModel::AnnotationAt, pageRecord.m_page, index);
  const pdf::Object action =
      CallHost(pdf::PdfObj::DictGetByKey, CallHost(pdf::DocModel::AnnotationDictionary, annotation), "A");
  if (CallHost(pdf::PdfObj::Type, action) != pdf::ObjectType::Dictionary) return -1;
  const pdf::Object destination = CallHost(pdf::PdfObj::DictGetByKey, action, "D");
  if (CallHost(pdf::PdfObj::Type, destination) != pdf::ObjectType::Array) return -1;
  return CallHost(pdf::DocModel::PageNumber, CallHost(pdf::PdfObj::ArrayGet, destination, 0));
}

}  // namespace print_page_test
