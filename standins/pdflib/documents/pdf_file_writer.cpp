#include "standins/pdflib/documents/pdf_file_writer.h"

#include <deque>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "standins/pdflib/content/content_syntax.h"
#include "standins/pdflib/documents/cross_reference.h"
#include "standins/pdflib/documents/file_bytes.h"
#include "standins/pdflib/documents/object_numbering.h"
#include "standins/pdflib/documents/object_serializer.h"
#include "standins/pdflib/documents/object_stream.h"
#include "standins/pdflib/documents/object_stream_plan.h"
#include "standins/pdflib/documents/parallel_deflate.h"
#include "standins/pdflib/documents/pdf_syntax.h"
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

inline constinit NamedAtom kMetadataKey{"Metadata"};
inline constinit NamedAtom kRootKey{"Root"};

/// An indirect object whose bytes are known once its deflater is done.
struct WaitingObject {
  uint32_t number = 0;
  /// "N 0 obj" and the dictionary up to its /Length.
  std::string head;
  /// Bytes written as they are when nothing is deflated.
  std::string_view data;
  /// The bytes that the deflater reads, when the writer made them itself.
  std::unique_ptr<std::string> ownedData;
  std::future<std::string> deflated;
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
        serializer_(store, numbering_),
        rootMetadata_(RootMetadataOf(store, trailer)) {}

  void Write() {
    WriteHeader();
    NumberCatalogFirst();
    serializer_.AppendEntries(trailerEntries_, trailer_, IsWriterOwnedTrailerKey);
    for (QueuedObject next; numbering_.TakeNext(next);) WriteObject(next);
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

  void WriteObject(const QueuedObject& next) {
    if (next.objectStream != ObjectStreamPlan::kNone) {
      QueueObjectStream(next.objectStream);
    } else if (store_.KindOf(next.node) == Kind::kStream) {
      QueueStream(next.node);
    } else {
      WritePlainObject(next.node);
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

  void QueueObjectStream(int32_t planned) {
    const uint32_t number = numbering_.StreamNumber(planned);
    ObjectStream stream;
    for (NodeId member : plan_->Members(planned)) {
      const uint32_t memberNumber = numbering_.NumberOf(member);
      crossReference_.SetInObjectStream(memberNumber, number, static_cast<uint32_t>(stream.Count()));
      serializer_.AppendObject(stream.Open(memberNumber), member);
      stream.Close();
    }
    ObjectStream::Packed packed = stream.Take();
    WaitingObject object;
    object.number = number;
    object.head = ObjectHead(number) + "<< /Type /ObjStm /N " + std::to_string(packed.numbers.size()) +
                  " /First " + std::to_string(packed.first) + " /Filter /FlateDecode";
    object.ownedData = std::make_unique<std::string>(std::move(packed.data));
    object.deflated = workers_.Deflate(*object.ownedData);
    Queue(std::move(object));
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
      object.deflated = workers_.Deflate(object.data);
    }
    Queue(std::move(object));
  }

  void Queue(WaitingObject object) {
    waiting_.push_back(std::move(object));
    if (waiting_.size() > kWaitingPerWorker * workers_.Count()) WriteFirstWaiting();
  }

  void WriteFirstWaiting() {
    WaitingObject& object = waiting_.front();
    const bool deflates = object.deflated.valid();
    const std::string deflated = deflates ? object.deflated.get() : std::string();
    const std::string_view data = deflates ? std::string_view(deflated) : object.data;
    crossReference_.SetOffset(object.number, bytes_.Offset());
    WriteStream(object.head, data);
    waiting_.pop_front();
  }

  /// Writes a stream object from its head, which ends inside the dictionary. The end-of-line
  /// before `endstream` is not counted in /Length.
  void WriteStream(std::string& head, std::string_view data) {
    head += " /Length ";
    AppendInteger(head, static_cast<int64_t>(data.size()));
    head += " >>\nstream\n";
    bytes_.Write(head);
    bytes_.Write(data);
    bytes_.Write("\nendstream\nendobj\n");
  }

  /// The file's identifier: two copies of a digest of every byte before the trailer, so that
  /// the same document gives the same file.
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
  ObjectSerializer serializer_;
  NodeId rootMetadata_;
  CrossReference crossReference_;
  std::string trailerEntries_;
  std::deque<WaitingObject> waiting_;
  // Declared last, so that the workers have stopped before the bytes they read are gone.
  DeflateWorkers workers_;
};

}  // namespace

void WritePdfFile(ObjectStore& store, NodeId trailer, const WriterSettings& settings, Pipeline& sink) {
  PdfFileWriter(store, trailer, settings, sink).Write();
}

}  // namespace standins::pdflib
