/*
 * Prepares the request state that the print route's structure pass works on and turns what the
 * pass leaves behind into strings that tests can compare. PrintTwice comes first: it makes and
 * opens both prints and creates the element tables. BuildSections then makes the section elements
 * and hangs the table entries under them, and TagPages runs the pass. Results are read from the
 * open library objects through ContentText, MarkedContent and ElementDump, or from a saved copy
 * through StructText. These steps share the request's docPrep and pdfDocument, so a step run too
 * early finds no tables or no document.
 */
#include "tests/module/print_walk/print_walk_fixture.h"

#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "module/capture/paragraph_structure.h"
#include "module/include/hft_table.h"
#include "module/include/last_error.h"
#include "module/include/page_content_client.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/element_table.h"
#include "module/structmodel/host_text.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/section.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/print_page_tagger.h"
#include "module/tagging/print/structure_pass.h"
#include "platform/com/object.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/records.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "platform/win/paths.h"
#include "standins/addin/install.h"
#include "standins/addin/word_object.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/tables/library_tables.h"
#include "standins/printer/printed_copy.h"
#include "standins/word/install.h"

namespace print_walk_test {

using vlmx::CallHost;

// Only standard output is collected, and the exit status is dropped. A command that cannot be
// started therefore gives the same empty string as one that prints nothing.
std::string Shell(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (const size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    ::pclose(pipe);
  }
  return output;
}

// A fatal failure in the base set-up returns here, before the request is used.
void PrintWalkTest::SetUp() {
  ASSERT_NO_FATAL_FAILURE(PrintRouteTest::SetUp());
  UseAddin();
  request->settings.tagging = 1;
  request->pdfVersionMinor = 7;
  request->docPrep = vlmx::MakeDocPrepContext(false);
}

// The prints are removed after the base has torn down, since the request's documents were opened
// from them. Removing a file that does not exist is no error, so tests that write none or only
// some of the three pass through here too.
void PrintWalkTest::TearDown() {
  PrintRouteTest::TearDown();
  for (const char* name : {"first.pdf", "second.pdf", "tagged.pdf"}) std::filesystem::remove(TempPath(name));
}

// The process id keeps test programs that run at the same time apart: in process 41, "first.pdf"
// becomes "vlmx-print-walk-41-first.pdf". Tests within one process share the names, and TearDown
// finds the files by them.
std::string PrintWalkTest::TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("vlmx-print-walk-" + std::to_string(::getpid()) + "-" + name))
      .string();
}

namespace {

pdf::Document OpenPdf(const std::string& path) {
  const vlmx::ScopedHostPath host(win::FromNativePath(path));
  return CallHost(pdf::DocModel::Open, host.Get(), CallHost(pdf::PendSupport::DefaultFileSystem), nullptr,
                  false);
}

}  // namespace

// The page is added to an empty document and so has index 0. Fonts and content go in through its
// dictionary while the page is held. The document is handed to the caller still open.
pdf::Document PrintWalkTest::MakePdf(const std::string& content) {
  const pdf::Document pdf = CallHost(pdf::DocModel::Create);
  const pdf::ObjDocument objects = CallHost(pdf::DocModel::ObjDocumentOf, pdf);
  const pdf::Page page = CallHost(pdf::DocModel::NewPage, pdf, pdf::kAfterLast, &print_route_test::kLetter);
  const pdf::Object dictionary = CallHost(pdf::DocModel::PageDictionary, page);
  print_route_test::GivePageFonts(objects, dictionary);
  print_route_test::GivePageContent(objects, dictionary, content);
  CallHost(pdf::DocModel::ReleasePage, page);
  return pdf;
}

std::string PrintWalkTest::ContentText(pdf::Content content) {
  std::string text;
  for (int32_t o = 0, n = CallHost(pdf::PageEditRead::ObjectCount, content); o < n; ++o) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, content, o);
    switch (CallHost(pdf::PageEditRead::Kind, object)) {
      case pdf::ContentKind::Text:
        for (int32_t r = 0, runs = CallHost(pdf::PageEditRead::RunCount, object); r < runs; ++r) {
          // One byte more than the run, all zero, so that reading it as a C string ends inside the
          // buffer even when the run has no zero byte: the four bytes of "Page" get a buffer of
          // five.
          std::string bytes(
              static_cast<size_t>(CallHost(pdf::PageEditRead::RunByteCount, object, pdf::kByRun, r)) + 1,
              '\0');
          CallHost(pdf::PageEditRead::RunBytes, object, pdf::kByRun, r, bytes.data());
          text += bytes.c_str();
        }
        break;
      case pdf::ContentKind::Container:
        text += ContentText(CallHost(pdf::PageEditRead::ContainerContent, object));
        break;
      case pdf::ContentKind::Image:
        text += "[image]";
        break;
      // Every kind other than the three above ends up here, whether or not it is a path.
      default:
        text += "[path]";
    }
  }
  return text;
}

// Works from the inside out. For a TagSuspect around a P around "abc", the call on the P's content
// finds no container, so ContentText supplies "abc"; the call above it gives "P(abc)", and the
// outermost gives "TagSuspect(P(abc))". Where a container has nested containers, only those are
// shown, not loose text beside them.
std::string PrintWalkTest::MarkedContent(pdf::Content content) {
  std::string text;
  for (int32_t o = 0, n = CallHost(pdf::PageEditRead::ObjectCount, content); o < n; ++o) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, content, o);
    // Content outside any container leaves no trace in the result, so an expected string says
    // nothing about untagged objects.
    if (CallHost(pdf::PageEditRead::Kind, object) != pdf::ContentKind::Container) continue;
    if (!text.empty()) text += " ";
    const std::string inner = MarkedContent(CallHost(pdf::PageEditRead::ContainerContent, object));
    text += std::string(vlmx::AtomText(CallHost(pdf::PageEditRead::ContainerTag, object))) + "(" +
            (inner.empty() ? ContentText(CallHost(pdf::PageEditRead::ContainerContent, object)) : inner) +
            ")";
  }
  return text;
}

