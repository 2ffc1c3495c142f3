// The alternates of grouped content, bound to their slots.
#pragma once

namespace pdf {
class TableBuilder;
}

namespace standins::pdflib {

/// Binds FTDocCreationPrivate::NewSvgAlternate, DocAlternatesPrivate::NewRasterAlternate,
/// DocModel::SetAlternateLabel and StructWrite::AttachAlternate.
void BindAlternates(pdf::TableBuilder& tables);

}  // namespace standins::pdflib
