// The conformance identification of a printed PDF, written by the print route's last step.
#pragma once

namespace vlmx {

class CConversionContext;

/// Writes the PDF/A and PDF/UA identification of the request's PDF and, for a PDF/A level, the
/// add-in's XMP extension block. A conformance that allows no transparency has the pages
/// flattened first, and is left out of the claim (and the settings) when a page cannot be.
/// The add-in's Word object, released after the print road, is made for the call when missing
/// and released again. Word's and the library's errors pass on.
void WritePrintedPdfConformance(CConversionContext& context);

/// Puts /PageLayout /OneColumn into the catalog of the request's PDF.
void WriteOneColumnLayout(const CConversionContext& context);

}  // namespace vlmx
