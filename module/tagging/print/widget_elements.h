// "Form" elements for the widget annotations of a tagged output.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

class CConversionContext;

/// Whether an annotation dictionary is a widget (a form field's annotation).
bool IsWidget(pdf::Object annotation);

/// The element under which widgets are filed: the last top-level element, after the wrapping of
/// the tree; none when the output is untagged.
pdf::Element WidgetParent(const CConversionContext& context);

/// A widget on a page of a tagged file must lie in the structure: gives the widget (an
/// annotation dictionary on `page`) a "Form" element under `parent` that refers to it. Does
/// nothing without a parent.
void TagWidget(const CConversionContext& context, pdf::Element parent, pdf::Page page, pdf::Object widget);

/// Tags every widget of the output's pages that no element refers to yet: the printer puts form
/// fields on the printed pages, and the structure built from the page content leaves them out.
void TagUntaggedWidgets(const CConversionContext& context);

}  // namespace vlmx
