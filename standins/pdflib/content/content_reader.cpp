#include "standins/pdflib/content/content_reader.h"

#include <qpdf/BufferInputSource.hh>
#include <qpdf/QPDFTokenizer.hh>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "standins/pdflib/content/content_cuts.h"
#include "standins/pdflib/content/operator_list.h"
#include "standins/pdflib/content/piece_workers.h"
#include "standins/pdflib/content/simple_content_reader.h"

namespace standins::pdflib {
namespace {

constexpr char kDescription[] = "content";

/// Below this many bytes a piece costs more to hand to a thread than to read.
constexpr size_t kMinPieceBytes = 2048;

/// Whether a name's bytes can be written again: a name cannot hold a zero byte.
bool IsWritableName(const std::string& bytes) { return bytes.find('\0') == std::string::npos; }

/// Reads content that a writer made from qpdf's tokens. Returns false at the first token it
/// does not read exactly as qpdf's parser would, leaving the stream to that parser.
class PlainContentReader {
 public:
  PlainContentReader(std::string_view data, OperatorList& list)
      : buffer_(reinterpret_cast<unsigned char*>(const_cast<char*>(data.data())), data.size()),
        input_(std::make_shared<BufferInputSource>(kDescription, &buffer_)),
        list_(list) {
    tokenizer_.allowEOF();
  }

  bool Run() {
    while (true) {
      const QPDFTokenizer::Token token = Next();
      switch (token.getType()) {
        case QPDFTokenizer::tt_eof:
          return true;
        case QPDFTokenizer::tt_word:
          list_.AddOperator(token.getValue());
          if (token.getValue() == "ID" && !ReadInlineImage()) return false;
          break;
        case QPDFTokenizer::tt_array_open:
          if (!ReadArray()) return false;
          break;
        case QPDFTokenizer::tt_dict_open:
          if (!ReadDictionary()) return false;
          break;
        default:
          if (std::optional<ContentOperand> scalar = Scalar(token)) {
            list_.AddOperand(std::move(*scalar));
            break;
          }
          return false;
      }
    }
  }

 private:
  QPDFTokenizer::Token Next() { return tokenizer_.readToken(input_, kDescription, true); }

  /// The data after ID: the one white-space byte that ended ID is not part of it.
  bool ReadInlineImage() {
    char separator = 0;
    input_->read(&separator, 1);
    tokenizer_.expectInlineImage(input_);
    const QPDFTokenizer::Token data = Next();
    if (data.getType() != QPDFTokenizer::tt_inline_image) return false;
    list_.AddOperand(ContentOperand::InlineImage(data.getValue()));
    return true;
  }

  /// An array of numbers and strings, as text shows hold.
  bool ReadArray() {
    std::vector<ContentOperand> items;
    while (true) {
      const QPDFTokenizer::Token token = Next();
      if (token.getType() == QPDFTokenizer::tt_array_close) {
        list_.AddOperand(ContentOperand::Array(std::move(items)));
        return true;
      }
      if (token.getType() == QPDFTokenizer::tt_name) return false;
      std::optional<ContentOperand> item = Scalar(token);
      if (!item) return false;
      items.push_back(std::move(*item));
    }
  }

  /// A dictionary of names, scalars other than null and arrays of them, as property lists hold.
  bool ReadDictionary() {
    QPDFObjectHandle dictionary = QPDFObjectHandle::newDictionary();
    while (true) {
      const QPDFTokenizer::Token key = Next();
      if (key.getType() == QPDFTokenizer::tt_dict_close) {
        list_.AddOperand(ContentOperand::FromObject(std::move(dictionary)));
        return true;
      }
      if (key.getType() != QPDFTokenizer::tt_name || !IsWritableName(key.getValue())) return false;
      if (dictionary.hasKey(key.getValue())) return false;
      std::optional<QPDFObjectHandle> value = ValueObject(Next());
      if (!value) return false;
      dictionary.replaceKey(key.getValue(), std::move(*value));
    }
  }

  /// The operand of a number, name, string or boolean token; none for any other token.
  static std::optional<ContentOperand> Scalar(const QPDFTokenizer::Token& token) {
    switch (token.getType()) {
      case QPDFTokenizer::tt_integer:
        if (std::optional<long long> value = IntegerOf(token.getValue()))
          return ContentOperand::Integer(*value);
        return std::nullopt;
      case QPDFTokenizer::tt_real:
        return ContentOperand::Real(token.getValue());
      case QPDFTokenizer::tt_name:
        if (!IsWritableName(token.getValue())) return std::nullopt;
        return ContentOperand::Name(token.getValue().substr(1));
      case QPDFTokenizer::tt_string:
        return ContentOperand::String(token.getValue());
      case QPDFTokenizer::tt_bool:
        return ContentOperand::Boolean(token.getValue() == "true");
      default:
        return std::nullopt;
    }
  }

  /// A dictionary value: a scalar or an array of scalars; none for any other.
  std::optional<QPDFObjectHandle> ValueObject(const QPDFTokenizer::Token& token) {
    if (token.getType() != QPDFTokenizer::tt_array_open) return ScalarObject(token);
    std::vector<QPDFObjectHandle> items;
    while (true) {
      const QPDFTokenizer::Token item = Next();
      if (item.getType() == QPDFTokenizer::tt_array_close) return QPDFObjectHandle::newArray(items);
      std::optional<QPDFObjectHandle> scalar = ScalarObject(item);
      if (!scalar) return std::nullopt;
      items.push_back(std::move(*scalar));
    }
  }

