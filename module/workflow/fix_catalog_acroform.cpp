/*
 * Carries annotations and the form over from a second PDF in two dependent steps. The page step
 * copies the annotations and records each original with its copy; the form step then uses those
 * pairs to make the copied field list refer to the widgets already on the pages. The opened PDF
 * and the acquired pages are held by scope objects, so an error in the middle still closes and
 * releases them.
 */
#include "module/workflow/fix_catalog_acroform.h"

#include <algorithm>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/host_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/widget_elements.h"
#include "platform/pdf/core_hft.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {
namespace {

constexpr char kAcroFormKey[] = "AcroForm";
constexpr char kFieldsKey[] = "Fields";

/// An annotation dictionary of the printed copy and its copy in the output.
struct CopiedAnnotation {
  // Belongs to the printed document and serves only as the key for finding the copy, so it is of
  // use only while that document is open.
  pdf::Object printed;
  pdf::Object copy;
};

/// Releases an acquired page on every path.
class PageLease {
 public:
  PageLease(pdf::Document document, int32_t index)
      : page_(CallHost(pdf::DocModel::AcquirePage, document, index)) {}
  ~PageLease() {
    // May run while another error is already unwinding, so the release is a guarded step of its
    // own.
    TryHostStep("FixCatalogAcroForm release page", [&] { CallHost(pdf::DocModel::ReleasePage, page_); });
  }
  PageLease(const PageLease&) = delete;
  PageLease& operator=(const PageLease&) = delete;
  pdf::Page Get() const { return page_; }

 private:
  pdf::Page page_;
};

/// Closes the printed copy on every path.
class PrintedCopy {
 public:
  // Takes over a document that is already open; the caller rules out an empty handle first,
  // because the destructor closes whatever it was given.
  explicit PrintedCopy(pdf::Document document) : document_(document) {}
  ~PrintedCopy() {
    TryHostStep("FixCatalogAcroForm close", [&] { CallHost(pdf::DocModel::Close, document_); });
  }
  PrintedCopy(const PrintedCopy&) = delete;
  PrintedCopy& operator=(const PrintedCopy&) = delete;
  pdf::Document Get() const { return document_; }

