/*
 * Converts between the bytes of a compound file and a tree of Elements, leaving the container
 * format to libgsf. Reading checks the signature, opens the bytes as an in-memory input and lets
 * TreeReader descend from the root, attaching each child once it has been read whole. Writing goes
 * the other way: TreeWriter emits the children in directory order into an in-memory output, whose
 * bytes are copied out after the container is closed. The two entry functions transfer the root's
 * class id themselves, because the recursive classes do so only for storages below it.
 */
#include "platform/com/storage/compound_file_format.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>

#include "platform/com/storage/gsf_handles.h"
#include "platform/com/storage/storage_constants.h"

namespace com::docfile {
namespace {

// Deeper nesting than this is taken for a loop in the directory.
constexpr int kMaxStorageDepth = 64;
// Streams are read and written in pieces of this size.
constexpr size_t kCopyChunk = 1 << 16;

// Lets unique_ptr release text that GLib allocated, which has to go back through g_free and not
// delete.
struct GFreeText {
  void operator()(void* text) const { g_free(text); }
};

// Gives nullopt for a null name and for malformed UTF-8, so the caller can treat both as damage.
// The -1 makes GLib read up to the terminator; units comes back without counting one.
std::optional<std::u16string> Utf16FromUtf8(const char* text) {
  if (text == nullptr) return std::nullopt;
  glong units = 0;
  std::unique_ptr<gunichar2, GFreeText> wide(g_utf8_to_utf16(text, -1, nullptr, &units, nullptr));
  if (!wide) return std::nullopt;
  return std::u16string(reinterpret_cast<const char16_t*>(wide.get()), static_cast<size_t>(units));
}

// The length is passed explicitly because a view need not be terminated. Conversion fails on an
// unpaired surrogate. The result is sized in bytes, not units: a name of the single unit U+00E9
// gives two bytes.
std::optional<std::string> Utf8FromUtf16(std::u16string_view text) {
  glong bytes = 0;
  std::unique_ptr<char, GFreeText> narrow(g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text.data()),
                                                          static_cast<glong>(text.size()), nullptr, &bytes,
                                                          nullptr));
  if (!narrow) return std::nullopt;
  return std::string(narrow.get(), static_cast<size_t>(bytes));
}

// Reads the streams and storages below one storage. `budget` is what is left of the file's size:
// in a sound file every byte of stream content lies in the file once, so chains that overlap or
// loop cannot make the content grow past it.
class TreeReader {
 public:
  explicit TreeReader(uint64_t budget) : budget_(budget) {}

  // The root is read at depth 0, so a storage at depth 64 is still accepted and one at 65 ends the
  // read. The first child that fails stops the loop and its code goes up unchanged.
  HRESULT ReadStorage(GsfInfile* folder, Element& storage, int depth) {
    if (depth > kMaxStorageDepth) return STG_E_DOCFILECORRUPT;
    const int count = gsf_infile_num_children(folder);
    for (int i = 0; i < count; ++i) {
      const HRESULT hr = ReadChild(folder, i, storage, depth);
      if (FAILED(hr)) return hr;
    }
    return S_OK;
  }

 private:
  HRESULT ReadChild(GsfInfile* folder, int index, Element& storage, int depth) {
    GsfHandle<GsfInput> child(gsf_infile_child_by_index(folder, index));
    if (!child) return STG_E_DOCFILECORRUPT;
    const std::optional<std::u16string> name = Utf16FromUtf8(gsf_input_name(child.get()));
    // Names are compared without case, so "Data" beside "DATA" also counts as damage. Letting both
    // in would leave the second one out of reach, as FindChild returns the first match.
    if (!name || FindChild(storage, *name)) return STG_E_DOCFILECORRUPT;
    GsfInfile* asFolder = GSF_INFILE(child.get());
    // libgsf answers -1 for a stream and 0 for an empty storage, so the test has to include zero.
    const bool isStorage = gsf_infile_num_children(asFolder) >= 0;
    ElementPtr element = NewElement(*name, isStorage ? STGTY_STORAGE : STGTY_STREAM);
    const HRESULT hr =
        isStorage ? ReadSubStorage(asFolder, *element, depth) : ReadStreamBytes(child.get(), *element);
    if (FAILED(hr)) return hr;
    storage.children.push_back(std::move(element));
    return S_OK;
  }

  HRESULT ReadSubStorage(GsfInfile* folder, Element& storage, int depth) {
    gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(folder), reinterpret_cast<guint8*>(&storage.clsid));
    return ReadStorage(folder, storage, depth + 1);
  }

  HRESULT ReadStreamBytes(GsfInput* input, Element& stream) {
    const gsf_off_t size = gsf_input_size(input);
    // The check comes before the resize, so a false size cannot cause a huge allocation. In a file
    // of 4096 bytes, a stream of 3000 leaves a budget of 1096, and a second one claiming 2000 is
    // refused.
    if (size < 0 || static_cast<uint64_t>(size) > budget_) return STG_E_DOCFILECORRUPT;
    budget_ -= static_cast<uint64_t>(size);
    stream.bytes.resize(static_cast<size_t>(size));
    // An empty stream skips the loop. One of 150000 bytes is read as 65536, 65536 and 18928.
    for (size_t done = 0; done < stream.bytes.size();) {
      const size_t piece = std::min(kCopyChunk, stream.bytes.size() - done);
      if (gsf_input_read(input, piece, stream.bytes.data() + done) == nullptr) {
        return STG_E_DOCFILECORRUPT;
      }
      done += piece;
    }
    return S_OK;
  }

  // Shared by the whole descent: one reader serves all nesting levels, so streams in different
  // storages draw on the same amount.
  uint64_t budget_;
};