  /// The qpdf object of a number, name, string or boolean token; none for any other token.
  static std::optional<QPDFObjectHandle> ScalarObject(const QPDFTokenizer::Token& token) {
    switch (token.getType()) {
      case QPDFTokenizer::tt_integer:
        if (std::optional<long long> value = IntegerOf(token.getValue()))
          return QPDFObjectHandle::newInteger(*value);
        return std::nullopt;
      case QPDFTokenizer::tt_real:
        return QPDFObjectHandle::newReal(token.getValue());
      case QPDFTokenizer::tt_name:
        if (!IsWritableName(token.getValue())) return std::nullopt;
        return QPDFObjectHandle::newName(token.getValue());
      case QPDFTokenizer::tt_string:
        return QPDFObjectHandle::newString(token.getValue());
      case QPDFTokenizer::tt_bool:
        return QPDFObjectHandle::newBool(token.getValue() == "true");
      default:
        return std::nullopt;
    }
  }

  /// An integer token's value; none when it is out of range.
  static std::optional<long long> IntegerOf(const std::string& digits) {
    errno = 0;
    const long long value = std::strtoll(digits.c_str(), nullptr, 10);
    if (errno == ERANGE) return std::nullopt;
    return value;
  }

  Buffer buffer_;
  std::shared_ptr<InputSource> input_;
  QPDFTokenizer tokenizer_;
  OperatorList& list_;
};

/// Takes the objects of qpdf's content-stream parser into the list.
class ParsedContentCollector : public QPDFObjectHandle::ParserCallbacks {
 public:
  explicit ParsedContentCollector(OperatorList& list) : list_(list) {}

  void handleObject(QPDFObjectHandle object) override {
    if (object.isOperator()) return list_.AddOperator(object.getOperatorValue());
    const bool writable = !object.isName() || IsWritableName(object.getName());
    list_.AddOperand(writable ? ContentOperand::FromObject(object) : ContentOperand::Null());
  }
  void handleEOF() override {}

 private:
  OperatorList& list_;
};

/// Reads the stream with qpdf's parser; damage ends it with the operators read before.
void ParseWithQpdf(const std::string& data, OperatorList& list) {
  QPDF scratch;
  scratch.setSuppressWarnings(true);
  scratch.emptyPDF();
  ParsedContentCollector collector(list);
  try {
    QPDFObjectHandle::parseContentStream(QPDFObjectHandle::newStream(&scratch, data), &collector);
  } catch (const std::exception&) {
    // Keep what was read before the damage.
  }
}

/// Reads plain content into `list`: simple content by our own reader, the rest from qpdf's
/// tokens; false when the content is not plain.
bool ReadPlainPiece(std::string_view data, OperatorList& list) {
  if (ReadSimpleContent(data, list)) return true;
  list = OperatorList();
  return PlainContentReader(data, list).Run();
}

/// The operators of a stream, as lists of the bytes one after another.
using OperatorLists = std::vector<OperatorList>;

/// Reads the pieces between `cuts` side by side, a list each; false when any piece is not plain
/// content.
bool ReadPlainPiecesInParallel(std::string_view data, const std::vector<size_t>& cuts,
                               OperatorLists& pieces) {
  pieces.assign(cuts.size() + 1, OperatorList());
  std::vector<char> read(pieces.size(), 0);
  PieceWorkers::Shared().Run(pieces.size(), [&](size_t index) {
    const size_t begin = index == 0 ? 0 : cuts[index - 1];
    const size_t end = index == cuts.size() ? data.size() : cuts[index];
    try {
      // Read into a list of the thread's own: lists side by side in `pieces` share cache lines,
      // which each operand added would take from the other threads.
      OperatorList piece;
      read[index] = ReadPlainPiece(data.substr(begin, end - begin), piece) ? 1 : 0;
      pieces[index] = std::move(piece);
    } catch (...) {
      // The whole stream is read again on the calling thread, which meets the failure itself.
    }
  });
  return std::find(read.begin(), read.end(), 0) == read.end();
}

/// Reads content that a writer made from qpdf's tokens, in pieces side by side when it is long.
bool ReadPlainContent(const std::string& data, OperatorLists& lists) {
  const std::vector<size_t> cuts = ContentCuts(data, kMinPieceBytes, PieceWorkers::Shared().Threads());
  if (!cuts.empty() && ReadPlainPiecesInParallel(data, cuts, lists)) return true;
  lists.assign(1, OperatorList());
  return ReadPlainPiece(data, lists.front());
}

}  // namespace

void ReadContentOperators(const std::string& data, ContentOperatorSink& sink) {
  OperatorLists lists;
  if (!ReadPlainContent(data, lists)) {
    lists.assign(1, OperatorList());
    ParseWithQpdf(data, lists.front());
  }
  std::vector<ContentOperand> carried;
  for (OperatorList& list : lists) list.Replay(sink, carried);
}

}  // namespace standins::pdflib
