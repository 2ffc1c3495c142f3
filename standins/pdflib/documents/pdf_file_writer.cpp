#include "standins/pdflib/documents/pdf_file_writer.h"

#include <algorithm>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "standins/pdflib/content/content_syntax.h"
#include "standins/pdflib/documents/cross_reference.h"
#include "standins/pdflib/documents/file_bytes.h"
#include "standins/pdflib/documents/object_numbering.h"
#include "standins/pdflib/documents/object_serializer.h"
#include "standins/pdflib/documents/object_stream.h"
#include "standins/pdflib/documents/object_stream_members.h"
#include "standins/pdflib/documents/object_stream_plan.h"
#include "standins/pdflib/documents/parallel_deflate.h"
#include "standins/pdflib/documents/pdf_syntax.h"
#include "standins/pdflib/documents/reference_writer.h"
#include "standins/pdflib/documents/writer_setup.h"
#include "standins/pdflib/documents/written_entries.h"

namespace standins::pdflib {
namespace {

/// The comment after the header whose bytes above 127 tell a transfer program that the file is
/// binary.
constexpr std::string_view kBinaryComment = "%\xbf\xf7\xa2\xfe\n";
/// How many finished objects may wait for their deflater, per worker thread: enough to keep the
/// workers busy, few enough that their bytes stay small beside the store.
constexpr size_t kWaitingPerWorker = 2;
/// How many queued objects, per worker thread, the workers may write the text of ahead of the
/// saving thread: enough that it seldom waits for a text, few enough that the texts stay small.
constexpr size_t kSerializedAheadPerWorker = 4;

inline constinit NamedAtom kMetadataKey{"Metadata"};
inline constinit NamedAtom kRootKey{"Root"};

/// What a worker hands back for a stream object: the end of its dictionary, before /Length; its
/// data, when the worker made it; and the digest of the data, which stands for it in the file's
/// digest.
struct FinishedStream {
  std::string headTail;
  std::optional<std::string> data;
  std::string digest;
};

FinishedStream Made(std::string headTail, std::string data) {
  std::string digest = Md5Of(data);
  return {std::move(headTail), std::move(data), std::move(digest)};
}

FinishedStream DigestOnly(std::string_view data) { return {{}, std::nullopt, Md5Of(data)}; }

/// A stream object whose bytes are known once its worker is done.
struct WaitingObject {
  uint32_t number = 0;
  /// "N 0 obj" and the dictionary, up to what the worker adds.
  std::string head;
  /// The bytes as stored, written as they are unless the worker makes others.
  std::string_view data;
  std::future<FinishedStream> finished;
};

/// An object that the numbering queued; for an object stream, the text of its members once the
/// workers were asked to write it.
struct AheadObject {
  QueuedObject queued;
  std::future<UnnumberedMembers> members;
};

class PdfFileWriter {
 public:
  PdfFileWriter(ObjectStore& store, NodeId trailer, const WriterSettings& settings, Pipeline& sink)
      : store_(store),
        trailer_(trailer),
        settings_(settings),
        bytes_(sink),
        plan_(settings.objectStreams ? std::make_unique<ObjectStreamPlan>(store, trailer) : nullptr),
        numbering_(store.Size(), plan_.get()),
        numberedReferences_(numbering_),
        serializer_(store, numberedReferences_, memo_),
        rootMetadata_(RootMetadataOf(store, trailer)) {}

  void Write() {
    WriteHeader();
    NumberCatalogFirst();
    serializer_.AppendEntries(trailerEntries_, trailer_, IsWriterOwnedTrailerKey);
    for (AheadObject next; TakeNext(next);) WriteObject(next);
    while (!waiting_.empty()) WriteFirstWaiting();
    if (settings_.objectStreams) {
      WriteCrossReferenceStream();
    } else {
      WriteClassicTrailer();
    }
  }

 private:
  static NodeId RootMetadataOf(const ObjectStore& store, NodeId trailer) {
    const NodeId root = store.Get(trailer, kRootKey);
    if (store.KindOf(root) != Kind::kDictionary) return kNullNode;
    const NodeId metadata = store.Get(root, kMetadataKey);
    return store.KindOf(metadata) == Kind::kStream ? metadata : kNullNode;
  }

