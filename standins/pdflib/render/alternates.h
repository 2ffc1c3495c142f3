// Alternate presentations of grouped page content: an SVG or PNG picture of what it shows,
// embedded as a file specification that an element can carry as an associated file.
#pragma once

#include <string>

#include "standins/pdflib/content/page_object.h"
#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class Document;

/// An embedded SVG picture of what an element and its element kids show on the page of their
/// first marked content; kNullNode when they show nothing.
NodeId NewSvgAlternate(Document& document, NodeId element, const std::string& name);

/// An embedded PNG picture of what a container shows on a page; kNullNode when it shows nothing.
NodeId NewPngAlternate(Document& document, PageObjectId container, NodeId page, const std::string& name);

/// Labels an alternate with its relationship to what it stands for ("Alternative").
void LabelAlternate(Document& document, NodeId alternate, const std::string& relationship);

/// Adds an alternate to the element's associated files (/AF).
void AttachAlternate(Document& document, NodeId element, NodeId alternate);

}  // namespace standins::pdflib