// Writes the elements below one storage, depth first, and stops at the first failure. It holds no
// state of its own.
class TreeWriter {
 public:
  bool WriteStorage(GsfOutfile* folder, const Element& storage) {
    for (const ElementPtr& child : OrderedChildren(storage)) {
      if (!WriteChild(folder, *child)) return false;
    }
    return true;
  }

 private:
  bool WriteChild(GsfOutfile* folder, const Element& element) {
    const std::optional<std::string> name = Utf8FromUtf16(element.name);
    if (!name) return false;
    const bool isStorage = element.type == STGTY_STORAGE;
    GsfHandle<GsfOutput> sink(gsf_outfile_new_child(folder, name->c_str(), isStorage));
    if (!sink) return false;
    const bool written =
        isStorage ? WriteSubStorage(GSF_OUTFILE(sink.get()), element) : WriteStreamBytes(sink.get(), element);
    // The close stands first so that it runs even after a failed write; with the operands swapped,
    // the short circuit would skip it.
    return gsf_output_close(sink.get()) && written;
  }

  bool WriteSubStorage(GsfOutfile* folder, const Element& storage) {
    gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(folder),
                                   reinterpret_cast<const guint8*>(&storage.clsid));
    return WriteStorage(folder, storage);
  }

  static bool WriteStreamBytes(GsfOutput* sink, const Element& stream) {
    for (size_t done = 0; done < stream.bytes.size();) {
      const size_t piece = std::min(kCopyChunk, stream.bytes.size() - done);
      if (!gsf_output_write(sink, piece, stream.bytes.data() + done)) return false;
      done += piece;
    }
    return true;
  }
};

}  // namespace

// Both entry functions call this before they touch libgsf. Concurrent first callers wait in
// call_once until the initialisation has finished.
void InitGsfOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    gsf_init();
    // Damaged files are reported through the result codes; the reader's own warnings and failed
    // checks would only reach the user's terminal.
    g_log_set_handler(
        "libgsf:msole",
        static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE),
        [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
  });
}

// The size test has to come first, since std::equal reads eight bytes from the input without
// knowing where it ends.
bool HasCompoundFileSignature(std::span<const uint8_t> bytes) {
  return bytes.size() >= sizeof kCompoundFileSignature &&
         std::equal(std::begin(kCompoundFileSignature), std::end(kCompoundFileSignature), bytes.begin());
}

HRESULT ReadCompoundFile(std::span<const uint8_t> bytes, ElementPtr& root) {
  if (!HasCompoundFileSignature(bytes)) return STG_E_FILEALREADYEXISTS;
  InitGsfOnce();
  // FALSE leaves the buffer with the caller: the input only borrows it, so bytes must stay valid
  // until this function returns. The elements keep copies of what they need.
  GsfHandle<GsfInput> source(gsf_input_memory_new(bytes.data(), static_cast<gsf_off_t>(bytes.size()), FALSE));
  if (!source) return STG_E_INSUFFICIENTMEMORY;
  GError* rawError = nullptr;
  GsfHandle<GsfInfile> file(gsf_infile_msole_new(source.get(), &rawError));
  const GErrorHandle error(rawError);
  if (!file) return STG_E_INVALIDHEADER;
  ElementPtr tree = NewElement(u"Root Entry", STGTY_STORAGE);
  gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(file.get()), reinterpret_cast<guint8*>(&tree->clsid));
  const HRESULT hr = TreeReader(bytes.size()).ReadStorage(file.get(), *tree, 0);
  if (FAILED(hr)) return hr;
  // The caller's root is replaced only here, so after any failure it still holds what it held
  // before.
  root = std::move(tree);
  return S_OK;
}

HRESULT WriteCompoundFile(const Element& root, std::vector<uint8_t>& bytes) {
  InitGsfOnce();
  GsfHandle<GsfOutput> memory(gsf_output_memory_new());
  if (!memory) return STG_E_INSUFFICIENTMEMORY;
  GsfHandle<GsfOutfile> file(gsf_outfile_msole_new(memory.get()));
  if (!file) return STG_E_WRITEFAULT;
  gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(file.get()), reinterpret_cast<const guint8*>(&root.clsid));
  const bool written = TreeWriter().WriteStorage(file.get(), root);
  // libgsf completes the container's header and tables on close, so the bytes may be fetched only
  // afterwards. The close is done even when writing failed, and either failure gives the same
  // code.
  const bool closed = gsf_output_close(GSF_OUTPUT(file.get()));
  if (!written || !closed) return STG_E_WRITEFAULT;
  const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
  const gsf_off_t size = gsf_output_size(memory.get());
  if (size < 0 || (size > 0 && data == nullptr)) return STG_E_WRITEFAULT;
  // The data belongs to the memory output, which goes away with its handle, hence the copy. An
  // empty output leaves bytes empty.
  bytes.assign(data, data + size);
  return S_OK;
}

}  // namespace com::docfile