// The text is complete before anything is released, because the content objects are read through
// the acquired content. Content and page are each released once, the content first.
std::string PrintWalkTest::PageMarkedContent(int32_t index) {
  const pdf::Page page = CallHost(pdf::DocModel::AcquirePage, request->pdfDocument, index);
  const std::string text =
      MarkedContent(CallHost(pdf::PageEditContent::Acquire, page, vlmx::g_pageContentClientId, 0));
  CallHost(pdf::PageEditContent::Release, page, vlmx::g_pageContentClientId, 0);
  CallHost(pdf::DocModel::ReleasePage, page);
  return text;
}

std::string PrintWalkTest::ElementDump(pdf::Element element) {
  std::string text = std::string(vlmx::AtomText(CallHost(pdf::StructRead::Type, element))) + "(";
  for (int32_t k = 0, n = CallHost(pdf::StructRead::KidCount, element); k < n; ++k) {
    pdf::Element kid;
    pdf::ContentObject content;
    const std::string kind =
        vlmx::AtomText(CallHost(pdf::StructRead::KidAt, element, k, &kid, &content, nullptr));
    if (k > 0) text += " ";
    // A kid of any other kind adds nothing but the separating space written above.
    if (kind == "StructElem")
      text += ElementDump(kid);
    else if (kind == "MC")
      text += ContentText(CallHost(pdf::PageEditRead::ContainerContent, content));
  }
  return text + ")";
}

// The first print is taken before the colouring changes the document and the second after it, so
// the two differ in their colours. The page count comes from the first print and can be set only
// once that is open.
void PrintWalkTest::PrintTwice(const DocxBuilder& builder) {
  OpenDocument(builder);
  vlmx::DocPrepContext& preparation = *request->docPrep;
  preparation.document = document.Object();
  standins::printer::WritePrintedCopy(document.Raw(), win::FromNativePath(TempPath("first.pdf")));
  request->pdfDocument = OpenPdf(TempPath("first.pdf"));
  request->pdfObjDocument = CallHost(pdf::DocModel::ObjDocumentOf, request->pdfDocument);
  preparation.SetPageCount(CallHost(pdf::DocModel::PageCount, request->pdfDocument));
  preparation.CreateElementTables();
  // A failure here leaves only this method, with the second print neither made nor opened.
  ASSERT_TRUE(vlmx::ColorAndPopulateParagraphStructure(preparation));
  standins::printer::WritePrintedCopy(document.Raw(), win::FromNativePath(TempPath("second.pdf")));
  request->secondPdfDocument = OpenPdf(TempPath("second.pdf"));
}

// Run this after PrintTwice and before a test gives paragraphs another parent, because the last
// loop overwrites the parent of every listed element.
void PrintWalkTest::BuildSections() {
  pdf::Element root;
  if (!CallHost(pdf::StructRead::Root, request->pdfDocument, &root))
    CallHost(pdf::StructWrite::CreateRoot, request->pdfDocument, &root);
  vlmx::DocPrepContext& preparation = *request->docPrep;
  // Word counts its sections from 1, while the sections vector starts at 0: Word's section 1 is
  // sections[0]. Inserting each one last keeps Word's order in the tree.
  for (int32_t s = 1, n = document.Sections().Count(); s <= n; ++s) {
    auto section = std::make_unique<vlmx::CSection>();
    CallHost(pdf::StructWrite::InsertRootKid, root, section->m_element, pdf::kInsertLast);
    // The element went into the tree by a direct library call, so the section object is told of it
    // here.
    section->m_attached = 1;
    preparation.sections.push_back(std::move(section));
  }
  for (const auto& table : preparation.elementTables) {
    for (int32_t e = 0, n = table->GetCount(); e < n; ++e) {
      vlmx::CStructElem* element = nullptr;
      table->GetElementAt(e, &element);
      // The raw parent pointer stays valid because docPrep owns the section. A section index
      // without a section makes at() throw instead of giving a wrong parent.
      if (element != nullptr)
        element->m_parent = preparation.sections.at(static_cast<size_t>(element->m_sectionIndex)).get();
    }
  }
}

// Returns no result of its own; tests look at g_nLastError afterwards to see how the pass ended.
void PrintWalkTest::TagPages() {
  const auto tagger = vlmx::MakePrintedPageTagger();
  vlmx::BuildStructureFromTree(*request->docPrep, *tagger);
}

// Saves to a third file, so both prints stay as they were on disk. The host path is a named object
// because the save parameters refer to it until Save has returned.
std::string PrintWalkTest::StructText() {
  const vlmx::ScopedHostPath host(win::FromNativePath(TempPath("tagged.pdf")));
  pdf::SaveParams params;
  params.flags = pdf::kSaveFull;
  params.target = host.Get();
  CallHost(pdf::DocModel::Save, request->pdfDocument, &params);
  // The tree's root holds the sections directly, which pdfinfo warns of.
  return Shell("pdfinfo -struct-text '" + TempPath("tagged.pdf") +
               "' 2>/dev/null | grep -v '^Syntax Warning'");
}

}  // namespace print_walk_test
