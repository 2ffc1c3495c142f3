// CreatePDFFile: the conversion driver, from the document to convert to the road it takes.
#pragma once

namespace vlmx {

/// Settles the questions before printing, decides the output path and takes the engine road;
/// the outcome is left in g_nLastError. On the engine road the context is deleted and the
/// add-in's objects released.
void CreatePDFFile();

/// Ends a conversion that stopped without a PDF: a caller who fixed the output path learns of
/// the failure even when an old file lies there.
void StopWithoutPdf();

}  // namespace vlmx
