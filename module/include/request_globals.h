// The process-wide values of one request beside its context. Word's thread only; no locks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/addin/application_info.h"
#include "platform/addin/printer.h"
#include "platform/addin/progress.h"
#include "platform/addin/settings.h"
#include "platform/addin/strings.h"
#include "platform/addin/style_options.h"
#include "platform/addin/word_object.h"
#include "platform/com/bstr.h"
#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"

namespace vlmx {

extern com::Ptr<com::IDispatch> g_spWordApp;         ///< Word, copied from the context.
extern com::Ptr<com::IDispatch> g_spActiveDocument;  ///< The document to convert.
extern com::Bstr g_bstrRequestedDocName;             ///< Empty: the active document.
extern std::u16string g_strFinalPdfPath;             ///< The output PDF path.

// The add-in's objects, from InitializeVellumixDLL to ShutdownVellumixDLL.
extern com::Ptr<addin::IAddinApplicationInfo> g_spAddinApplicationInfo;
extern com::Ptr<addin::IAddinWord> g_spAddinWord;
extern com::Ptr<addin::IAddinSettings> g_spAddinSettings;
extern com::Ptr<addin::IAddinPrinter> g_spAddinPrinterObject;
extern com::Ptr<addin::IAddinStrings> g_spAddinStrings;
extern com::Ptr<addin::IAddinChildObject2> g_spAddinChildObject2;
extern com::Ptr<addin::IAddinStyleOptions> g_spAddinStyleOptions;
extern com::Ptr<addin::IAddinCommentOptions> g_spAddinCommentOptions;
extern com::Ptr<addin::IAddinProgress> g_spAddinStatusDialog;

extern bool g_bDllInitialized;        ///< The add-in objects exist.
extern bool g_bVellumixDllReady;      ///< Result of the last InitializeVellumixDLL.
extern int32_t g_nConversionBusy;     ///< Re-entry guard: 1 while a conversion or dialog runs.
extern bool g_bCallerSuppliedOutput;  ///< The caller fixed the output path (actions 0 and 4).
extern bool g_bReviewFlowByOptions;
extern bool g_bSignFlowByOptions;
extern bool g_bShareFlowBySettings;                       ///< Setting 5 is on.
extern bool g_bResetProgress;                             ///< Copy of the context's resetProgress.
extern std::vector<com::Bstr> g_vecReadOnlyClearedFiles;  ///< Files whose read-only mark was cleared.

// Written by the driver.
extern bool g_bDocumentReadOnly;     ///< A Word XML document that is write-reserved or read-only.
extern bool g_bPasswordXmlDocument;  ///< A Word XML document with a password.
extern bool g_bEmbedTrueTypeFonts;
extern bool g_bStopConversion;          ///< No PDF is to be produced.
extern bool g_bRestoreByReopen;         ///< The error exit restores the document by reopening it.
extern com::Bstr g_bstrWebDocFullName;  ///< Full name of a document opened from a web address.
extern com::Bstr g_bstrWebDocName;

}  // namespace vlmx
