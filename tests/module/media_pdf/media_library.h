// The PDF library behind the module's tables for the media tests; a scratch document with one
// page; and short forms for reading the written objects back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {
class CConversionContext;
}

namespace media_test {

/// Installs the tables for the life of the object and restores the module's tables afterwards.
class MediaLibrary {
 public:
  MediaLibrary();
  ~MediaLibrary();
  MediaLibrary(const MediaLibrary&) = delete;
  MediaLibrary& operator=(const MediaLibrary&) = delete;
};

/// A new document with one page of a size (points) and rotation, and the current conversion
/// context, whose PDF it is. The page, the document and the context end with it.
class ScratchPdf {
 public:
  explicit ScratchPdf(float width = 612, float height = 792, int16_t rotation = 0);
  ~ScratchPdf();
  ScratchPdf(const ScratchPdf&) = delete;
  ScratchPdf& operator=(const ScratchPdf&) = delete;

  pdf::Document Document() const { return document_; }
  pdf::ObjDocument Objects() const { return objects_; }
  pdf::Page Page() const { return page_; }

  /// Saves to a file (a native path) with a full save.
  void Save(const std::string& nativePath) const;

 private:
  pdf::Document document_;
  pdf::ObjDocument objects_;
  pdf::Page page_;
  std::unique_ptr<vlmx::CConversionContext> context_;
};

/// An entry of a dictionary (or stream dictionary) by a path of keys, e.g. Get(annot, {"AP", "N"}).
pdf::Object Get(pdf::Object object, std::initializer_list<const char*> keys);
/// An element of an array.
pdf::Object At(pdf::Object array, int32_t index);
/// The text of a name object; "" for another kind.
std::string NameOf(pdf::Object object);
/// The bytes of a string object.
std::string BytesOf(pdf::Object object);
/// The value of a number as a double.
double NumberOf(pdf::Object object);
int32_t IntOf(pdf::Object object);
bool BoolOf(pdf::Object object);
int32_t LengthOf(pdf::Object array);
/// The keys of a dictionary in its order.
std::vector<std::string> KeysOf(pdf::Object dictionary);
/// The numbers of an array.
std::vector<double> NumbersOf(pdf::Object array);
/// The decoded data of a stream.
std::string DataOf(pdf::Object stream);
bool IsNullObject(pdf::Object object);

/// A fresh folder under the temporary folder, removed at the end.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  /// A native path in the folder.
  std::string File(const std::string& name) const;
  /// The same path as the module names it (drive Z:).
  std::u16string WindowsFile(const std::string& name) const;

 private:
  std::string path_;
};

/// Writes bytes to a file.
void WriteFile(const std::string& path, const std::string& bytes);

/// What `qpdf --check` reports; empty when the file is clean.
std::string QpdfProblems(const std::string& path);

}  // namespace media_test
