// Compresses a document's unencoded streams before the writer runs, on several threads, so the
// writer only copies them; it would otherwise deflate them one by one on the saving thread.
#pragma once

#include "standins/pdflib/documents/qpdf_headers.h"

#include <utility>
#include <vector>

#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {

/// Gives each of `streams` (exported into `target`) its deflated bytes and /FlateDecode, and
/// tells the writer to copy them unfiltered. The catalog's metadata stays as it is: the writer
/// leaves it uncompressed, so that it can be read without decoding.
void PrecompressStreams(ObjectStore& store, QPDF& target,
                        const std::vector<std::pair<NodeId, QPDFObjectHandle>>& streams);

}  // namespace standins::pdflib
