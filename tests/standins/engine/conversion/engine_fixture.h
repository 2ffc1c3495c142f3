// Converts documents made with the document builder through the real engine, PDF library and
// layout, as the module would: the library's tables in the engine's record, the exports looked
// up in the module table.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/error_observer.h"
#include "platform/engine/environment.h"
#include "platform/engine/listener.h"
#include "platform/engine/options.h"
#include "platform/engine/result.h"
#include "platform/pdf/handles.h"

namespace engine_test {

/// Fails the test on every unbound slot or unknown member reported while it lives.
class GapWatch : public com::IErrorObserver {
 public:
  GapWatch() : scope_(*this) {}
  virtual ~GapWatch() = default;
  void OnError(const com::ErrorReport& report) override;
  std::vector<std::string> gaps;

 private:
  com::ScopedErrorObserver scope_;
};

/// A listener that records its calls.
class RecordingListener : public engine::IVLMXEngineListener {
 public:
  virtual ~RecordingListener() = default;
  int32_t OnPage(pdf::Document, pdf::Page, pdf::Content content, uint64_t) override;
  int32_t OnLinkElement(pdf::Document, pdf::Page, pdf::Content, const pdf::FixedRect* rect,
                        pdf::Element element, int32_t first, int32_t last, const char16_t* text,
                        const char16_t** outText) override;
  int32_t AddKeyedValue(uint64_t key, uint32_t value, uint16_t) override;
  int32_t AddKeyedFloat(uint64_t key, float value, uint8_t extra) override;
  int32_t SetScale(double size) override;
  int32_t AddPointer(uint64_t value) override;

  /// The calls in order, one word each: "page", "link:TEXT", "scale:11", ...
  std::vector<std::string> calls;
  std::vector<pdf::FixedRect> linkRects;
  /// Object counts of each page's content as OnPage saw it.
  std::vector<int32_t> pageObjects;
  std::vector<float> sizes;
  /// The values of AddPointer.
  std::vector<uint64_t> pointers;
  /// The engine value of each OnPage.
  std::vector<uint64_t> engineValues;
};

/// The outcome of one conversion.
struct Conversion {
  int32_t status = -1;
  pdf::Document document;
  engine::EngineResult result;
};

/// Starts the library and the engine once per process.
void StartEngine();

/// Options with tagging on, every page and no outline.
engine::EngineOptions TaggedOptions();
/// The same with the dynamic view asked for.
engine::EngineOptions DynamicViewOptions();

/// Converts the .docx bytes.
Conversion Convert(const std::string& docx, const engine::EngineOptions& options,
                   engine::IVLMXEngineListener* listener = nullptr,
                   engine::ProgressCallback progress = nullptr);
/// Converts a document already open, as a second export of the same document does.
Conversion ConvertOpened(com::IDispatch* document, const engine::EngineOptions& options,
                         engine::IVLMXEngineListener* listener = nullptr,
                         engine::ProgressCallback progress = nullptr);

/// The tag tree of a converted document, as standins::engine::testing::DumpTagTree gives it.
std::string TagTree(pdf::Document document, bool withReferences = false);
/// The tag tree with each element's style in a dynamic view.
std::string StyledTagTree(pdf::Document document, pdf::DynamicView view);

/// Saves and closes a converted document; returns its path in a temporary folder.
std::string SaveAndClose(pdf::Document document, const std::string& name);

/// Converts the .docx bytes with tagging on and saves the result as `name`; fails the test when
/// the conversion fails (the path is then empty) or reports a gap.
std::string ConvertTaggedToFile(const std::string& docx, const std::string& name);

/// The package with `from` replaced by `to` in one part, for what the builder cannot write
/// (links and shapes in headers, footers and notes).
std::string PatchPart(const std::string& docx, const std::string& part, const std::string& from,
                      const std::string& to);

/// The output of a shell command and its status.
struct CommandResult {
  int status = -1;
  std::string output;
};
CommandResult Run(const std::string& command);

/// Whether the system's Python has pikepdf.
bool HasPikepdf();
/// Runs a pikepdf script on a file; `pdf` is the opened document.
CommandResult Python(const std::string& path, const std::string& script);

}  // namespace engine_test
