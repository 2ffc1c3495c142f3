// How every save sets up qpdf's writer: version, compression, object streams, linearisation,
// encryption, and the stream layout that PDF/A asks of a document that claims it.
#pragma once

class QPDFWriter;

namespace standins::pdflib {

class Document;
struct SaveOptions;

/// Sets up `writer` to write `document` as `options` ask; the one place that does so.
void SetUpWriter(QPDFWriter& writer, Document& document, const SaveOptions& options);

}  // namespace standins::pdflib
