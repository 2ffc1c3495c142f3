// Writes a document's store as a PDF file in one pass, straight from the store: each object is
// serialised once and goes to the file as soon as it is finished, so no second copy of the
// objects is ever held. Worker threads write the text of object streams ahead of the saving
// thread, which numbers their references in file order, and deflate streams and object streams
// while it goes on.
#pragma once

#include "standins/pdflib/objects/object_store.h"

class Pipeline;

namespace standins::pdflib {

struct WriterSettings;

/// Writes everything that `trailer` reaches into `sink` as a whole file: header, objects,
/// cross-reference (a stream when `settings` ask for object streams, else a classic table) and
/// trailer. Unencoded streams are deflated, all but the catalog's /Metadata; encoded ones are
/// copied as they are. Raises kWriteFailed for objects that cannot be written.
void WritePdfFile(ObjectStore& store, NodeId trailer, const WriterSettings& settings, Pipeline& sink);

}  // namespace standins::pdflib