  /// The catalog is numbered first, then what the trailer's entries reach.
  void NumberCatalogFirst() {
    const NodeId root = store_.Get(trailer_, kRootKey);
    if (store_.KindOf(root) != Kind::kNull && store_.IsIndirect(root)) numbering_.NumberOf(root);
  }

  void WriteHeader() {
    bytes_.Write("%PDF-" + std::to_string(settings_.majorVersion) + "." +
                 std::to_string(settings_.minorVersion) + "\n");
    bytes_.Write(kBinaryComment);
  }

  /// Takes the next object in the order of their numbers; false when none is left.
  bool TakeNext(AheadObject& next) {
    for (QueuedObject queued; numbering_.TakeNext(queued);) ahead_.push_back({queued, {}});
    if (ahead_.empty()) return false;
    SerializeAhead();
    next = std::move(ahead_.front());
    ahead_.pop_front();
    return true;
  }

  /// Has the workers write the text of the object streams near the front of the queue.
  void SerializeAhead() {
    const size_t window = std::min(ahead_.size(), kSerializedAheadPerWorker * workers_.Count());
    for (size_t index = 0; index < window; ++index) {
      AheadObject& object = ahead_[index];
      if (object.queued.objectStream == ObjectStreamPlan::kNone || object.members.valid()) continue;
      const std::vector<NodeId>& members = plan_->Members(object.queued.objectStream);
      object.members = workers_.Run([this, &members] { return SerializeMembers(store_, members); });
    }
  }

  void WriteObject(AheadObject& next) {
    if (next.queued.objectStream != ObjectStreamPlan::kNone) {
      QueueObjectStream(next.queued.objectStream, next.members.get());
    } else if (store_.KindOf(next.queued.node) == Kind::kStream) {
      QueueStream(next.queued.node);
    } else {
      WritePlainObject(next.queued.node);
    }
  }

  static std::string ObjectHead(uint32_t number) { return std::to_string(number) + " 0 obj\n"; }

  void WritePlainObject(NodeId node) {
    const uint32_t number = numbering_.NumberOf(node);
    std::string text = ObjectHead(number);
    serializer_.AppendObject(text, node);
    text += "\nendobj\n";
    crossReference_.SetOffset(number, bytes_.Offset());
    bytes_.Write(text);
  }

  /// Numbers what the members' text refers to, in its order, and has a worker pack and deflate
  /// the stream.
  void QueueObjectStream(int32_t planned, UnnumberedMembers members) {
    const uint32_t number = numbering_.StreamNumber(planned);
    std::vector<uint32_t> memberNumbers;
    for (NodeId member : plan_->Members(planned)) {
      memberNumbers.push_back(numbering_.NumberOf(member));
      crossReference_.SetInObjectStream(memberNumbers.back(), number,
                                        static_cast<uint32_t>(memberNumbers.size() - 1));
    }
    std::vector<uint32_t> referenceNumbers;
    referenceNumbers.reserve(members.references.Nodes().size());
    for (NodeId node : members.references.Nodes()) referenceNumbers.push_back(numbering_.NumberOf(node));
    WaitingObject object;
    object.number = number;
    object.head = ObjectHead(number) + "<< /Type /ObjStm";
    object.finished = workers_.Run([members = std::move(members), memberNumbers = std::move(memberNumbers),
                                    referenceNumbers = std::move(referenceNumbers)] {
      return PackedAndDeflated(PackNumbered(members, memberNumbers, referenceNumbers));
    });
    Queue(std::move(object));
  }

  static FinishedStream PackedAndDeflated(const ObjectStream::Packed& packed) {
    return Made(" /N " + std::to_string(packed.numbers.size()) + " /First " + std::to_string(packed.first) +
                    " /Filter /FlateDecode",
                Deflate(packed.data));
  }

  void QueueStream(NodeId node) {
    const StreamValue& stream = store_.Stream(node);
    const bool deflate = !stream.encoded && node != rootMetadata_;
    WaitingObject object;
    object.number = numbering_.NumberOf(node);
    object.head = ObjectHead(object.number) + "<<";
    serializer_.AppendEntries(object.head, node, StreamKeyFilter(store_, node));
    object.data = store_.RawData(node);
    if (deflate) {
      object.head += " /Filter /FlateDecode";
      object.finished = workers_.Run([data = object.data] { return Made({}, Deflate(data)); });
    } else {
      object.finished = workers_.Run([data = object.data] { return DigestOnly(data); });
    }
    Queue(std::move(object));
  }

