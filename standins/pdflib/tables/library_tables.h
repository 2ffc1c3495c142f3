// The library's function tables: built once, bound to the library's functions, handed out by
// name through the core table.
#pragma once

#include <string_view>

#include "platform/pdf/handles.h"
#include "platform/pdf/hft.h"

namespace pdf {
class TableBuilder;
}

namespace standins::pdflib {

/// The core table, as KDXLGetCoreHFT hands it out.
pdf::Hft CoreTable();
/// A named table at a version; null when the library has no such table or only an older one.
pdf::Hft FindTable(std::string_view name, pdf::TableVersion requested);
/// The version word that the library offers for a table.
pdf::TableVersion OfferedVersion(pdf::Table table);

class Document;

/// The handle of a document's dynamic-view data, which the engine hands to the module.
pdf::DynamicView DynamicViewOf(const Document& document);

/// The builders of each table's slots, one per table header.
void BindCore(pdf::TableBuilder& tables);
void BindPdfObj(pdf::TableBuilder& tables);
void BindDocModel(pdf::TableBuilder& tables);
/// The annotation, action and destination slots of DocModel.
void BindAnnotations(pdf::TableBuilder& tables);
/// The bookmark, action-kind and document-font slots of DocModel.
void BindBookmarks(pdf::TableBuilder& tables);
/// File specifications, name trees, optional content, the transparency test and KDXLibrary.
void BindDocumentParts(pdf::TableBuilder& tables);
void BindStructRead(pdf::TableBuilder& tables);
void BindStructWrite(pdf::TableBuilder& tables);
void BindPageEditRead(pdf::TableBuilder& tables);
void BindPageEditWrite(pdf::TableBuilder& tables);
/// The slots of the media annotations (platform/pdf/page_edit_media.h).
void BindPageEditMedia(pdf::TableBuilder& tables);
/// The extended graphics states of PageEditWrite.
void BindExtGStates(pdf::TableBuilder& tables);
void BindPageEditContent(pdf::TableBuilder& tables);
void BindPendSupport(pdf::TableBuilder& tables);
void BindBaseExtra(pdf::TableBuilder& tables);
void BindCoreUtil(pdf::TableBuilder& tables);
void BindFtDocCreation(pdf::TableBuilder& tables);
/// The dynamic-view handle of a document.
void BindDocDynamicView(pdf::TableBuilder& tables);
void BindDocMetadata(pdf::TableBuilder& tables);
void BindPendColor(pdf::TableBuilder& tables);

}  // namespace standins::pdflib
