// CConversionContext: the state of one request, reached by every step through
// g_pConversionContext.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "module/include/conversion_settings.h"
#include "platform/addin/progress.h"
#include "platform/addin/strings.h"
#include "platform/addin/style_options.h"
#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"
#include "platform/pdf/handles.h"

namespace addin {
struct UsageEventInfo;
}

namespace vlmx {

class DocPrepContext;
class CUsageEvent;

/// Owns the marking state; the step that creates it supplies its deleter, so that the context
/// needs only its declaration.
using DocPrepOwner = std::unique_ptr<DocPrepContext, void (*)(DocPrepContext*)>;

/// Reasons why the dynamic view cannot be built; one code, the last finding wins.
namespace dynamic_view_failure {
inline constexpr uint32_t EditingRestricted = 1;
inline constexpr uint32_t TableCountDiffers = 2;
inline constexpr uint32_t TableRowsDiffer = 4;
inline constexpr uint32_t FlowchartsOverlap = 8;
inline constexpr uint32_t TableCellCase = 0x10;
inline constexpr uint32_t RichMedia = 0x20;
inline constexpr uint32_t TablesHtmlFailed = 0x40;
inline constexpr uint32_t Comments = 0x80;
inline constexpr uint32_t VerticalText = 0x100;
inline constexpr uint32_t RightToLeft = 0x200;
}  // namespace dynamic_view_failure

/// The state of one request: Word's objects, the add-in's objects, the settings and what the
/// steps hand to each other. A plain class; the steps read and write its members directly.
class CConversionContext {
 public:
  CConversionContext();
  ~CConversionContext();
  CConversionContext(const CConversionContext&) = delete;
  CConversionContext& operator=(const CConversionContext&) = delete;

  /// Records a finding that rules the dynamic view out; a later finding replaces the reason.
  void SetDynamicViewFailure(uint32_t reason);

  com::Ptr<com::IDispatch> wordApp;       ///< Word's application.
  com::Ptr<com::IDispatch> wordDocument;  ///< The document being converted, once a step sets it.
  com::Ptr<addin::IAddinStrings> addinStrings;
  com::Ptr<addin::IAddinCommentOptions> commentOptions;
  int32_t pageCount = 0;          ///< Pages of the PDF being built.
  bool resetProgress = false;     ///< Conversion action 4: every report resets.
  bool shareRequested = false;    ///< The request asks for the share flow.
  bool engineShapeFlag1 = false;  ///< Set by the shape marking; handed to the engine.
  bool engineShapeFlag2 = false;
  int16_t trackChanges = 0;  ///< The document's TrackRevisions (VARIANT_BOOL).
  bool dynamicViewFailed = false;
  uint32_t dynamicViewFailureReason = 0;  ///< One of dynamic_view_failure.
  void* engineOutput = nullptr;           ///< The engine's object for the document; not owned.
  std::u16string pdfPath;                 ///< The output PDF of the request.
  std::u16string secondPdfPath;           ///< The second printed PDF (print road).
  pdf::Document pdfDocument;              ///< The PDF being built; closed by the step that opened it.
  pdf::Document secondPdfDocument;
  uint16_t pdfVersionMajor = 0;
  uint16_t pdfVersionMinor = 0;
  std::u16string callerSendText;           ///< The caller's send text (option 97).
  bool outputInTempFolder = false;         ///< The output lies in the temporary folder.
  bool absoluteFileLinks = false;          ///< File links keep their full path (flags::AbsoluteFileLinks).
  DocPrepOwner docPrep{nullptr, nullptr};  ///< The marking state, created on demand.
  ConversionSettings settings;
  com::Ptr<addin::IAddinProgress> progressSink;     ///< Receives the progress reports.
  addin::UsageEventInfo* usageEventInfo = nullptr;  ///< The caller's usage-event record; not owned.
  pdf::ObjDocument pdfObjDocument;                  ///< The object layer of pdfDocument.
  std::unique_ptr<CUsageEvent> usageEvent;          ///< Created when usage events are collected.

  // Written by the driver for the later steps.
  bool has3DControl = false;                   ///< The document holds a 3D control.
  bool referenceFieldWithoutSwitches = false;  ///< A REF field without \r, \n, \w, \p.
  int32_t selectionStart = 0;                  ///< The user's selection (marking mode 2).
  int32_t selectionEnd = 0;
  int32_t selectionFirstPage = 0;
  int32_t selectionLastPage = 0;

  // Written by the check of a temporary Word 97-2003 copy (its kept path: settings.tempCopyPath).
  int32_t tempDocCopyWord95 = 0;  ///< The stored file is a Word 6 or Word 95 file.
  int32_t copyFallbackFlag = 0;   ///< The patcher failed for another reason.
  int32_t masterDocSaved = 0;     ///< A master document was saved: the copy goes through Word.
  int32_t revisionViewFinal = 0;  ///< 1: the copy is coloured as its final revisions show.
};

/// The context of the current request, or null.
extern CConversionContext* g_pConversionContext;

/// Whether the dynamic view is still being built: no failure found and the settings allow it.
bool IsDynamicPDFCreationActive(const CConversionContext& context);

/// Whether a text is an http or https address of at most 255 characters (and at least 10).
bool IsHttpUrl(std::u16string_view text);

/// Deletes the current context, if any, and clears g_pConversionContext.
void DeleteConversionContext();

}  // namespace vlmx