 private:
  pdf::Document document_;
};

pdf::Document OpenPrintedCopy(const std::u16string& path) {
  const ScopedHostPath hostPath(path);
  // An empty document tells the caller that there is nothing to take over, and the whole step then
  // ends quietly.
  if (hostPath.Get().IsNone()) return pdf::Document();
  const HostFrame frame;
  return CallHost(pdf::DocModel::Open, hostPath.Get(), CallHost(pdf::PendSupport::DefaultFileSystem), nullptr,
                  true);
}

/// The printer hands a landscape page over turned a quarter clockwise on a portrait sheet; the
/// output shows it unturned, so a copied annotation's rectangle is turned back.
constexpr int16_t kTurnedSheet = 90;

bool IsTurnedAgainst(pdf::Page from, pdf::Page to) {
  // Only the pair of 90 on the copy and 0 on the output is turned back; with other rotations the
  // rectangle stays as copied.
  return CallHost(pdf::DocModel::Rotation, from) == kTurnedSheet &&
         CallHost(pdf::DocModel::Rotation, to) == 0;
}

void TurnBack(pdf::Page from, pdf::Annotation annotation) {
  pdf::FixedRect sheet;
  CallHost(pdf::DocModel::MediaBox, from, &sheet);
  pdf::FixedRect rect;
  CallHost(pdf::DocModel::AnnotationRect, annotation, &rect);
  // The old vertical range becomes the horizontal one, and the new vertical values are measured
  // back from the sheet's right edge. With a right edge of 595, a rectangle with left 100, right
  // 150, bottom 200 and top 300 gives 200, 495, 300, 445: 50 wide and 100 high becomes 100 wide
  // and 50 high.
  const pdf::FixedRect back{rect.bottom, sheet.right - rect.left, rect.top, sheet.right - rect.right};
  CallHost(pdf::DocModel::SetAnnotationRect, annotation, &back);
}

void CopyPageAnnotations(const CConversionContext& context, pdf::Page from, pdf::Page to,
                         std::vector<CopiedAnnotation>& copied) {
  const pdf::ObjDocument target = context.pdfObjDocument;
  const pdf::Element parent = WidgetParent(context);
  const int32_t count = CallHost(pdf::DocModel::AnnotationCount, from);
  for (int32_t j = 0; j < count; ++j) {
    const pdf::Object printed =
        CallHost(pdf::DocModel::AnnotationDictionary, CallHost(pdf::DocModel::AnnotationAt, from, j));
    const pdf::Object copy = CallHost(pdf::PdfObj::CopyToDocument, printed, target, true);
    const pdf::Annotation annotation = CallHost(pdf::DocModel::AnnotationFromDictionary, copy);
    CallHost(pdf::DocModel::AddAnnotation, to, pdf::kAfterLast, annotation);
    if (IsTurnedAgainst(from, to)) TurnBack(from, annotation);
    if (IsWidget(copy)) TagWidget(context, parent, to, copy);
    // Every annotation is recorded, not only widgets; the form step finds its matches by comparing
    // objects.
    copied.push_back({printed, copy});
  }
}

/// Pages are paired by index; an output with fewer pages keeps the rest of the copy's out.
std::vector<CopiedAnnotation> CopyAnnotations(pdf::Document printed, const CConversionContext& context) {
  std::vector<CopiedAnnotation> copied;
  const int32_t pages = std::min(CallHost(pdf::DocModel::PageCount, printed),
                                 CallHost(pdf::DocModel::PageCount, context.pdfDocument));
  for (int32_t i = 0; i < pages; ++i) {
    // Both pages are released at the end of each round, so a long document never holds more than
    // one pair here. If the second page cannot be acquired, the first is still released.
    const PageLease from(printed, i);
    const PageLease to(context.pdfDocument, i);
    CopyPageAnnotations(context, from.Get(), to.Get(), copied);
  }
  return copied;
}

const CopiedAnnotation* FindCopied(const std::vector<CopiedAnnotation>& copied, pdf::Object printed) {
  const auto found = std::find_if(copied.begin(), copied.end(), [&](const CopiedAnnotation& annotation) {
    return CallHost(pdf::PdfObj::Equal, annotation.printed, printed);
  });
  // The pointer leads into the vector and is valid only while the vector is unchanged; null means
  // that the object was not copied with a page.
  return found != copied.end() ? &*found : nullptr;
}

bool IsArray(pdf::Object object) {
  // The empty handle is ruled out first, so the host is not asked for the type of an absent entry.
  return !object.IsNone() && CallHost(pdf::PdfObj::Type, object) == pdf::ObjectType::Array;
}

/// The copied form's fields that are widgets already taken over are pointed at those copies:
/// each copy call copies afresh, and a form whose fields lie on no page cannot be filled.
void ShareCopiedWidgets(pdf::Object printedForm, pdf::Object copiedForm,
                        const std::vector<CopiedAnnotation>& copied) {
  const pdf::Object printedFields = CallHost(pdf::PdfObj::DictGetByKey, printedForm, kFieldsKey);
  const pdf::Object copiedFields = CallHost(pdf::PdfObj::DictGetByKey, copiedForm, kFieldsKey);
  if (!IsArray(printedFields) || !IsArray(copiedFields)) return;
  const int32_t count = std::min(CallHost(pdf::PdfObj::ArrayLength, printedFields),
                                 CallHost(pdf::PdfObj::ArrayLength, copiedFields));
  // Relies on the copied array keeping the order of the printed one: if printed field 2 was copied
  // with a page, slot 2 of the copied array gets that copy. A field that matches no annotation
  // keeps the object that came with the form's own copy.
  for (int32_t k = 0; k < count; ++k) {
    const CopiedAnnotation* widget = FindCopied(copied, CallHost(pdf::PdfObj::ArrayGet, printedFields, k));
    if (widget != nullptr) CallHost(pdf::PdfObj::ArrayPut, copiedFields, k, widget->copy);
  }
}

void CopyForm(pdf::Document printed, const CConversionContext& context,
              const std::vector<CopiedAnnotation>& copied) {
  const pdf::Object printedCatalog =
      CallHost(pdf::PdfObj::Catalog, CallHost(pdf::DocModel::ObjDocumentOf, printed));
  const pdf::Object form = CallHost(pdf::PdfObj::DictGetByKey, printedCatalog, kAcroFormKey);
  // Without a form in the printed copy, the output's catalog keeps the entry it has.
  if (form.IsNone() || CallHost(pdf::PdfObj::Type, form) == pdf::ObjectType::Null) return;
  const pdf::Object copy = CallHost(pdf::PdfObj::CopyToDocument, form, context.pdfObjDocument, true);
  ShareCopiedWidgets(form, copy, copied);
  // The form is entered in the catalog only after its fields are shared, so a failure before this
  // leaves the catalog entry unchanged.
  CallHost(pdf::PdfObj::DictPut, CallHost(pdf::PdfObj::Catalog, context.pdfObjDocument),
           CallHost(pdf::CoreHFT::AtomFromString, kAcroFormKey), copy);
}

}  // namespace

void FixCatalogAcroForm(std::u16string printedPdfPath) {
  if (g_pConversionContext == nullptr) return;
  const CConversionContext& context = *g_pConversionContext;
  Swallow(ErrorKinds::Any, "FixCatalogAcroForm", [&] {
    const pdf::Document opened = OpenPrintedCopy(printedPdfPath);
    if (opened.IsNone()) return;
    // Made before the frame and the list, so the document closes after both are gone.
    const PrintedCopy printed(opened);
    const HostFrame frame;
    const std::vector<CopiedAnnotation> copied = CopyAnnotations(printed.Get(), context);
    CopyForm(printed.Get(), context, copied);
  });
}

}  // namespace vlmx
