/*
 * Picks the exported streams to compress, deflates their bytes in parallel and puts the results
 * back into the qpdf streams. Targets, data and results are matched by index, so the three lists
 * must keep the same order.
 */
#include "standins/pdflib/documents/stream_precompression.h"

#include <string>

#include "standins/pdflib/documents/parallel_deflate.h"

namespace standins::pdflib {
namespace {

/// The object of the catalog's /Metadata stream, or none.
QPDFObjGen RootMetadataOf(QPDF& target) {
  QPDFObjectHandle root = target.getTrailer().getKey("/Root");
  // The empty id has object number 0, which no indirect object bears, so without a metadata stream
  // nothing is skipped.
  if (!root.isDictionary()) return {};
  QPDFObjectHandle metadata = root.getKey("/Metadata");
  return metadata.isStream() ? metadata.getObjGen() : QPDFObjGen();
}

/// The streams that the writer compresses, beside their bytes in the store.
struct CompressedStreams {
  std::vector<QPDFObjectHandle> targets;
  // Pointers into the store, not copies: the bytes must stay in place until the deflating has
  // ended.
  std::vector<const std::string*> data;
};

CompressedStreams StreamsToCompress(ObjectStore& store, QPDF& target,
                                    const std::vector<std::pair<NodeId, QPDFObjectHandle>>& streams) {
  const QPDFObjGen metadata = RootMetadataOf(target);
  CompressedStreams chosen;
  for (const auto& [node, stream] : streams) {
    if (stream.getObjGen() == metadata) continue;
    chosen.targets.push_back(stream);
    chosen.data.push_back(&store.RawData(node));
  }
  return chosen;
}

}  // namespace

void PrecompressStreams(ObjectStore& store, QPDF& target,
                        const std::vector<std::pair<NodeId, QPDFObjectHandle>>& streams) {
  CompressedStreams chosen = StreamsToCompress(store, target, streams);
  std::vector<std::string> deflated = DeflateInParallel(chosen.data);
  const QPDFObjectHandle flate = QPDFObjectHandle::newName("/FlateDecode");
  for (size_t index = 0; index < deflated.size(); ++index) {
    QPDFObjectHandle& stream = chosen.targets[index];
    stream.replaceStreamData(deflated[index], flate, QPDFObjectHandle::newNull());
    stream.setFilterOnWrite(false);
    // Swapping with a temporary releases the memory now, where clear() may keep it, so the
    // deflated copies do not all last until the loop ends.
    std::string().swap(deflated[index]);
  }
}

}  // namespace standins::pdflib
