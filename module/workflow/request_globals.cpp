/*
 * Holds the state that the steps of one conversion request share: Word and its document, the
 * add-in's objects, and the flags that steer saving and restoring. Everything starts empty or
 * false, so a step must check what it needs before using it.
 */
#include "module/include/request_globals.h"

#include "module/include/conversion_context.h"
#include "module/include/last_error.h"

namespace vlmx {

int32_t g_nLastError = last_error::Success;
CConversionContext* g_pConversionContext = nullptr;

com::Ptr<com::IDispatch> g_spWordApp;
// RestoreDocState replaces this after a reopen and clears it if that fails, so copies taken
// earlier may refer to a closed document.
com::Ptr<com::IDispatch> g_spActiveDocument;
com::Bstr g_bstrRequestedDocName;
std::u16string g_strFinalPdfPath;

com::Ptr<addin::IAddinApplicationInfo> g_spAddinApplicationInfo;
com::Ptr<addin::IAddinWord> g_spAddinWord;
com::Ptr<addin::IAddinSettings> g_spAddinSettings;
com::Ptr<addin::IAddinPrinter> g_spAddinPrinterObject;
com::Ptr<addin::IAddinStrings> g_spAddinStrings;
com::Ptr<addin::IAddinChildObject2> g_spAddinChildObject2;
com::Ptr<addin::IAddinStyleOptions> g_spAddinStyleOptions;
com::Ptr<addin::IAddinCommentOptions> g_spAddinCommentOptions;
com::Ptr<addin::IAddinProgress> g_spAddinStatusDialog;

bool g_bDllInitialized = false;
bool g_bVellumixDllReady = false;
int32_t g_nConversionBusy = 0;
bool g_bCallerSuppliedOutput = false;
bool g_bReviewFlowByOptions = false;
bool g_bSignFlowByOptions = false;
bool g_bShareFlowBySettings = false;
bool g_bResetProgress = false;
std::vector<com::Bstr> g_vecReadOnlyClearedFiles;

bool g_bDocumentReadOnly = false;
bool g_bPasswordXmlDocument = false;
bool g_bEmbedTrueTypeFonts = false;
bool g_bStopConversion = false;
bool g_bRestoreByReopen = false;
com::Bstr g_bstrWebDocFullName;
com::Bstr g_bstrWebDocName;

}  // namespace vlmx