  void Queue(WaitingObject object) {
    waiting_.push_back(std::move(object));
    if (waiting_.size() > kWaitingPerWorker * workers_.Count()) WriteFirstWaiting();
  }

  void WriteFirstWaiting() {
    WaitingObject& object = waiting_.front();
    crossReference_.SetOffset(object.number, bytes_.Offset());
    const FinishedStream finished = object.finished.get();
    object.head += finished.headTail;
    WriteStream(object.head, finished.data ? std::string_view(*finished.data) : object.data, finished.digest);
    waiting_.pop_front();
  }

  /// Writes a stream object from its head, which ends inside the dictionary; `digest`, when
  /// given, stands for the data in the file's digest. The end-of-line before `endstream` is not
  /// counted in /Length.
  void WriteStream(std::string& head, std::string_view data, std::string_view digest = {}) {
    head += " /Length ";
    AppendInteger(head, static_cast<int64_t>(data.size()));
    head += " >>\nstream\n";
    bytes_.Write(head);
    bytes_.WriteDigested(data, digest.empty() ? data : digest);
    bytes_.Write("\nendstream\nendobj\n");
  }

  /// The file's identifier: two copies of a digest of every byte before the trailer (the data
  /// that workers made standing in by its own digest), so that the same document gives the same
  /// file, and any change to what it holds gives another identifier.
  std::string IdentifierEntry() {
    const std::string digest = bytes_.Digest();
    std::string entry = " /ID [ ";
    AppendHexString(entry, digest);
    entry.push_back(' ');
    AppendHexString(entry, digest);
    entry += " ]";
    return entry;
  }

  void WriteCrossReferenceStream() {
    const uint32_t number = numbering_.NewNumber();
    const uint64_t offset = bytes_.Offset();
    crossReference_.SetOffset(number, offset);
    const uint32_t size = numbering_.Size();
    const CrossReference::Widths widths = crossReference_.StreamWidths();
    std::string head = ObjectHead(number) + "<< /Type /XRef /Size " + std::to_string(size) + " /W [ " +
                       std::to_string(widths.type) + " " + std::to_string(widths.place) + " " +
                       std::to_string(widths.index) + " ]" + trailerEntries_ + IdentifierEntry() +
                       " /Filter /FlateDecode /DecodeParms << /Columns " +
                       std::to_string(widths.type + widths.place + widths.index) + " /Predictor 12 >>";
    WriteStream(head, Deflate(crossReference_.PredictedStreamRows(size, widths)));
    bytes_.Write("startxref\n" + std::to_string(offset) + "\n%%EOF\n");
  }

  void WriteClassicTrailer() {
    const uint64_t offset = bytes_.Offset();
    const uint32_t size = numbering_.Size();
    const std::string identifier = IdentifierEntry();
    bytes_.Write(crossReference_.ClassicTable(size));
    bytes_.Write("trailer\n<< /Size " + std::to_string(size) + trailerEntries_ + identifier +
                 " >>\nstartxref\n" + std::to_string(offset) + "\n%%EOF\n");
  }

  ObjectStore& store_;
  NodeId trailer_;
  const WriterSettings& settings_;
  FileBytes bytes_;
  std::unique_ptr<ObjectStreamPlan> plan_;
  ObjectNumbering numbering_;
  NumberedReferences numberedReferences_;
  SerializerMemo memo_;
  ObjectSerializer serializer_;
  NodeId rootMetadata_;
  CrossReference crossReference_;
  std::string trailerEntries_;
  std::deque<AheadObject> ahead_;
  std::deque<WaitingObject> waiting_;
  // Declared last, so that the workers have stopped before the bytes they read are gone.
  DeflateWorkers workers_;
};

}  // namespace

void WritePdfFile(ObjectStore& store, NodeId trailer, const WriterSettings& settings, Pipeline& sink) {
  PdfFileWriter(store, trailer, settings, sink).Write();
}

}  // namespace standins::pdflib
